// The quote's status: its section of the job file proper, read back with the job and
// rewritten alone when an event changes it, never in an attachment; and the status shown
// on a given day ("Wygasła" once a sent quote's validity has passed).
#include "jobfiles/JobFixture.h"

#include "core/DateCore.h"
#include "core/StavZakazky.h"
#include "jobfiles/StavZapis.h"
#include "jobfiles/UlozeneCeny.h"

#include <filesystem>

namespace {

using namespace jobtest;
using qmr::Session;
using qmr::StavOferty;
using qmr::StavZakazky;

std::string Obsah(const std::string &cesta) { return qmrtest::TempDir::read(cesta); }

double Den(int y, int m, int d) { return qmr::EncodeDate(y, m, d); }
double Kdy(int d, int h, int mi) { return Den(2024, 3, d) + (h * 60 + mi) / 1440.0; }

// The file without its [Stav] section (the section is the last one written).
std::string BezStavu(const std::string &text) { return text.substr(0, text.find("[Stav]")); }

class StavTest : public JobTest {
protected:
    StavTest()
    {
        Vypln(s, "Vzor A1");
        s.apCislo = "OF-7";
        Obnov(s);
    }
    const StavOferty objednana{StavZakazky::Zamowiona, Kdy(5, 9, 30), 14, Kdy(6, 10, 0), Kdy(7, 11, 15),
                               qmr::CestaObjednavky::Brana};
};

TEST_F(StavTest, TheJobFileKeepsTheStatusAndAttachmentsNeverCarryIt)
{
    s.apStav = objednana;
    s.apStavObsah = qmr::OtiskObsahu(s); // as the event that set it leaves it
    const std::string cesta = Uloz(s, "zakazka.qms");
    const qmr::IniFile f(cesta);
    EXPECT_EQ(f.ReadString("Stav", "Stav", ""), "4");
    EXPECT_EQ(f.ReadString("Stav", "Odeslana", ""), "05.03.2024 09:30:00");
    EXPECT_EQ(f.ReadString("Stav", "Platnost", ""), "14");
    EXPECT_EQ(f.ReadString("Stav", "Rozhodnuta", ""), "06.03.2024 10:00:00");
    EXPECT_EQ(f.ReadString("Stav", "Objednana", ""), "07.03.2024 11:15:00");
    EXPECT_EQ(f.ReadString("Stav", "Cesta", ""), "1");

    Session b;
    Pripravit(b);
    b.apStav.Stav = StavZakazky::Przyjeta; // of the job open before
    ASSERT_TRUE(qmr::NactiData(b, cesta, zpravy, hodiny));
    EXPECT_EQ(qmr::DatumCasSekundy(b.apStav.Objednana), "07.03.2024 11:15:00");
    b.apStav.Odeslana = s.apStav.Odeslana = 0; // times compared as text above
    b.apStav.Rozhodnuta = s.apStav.Rozhodnuta = b.apStav.Objednana = s.apStav.Objednana = 0;
    EXPECT_EQ(b.apStav, s.apStav);
    qmr::ZrusVse(b);
    EXPECT_EQ(b.apStav, StavOferty{}) << "a new job starts as a draft";

    // The order attachment and an attachment saved for mailing never carry the status.
    std::string priloha = Job("objednavka.qmr");
    qmr::FileZapis(s, priloha, false, hodiny);
    std::string mail = Job("mail.QMR");
    qmr::FileZapis(s, mail, true, hodiny);
    // A draft whose quote never went out is written as before: without the section.
    s.apStav = {};
    const std::string szkic = Uloz(s, "szkic.qms");
    for (const std::string &c : {s.apPriloha, mail, szkic}) {
        const std::string text = Obsah(c);
        ASSERT_FALSE(text.empty()) << c;
        EXPECT_EQ(text.find("[Stav]"), std::string::npos) << c;
        EXPECT_EQ(text.find("09:30:00"), std::string::npos) << c;
    }
}

TEST_F(StavTest, JobFilesWithoutTheSectionOrWithBrokenValuesReadAsDrafts)
{
    const std::string cesta = Uloz(s, "zakazka.qms");
    {
        qmr::IniFile f(cesta);
        f.EraseSection("Stav"); // as a file of an earlier version
    }
    s.apStav = objednana;
    ASSERT_TRUE(qmr::NactiData(s, cesta, zpravy, hodiny));
    EXPECT_EQ(s.apStav, StavOferty{});

    struct Pripad {
        const char *klic, *hodnota;
        StavZakazky stav;
    } const pripady[] = {
        {"Stav", "5", StavZakazky::Szkic}, // "Wygasła" is shown, never kept
        {"Stav", "-1", StavZakazky::Szkic},
        {"Stav", "dwa", StavZakazky::Szkic},
        {"Stav", "2", StavZakazky::Przyjeta},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(std::string(p.klic) + "=" + p.hodnota);
        {
            qmr::IniFile f(cesta);
            f.WriteString("Stav", p.klic, p.hodnota);
            f.WriteString("Stav", "Odeslana", "wczoraj");
            f.WriteString("Stav", "Platnost", "100000");
        }
        ASSERT_TRUE(qmr::NactiData(s, cesta, zpravy, hodiny));
        EXPECT_EQ(s.apStav.Stav, p.stav);
        EXPECT_EQ(s.apStav.Odeslana, 0);
        EXPECT_EQ(s.apStav.Platnost, 0);
    }
}

TEST_F(StavTest, ANewStatusReachesTheSavedJobFileAtOnceAndAloneElseTheJobIsEdited)
{
    const std::string cesta = Uloz(s, "zakazka.qms");
    s.apPath = cesta;
    s.apRazitko = qmr::RazitkoSouboru(cesta);
    const std::string pred = Obsah(cesta);

    qmr::ZaznamenejStav(s, objednana);
    EXPECT_FALSE(s.apEdited);
    const std::string po = Obsah(cesta);
    EXPECT_EQ(BezStavu(po), BezStavu(pred)) << "the rest of the file stays as it was";
    EXPECT_NE(po, pred);
    EXPECT_EQ(s.apRazitko, qmr::RazitkoSouboru(cesta));
    Session b;
    Pripravit(b);
    ASSERT_TRUE(qmr::NactiData(b, cesta, zpravy, hodiny));
    EXPECT_EQ(b.apStav.Stav, StavZakazky::Zamowiona);

    // A job without a saved file (or whose file is gone) keeps it for its next save.
    Session x;
    Pripravit(x);
    x.apPath = Job("nigdy.qms");
    qmr::ZaznamenejStav(x, objednana);
    EXPECT_EQ(x.apStav, objednana);
    EXPECT_TRUE(x.apEdited);
}

TEST(StavZobrazeny, ASentQuoteExpiresAfterItsLastValidDay)
{
    const double poslana = Den(2024, 3, 5) + 0.75; // 18:00
    struct Pripad {
        StavZakazky stav;
        int platnost;
        double dnes;
        StavZakazky zobrazeny;
        bool brzy; // expires within seven days
        bool otevrena;
    } const pripady[] = {
        {StavZakazky::OfertaWyslana, 14, Den(2024, 3, 5), StavZakazky::OfertaWyslana, false, true},
        {StavZakazky::OfertaWyslana, 14, Den(2024, 3, 11) + 0.5, StavZakazky::OfertaWyslana, false, true},
        {StavZakazky::OfertaWyslana, 14, Den(2024, 3, 12), StavZakazky::OfertaWyslana, true, true},
        {StavZakazky::OfertaWyslana, 14, Den(2024, 3, 19) + 0.99, StavZakazky::OfertaWyslana, true, true},
        {StavZakazky::OfertaWyslana, 14, Den(2024, 3, 20), StavZakazky::Wygasla, false, false},
        {StavZakazky::OfertaWyslana, 1, Den(2024, 3, 6), StavZakazky::OfertaWyslana, true, true},
        {StavZakazky::OfertaWyslana, 1, Den(2024, 3, 7), StavZakazky::Wygasla, false, false},
        // Without a validity a quote never expires.
        {StavZakazky::OfertaWyslana, 0, Den(2030, 1, 1), StavZakazky::OfertaWyslana, false, true},
        // Decided and ordered quotes do not expire.
        {StavZakazky::Przyjeta, 1, Den(2024, 4, 1), StavZakazky::Przyjeta, false, false},
        {StavZakazky::Odrzucona, 1, Den(2024, 4, 1), StavZakazky::Odrzucona, false, false},
        {StavZakazky::Zamowiona, 1, Den(2024, 4, 1), StavZakazky::Zamowiona, false, false},
        {StavZakazky::Szkic, 1, Den(2024, 4, 1), StavZakazky::Szkic, false, false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(std::string(qmr::TextStavu(p.stav)) + " " + std::to_string(p.platnost) + " on " +
                     qmr::FormatDate(p.dnes));
        StavOferty s;
        s.Stav = p.stav;
        s.Odeslana = poslana;
        s.Platnost = p.platnost;
        EXPECT_EQ(qmr::StavZobrazeny(s, p.dnes), p.zobrazeny);
        EXPECT_EQ(qmr::BrzyVyprsi(s, p.dnes), p.brzy);
        EXPECT_EQ(qmr::OtevrenaNabidka(s, p.dnes), p.otevrena);
    }
}

TEST(StavZobrazeny, CaptionsAndTheirPlainForms)
{
    const char *const texty[] = {"Szkic", "Oferta wysłana", "Przyjęta", "Odrzucona", "Zamówiona", "Wygasła"};
    const char *const prosteTexty[] = {"szkic", "oferta-wyslana", "PRZYJETA", "odrzucona", "zamowiona", "wygasla"};
    for (int i = 0; i < 6; ++i) {
        const auto s = static_cast<StavZakazky>(i);
        EXPECT_STREQ(qmr::TextStavu(s), texty[i]);
        EXPECT_EQ(qmr::StavZTextu(texty[i]), s);
        EXPECT_EQ(qmr::StavZTextu(prosteTexty[i]), s);
    }
    EXPECT_FALSE(qmr::StavZTextu("wysłana").has_value());
    EXPECT_FALSE(qmr::StavZTextu("").has_value());
}

} // namespace

namespace {

// A sent quote changed and saved: the question, then a new version beside the sent one
// (which stays byte for byte), or the sent file overwritten as a draft.
class VerzeTest : public StavTest {
protected:
    VerzeTest() : zapis(s, zpravy, hodiny, dialogy) {}

