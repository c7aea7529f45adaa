// What the job-file writer puts into the file, and where.
#include "jobfiles/JobFixture.h"

#include "core/Errors.h"

#include <filesystem>

namespace {

using namespace jobtest;
using Keys = std::vector<std::string>;

// Fixture that writes the test session s into the jobs folder through FileZapis, the same call the
// save commands use, so each test inspects the real file.
class Writer : public JobTest {
protected:
    // FileZapis takes the path by reference and may replace it, as when an attachment name becomes
    // apPriloha, so the path returned is the one it left in cesta.
    std::string Zapis(const std::string &jmeno = "zapis.qms", bool LSoubor = false)
    {
        std::string cesta = Job(jmeno);
        qmr::FileZapis(s, cesta, LSoubor, hodiny);
        return cesta;
    }
};

TEST_F(Writer, PanelWithoutOverlayHasNoOverlayKeysButAlwaysItsCountsAndSizes)
{
    Vypln(s, "Vzor A1");
    // Sizes and counts are zeroed so the test shows they are written as "0" even when empty, not
    // left out.
    s.SSirka = s.SVyska = s.CTloustka = 0;
    s.SFormat = 0;
    s.SZaskleni = 0;
    s.SJednoZask = true; // never stored: the catalogue decides on reading
    s.SAkcni = true;
    s.SFixFormat = "F1S0";
    const qmr::IniFile f(Zapis());

    // The exact list and order of sections is compared, so adding, dropping or reordering a
    // section fails here.
    EXPECT_EQ(f.ReadSections(), (Keys{"Objednavka", "Firma", "Vypln", "Zapis"}));
    EXPECT_EQ(f.ReadSection("Objednavka"),
              (Keys{"Verze", "Preklad", "Cislo", "Vystaveni", "Dodani", "Typ", "Pocet", "Podpis"}));
    EXPECT_EQ(f.ReadString("Objednavka", "Verze", ""), "5.2");
    EXPECT_EQ(f.ReadString("Objednavka", "Preklad", ""), "1.8.2023");
    EXPECT_EQ(f.ReadString("Objednavka", "Vystaveni", ""), "05.03.2024");
    EXPECT_EQ(f.ReadString("Objednavka", "Pocet", ""), "0");
    // The default "-" tells a missing key apart from a written "0".
    for (const char *k : {"Sirka", "Vyska", "Tloustka", "Format", "Zaskleni"})
        EXPECT_EQ(f.ReadString("Vypln", k, "-"), "0") << k;
    // No overlay, reinforcement, shift, colour, glass, muntin, stained glass or accessory was
    // chosen here, so none of their keys may appear.
    for (const char *k : {"Prekryvna", "SPrekryv", "PVL", "PVD", "KotH1", "KotP4", "PVL2", "STloustka",
                          "JednoZask", "AkcniV", "SZesil", "PosunOs", "HPosun", "Barva1", "Sklo1", "Mrizka",
                          "VitrazPisek", "Doplnek1"})
        EXPECT_FALSE(f.ValueExists("Vypln", k)) << k;
    EXPECT_TRUE(f.ValueExists("Vypln", "FixFormat"));
    EXPECT_EQ(f.ReadString("Vypln", "FixFormat", "-"), "");
    EXPECT_EQ(f.ReadString("Vypln", "Vyztuz", ""), "-1");
}

TEST_F(Writer, StripWithMilledStripOfHigherVariantWritesTheGreaterVariantTwice)
{
    Vypln(s, "Vzor A1");
    s.SOPaska1 = 1;
    s.SODr1 = 2;
    const qmr::IniFile f(Zapis());
    // Strip variant 1 with milled variant 2: both keys carry the greater value, 2, while the
    // unused second strip writes Paska2 as 0 and leaves FrPaska2 out.
    EXPECT_EQ(f.ReadString("Vypln", "Paska1", ""), "2");
    EXPECT_EQ(f.ReadString("Vypln", "FrPaska1", ""), "2");
    EXPECT_EQ(f.ReadString("Vypln", "Paska2", ""), "0");
    EXPECT_FALSE(f.ValueExists("Vypln", "FrPaska2"));
}

TEST_F(Writer, SpacerIsStoredOnlyWhereItCanBeFitted)
{
    struct Pripad {
        int SZesil, SPrekryv, SBarvaDR;
        bool zapsan;
    };
    // Traced cases: reinforcement 19 with overlay 1 still fits; reinforcement 20, overlay 2 or
    // spacer colour -1 each drop the key; with colour 0 the key is written but BarvaDR1 stays
    // empty.
    for (const Pripad p : {Pripad{0, 0, 1, true}, Pripad{19, 1, 0, true}, Pripad{20, 0, 1, false},
                           Pripad{0, 2, 1, false}, Pripad{0, 0, -1, false}}) {
        s.TypZakazky = 2;
        s.SZesil = p.SZesil;
        s.SPrekryv = p.SPrekryv;
        // Each round replaces the accessory in slot 1 and rewrites the same file, so no earlier
        // case leaks into the next.
        Doplnek(s, 1, "Kukátko", 1).SBarvaDR = p.SBarvaDR;
        const qmr::IniFile f(Zapis());
        EXPECT_EQ(f.ValueExists("Vypln", "DistanceD1"), p.zapsan) << p.SZesil << "/" << p.SPrekryv;
        EXPECT_EQ(f.ReadString("Vypln", "BarvaDR1", ""), p.zapsan && p.SBarvaDR ? "1" : "");
    }
}

TEST_F(Writer, AttachmentNameWithoutLSouborWritesTheAttachmentFileAndKeepsEdited)
{
    s.TypZakazky = 2;
    s.apEdited = true;
    std::string jmeno = Job("Zamowienie.QMR");
    // With LSoubor false a .qmr name, in any case, is swapped for apPriloha, and the job stays
    // unsaved.
    qmr::FileZapis(s, jmeno, false, hodiny);
    EXPECT_EQ(jmeno, s.apPriloha);
    EXPECT_TRUE(std::filesystem::exists(s.apPriloha));
    EXPECT_FALSE(std::filesystem::exists(Job("Zamowienie.QMR")));
    EXPECT_TRUE(s.apEdited);

    jmeno = Job("Zamowienie.qmr");
    // With LSoubor true the chosen name is kept and the write counts as a save, clearing apEdited.
    qmr::FileZapis(s, jmeno, true, hodiny);
    EXPECT_EQ(jmeno, Job("Zamowienie.qmr"));
    EXPECT_TRUE(std::filesystem::exists(jmeno));
    EXPECT_FALSE(s.apEdited);
}

TEST_F(Writer, FileWrittenTwiceHoldsOnlyTheSecondContent)
{
    const std::string cesta = Job("dvakrat.qms");
    // The foreign file is seeded first so the check proves neither it nor the first write is
    // merged into the result.
    dir.write("jobs/dvakrat.qms", "[Cizi]\r\nKlic=1\r\n[Vypln]\r\nStary=1\r\n");
    Vypln(s, "Vzor A1");
    Doplnek(s, 1, "Madlo", 1);
    s.SPoznamky = {"a", "b", "c"};
    Zapis("dvakrat.qms");

    s.TypZakazky = 2;
    // With the accessory emptied and TypZakazky 2, the Vypln section vanishes and the single note
    // becomes Radek0.
    s.SDoplnek1.DDoplnek = qmr::TDDoplnek{};
    s.DoplnkyVybrany = false;
    s.SPoznamky = {"jen jedna"};
    Zapis("dvakrat.qms");

    const qmr::IniFile f(cesta);
    EXPECT_EQ(f.ReadSections(), (Keys{"Objednavka", "Firma", "Poznamky", "Zapis"}));
    EXPECT_EQ(f.ReadSection("Poznamky"), (Keys{"Radek0"}));
    EXPECT_EQ(qmrtest::TempDir::read(cesta).find("Stary"), std::string::npos);
}

TEST_F(Writer, FailedWriteRaisesFileErrorAndKeepsTheJobEdited)
{
    s.TypZakazky = 2;
    s.apEdited = true;
    // The folder chybi does not exist, so the write fails before the job can be marked saved.
    std::string cesta = dir.path().string() + "/chybi/zapis.qms";
    EXPECT_THROW(qmr::FileZapis(s, cesta, false, hodiny), qmr::EFileError);
    EXPECT_TRUE(s.apEdited);
}

TEST_F(Writer, EndCustomerIsStoredOnlyInTheDealersJobFileAndOnlyWhenThereIsOne)
{
    s.TypZakazky = 2;
    // Without a customer the job file is written as before: no [Zakaznik].
    std::string cesta = Job("zakaznik.qms");
    qmr::FileZapis(s, cesta, false, hodiny);
    EXPECT_FALSE(qmr::IniFile(cesta).SectionExists("Zakaznik"));

    s.Zakaznik.Data.Jmeno = "Anna";
    s.Zakaznik.Data.Email = "anna@example.com";
    // apNovaZakazka survives attachment writes and is cleared only by writing the job file proper.
    s.apNovaZakazka = true;
    std::string priloha = Job("x.qmr");
    qmr::FileZapis(s, priloha, false, hodiny);
    EXPECT_TRUE(s.apNovaZakazka) << "an attachment is no save of the job";
    EXPECT_FALSE(qmr::IniFile(s.apPriloha).SectionExists("Zakaznik")) << "never to the supplier";
    std::string ulozena = Job("ulozena.qmr");
    qmr::FileZapis(s, ulozena, true, hodiny);
    EXPECT_FALSE(qmr::IniFile(ulozena).SectionExists("Zakaznik")) << "an attachment saved for mailing";
    qmr::FileZapis(s, cesta, false, hodiny);
    EXPECT_FALSE(s.apNovaZakazka);
    const qmr::IniFile f(cesta);
    // The customer section goes right after Objednavka.
    EXPECT_EQ(f.ReadSections(), (Keys{"Objednavka", "Zakaznik", "Firma", "Zapis"}));
    EXPECT_EQ(f.ReadString("Zakaznik", "ZJmeno", ""), "Anna");

    qmr::Session y;
    Pripravit(y);
    // A stale value from an earlier job is replaced, and the unwritten Mobil reads back empty.
    y.Zakaznik.Data.Jmeno = "z poprzedniego zlecenia";
    ASSERT_TRUE(qmr::NactiData(y, cesta, zpravy, hodiny));
    EXPECT_EQ(y.Zakaznik.Data.Jmeno, "Anna");
    EXPECT_EQ(y.Zakaznik.Data.Email, "anna@example.com");
    EXPECT_EQ(y.Zakaznik.Data.Mobil, "");

    // Switched off, the record is neither written nor read.
    s.apZakaznik = false;
    // The same path is rewritten with the switch off, so the earlier section must disappear.
    qmr::FileZapis(s, cesta, false, hodiny);
    EXPECT_FALSE(qmr::IniFile(cesta).SectionExists("Zakaznik"));
}

} // namespace
