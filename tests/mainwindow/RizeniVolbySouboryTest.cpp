// New, Open, Save and closing through the controller with unsaved work: the question
// answered Yes, No or Cancel, the file dialogs answered or cancelled, and what ends up on
// disk and in the session.
#include "support/RizeniFixture.h"

#include "core/IniFile.h"
#include "core/Messages.h"
#include "jobfiles/UlozeneCeny.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace qmr;
using namespace qmrtest;

namespace {

namespace fs = std::filesystem;
using Druh = FakeFileDialogs::Kind;

constexpr const char *kOtazka = "Konfiguracja została zmieniona. Zapisać zmiany?";
constexpr const char *kTitulNovy = "Quilmar - wypełnienia drzwiowe : Nowy plik.qms";

struct RizeniSouboryTest : RizeniTest {
    // An AL/ABS panel started and not saved, and the demonstration job in the data folder.
    void NeulozenaPrace()
    {
        Rizeni();
        StartVypln(B::AlAbs, "Kappa", {Obrazek(1)});
        ASSERT_TRUE(s.apEdited);
        ASSERT_EQ(s.SVypln.DVypln.Nazev, "Kappa");
        demo = dir().file("DATA/demo.qms");
        fs::copy_file(sourceDir() + "/tools/demo-jobs/demo.qms", demo);
        dialogy.ukazane.clear();
    }
    std::vector<Druh> Druhy() const
    {
        std::vector<Druh> d;
        for (const auto &c : soubory.calls())
            d.push_back(c.kind);
        return d;
    }
    std::string demo;
};

// What the session holds after the command.
enum class Zakazka { Puvodni, Nova, Demo };

} // namespace

