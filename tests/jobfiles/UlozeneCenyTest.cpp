// The figures saved with a job file: written into job files proper only, ignored by the
// reader, read back exactly; and the question before overwriting a job another desk saved.
#include "jobfiles/JobFixture.h"

#include "core/Funkce.h"
#include "jobfiles/UlozeneCeny.h"

#include <fstream>
#include <sstream>

namespace {

using namespace jobtest;
using qmr::Currency;
using qmr::Session;

std::string Obsah(const std::string &cesta)
{
    std::ifstream in(cesta, std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

void Zapis(const std::string &cesta, const std::string &text)
{
    std::ofstream out(cesta, std::ios::binary | std::ios::trunc);
    out << text;
}

class UlozeneCenyTest : public JobTest {
protected:
    // An infill job with a colour and an accessory, priced as the window shows it.
    void Zakazka(Session &x)
    {
        Vypln(x, "Vzor A1");
        Barva(x, x.SBarva1, "Bílá", "9016");
        Barva(x, x.SBarva2, "Bílá", "9016");
        x.BarvyVybrany = true;
        Doplnek(x, 1, "Madlo", 1);
        x.apCislo = "OF-7";
        Obnov(x);
    }
};

TEST_F(UlozeneCenyTest, JobFileProperKeepsTheFiguresTheDealerSaw)
{
    Zakazka(s);
    ASSERT_FALSE(s.Cena.nKonecna.IsZero());
    const std::string cesta = Uloz(s, "oferta.qms");

    const qmr::IniFile f(cesta);
    EXPECT_EQ(f.ReadString("Zapis", "Konecna", ""), s.Cena.nKonecna.ToFixed4());
    EXPECT_EQ(f.ReadString("Zapis", "Nakup", ""), s.Cena.nPoSleve1.ToFixed4());
    EXPECT_EQ(f.ReadString("Zapis", "Mena", ""), s.Cena.cMenaNab);
    EXPECT_EQ(f.ReadString("Zapis", "Ulozeno", ""), "05.03.2024 00:00:00");
    // The section comes after the job's own sections.
    const std::vector<std::string> sekce = f.ReadSections();
    ASSERT_FALSE(sekce.empty());
    EXPECT_EQ(sekce.back(), "Zapis");

    const std::optional<qmr::UlozeneCeny> c = qmr::NactiUlozeneCeny(cesta);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Konecna, s.Cena.nKonecna);
    EXPECT_EQ(c->Nakup, s.Cena.nPoSleve1);
    EXPECT_EQ(c->Mena, s.Cena.cMenaNab);
    EXPECT_EQ(qmr::DatumCas(c->Ulozeno), "05.03.2024 00:00");
}

TEST_F(UlozeneCenyTest, AttachmentsAndMailedFilesNeverCarryTheFigures)
{
    Zakazka(s);
    // The order attachment the forms and the gateway send (".qmr" -> apPriloha).
    std::string priloha = Job("objednavka.qmr");
    qmr::FileZapis(s, priloha, false, hodiny);
    EXPECT_EQ(priloha, s.apPriloha);
    // An attachment file saved for mailing under its own name, any case of the extension.
    std::string mail = Job("mail.QMR");
    qmr::FileZapis(s, mail, true, hodiny);
    // Through the save-as command of the forms.
    qmrtest::FakeFileDialogs dialogy;
    dialogy.Choose(Job("formular.qmr"));
    qmr::TZapis zapis(s, zpravy, hodiny, dialogy);
    ASSERT_EQ(zapis.UlozitJako(true), qmr::IDYES);

    for (const std::string &cesta : {s.apPriloha, mail, Job("formular.qmr")}) {
        const std::string obsah = Obsah(cesta);
        ASSERT_FALSE(obsah.empty()) << cesta;
        EXPECT_EQ(obsah.find("[Zapis]"), std::string::npos) << cesta;
        EXPECT_EQ(obsah.find(s.Cena.nKonecna.ToFixed4()), std::string::npos) << cesta;
        EXPECT_FALSE(qmr::NactiUlozeneCeny(cesta)) << cesta;
    }
}

TEST_F(UlozeneCenyTest, FilesWithAndWithoutTheFiguresReadAndPriceTheSame)
{
    Zakazka(s);
    const std::string s_figurami = Uloz(s, "nova.qms");
    // The same job as an older program wrote it: without the section.
    std::string text = Obsah(s_figurami);
    const auto p = text.find("[Zapis]");
    ASSERT_NE(p, std::string::npos);
    const std::string stara = Job("stara.qms");
    Zapis(stara, text.substr(0, p));

    Session a, b;
    Pripravit(a);
    Pripravit(b);
    ASSERT_TRUE(qmr::NactiData(a, s_figurami, zpravy, hodiny));
    ASSERT_TRUE(qmr::NactiData(b, stara, zpravy, hodiny));
    Obnov(a);
    Obnov(b);
    EXPECT_EQ(OtiskSession(a, false), OtiskSession(b, false));
    EXPECT_EQ(a.Cena.nKonecna, b.Cena.nKonecna);
    EXPECT_EQ(a.Cena.nKonecna, s.Cena.nKonecna);
    EXPECT_FALSE(qmr::NactiUlozeneCeny(stara));
}

TEST(UlozeneCenyText, AmountsReadBackOnlyInTheWrittenForm)
{
    const struct {
        const char *text;
        std::optional<std::int64_t> raw;
    } pripady[] = {
        {"1234.5600", 12345600}, {"-0.1300", -1300}, {"12", 120000}, {"1.5", 15000},
        {"0.0001", 1},           {"", std::nullopt}, {"-", std::nullopt}, {"1,50", std::nullopt},
        {"1.23456", std::nullopt}, {"12a", std::nullopt}, {" 12", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto &p : pripady) {
        const std::optional<Currency> c = qmr::CastkaZTextu(p.text);
        ASSERT_EQ(c.has_value(), p.raw.has_value()) << p.text;
        if (c) {
            EXPECT_EQ(c->Raw(), *p.raw) << p.text;
        }
    }
}

TEST(UlozeneCenyText, OnlyQmsFilesKeepTheFigures)
{
    EXPECT_TRUE(qmr::UkladaCeny("/a/b.qms"));
    EXPECT_TRUE(qmr::UkladaCeny("b.QMS"));
    EXPECT_FALSE(qmr::UkladaCeny("/a/b.qmr"));
    EXPECT_FALSE(qmr::UkladaCeny("/a.qms/b"));
    EXPECT_FALSE(qmr::UkladaCeny("/a/b"));
}

// ---- Another desk saved the job ---------------------------------------------------------

class SdilenaSlozka : public UlozeneCenyTest {
protected:
    SdilenaSlozka()
    {
        Session x;
        Pripravit(x);
        Zakazka(x);
        cesta = Uloz(x, "wspolne.qms");
        Pripravit(s);
    }
    // This desk opens the job and changes it; the other desk saves it meanwhile.
    void OtevriAZmen(qmr::TZapis &zapis, bool jinaStanice)
    {
        zapis.OtevriSoubor(cesta);
        ASSERT_EQ(s.apPath, cesta);
        zpravy.clear();
        s.apPocet = 5;
        s.apEdited = true;
        if (jinaStanice) {
            cizi = Obsah(cesta) + "[Poznamky]\r\nRadek" + std::to_string(++zmen) + "=z drugiego stanowiska\r\n";
            Zapis(cesta, cizi);
        }
    }
    std::string cesta;
    std::string cizi; // what the other desk saved
    int zmen = 0;
    qmrtest::FakeFileDialogs dialogy;
};

TEST_F(SdilenaSlozka, CancelLeavesTheOtherDesksFileUntouched)
{
    qmr::TZapis zapis(s, zpravy, hodiny, dialogy);
    OtevriAZmen(zapis, true);
    zpravy.Answer(qmr::IDCANCEL);
    EXPECT_EQ(zapis.Ulozit(), qmr::IDCANCEL);
    ASSERT_EQ(zpravy.count(), 1u);
    EXPECT_EQ(zpravy.last().text, "Plik został zmieniony przez inny program. Zastąpić go?");
    EXPECT_EQ(zpravy.last().flags & qmr::MB_TYPEMASK, qmr::MB_YESNOCANCEL);
    EXPECT_EQ(Obsah(cesta), cizi);
    EXPECT_TRUE(s.apEdited);
    EXPECT_TRUE(dialogy.empty());

    // The unsaved-work question on closing leads there too, and Cancel keeps the window.
    zpravy.AnswerYes().Answer(qmr::IDCANCEL);
    EXPECT_EQ(zapis.TestZapisu(), qmr::IDCANCEL);
    EXPECT_EQ(Obsah(cesta), cizi);
}

TEST_F(SdilenaSlozka, OverwriteReplacesAndSaveAsKeepsBoth)
{
    {
        qmr::TZapis zapis(s, zpravy, hodiny, dialogy);
        OtevriAZmen(zapis, true);
        zpravy.AnswerNo();
        dialogy.Choose(Job("moja.qms"));
        EXPECT_EQ(zapis.Ulozit(), qmr::IDYES);
        EXPECT_EQ(Obsah(cesta), cizi);
        EXPECT_EQ(s.apPath, Job("moja.qms"));
        EXPECT_EQ(qmr::IniFile(Job("moja.qms")).ReadInteger("Objednavka", "Pocet", 0), 5);
    }
    {
        qmr::TZapis zapis(s, zpravy, hodiny, dialogy);
        OtevriAZmen(zapis, true);
        zpravy.AnswerYes();
        EXPECT_EQ(zapis.Ulozit(), qmr::IDYES);
        EXPECT_EQ(qmr::IniFile(cesta).ReadInteger("Objednavka", "Pocet", 0), 5);
        // Saved here: the next save asks nothing.
        zpravy.clear();
        s.apEdited = true;
        EXPECT_EQ(zapis.Ulozit(), qmr::IDYES);
        EXPECT_TRUE(zpravy.empty());
    }
}

TEST_F(SdilenaSlozka, UnchangedFileIsSavedWithoutAQuestion)
{
    qmr::TZapis zapis(s, zpravy, hodiny, dialogy);
    OtevriAZmen(zapis, false);
    EXPECT_EQ(zapis.Ulozit(), qmr::IDYES);
    EXPECT_TRUE(zpravy.empty());
    EXPECT_EQ(qmr::IniFile(cesta).ReadInteger("Objednavka", "Pocet", 0), 5);
}

} // namespace