    // The job saved as jmeno with the number cislo, opened, and its quote sent on 05.03.
    std::string Odeslana(const std::string &jmeno, const std::string &cislo)
    {
        s.apCislo = cislo;
        const std::string cesta = Uloz(s, jmeno);
        EXPECT_TRUE(qmr::NactiData(s, cesta, zpravy, hodiny));
        qmr::NabidkaOdeslana(s, Den(2024, 3, 5) + 0.5, 14);
        zpravy.clear();
        return cesta;
    }
    void Zmen()
    {
        s.SPoznamky.push_back("klamka mosiężna");
        s.apEdited = true;
    }

    qmrtest::FakeFileDialogs dialogy;
    qmr::TZapis zapis;
};

TEST_F(VerzeTest, YesSavesTheChangeAsTheNextVersionAndLeavesTheSentFileAsItWas)
{
    const std::string sent = Odeslana("OF-7.qms", "OF-7");
    const std::string pred = Obsah(sent);
    ASSERT_NE(pred.find("[Stav]"), std::string::npos);
    Zmen();
    zpravy.AnswerYes();
    ASSERT_EQ(zapis.Ulozit(), qmr::IDYES);
    ASSERT_EQ(zpravy.count(), 1u);
    EXPECT_EQ(zpravy.last().text, "Oferta OF-7 została wysłana klientowi dnia 05.03.2024 Zapisać zmiany jako nową "
                                  "wersję OF-7-2?");
    EXPECT_EQ(Obsah(sent), pred) << "the sent version stays byte for byte";
    const std::string nova = Job("OF-7-2.qms");
    EXPECT_EQ(s.apPath, nova);
    EXPECT_EQ(s.apSoubor, "OF-7-2.qms");
    EXPECT_EQ(s.apCislo, "OF-7-2");
    EXPECT_EQ(s.apStav, StavOferty{});
    EXPECT_FALSE(s.apEdited);
    const qmr::IniFile f(nova);
    EXPECT_EQ(f.ReadString("Objednavka", "Cislo", ""), "OF-7-2");
    EXPECT_FALSE(f.SectionExists("Stav"));
    EXPECT_NE(Obsah(nova).find("klamka mosi"), std::string::npos);

    // A draft version changed again is saved without a question.
    Zmen();
    zpravy.clear();
    ASSERT_EQ(zapis.Ulozit(), qmr::IDYES);
    EXPECT_TRUE(zpravy.empty());
    EXPECT_EQ(s.apPath, nova);

    // The version sent and changed gives the next one (its original is beside it); a
    // version whose file is there already is passed over.
    qmr::NabidkaOdeslana(s, Den(2024, 3, 6), 14);
    dir.write("jobs/OF-7-3.qms", "cudzy plik");
    Zmen();
    zpravy.AnswerYes();
    ASSERT_EQ(zapis.Ulozit(), qmr::IDYES);
    EXPECT_NE(zpravy.last().text.find("dnia 06.03.2024 Zapisać zmiany jako nową wersję OF-7-4?"), std::string::npos)
        << zpravy.last().text;
    EXPECT_EQ(s.apPath, Job("OF-7-4.qms"));
    EXPECT_EQ(Obsah(Job("OF-7-3.qms")), "cudzy plik");
}

TEST_F(VerzeTest, NoOverwritesAsADraftCancelWritesNothingAnUnchangedJobIsNotAsked)
{
    const std::string sent = Odeslana("OF-8.qms", "OF-8");
    // Saved unchanged: no question, still sent.
    s.apEdited = true;
    ASSERT_EQ(zapis.Ulozit(), qmr::IDYES);
    EXPECT_TRUE(zpravy.empty());
    EXPECT_EQ(NactiStav(qmr::IniFile(sent)).Stav, StavZakazky::OfertaWyslana);

    Zmen();
    const std::string pred = Obsah(sent);
    zpravy.Answer(qmr::IDCANCEL);
    EXPECT_EQ(zapis.Ulozit(), qmr::IDCANCEL);
    EXPECT_EQ(Obsah(sent), pred);
    EXPECT_TRUE(s.apEdited);

    zpravy.AnswerNo();
    ASSERT_EQ(zapis.Ulozit(), qmr::IDYES);
    EXPECT_EQ(s.apPath, sent);
    EXPECT_EQ(s.apStav, StavOferty{});
    EXPECT_FALSE(qmr::IniFile(sent).SectionExists("Stav"));
    EXPECT_FALSE(std::filesystem::exists(Job("OF-8-2.qms")));
}

TEST(DalsiVerze, TheNumberKeepsWithinItsFifteenCharacters)
{
    qmrtest::TempDir dir;
    const std::string jobs = dir.file("");
    struct Pripad {
        const char *cislo, *soubor;
        const char *nove, *noveSoubor;
    } const pripady[] = {
        {"OF-7", "OF-7.qms", "OF-7-2", "OF-7-2.qms"},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO.qms", "ABCDEFGHIJKLM-2", "ABCDEFGHIJKLMNO-2.qms"},
        {"ŻÓŁW-ŹDŹBŁO-123", "zolw.qms", "ŻÓŁW-ŹDŹBŁO-1-2", "zolw-2.qms"},
        {"2026/041", "zlecenie.qms", "2026/041-2", "zlecenie-2.qms"},
        // "-9" without "OF.qms" beside it is part of the number, not a version.
        {"OF-9", "OF-9.qms", "OF-9-2", "OF-9-2.qms"},
    };
    for (const Pripad &p : pripady) {
        const qmr::VerzeZakazky v = qmr::DalsiVerze(p.cislo, jobs + p.soubor);
        EXPECT_EQ(v.Cislo, p.nove) << p.cislo;
        EXPECT_EQ(v.Cesta, jobs + p.noveSoubor) << p.cislo;
    }
}

} // namespace