TEST_F(RizeniSouboryTest, NewAndOpenAskAboutUnsavedWorkFirst)
{
    struct Pripad {
        const char *popis;
        void (RizeniVolby::*prikaz)();
        int odpoved;                        // to the unsaved-work question
        std::optional<std::string> ulozit;  // the save dialog's choice (nullopt: cancelled)
        std::optional<std::string> otevrit; // the open dialog's choice
        std::vector<Druh> dialogy;          // the file dialogs shown
        Zakazka po;
    } pripady[] = {
        {"new, saved first", &RizeniVolby::Novy, IDYES, "prace.qms", {}, {Druh::Save}, Zakazka::Nova},
        {"new, save cancelled", &RizeniVolby::Novy, IDYES, std::nullopt, {}, {Druh::Save}, Zakazka::Puvodni},
        {"new, not saved", &RizeniVolby::Novy, IDNO, {}, {}, {}, Zakazka::Nova},
        {"new, cancelled", &RizeniVolby::Novy, IDCANCEL, {}, {}, {}, Zakazka::Puvodni},
        {"open, saved first", &RizeniVolby::Otevrit, IDYES, "prace.qms", "DATA/demo.qms", {Druh::Save, Druh::Open},
         Zakazka::Demo},
        {"open, save cancelled", &RizeniVolby::Otevrit, IDYES, std::nullopt, {}, {Druh::Save}, Zakazka::Puvodni},
        {"open, not saved", &RizeniVolby::Otevrit, IDNO, {}, "DATA/demo.qms", {Druh::Open}, Zakazka::Demo},
        {"open, not saved, no file chosen", &RizeniVolby::Otevrit, IDNO, {}, std::nullopt, {Druh::Open},
         Zakazka::Puvodni},
        {"open, cancelled", &RizeniVolby::Otevrit, IDCANCEL, {}, {}, {}, Zakazka::Puvodni},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        NeulozenaPrace();
        if (HasFatalFailure())
            return;
        const std::string jmenoV = s.SJmenoV;
        zpravy.Answer(p.odpoved);
        if (p.odpoved == IDYES)
            p.ulozit ? soubory.Choose(dir().file(*p.ulozit)) : soubory.Cancel();
        const bool otevira = p.prikaz == &RizeniVolby::Otevrit && (p.odpoved == IDNO || p.ulozit);
        if (otevira)
            p.otevrit ? soubory.Choose(dir().file(*p.otevrit)) : soubory.Cancel();

        (rizeni.get()->*p.prikaz)();

        ASSERT_EQ(zpravy.count(), 1u) << ::testing::PrintToString(zpravy.texts());
        EXPECT_EQ(zpravy.last().text, kOtazka);
        EXPECT_EQ(Druhy(), p.dialogy);
        // The save of the started job (its first) asks for the customer: "Bez klienta".
        EXPECT_EQ(dialogy.ukazane, p.dialogy.empty() || p.dialogy[0] != Druh::Save
                                       ? std::vector<std::string>{}
                                       : std::vector<std::string>{"Zakaznik"});

        // The work saved on the way is the started panel.
        const std::string ulozena = dir().file("prace.qms");
        EXPECT_EQ(fs::exists(ulozena), p.ulozit.has_value());
        if (p.ulozit) {
            EXPECT_EQ(CenaCli(ulozena).value("SJmenoV", ""), jmenoV);
        }

        switch (p.po) {
        case Zakazka::Puvodni:
            EXPECT_EQ(s.SVypln.DVypln.Nazev, "Kappa");
            EXPECT_TRUE(s.apEdited);
            EXPECT_EQ(rizeni->Stav().Titulek, kTitulNovy);
            EXPECT_EQ(s.SJmenoV, jmenoV);
            break;
        case Zakazka::Nova:
            EXPECT_FALSE(s.VyplnVybrana);
            EXPECT_FALSE(s.apEdited);
            EXPECT_EQ(s.apSoubor, "Nowy plik.qms");
            EXPECT_EQ(rizeni->Stav().Titulek, kTitulNovy);
            EXPECT_FALSE(rizeni->Stav().ObjButtonPovolen);
            break;
        case Zakazka::Demo:
            EXPECT_EQ(s.SVypln.DVypln.Nazev, "Aura");
            EXPECT_EQ(s.apCislo, "DEMO-1");
            EXPECT_EQ(s.apPath, demo);
            EXPECT_FALSE(s.apEdited);
            EXPECT_EQ(rizeni->Stav().Titulek, "Quilmar - wypełnienia drzwiowe : demo.qms");
            EXPECT_TRUE(rizeni->Stav().ObjButtonPovolen) << "the demonstration job is complete";
            break;
        }
        EXPECT_EQ(rizeni->Stav().Ulozit, s.apEdited);
        EXPECT_EQ(pohled.posledni, rizeni->Stav());
    }
}

TEST_F(RizeniSouboryTest, SaveAsksForANameOnceThenWritesInPlace)
{
    NeulozenaPrace();
    ASSERT_FALSE(HasFatalFailure());

    // Cancelled: nothing written, still unsaved.
    soubory.Cancel();
    rizeni->Ulozit();
    ASSERT_EQ(soubory.calls().size(), 1u);
    EXPECT_EQ(soubory.last().kind, Druh::Save);
    EXPECT_EQ(soubory.last().fileName, "Nowy plik.qms");
    EXPECT_TRUE(s.apEdited);
    EXPECT_EQ(rizeni->Stav().Titulek, kTitulNovy);

    // Named: written there, the caption names it, nothing unsaved.
    const std::string cesta = dir().file("dvere.qms");
    soubory.Choose(cesta);
    rizeni->Ulozit();
    ASSERT_EQ(soubory.calls().size(), 2u);
    ASSERT_TRUE(fs::exists(cesta));
    EXPECT_FALSE(s.apEdited);
    EXPECT_FALSE(rizeni->Stav().Ulozit);
    EXPECT_EQ(rizeni->Stav().Titulek, "Quilmar - wypełnienia drzwiowe : dvere.qms");
    EXPECT_EQ(s.apPath, cesta);

    // A change saved again goes to the same file without a dialog.
    dialogy.barvy << Barvy();
    rizeni->Barvy();
    ASSERT_TRUE(s.apEdited);
    rizeni->Ulozit();
    EXPECT_EQ(soubory.calls().size(), 2u) << "no dialog for a job saved before";
    EXPECT_FALSE(s.apEdited);
    EXPECT_EQ(CenaCli(cesta).value("BarvyVybrany", false), true);
    CenaJakoCli(cesta);

    // Save as always asks; the new name becomes the job's.
    const std::string kopie = UlozJako("kopie.qms");
    EXPECT_EQ(soubory.calls().size(), 3u);
    EXPECT_EQ(soubory.last().fileName, "dvere.qms");
    EXPECT_TRUE(fs::exists(kopie));
    EXPECT_EQ(s.apPath, kopie);
    EXPECT_EQ(rizeni->Stav().Titulek, "Quilmar - wypełnienia drzwiowe : kopie.qms");
    EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
}

