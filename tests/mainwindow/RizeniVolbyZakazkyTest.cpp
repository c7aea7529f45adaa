// Whole jobs through the main window's commands, without a window: an infill of every
// family from Start to an order that can be made, and an accessories-only job; each one
// saved and priced again by `quilmar-cli price` on the saved file.
#include "support/RizeniFixture.h"

#include "core/Messages.h"
#include "dialogs/infill/Snimek.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace qmr;
using namespace qmrtest;

namespace {

using Ukazane = std::vector<std::string>;

// The commands that complete a job after Start, in the window's button order.
enum class Prikaz { Barvy, Rozmer, Vyztuz, Dekory, Doplnky };

// Each command first queues its dialog's scripted answer and then runs. The fake dialogs answer
// from their queues when shown, so queuing the answer after the command would leave the dialog
// without one.
struct RizeniZakazkyTest : RizeniTest {
    void Spust(Prikaz p)
    {
        switch (p) {
        case Prikaz::Barvy:
            dialogy.barvy << Barvy();
            rizeni->Barvy();
            break;
        case Prikaz::Rozmer:
            // The size is 100 under both session maxima, so it stays inside the limits of
            // whichever infill was started.
            dialogy.rozmer << Rozmer(s.MaxSirka - 100, s.MaxVyska - 100);
            rizeni->Rozmer();
            break;
        case Prikaz::Vyztuz:
            dialogy.vyztuz << Vyztuz();
            rizeni->Vyztuz();
            break;
        case Prikaz::Dekory:
            dialogy.dekory << Dekory();
            rizeni->Dekory();
            break;
        case Prikaz::Doplnky:
            // The knocker is chosen with mounting on, which leads to the placement dialog; that
            // dialog needs its own queued answer.
            dialogy.doplnky << Doplnky({"Kołatka"}, true);
            dialogy.doplSup << DoplSup();
            rizeni->Doplnky();
            break;
        }
    }
};

} // namespace

TEST_F(RizeniZakazkyTest, AnInfillOfEveryFamilyEndsWithAnOrderAndTheCommandLinesPrice)
{
    struct Pripad {
        const char *popis;
        B tlacitko;
        const char *vypln;
        std::vector<KrokVyplne> kroky;
        int oram;   // frame type picked in its option dialog, where it is shown
        int prava;  // execution variant, where it is shown
        std::vector<Prikaz> prikazy;
        Ukazane ukazane;
    } pripady[] = {
        {"ABS pressed panel, glazed", B::ABS, "Aura", {Obrazek(1)}, 0, 0,
         {Prikaz::Barvy, Prikaz::Vyztuz, Prikaz::Dekory},
         {"Typ", "Vypln", "Format", "Barvy", "Vyztuz", "Dekory"}},
        {"ABS eccentric with its hand", B::ABS, "Nimbus", {Obrazek(2)}, 0, 1,
         {Prikaz::Barvy, Prikaz::Rozmer, Prikaz::Vyztuz, Prikaz::Dekory},
         {"Typ", "Vypln", "Format", "Varianta", "Barvy", "Rozmer", "Vyztuz", "Dekory"}},
        {"HPL with frame type 2", B::HPL, "Kalia", {Volitko(1), VnejsiAX()}, 2, 0,
         {Prikaz::Barvy, Prikaz::Vyztuz, Prikaz::Dekory},
         {"Typ", "Vypln", "ORam", "Barvy", "Vyztuz", "Dekory"}},
        {"aluminium, glazed, with an accessory placed", B::Hlinik, "Alba", {Obrazek(1)}, 0, 0,
         {Prikaz::Barvy, Prikaz::Vyztuz, Prikaz::Dekory, Prikaz::Doplnky},
         {"Typ", "Vypln", "Barvy", "Vyztuz", "Dekory", "Doplnky", "DoplSup"}},
        {"AL/ABS", B::AlAbs, "Kappa", {Obrazek(1)}, 0, 0, {Prikaz::Barvy, Prikaz::Vyztuz},
         {"Typ", "Vypln", "Barvy", "Vyztuz"}},
    };
    // n numbers the saved files so that each case writes its own file, for example zakazka2.qms
    // for the second case.
    int n = 0;
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        RizeniVolby &r = Rizeni();
        // Before Start, ordering is disabled.
        ASSERT_FALSE(r.Stav().ObjButtonPovolen);

        // ukaze tells whether a dialog is expected in this case. Answers are queued only for the
        // start dialogs the case expects, so the emptiness check below catches one that was never
        // shown.
        const auto ukaze = [&](const char *d) { return std::count(p.ukazane.begin(), p.ukazane.end(), d) > 0; };
        if (ukaze("ORam"))
            dialogy.oram << Volba<TVORam>(p.oram);
        if (ukaze("Format"))
            dialogy.format << PrvniFormat();
        if (ukaze("Varianta"))
            dialogy.varianta << Varianta(p.prava);
        StartVypln(p.tlacitko, p.vypln, p.kroky);
        ASSERT_TRUE(s.VyplnVybrana);
        EXPECT_EQ(s.SVypln.DVypln.Nazev, p.vypln);
        EXPECT_TRUE(s.apEdited);
        // A started job that has not been saved yet carries the caption of "Nowy plik.qms".
        EXPECT_EQ(r.Stav().Titulek, "Quilmar - wypełnienia drzwiowe : Nowy plik.qms");

        for (Prikaz k : p.prikazy)
            Spust(k);
        // The exact sequence is compared, so both a missing dialog and a reordered one fail.
        EXPECT_EQ(dialogy.ukazane, p.ukazane);
        // A queued start answer left unconsumed means that dialog was not shown.
        EXPECT_TRUE(dialogy.format.Prazdny() && dialogy.varianta.Prazdny() && dialogy.oram.Prazdny())
            << "a start dialog was not asked for";
        if (ukaze("DoplSup")) {
            const TDDoplnek &d = s.SDoplnek1.DDoplnek;
            EXPECT_TRUE(d.Namontovat && d.Umisten) << d.Nazev;
            EXPECT_EQ(d.Zdola, 1000) << "placed where the placement put it";
        }
        EXPECT_TRUE(r.Stav().ObjButtonPovolen);
        EXPECT_TRUE(r.Stav().NabButtonPovolen);
        EXPECT_TRUE(r.Stav().Ulozit);
        EXPECT_TRUE(s.apEdited);
        // An empty ChybaOceneni means the pricing of the job succeeded.
        EXPECT_EQ(r.Stav().ChybaOceneni, "");
        EXPECT_EQ(pohled.posledni, r.Stav()) << "the view shows the state the controller left";
        EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());

        // Saved, the job is priced alike by the command line.
        const std::string cesta = UlozJako("zakazka" + std::to_string(++n) + ".qms");
        EXPECT_FALSE(s.apEdited);
        EXPECT_FALSE(r.Stav().Ulozit);
        EXPECT_EQ(r.Stav().Titulek, "Quilmar - wypełnienia drzwiowe : zakazka" + std::to_string(n) + ".qms");
        ASSERT_TRUE(std::filesystem::exists(cesta));
        // The saved file must exist first, because the command-line pricing reads it from disk.
        CenaJakoCli(cesta);
    }
}

