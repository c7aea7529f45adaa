// Reading job files: refusals, messages, catalogue look-ups and bad input.
#include "jobfiles/JobFixture.h"

#include "core/Errors.h"
#include "core/Funkce.h"

#include <cstdio>
#include <filesystem>

#include <functional>
#include <random>
#include <sys/stat.h>

namespace {

using namespace jobtest;
using qmr::Session;
using qmrtest::FakeMessages;

// Fixture whose helpers write raw job files into jobs/ and load them with qmr::NactiData into the
// shared session s. Messages go into zpravy and dates come from hodiny, so each test can check
// both what the reader says and what it leaves in s.
class Reader : public JobTest {
protected:
    // A job file of raw text in jobs/.
    std::string Soubor(const std::string &jmeno, const std::string &text) const
    {
        // Writes the text exactly as given, so a test can supply malformed, binary or empty
        // content. Returns the path that Nacti takes; calling it again with the same name
        // overwrites the file.
        return dir.write("jobs/" + jmeno, text);
    }
    // An infill job of catalogue code Kod with the [Vypln] lines given.
    std::string Panel(const std::string &jmeno, const std::string &Kod, const std::string &vypln,
                      const std::string &objednavka = "") const
    {
        // The header carries Verze=5.2, which raises no version notice (the one-message counts
        // below depend on that). Extra header lines go in before [Vypln] so they land in
        // [Objednavka].
        return Soubor(jmeno, "[Objednavka]\r\nVerze=5.2\r\nCislo=C1\r\nTyp=1\r\n" + objednavka +
                                 "[Vypln]\r\nKod=" + Kod + "\r\n" + vypln);
    }
    // A refused file gives false with one message. A catalogue that cannot be read, or an
    // oversized job file, throws qmr::EFileError instead, as the tests further down show.
    bool Nacti(const std::string &cesta) { return qmr::NactiData(s, cesta, zpravy, hodiny); }