TEST_F(RizeniSouboryTest, ClosingAsksAboutUnsavedWorkAndEndsWithTheOrderCode)
{
    struct Pripad {
        const char *popis;
        int odpoved;
        bool ulozit; // the save dialog's choice after Yes
        bool zavre;
    } pripady[] = {
        {"saved on the way out", IDYES, true, true},
        {"the save on the way out cancelled", IDYES, false, false},
        {"not saved", IDNO, false, true},
        {"cancelled", IDCANCEL, false, false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        NeulozenaPrace();
        if (HasFatalFailure())
            return;
        zpravy.Answer(p.odpoved);
        if (p.odpoved == IDYES)
            p.ulozit ? soubory.Choose(dir().file("konec.qms")) : soubory.Cancel();
        EXPECT_EQ(rizeni->MuzeZavrit(), p.zavre);
        EXPECT_EQ(zpravy.count(), 1u);
        EXPECT_EQ(fs::exists(dir().file("konec.qms")), p.ulozit);
        EXPECT_EQ(s.apEdited, !p.ulozit);
    }

    // Nothing unsaved: no question. A job that cannot be ordered ends with 0.
    Priprav();
    NeulozenaPrace();
    ASSERT_FALSE(HasFatalFailure());
    UlozJako("hotovo.qms");
    zpravy.clear();
    EXPECT_TRUE(rizeni->MuzeZavrit());
    EXPECT_TRUE(zpravy.empty());
    EXPECT_EQ(rizeni->Zavri(), 0);
    EXPECT_FALSE(s.VolbaNeniNil);
}

TEST_F(RizeniSouboryTest, AFileNamedFromOutsideIsCheckedThenOpenedAfterTheQuestion)
{
    NeulozenaPrace();
    ASSERT_FALSE(HasFatalFailure());

    // A missing job file is reported; nothing asked, nothing changed.
    rizeni->OtevriSoubor(dir().file("DATA/chybi.qms"));
    ASSERT_EQ(zpravy.count(), 1u);
    EXPECT_NE(zpravy.last().text.find("chybi.qms"), std::string::npos) << zpravy.last().text;
    EXPECT_EQ(s.SVypln.DVypln.Nazev, "Kappa");

    // Another extension is ignored.
    zpravy.clear();
    const std::string text = dir().write("poznamka.txt", "x");
    rizeni->OtevriSoubor(text);
    EXPECT_TRUE(zpravy.empty());
    EXPECT_TRUE(s.apEdited);

    // The job: the question (Cancel keeps the work, No opens it).
    zpravy.Answer(IDCANCEL);
    rizeni->OtevriSoubor(demo);
    EXPECT_EQ(zpravy.count(), 1u);
    EXPECT_EQ(s.SVypln.DVypln.Nazev, "Kappa");
    zpravy.Answer(IDNO);
    rizeni->OtevriSoubor(demo);
    EXPECT_EQ(zpravy.count(), 2u);
    EXPECT_EQ(s.apPath, demo);
    EXPECT_EQ(s.SVypln.DVypln.Nazev, "Aura");
    EXPECT_FALSE(s.apEdited);
    EXPECT_TRUE(rizeni->Stav().ObjButtonPovolen);
    EXPECT_TRUE(soubory.empty());
}

// A reopened job whose saved price differs from today's gives the notice once, after its
// first refresh; one saved at today's price gives an empty text; saving tells the view.
TEST_F(RizeniSouboryTest, AReopenedJobWhosePriceChangedGivesTheNoticeOnce)
{
    NeulozenaPrace();
    ASSERT_FALSE(HasFatalFailure());
    dialogy.barvy << Barvy();
    rizeni->Barvy();
    const std::string cesta = UlozJako("cena.qms");
    EXPECT_GE(pohled.poUlozeni, 1);
    const std::string dnes = s.Cena.nKonecna.ToFixed4();
    EXPECT_FALSE(rizeni->VezmiOznameni().has_value()) << "nothing was opened";

    struct Pripad {
        const char *popis;
        std::string ulozena; // the final price saved in the file
        bool zmena;
    } pripady[] = {
        {"the same price", dnes, false},
        {"the price list changed since", "1.0000", true},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        {
            IniFile f(cesta);
            f.WriteString(kSekceZapis, "Konecna", p.ulozena);
            f.UpdateFile();
        }
        soubory.Choose(cesta);
        rizeni->Otevrit();
        const std::optional<OznameniZmeny> o = rizeni->VezmiOznameni();
        ASSERT_TRUE(o.has_value());
        EXPECT_EQ(o->Cesta, cesta);
        EXPECT_EQ(o->Text.empty(), !p.zmena) << o->Text;
        EXPECT_FALSE(rizeni->VezmiOznameni().has_value()) << "once";
        EXPECT_EQ(s.Cena.nKonecna.ToFixed4(), dnes) << "the job is priced today";
    }
}

// A panel started in the window and saved opens in a fresh program as the window held it:
// saved again it gives the same file, with the same price, description and drawing. A
// veneer infill listed in the ABS family is a wood infill (its glazing decided without
// asking, veneer colours), and a K-series type keeps the grooves its prices give though
// the ABS family offers none.
TEST_F(RizeniSouboryTest, AStartedPanelReopenedInAFreshProgramIsThePanelTheWindowHeld)
{
    struct Pripad {
        const char *popis;
        const char *vypln;
        std::vector<KrokVyplne> kroky;
        bool dyha;
        int drazky;
    } pripady[] = {
        {"veneer", "Dąb Klasyk", {Obrazek(1)}, true, 0},
        {"K series, standard execution", "Kalia", {Volitko(0)}, false, 2},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        Rizeni();
        StartVypln(B::ABS, p.vypln, p.kroky);
        ASSERT_TRUE(s.VyplnVybrana);
        dialogy.barvy << Barvy();
        rizeni->Barvy();
        EXPECT_EQ(dialogy.ukazane, (std::vector<std::string>{"Typ", "Vypln", "Barvy"}));
        EXPECT_TRUE(s.BarvyVybrany);
        EXPECT_EQ(s.SDyha, p.dyha);
        EXPECT_EQ(s.MuzeODrazku, p.drazky);
        s.apCislo = "N-7"; // a job without a number takes its file's name when opened
        const std::string prvni = UlozJako("prvni.qms");
        CenaJakoCli(prvni);
        const std::string cena = s.Cena.nKonecna.ToFixed4(), popis = s.SJmenoV, rys = s.NazevRysu;
        const bool dyha = s.SDyha;
        const int drazky = s.MuzeODrazku, pdr = s.MuzeOPDr;

        rizeni.reset();
        s = Session{};
        InitSession(s, dir().file("quilmar"));
        Rizeni();
        soubory.Choose(prvni);
        rizeni->Otevrit();
        ASSERT_EQ(s.SVypln.DVypln.Nazev, p.vypln);
        EXPECT_EQ(s.SDyha, dyha);
        EXPECT_EQ(s.MuzeODrazku, drazky);
        EXPECT_EQ(s.MuzeOPDr, pdr);
        EXPECT_EQ(s.Cena.nKonecna.ToFixed4(), cena);
        EXPECT_EQ(s.SJmenoV, popis);
        EXPECT_EQ(s.NazevRysu, rys);
        const std::string druhy = UlozJako("druhy.qms");
        EXPECT_EQ(TempDir::read(druhy), TempDir::read(prvni));
        EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
    }
}