TEST_F(RizeniZakazkyTest, AnAccessoriesOnlyJobIsOrderedAndPricedLikeTheCommandLine)
{
    struct Pripad {
        const char *popis;
        std::vector<std::string> doplnky;
        bool montaz;
        int vysledek; // of the accessories dialog
        bool objednat;
    } pripady[] = {
        {"a knocker", {"Kołatka"}, false, IDOK, true},
        {"a house number, a knocker and a handle mounted: no placement without an infill",
         {"Numer domu – naklejka", "Kołatka", "Klamka z szyldem"}, true, IDOK, true},
        {"cancelled", {"Kołatka"}, false, IDCANCEL, false},
    };
    int n = 0;
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        RizeniVolby &r = Rizeni();

        dialogy.typ << Tlacitko(B::Doplnky);
        // A selection is queued only for OK; the cancel case queues just IDCANCEL.
        if (p.vysledek == IDOK)
            dialogy.doplnky << Doplnky(p.doplnky, p.montaz);
        else
            dialogy.doplnky << IDCANCEL;
        r.Start();

        // Even with mounting on, an accessories-only job shows no placement dialog.
        EXPECT_EQ(dialogy.ukazane, (Ukazane{"Typ", "Doplnky"})) << "no placement in an accessories-only job";
        EXPECT_EQ(r.Stav().ObjButtonPovolen, p.objednat);
        EXPECT_EQ(s.apEdited, p.objednat);
        // Cancelled, the job type stays 0, nothing is marked edited, and the save and pricing are
        // skipped.
        if (!p.objednat) {
            EXPECT_EQ(s.TypZakazky, 0);
            continue;
        }
        // Type 2 is an accessories-only job: accessories are chosen, no infill is, and the colours
        // button stays off.
        EXPECT_EQ(s.TypZakazky, 2);
        EXPECT_TRUE(s.DoplnkyVybrany);
        EXPECT_FALSE(s.VyplnVybrana);
        EXPECT_EQ(s.SDoplnek1.DDoplnek.Nazev, p.doplnky[0]);
        EXPECT_FALSE(r.Stav().BarvyButton);

        const std::string cesta = UlozJako("doplnky" + std::to_string(++n) + ".qms");
        CenaJakoCli(cesta);
        // value() falls back to 0 when the key is missing, so a missing TypZakazky fails the
        // check.
        EXPECT_EQ(CenaCli(cesta).value("TypZakazky", 0), 2);
    }
}