    // A configured panel, opened from a file, as the session to be left alone.
    void OtevrenyPanel()
    {
        // Fills every kind of choice (colours, glass, accessory, assembly, count, delivery date),
        // so a refusal that touched any of them would change the fingerprint taken from this
        // session.
        ASSERT_TRUE(Nacti(Panel("otevreny.qms", "A1",
                                "Format=1\r\nZaskleni=2\r\nSirka=900\r\nVyska=2000\r\nBarva1=B01\r\n"
                                "Barva2=B02\r\nSklo1=D01\r\nSklo2=D02\r\nDoplnek1=H01\r\nMontaz1=1\r\n",
                                "Pocet=3\r\nDodani=12.04.2024\r\n")));
        // Marked as edited, like an open panel with unsaved work. Messages are cleared so that
        // later counts see only the open under test.
        s.apEdited = true;
        zpravy.clear();
    }
};

// Each path in the list must be refused with one error message while the open panel's fingerprint
// stays the same.
TEST_F(Reader, FileThatIsNoJobIsRefusedAndLeavesTheSessionExactlyAsItWas)
{
    OtevrenyPanel();
    // Snapshot taken after setup. Every refused path in the loop is compared against this same
    // value.
    const std::string pred = OtiskSession(s);
    ::mkdir(Job("slozka.qms").c_str(), 0755);
    qmr::Session prazdna;
    Pripravit(prazdna);
    // The file is written by the program itself and lacks only the Typ key, so its refusal shows
    // that the job type is required on its own merits.
    prazdna.TypZakazky = 0;
    std::string bezTypu = Job("bez-typu.qms");
    qmr::FileZapis(prazdna, bezTypu, false, hodiny); // no job type chosen: no key "Typ"

    // Cases in order: type numbers 3 and 0, a non-numeric type, Typ in the wrong section, an empty
    // file, binary junk (the explicit length 11 keeps the embedded NUL), a file without Typ, a
    // missing path and a folder.
    const std::vector<std::string> soubory = {
        Soubor("typ3.qms", "[Objednavka]\r\nTyp=3\r\n[Vypln]\r\nKod=A1\r\n"),
        Soubor("typ0.qms", "[Objednavka]\r\nTyp=0\r\n"),
        Soubor("typ-text.qms", "[Objednavka]\r\nTyp=jedna\r\n"),
        Soubor("jina-sekce.qms", "[Vypln]\r\nTyp=1\r\n"),
        Soubor("prazdny.qms", ""),
        Soubor("smeti.qms", std::string("\x00\xff\xfe[\x01=\r\n\x80\x81", 11)),
        bezTypu,
        Job("chybi.qms"),
        Job("slozka.qms"),
    };
    for (const std::string &cesta : soubory) {
        zpravy.clear();
        EXPECT_FALSE(Nacti(cesta)) << cesta;
        // Exactly one message per refusal. The caption is the file filter string, and the text has
        // two spaces before the path.
        ASSERT_EQ(zpravy.count(), 1u) << cesta;
        EXPECT_EQ(zpravy.last().caption, "Pliki Quilmar|*.qms");
        EXPECT_EQ(zpravy.last().text, "Zły plik  " + cesta);
        EXPECT_EQ(zpravy.last().flags, qmr::MB_ICONERROR | qmr::MB_OK);
        EXPECT_EQ(OtiskSession(s), pred) << cesta;
    }
}

// A blocking read-open of a FIFO waits for a writer. The reader must reject it without such an
// open, or this test hangs instead of failing.
TEST_F(Reader, PipeIsRefusedWithoutWaitingForIt)
{
    const std::string cesta = Job("roura.qms");
    ASSERT_EQ(::mkfifo(cesta.c_str(), 0600), 0);
    EXPECT_FALSE(Nacti(cesta));
    // NactiDataPrijme gives false on this path, while for oversized files below it throws.
    EXPECT_FALSE(qmr::NactiDataPrijme(cesta));
}

// Another version, or no version at all, gives one notice with flags 0, and the open goes on. The
// accessory H01 is still looked up, giving "Madlo".
TEST_F(Reader, OtherVersionIsReportedAndTheFileStillRead)
{
    struct Pripad {
        std::string verze, text;
    };
    for (const Pripad &p : {Pripad{"Verze=5.1\r\n", "Uwaga - plik wersji 5.1"},
                            Pripad{"", "Uwaga - plik wersji ???"}}) {
        zpravy.clear();
        const std::string cesta =
            Soubor("verze.qms", "[Objednavka]\r\n" + p.verze + "Typ=2\r\n[Vypln]\r\nDoplnek1=H01\r\n");
        EXPECT_TRUE(Nacti(cesta));
        ASSERT_EQ(zpravy.count(), 1u);
        EXPECT_EQ(zpravy.last().caption, "Pliki Quilmar|*.qms");
        EXPECT_EQ(zpravy.last().text, p.text);
        EXPECT_EQ(zpravy.last().flags, 0u);
        EXPECT_EQ(s.SDoplnek1.DDoplnek.Nazev, "Madlo");
    }
}

TEST_F(Reader, JobWithoutNumberTakesTheFileName)
{
    // With no Cislo key, the job number is the file name minus only its last extension:
    // "N-5.2024.qms" gives "N-5.2024". The count defaults to 1.
    EXPECT_TRUE(Nacti(Soubor("N-5.2024.qms", "[Objednavka]\r\nVerze=5.2\r\nTyp=2\r\n")));
    EXPECT_EQ(s.apCislo, "N-5.2024");
    EXPECT_EQ(s.apSoubor, "N-5.2024.qms");
    EXPECT_EQ(s.apPath, Job("N-5.2024.qms"));
    EXPECT_EQ(s.DataPath, Job(""));
    EXPECT_EQ(s.apPocet, 1);
    EXPECT_EQ(s.TypZakazky, 2);
}

// Any date that cannot be read becomes today: empty, 31 February, a word, an overflowing day, or
// four parts. Single-digit day and month, as in 1.3.2024, are read normally.
TEST_F(Reader, DatesThatCannotBeReadAreToday)
{
    struct Pripad {
        std::string dodani, vystaveni;
        double termin, datObj;
    };
    const double dnes = hodiny.Today();
    for (const Pripad &p : {Pripad{"02.04.2024", "1.3.2024", qmr::EncodeDate(2024, 4, 2), qmr::EncodeDate(2024, 3, 1)},
                            Pripad{"", "", dnes, dnes},
                            Pripad{"31.02.2024", "zítra", dnes, dnes},
                            Pripad{"99999999999999999999.1.2024", "1.1.1.1", dnes, dnes}}) {
        EXPECT_TRUE(Nacti(Soubor("datum.qms", "[Objednavka]\r\nVerze=5.2\r\nTyp=2\r\nDodani=" + p.dodani +
                                                  "\r\nVystaveni=" + p.vystaveni + "\r\n")));
        EXPECT_EQ(s.apTermin, p.termin) << p.dodani;
        EXPECT_EQ(s.apDatObj, p.datObj) << p.vystaveni;
    }
}

// The code is kept in Kod with an empty name, and the infill counts as not chosen. The dimensions
// still count, and the caption differs from the file-error caption.
TEST_F(Reader, UnknownInfillIsReportedAndLeavesThePanelWithoutType)
{
    EXPECT_TRUE(Nacti(Panel("neznama.qms", "ZZ9", "Format=1\r\nZaskleni=1\r\nSirka=800\r\nVyska=1900\r\n")));
    ASSERT_EQ(zpravy.count(), 1u);
    EXPECT_EQ(zpravy.last().caption, "Quilmar");
    EXPECT_EQ(zpravy.last().text, "Neznámý (nebo nepovolený) typ výplně: ZZ9");
    EXPECT_FALSE(s.VyplnVybrana);
    EXPECT_EQ(s.SVypln.DVypln.Kod, "ZZ9");
    EXPECT_EQ(s.SVypln.DVypln.Nazev, "");
    EXPECT_TRUE(s.RozmerVybran); // the dimensions are there
}

// For the glass panel G1, the inner colour Barva2 alone is enough for BarvyVybrany. Without it
// nothing is chosen, and on the ordinary panel A1 Barva2 alone is not enough.
TEST_F(Reader, GlassPanelNeedsOnlyAnInnerColour)
{
    EXPECT_TRUE(Nacti(Panel("sklo.qms", "G1", "Glas=1\r\nBarva2=B01\r\nSklo2=D01\r\n")));
    EXPECT_TRUE(s.SGlas);
    EXPECT_TRUE(s.BarvyVybrany);
    EXPECT_TRUE(s.DekoryVybrany); // the glass panel is its own outer pane

    EXPECT_TRUE(Nacti(Panel("sklo.qms", "G1", "Glas=1\r\n")));
    EXPECT_FALSE(s.BarvyVybrany);
    EXPECT_TRUE(Nacti(Panel("deska.qms", "A1", "Barva2=B01\r\n")));
    EXPECT_FALSE(s.BarvyVybrany);
}

// Widths 18, 26 and 45 map to prices 100, 200 and 300. A width of 30 matches none of them and gets
// the third price, 300.
TEST_F(Reader, MuntinWidthMatchingNoCatalogueWidthTakesTheThirdPrice)
{
    struct Pripad {
        int sirka, cena;
    };
    for (const Pripad p : {Pripad{18, 100}, Pripad{26, 200}, Pripad{45, 300}, Pripad{30, 300}}) {
        EXPECT_TRUE(Nacti(Panel("mrizka.qms", "A1",
                                "Format=1\r\nZaskleni=2\r\nMrizka=M01\r\nMSirka=" + std::to_string(p.sirka) + "\r\n")));
        EXPECT_TRUE(s.MrizkaVybrana);
        EXPECT_EQ(s.SMrizka.DMrizka.Nazev, "Příčka");
        EXPECT_EQ(s.SMrizka.DMrizka.SCena, p.cena) << p.sirka;
    }
}

// Pulpanel=1 makes the colours carry the half-panel price fields (BF3S1 131/132 for B01, 331 for
// B03). Ral1 sets the colour number, and the height limit drops to 1000.
TEST_F(Reader, HalfPanelColoursComeBackWithTheirHalfPanelPrices)
{
    EXPECT_TRUE(Nacti(Panel("pul.qms", "H1", "Pulpanel=1\r\nFormat=2\r\nZaskleni=0\r\nSirka=800\r\nVyska=900\r\n"
                                             "Barva1=B01\r\nRal1=9016\r\nBarva2=B03\r\n")));
    EXPECT_TRUE(s.SPulpanel);
    EXPECT_EQ(s.SBarva1.DBarva.BF3S1, 131);
    EXPECT_EQ(s.SBarva1.DBarva.BF3S2, 132);
    EXPECT_EQ(s.SBarva2.DBarva.BF3S1, 331);
    EXPECT_EQ(s.SBarva1.DBarva.Cislo, "9016");
    EXPECT_EQ(s.MaxVyska, 1000); // limits of a half panel
}

// Every catalogue kind is given an unknown code at once. Each one reads with placeholder values,
// and all of them are reported together.
TEST_F(Reader, CodesMissingFromTheCatalogueReadAsUnknownWithDefaultsAndAreListedInOneMessage)
{
    EXPECT_TRUE(Nacti(Panel("nezname.qms", "A1",
                            "Format=1\r\nZaskleni=2\r\nRamecek1=1\r\nRBarva1=X1\r\nBarva1=X2\r\nBarva2=B01\r\n"
                            "Sklo1=X3\r\nSklo2=D01\r\nVitrazPisek=X4\r\nVitrPis=1\r\nMrizka=X5\r\nMSirka=18\r\n"
                            "Doplnek1=X6\r\n")));
    EXPECT_EQ(s.RBarva1.RBarva.Nazev, "?????");
    EXPECT_EQ(s.SBarva1.DBarva.Nazev, "?????");
    EXPECT_EQ(s.SBarva1.DBarva.BF1S1, 0);
    EXPECT_FALSE(s.BarvyVybrany); // an unknown colour is no colour
    EXPECT_EQ(s.SDekor1.DDekor.Nazev, "?????");
    EXPECT_EQ(s.SDekor1.DDekor.Tloustka, 4);
    EXPECT_TRUE(s.DekoryVybrany); // a glass code is a choice, known or not
    EXPECT_EQ(s.SVitraz.DVitraz.Nazev, "?????");
    EXPECT_EQ(s.SVitraz.DVitraz.VitrPis, 1);
    EXPECT_TRUE(s.VitrazVybrana);
    EXPECT_EQ(s.SMrizka.DMrizka.Nazev, "?????");
    EXPECT_EQ(s.SMrizka.DMrizka.SCena, 0);
    EXPECT_EQ(s.SDoplnek1.DDoplnek.Nazev, "?????");
    EXPECT_EQ(s.SDoplnek1.DDoplnek.MaxTloust, 99);
    EXPECT_TRUE(s.DoplnkyVybrany);
    // Priced 0 each: the dealer is told which, once, instead of seeing a lower price.
    ASSERT_EQ(zpravy.count(), 1u);
    EXPECT_EQ(zpravy.last().caption, "Quilmar");
    // One message lists the codes in the order the reader checks them, not in file order. Colour
    // X2 (Barva1) comes before frame colour X1, although RBarva1 comes earlier in the file.
    EXPECT_EQ(zpravy.last().text,
              "Brak w katalogu: kolor X2, kolor X1, szkło X3, witraż X4, kratka X5, akcesorium X6");
    EXPECT_EQ(zpravy.last().flags, qmr::MB_ICONWARNING | qmr::MB_OK);

    // Every kind alone, and a job whose items are all known says nothing.
    struct Pripad {
        std::string vypln, text;
        std::string doplnek1 = {}; // the name of accessory slot 1, where it matters
    };
    // The first five cases each cover one kind alone. The two decorative-muntin cases differ only
    // in whether Doplnek1 is known. The last case, with every code known, must give no message.
    const Pripad pripady[] = {
        {"Barva1=B01\r\nBarva2=X7\r\n", "Brak w katalogu: kolor X7"},
        {"Sklo1=D01\r\nSklo2=X8\r\n", "Brak w katalogu: szkło X8"},
        {"VitrazPisek=X9\r\nVitrPis=2\r\n", "Brak w katalogu: witraż X9"},
        {"Mrizka=Y1\r\nMSirka=18\r\n", "Brak w katalogu: kratka Y1"},
        {"Doplnek1=H01\r\nDoplnek3=Y2\r\n", "Brak w katalogu: akcesorium Y2"},
        // Slot 1 of a decorative muntin is named for the muntin only when its code is known.
        {"MuzeOMrizku=2\r\nOMrizka=2\r\nDoplnek1=Y3\r\nDPocet1=3\r\n", "Brak w katalogu: akcesorium Y3", "?????"},
        {"MuzeOMrizku=2\r\nOMrizka=2\r\nDoplnek1=H01\r\nDPocet1=3\r\n", "", "M2 = 3 x kratka dekoracyjna"},
        {"Barva1=B01\r\nBarva2=B03\r\nSklo1=D01\r\nSklo2=D02\r\nMrizka=M01\r\nDoplnek1=H01\r\n", ""},
    };
    for (const Pripad &p : pripady) {
        zpravy.clear();
        // Format and Zaskleni are fixed for every case, and the case lines follow them.
        EXPECT_TRUE(Nacti(Panel("druh.qms", "A1", "Format=1\r\nZaskleni=2\r\n" + p.vypln))) << p.vypln;
        EXPECT_EQ(zpravy.count(), p.text.empty() ? 0u : 1u) << p.vypln;
        if (!p.text.empty())
            EXPECT_EQ(zpravy.last().text, p.text);
        if (!p.doplnek1.empty())
            EXPECT_EQ(s.SDoplnek1.DDoplnek.Nazev, p.doplnek1) << p.vypln;
    }
}

// Each catalogue in turn is replaced by a folder. The open throws a "to jest folder" error, and
// the fingerprint shows that the open panel was not replaced before the failure.
TEST_F(Reader, ACatalogueThatCannotBeReadEndsTheOpenBeforeTheOpenJobIsReplaced)
{
    OtevrenyPanel();
    const std::string pred = OtiskSession(s);
    const std::string job = Panel("dalsi.qms", "A1", "Format=1\r\nZaskleni=2\r\nBarva1=B03\r\n");
    for (const char *katalog : {"vyplne.qmr", "barvy.qmr", "dekory.qmr", "doplnky.qmr", "vitraze.qmr", "mrizky.qmr"}) {
        SCOPED_TRACE(katalog);
        const std::string cesta = dir.path().string() + "/DATA/" + katalog;
        const std::string obsah = qmrtest::TempDir::read(cesta);
        // The content is saved here and written back at the end of the round, so only one
        // catalogue is ever broken at a time.
        std::filesystem::remove(cesta);
        std::filesystem::create_directory(cesta); // a folder in its place
        try {
            Nacti(job);
            ADD_FAILURE() << "no error";
        } catch (const qmr::EFileError &e) {
            EXPECT_EQ(std::string(e.what()), "Nie można odczytać pliku \"" + cesta + "\": to jest folder");
        }
        EXPECT_EQ(OtiskSession(s), pred);
        std::filesystem::remove(cesta);
        dir.write(std::string("DATA/") + katalog, obsah);
    }
    // Once every catalogue is restored, the same job opens, so the earlier errors came from the
    // folder alone.
    EXPECT_TRUE(Nacti(job));
}

// Both files must throw with a reason that names the limit, and leave the open panel untouched.
TEST_F(Reader, AnOversizedJobFileIsRefusedAtOnceWithItsReason)
{
    OtevrenyPanel();
    const std::string pred = OtiskSession(s);
    // 50 MB (sparse: refused by its size before anything is read).
    const std::string velky = Job("velky.qms");
    {
        std::FILE *f = std::fopen(velky.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("[Objednavka]\r\nTyp=1\r\n", f);
        std::fclose(f);
        // 50u << 20 is 52428800 bytes, which is over the 1048576 quoted in the reason. Only 20
        // bytes are written, so the rest is a hole in the file.
        std::filesystem::resize_file(velky, 50u << 20);
    }
    // Within the size limit, but far more sections than a job has (memory stays bounded).
    std::string sekce = "[Objednavka]\r\nTyp=1\r\n";
    // 200000 "[a]" headers take 800000 bytes, within the size limit but far over the 1000 sections
    // allowed.
    for (int i = 0; i < 200'000; ++i)
        sekce += "[a]\n";
    const std::string mnoho = Soubor("mnoho.qms", sekce);
    const std::pair<std::string, std::string> pripady[] = {
        {velky, "plik jest za duży (52428800 bajtów, dozwolone najwyżej 1048576)"},
        {mnoho, "plik ma za dużo sekcji (ponad 1000)"},
    };
    for (const auto &[cesta, duvod] : pripady) {
        try {
            Nacti(cesta);
            ADD_FAILURE() << "no error: " << cesta;
        } catch (const qmr::EFileError &e) {
            EXPECT_EQ(std::string(e.what()), "Nie można odczytać pliku \"" + cesta + "\": " + duvod);
        }
        // For both files, NactiDataPrijme throws the same error type and does not return false.
        EXPECT_THROW(qmr::NactiDataPrijme(cesta), qmr::EFileError);
        EXPECT_EQ(OtiskSession(s), pred);
    }
}

// Loading a glass panel over the open panel must clear colour 1, glass 1 and accessory 1. Polozka
// -1 marks an empty accessory slot, and pricing then gives zero for them.
TEST_F(Reader, NothingOfThePreviouslyOpenJobRemains)
{
    OtevrenyPanel();
    EXPECT_EQ(s.SBarva1.DBarva.Nazev, "Bílá");
    EXPECT_TRUE(Nacti(Panel("sklo.qms", "G1", "Glas=1\r\nFormat=1\r\nZaskleni=1\r\nSirka=800\r\nVyska=2000\r\n"
                                              "Barva2=B03\r\n")));
    EXPECT_EQ(s.SBarva1.DBarva.Kod, "");
    EXPECT_EQ(s.SBarva1.DBarva.BF1S1, 0);
    EXPECT_EQ(s.SDekor1.DDekor.TypSkla, 0);
    EXPECT_EQ(s.SDoplnek1.DDoplnek.Polozka, -1);
    EXPECT_FALSE(s.DoplnkyVybrany);
    s.Cena = qmr::Ocen(s);
    EXPECT_TRUE(s.Cena.nBarva1.IsZero());
    EXPECT_TRUE(s.Cena.nDekor1.IsZero());
}

// Radek1 (spaces only) and the missing Radek2 are skipped. Keys past Radek9 are found too, and r10
// follows r9, so lines go by number, not by text order.
TEST_F(Reader, EveryNonBlankNoteLineComesBack)
{
    std::string poznamky = "[Poznamky]\r\nRadek0=prvni\r\nRadek1=   \r\nRadek3=treti\r\n";
    for (int i = 4; i <= 12; ++i)
        poznamky += "Radek" + std::to_string(i) + "=r" + std::to_string(i) + "\r\n";
    EXPECT_TRUE(Nacti(Soubor("poznamky.qms", "[Objednavka]\r\nVerze=5.2\r\nTyp=2\r\n" + poznamky)));
    EXPECT_EQ(s.SPoznamky,
              (std::vector<std::string>{"prvni", "treti", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11", "r12"}));
}

// Values outside their range are brought into it; whatever the file says, the session can
// be described and priced.
TEST_F(Reader, ValuesOutOfRangeAreBroughtIntoRange)
{
    // 400 digits overflow every integer type. Such a value reads as 0, while in-range extremes are
    // clamped.
    const std::string cisla400(400, '7');
    struct Pripad {
        std::string kod, radky;
        std::function<int(const Session &)> pole;
        int ocekavano;
    };
    // Out-of-range choice codes become -1, counts clamp to 0..9999 (SZesil to 99, STloustka to
    // 999), and signed positions to ±9999. VitrPis outside its range becomes 0, and SPrekryv 7
    // becomes 1. BarvaDR is kept only with DistanceD1=1; with DistanceD1=1 and no BarvaDR it
    // defaults to 0.
    const std::vector<Pripad> pripady = {
        {"A1", "Format=7\r\n", [](const Session &x) { return x.SFormat; }, -1},
        {"A1", "Format=-3\r\n", [](const Session &x) { return x.SFormat; }, -1},
        {"A1", "Format=2\r\n", [](const Session &x) { return x.SFormat; }, 2},
        {"A1", "Format=3\r\nOMrizka=1\r\n", [](const Session &x) { return x.SFormat; }, 3},
        {"A1", "Format=4\r\n", [](const Session &x) { return x.SFormat; }, -1},
        {"A1", "Zaskleni=9\r\n", [](const Session &x) { return x.SZaskleni; }, -1},
        {"A1", "Zaskleni=-1\r\n", [](const Session &x) { return x.SZaskleni; }, -1},
        {"A1", "Vyztuz=8\r\n", [](const Session &x) { return x.SVyztuz; }, -1},
        {"A1", "Vyztuz=-2147483648\r\n", [](const Session &x) { return x.SVyztuz; }, -1},
        {"A1", "VitrazPisek=V01\r\nVitrPis=99\r\n", [](const Session &x) { return x.SVitraz.DVitraz.VitrPis; }, 0},
        {"A1", "VitrazPisek=V01\r\nVitrPis=-1\r\n", [](const Session &x) { return x.SVitraz.DVitraz.VitrPis; }, 0},
        {"A1", "Doplnek1=K01\r\nDistanceD1=1\r\nBarvaDR1=7\r\n", [](const Session &x) { return x.SDoplnek1.DDoplnek.SBarvaDR; }, -1},
        {"A1", "Doplnek1=K01\r\nDistanceD1=1\r\nBarvaDR1=-2\r\n", [](const Session &x) { return x.SDoplnek1.DDoplnek.SBarvaDR; }, -1},
        {"A1", "Doplnek1=K01\r\nDistanceD1=1\r\n", [](const Session &x) { return x.SDoplnek1.DDoplnek.SBarvaDR; }, 0},
        {"A1", "Doplnek1=K01\r\nBarvaDR1=1\r\n", [](const Session &x) { return x.SDoplnek1.DDoplnek.SBarvaDR; }, -1},
        {"A1", "Sirka=2147483647\r\n", [](const Session &x) { return x.SSirka; }, 9999},
        {"A1", "Sirka=-2147483648\r\n", [](const Session &x) { return x.SSirka; }, -9999},
        {"A1", "Sirka=" + cisla400 + "\r\n", [](const Session &x) { return x.SSirka; }, 0},
        {"A1", "Vyska=99999999999\r\n", [](const Session &x) { return x.SVyska; }, 0},
        {"A1", "Doplnek1=H01\r\nDPocet1=1000000\r\n", [](const Session &x) { return x.SDoplnek1.DDoplnek.PocetKs; }, 9999},
        {"A1", "Doplnek1=H01\r\nDPocet1=-5\r\n", [](const Session &x) { return x.SDoplnek1.DDoplnek.PocetKs; }, 0},
        {"A1", "Zesilena=1\r\nSZesil=100000\r\n", [](const Session &x) { return x.SZesil; }, 99},
        {"A1", "Zesilena=1\r\nSZesil=-7\r\n", [](const Session &x) { return x.SZesil; }, 0},
        {"A1", "PosunOs=1\r\nHPosun=-2147483648\r\n", [](const Session &x) { return x.SHPosun; }, -9999},
        {"A1", "Ramecek1=5\r\n", [](const Session &x) { return x.SRamecek1; }, 0},
        {"A1", "OMrizka=-1\r\n", [](const Session &x) { return x.SOMrizka; }, 0},
        {"A1", "Prekryvna=1\r\nSPrekryv=7\r\n", [](const Session &x) { return x.SPrekryv; }, 1},
        {"A1", "Prekryvna=1\r\nSPrekryv=2\r\nSTloustka=2147483647\r\n", [](const Session &x) { return x.STloustka; }, 999},
        {"A1", "Prekryvna=1\r\nPVL=-2147483648\r\n", [](const Session &x) { return x.PVL; }, -9999},
        {"ZZ", "PomerH=-50\r\n", [](const Session &x) { return x.SPomerH; }, 0},
        {"ZZ", "Pozic=1000\r\n", [](const Session &x) { return x.SPozic; }, 99},
        {"A1", "Doplnek2=H01\r\nMontaz2=1\r\nMisto2=1\r\nZleva2=2147483647\r\n",
         [](const Session &x) { return x.SDoplnek2.DDoplnek.Zleva; }, 9999},
    };
    // The line under test comes first: the first occurrence of a key counts.
    for (const Pripad &p : pripady) {
        // Every case also carries Pocet=-1 in the header, which must read as a count of 0.
        EXPECT_TRUE(Nacti(Panel("rozsah.qms", p.kod, p.radky + "Format=1\r\nZaskleni=2\r\nSirka=900\r\nVyska=2000\r\n",
                                "Pocet=-1\r\n")))
            << p.radky;
        EXPECT_EQ(p.pole(s), p.ocekavano) << p.radky;
        EXPECT_EQ(s.apPocet, 0);
        Obnov(s);
    }
}

// Only Typ=1 is present. Ratio and position take their defaults of 100 and 1, nothing counts as
// chosen, and two notices come out.
TEST_F(Reader, JobWithOnlyItsHeaderOpensWithDefaults)
{
    EXPECT_TRUE(Nacti(Soubor("hlavicka.qms", "[Objednavka]\r\nTyp=1\r\n")));
    EXPECT_EQ(s.TypZakazky, 1);
    EXPECT_EQ(s.apCislo, "hlavicka");
    EXPECT_EQ(s.SPomerH, 100);
    EXPECT_EQ(s.SPozic, 1);
    EXPECT_FALSE(s.VyplnVybrana);
    EXPECT_FALSE(s.RozmerVybran);
    EXPECT_EQ(zpravy.count(), 2u); // the version and the unknown (empty) infill code
    Obnov(s);
}

TEST_F(Reader, AnyBytesAfterAValidHeaderAreReadWithoutHarm)
{
    // A fixed seed gives the same 60 files on every run, so a failing case can be reproduced.
    std::mt19937 nahoda(20240305);
    const std::string klice[] = {"Format", "Zaskleni", "Sirka", "Vyska", "SZesil", "Zesilena", "Prekryvna",
                                 "SPrekryv", "STloustka", "Doplnek1", "DPocet1", "VitrPis", "VitrazPisek",
                                 "Mrizka", "MSirka", "Barva1", "Sklo1", "Vyztuz", "Ramecek1", "Paska1"};
    for (int n = 0; n < 60; ++n) {
        std::string text = "[Objednavka]\r\nTyp=" + std::to_string(1 + n % 2) + "\r\n[Vypln]\r\nKod=A1\r\n";
        for (int i = 0; i < 30; ++i) {
            text += klice[nahoda() % std::size(klice)] + "=";
            const int delka = static_cast<int>(nahoda() % 12);
            for (int j = 0; j < delka; ++j)
                text += static_cast<char>(nahoda() % 256);
            // One entry in four ends with a bare LF and a repeated [Vypln] header, which mixes
            // line ends with duplicate sections.
            text += (nahoda() % 4) ? "\r\n" : "\n[Vypln]\n";
        }
        // The test asks only that the read succeeds. A crash or a trap on an out-of-range value
        // would end it.
        EXPECT_TRUE(Nacti(Soubor("nahoda.qms", text)));
        Obnov(s);
    }
}

} // namespace