// Start over unsaved work asks first: Cancel shows nothing, No and a saved Yes go on to
// the type dialog; a type dialog cancelled keeps the job as it was.
TEST_F(RizeniZakazkyTest, StartOverUnsavedWorkAsksBeforeTheTypeDialog)
{
    struct Pripad {
        const char *popis;
        int odpoved;
        bool ulozit; // the save dialog's choice after Yes
        Ukazane ukazane;
    } pripady[] = {
        {"cancelled", IDCANCEL, false, {}},
        // The started job's first save asks for its customer ("Bez klienta").
        {"the save cancelled", IDYES, false, {"Zakaznik"}},
        {"saved", IDYES, true, {"Zakaznik", "Typ"}},
        {"not saved", IDNO, false, {"Typ"}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        Rizeni();
        StartVypln(B::AlAbs, "Kappa", {Obrazek(1)});
        ASSERT_TRUE(s.apEdited);
        // The name is kept to show that the cancelled Start leaves the job's name unchanged.
        const std::string jmeno = s.SJmenoV;
        // Clearing the record leaves only the dialogs shown by this Start.
        dialogy.ukazane.clear();

        zpravy.Answer(p.odpoved);
        // The file dialog is scripted only after Yes, since only a save reaches it.
        if (p.odpoved == IDYES)
            p.ulozit ? soubory.Choose(dir().file("pred-startem.qms")) : soubory.Cancel();
        // The type dialog is cancelled in every case, so any change found afterwards could only
        // come from the save.
        dialogy.typ << IDCANCEL;
        rizeni->Start();

        EXPECT_EQ(zpravy.count(), 1u);
        EXPECT_EQ(dialogy.ukazane, p.ukazane);
        // The type answer is consumed exactly when the type dialog was shown.
        EXPECT_EQ(dialogy.typ.Prazdny(), std::count(p.ukazane.begin(), p.ukazane.end(), "Typ") > 0);
        EXPECT_EQ(std::filesystem::exists(dir().file("pred-startem.qms")), p.ulozit);
        EXPECT_EQ(s.SVypln.DVypln.Nazev, "Kappa");
        EXPECT_EQ(s.SJmenoV, jmeno);
        // Only a save that went through clears the edited flag and renames the caption.
        EXPECT_EQ(s.apEdited, !p.ulozit);
        EXPECT_EQ(rizeni->Stav().Titulek, p.ulozit ? "Quilmar - wypełnienia drzwiowe : pred-startem.qms"
                                                   : "Quilmar - wypełnienia drzwiowe : Nowy plik.qms");
    }
}

// A complete job opened, each option command cancelled: its one dialog shown, the job as
// it was and still saved (the commands that reset the quantity to order still do).
TEST_F(RizeniZakazkyTest, AnOptionCommandCancelledLeavesTheOpenedJobAsItWas)
{
    struct Pripad {
        const char *popis;
        // The command is held as a pointer to a member, so one loop can run each menu command.
        void (RizeniVolby::*prikaz)();
        const char *dialog;
        std::string rozdily;
    } pripady[] = {
        {"colours", &RizeniVolby::Barvy, "Barvy", "apPocet: 1 -> 0\n"},
        {"dimensions", &RizeniVolby::Rozmer, "Rozmer", ""},
        {"reinforcement", &RizeniVolby::Vyztuz, "Vyztuz", ""},
        {"glass", &RizeniVolby::Dekory, "Dekory", "apPocet: 1 -> 0\n"},
        {"accessories", &RizeniVolby::Doplnky, "Doplnky", ""},
        {"notes", &RizeniVolby::Poznamky, "Poznamky", ""},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        Rizeni();
        const std::string demo = dir().file("DATA/demo.qms");
        // The demo job is copied next to the catalogue, and that copy is the one opened.
        std::filesystem::copy_file(sourceDir() + "/tools/demo-jobs/demo.qms", demo);
        soubory.Choose(demo);
        rizeni->Otevrit();
        ASSERT_EQ(s.apPocet, 1);
        ASSERT_FALSE(s.apEdited);
        // The snapshot taken before the command is compared field by field after it.
        const Snimek pred = Snimej(s);
        const VolbaStav stav = rizeni->Stav();
        dialogy.ukazane.clear();

        (rizeni.get()->*p.prikaz)();

        EXPECT_EQ(dialogy.ukazane, Ukazane{p.dialog});
        // Even cancelled, the colours and glass commands reset apPocet from 1 to 0. The other
        // commands leave no difference at all.
        EXPECT_EQ(Rozdily(pred, Snimej(s)), p.rozdily);
        // That reset does not mark the job edited, so the job still counts as saved.
        EXPECT_FALSE(s.apEdited);
        EXPECT_TRUE(rizeni->Stav().ObjButtonPovolen);
        EXPECT_EQ(rizeni->Stav().TextRozmeru, stav.TextRozmeru);
        EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
    }
}
