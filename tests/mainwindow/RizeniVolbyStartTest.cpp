// Start between jobs: a confirmed Start begins a panel that owes nothing to the job shown
// before (the same job as in a program just started), a Start cancelled anywhere leaves
// that job as it was, and the window says why ordering is not yet possible.
#include "support/RizeniFixture.h"

#include "core/Messages.h"
#include "dialogs/infill/Snimek.h"
#include "dialogs/options/UVitraz.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace qmr;
using namespace qmrtest;

namespace {

using Ukazane = std::vector<std::string>;

struct RizeniStartTest : RizeniTest {
    using Postup = std::function<void()>;

    // Stained glass: row `radek` of the list.
    Krok Vitraz(int radek = 0)
    {
        return [this, radek] {
            TVVitraz logika(s, obrazky);
            EXPECT_FALSE(logika.Seznam().empty()) << "no stained glass offered";
            logika.Vyber(radek);
            return logika.Potvrd();
        };
    }

    // Colours, reinforcement and glass: the accessories and stained-glass commands next.
    void Doplnit()
    {
        dialogy.barvy << Barvy();
        rizeni->Barvy();
        dialogy.vyztuz << Vyztuz();
        rizeni->Vyztuz();
        dialogy.dekory << Dekory();
        rizeni->Dekory();
    }
    void VybratDoplnky(std::vector<std::string> nazvy)
    {
        dialogy.doplnky << Doplnky(std::move(nazvy));
        rizeni->Doplnky();
    }
    // Aluminium "Alba" from its picture i; picture 3 asks for the decorative muntin M<muntin>.
    void Alba(int obrazek, int mrizka = 0)
    {
        if (mrizka > 0)
            dialogy.omrizka << Volba<TVOMrizka>(mrizka);
        StartVypln(B::Hlinik, "Alba", {Obrazek(obrazek)});
    }
    void JenDoplnky(std::vector<std::string> nazvy)
    {
        dialogy.typ << Tlacitko(B::Doplnky);
        dialogy.doplnky << Doplnky(std::move(nazvy));
        rizeni->Start();
    }

    // The demo job opened, unchanged.
    void OtevriDemo()
    {
        RizeniTest::OtevriDemo();
        ASSERT_FALSE(s.apEdited);
    }
    static std::string Obsah(const std::string &cesta)
    {
        std::ifstream f(cesta, std::ios::binary);
        std::ostringstream o;
        o << f.rdbuf();
        return o.str();
    }

    // The saved job and the figures the window and the forms price it with.
    struct Zakazka {
        std::string soubor;
        std::string ceny;
        std::vector<std::string> radky; // accessory lines of the summary
        bool objednat = false;
    };
    Zakazka Uloz()
    {
        Zakazka z;
        z.soubor = Obsah(UlozJako("novy.qms"));
        const TVysledekCeny &v = s.Cena;
        for (const Currency *c : {&v.nVypln, &v.nMrizka, &v.nVitraz, &v.nDekor1, &v.nDekor2, &v.nDoplnek1,
                                  &v.nDoplnek2, &v.nDoplnek3, &v.nDoplnek4, &v.nPredSlevou, &v.nKonecna})
            z.ceny += c->ToFixed4() + " ";
        for (const Popis &p : rizeni->Stav().TextDoplnku)
            z.radky.push_back(p.Text);
        z.objednat = rizeni->Stav().ObjButtonPovolen;
        return z;
    }
};

} // namespace

// Whatever panel was shown before, a confirmed Start gives the job (saved file, prices,
// summary) that the same answers give in a program just started.
TEST_F(RizeniStartTest, AConfirmedStartGivesTheJobOfAProgramJustStarted)
{
    struct Predchozi {
        const char *popis;
        Postup postup;
    } predchozi[] = {
        {"nothing", [] {}},
        {"aluminium with two accessories",
         [this] {
             Alba(1);
             Doplnit();
             VybratDoplnky({"Kołatka", "Klamka z szyldem"});
         }},
        {"a decorative muntin and an accessory",
         [this] {
             Alba(3, 2);
             Doplnit();
             VybratDoplnky({"Wizjer szerokokątny"});
         }},
        {"stained glass",
         [this] {
             Alba(1);
             Doplnit();
             dialogy.vitraz << Vitraz();
             rizeni->Vitraz();
         }},
        {"a two-sided overlay",
         [this] {
             StartVypln(B::Hlinik, "Alba", {Obrazek(1), Prekryv(2)});
             dialogy.barvy << Barvy();
             rizeni->Barvy();
             dialogy.prekr2Spec << Prekr2Spec() << Prekr2Spec();
             dialogy.prekryv << Prekryv();
             rizeni->Rozmer();
         }},
        {"accessories only", [this] { JenDoplnky({"Kołatka", "Numer domu – naklejka", "Wizjer szerokokątny"}); }},
    };
    struct Novy {
        const char *popis;
        Postup postup;
    } nove[] = {
        {"aluminium with the decorative muntin M1", [this] { Alba(3, 1); }},
        {"the muntin panel completed with an accessory",
         [this] {
             Alba(3, 1);
             Doplnit();
             VybratDoplnky({"Kołatka"});
         }},
        {"accessories only", [this] { JenDoplnky({"Kołatka"}); }},
        {"a one-sided overlay", [this] { StartVypln(B::Hlinik, "Alba", {Obrazek(1), Prekryv(1)}); }},
        {"a two-sided overlay", [this] { StartVypln(B::Hlinik, "Alba", {Obrazek(1), Prekryv(2)}); }},
        {"an ABS panel",
         [this] {
             dialogy.format << PrvniFormat();
             StartVypln(B::ABS, "Aura", {Obrazek(1)});
         }},
    };
    for (const Novy &n : nove) {
        SCOPED_TRACE(n.popis);
        Priprav();
        Rizeni();
        n.postup();
        const Zakazka cista = Uloz();
        ASSERT_FALSE(cista.soubor.empty());

        for (const Predchozi &p : predchozi) {
            SCOPED_TRACE(std::string("after ") + p.popis);
            Priprav();
            Rizeni();
            p.postup();
            ASSERT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
            zpravy.SetDefaultAnswer(IDNO); // the panel before is not saved
            n.postup();
            EXPECT_TRUE(dialogy.typ.Prazdny() && dialogy.vypln.Prazdny() && dialogy.omrizka.Prazdny() &&
                        dialogy.doplnky.Prazdny() && dialogy.format.Prazdny())
                << "a dialog was not asked for";
            const Zakazka z = Uloz();
            EXPECT_EQ(z.radky, cista.radky);
            EXPECT_EQ(z.ceny, cista.ceny);
            EXPECT_EQ(z.objednat, cista.objednat);
            EXPECT_EQ(z.soubor, cista.soubor);
        }
    }
}

// A Start cancelled in any of its dialogs, or ended by clearing the accessories of an
// accessories-only start, leaves the opened job as it was: the session, the bytes saved
// again and the unsaved-work flag.
TEST_F(RizeniStartTest, AStartCancelledAnywhereLeavesTheJobAsItWas)
{
    struct Pripad {
        const char *popis;
        Postup postup;
        Ukazane ukazane;
    } pripady[] = {
        {"in the type dialog", [this] { dialogy.typ << IDCANCEL; }, {"Typ"}},
        {"in the infill selection",
         [this] {
             dialogy.typ << Tlacitko(B::Hlinik);
             dialogy.vypln << IDCANCEL;
         },
         {"Typ", "Vypln"}},
        {"in the muntin option of the selection",
         [this] {
             dialogy.typ << Tlacitko(B::Hlinik);
             dialogy.omrizka << Volba<TVOMrizka>(1);
             dialogy.vypln << [](TVVypln &v) {
                 const auto &sez = v.Seznam();
                 v.VyberRadek(int(std::find(sez.begin(), sez.end(), "Alba") - sez.begin()));
                 v.KlikObrazek(3);
                 return int(IDCANCEL);
             };
         },
         {"Typ", "Vypln", "OMrizka"}},
        {"accessories only, cancelled",
         [this] {
             dialogy.typ << Tlacitko(B::Doplnky);
             dialogy.doplnky << IDCANCEL;
         },
         {"Typ", "Doplnky"}},
        {"accessories only, selection cleared",
         [this] {
             dialogy.typ << Tlacitko(B::Doplnky);
             dialogy.doplnky << [this] {
                 TVDoplnky logika(s, zpravy, obrazky);
                 return logika.Smaz();
             };
         },
         {"Typ", "Doplnky"}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        Rizeni();
        OtevriDemo();
        ASSERT_GE(s.SDoplnek1.DDoplnek.Polozka, 0) << "the demo job has an accessory";
        const std::string predSoubor = Obsah(UlozJako("pred.qms"));
        const Snimek pred = Snimej(s);
        const VolbaStav stav = rizeni->Stav();
        dialogy.ukazane.clear();

        p.postup();
        rizeni->Start();

        EXPECT_EQ(dialogy.ukazane, p.ukazane);
        EXPECT_EQ(Rozdily(pred, Snimej(s)), "");
        EXPECT_FALSE(s.apEdited);
        EXPECT_FALSE(rizeni->Stav().Ulozit);
        EXPECT_EQ(rizeni->Stav().TextDoplnku, stav.TextDoplnku);
        EXPECT_TRUE(rizeni->Stav().ObjButtonPovolen);
        // The drawing too: the reset the type dialog's button runs hides the outlines and
        // marks of the window's state, which the session put back must show again.
        const VolbaStav &po = rizeni->Stav();
        EXPECT_EQ(po.Rantl, stav.Rantl);
        EXPECT_EQ(po.Prekryv, stav.Prekryv);
        EXPECT_EQ(po.PomRys, stav.PomRys);
        EXPECT_EQ(po.Shape, stav.Shape);
        EXPECT_EQ(po.MShape, stav.MShape);
        EXPECT_EQ(po.SShape, stav.SShape);
        EXPECT_EQ(po.PH, stav.PH);
        EXPECT_EQ(po.PV, stav.PV);
        EXPECT_EQ(Obsah(UlozJako("po.qms")), predSoubor);
    }
}

// While the order and quote commands are disabled the red line under them says what is
// missing; it is empty exactly when they are enabled (and in the empty window).
TEST_F(RizeniStartTest, TheRedLineSaysWhyOrderingIsDisabled)
{
    Rizeni();
    const auto ocekavej = [this](const std::string &text, bool objednat) {
        const VolbaStav &st = rizeni->Stav();
        EXPECT_EQ(st.DoObjednavky.Text, text);
        EXPECT_EQ(st.DoObjednavky.Viditelny, !text.empty());
        EXPECT_EQ(st.DoObjednavky.Barva, BarvaTextu::Cervena);
        EXPECT_EQ(st.ObjButtonPovolen, objednat);
        EXPECT_EQ(st.NabButtonPovolen, objednat);
        if (s.TypZakazky != 0) {
            EXPECT_NE(objednat, st.DoObjednavky.Viditelny) << "a started job: said exactly when disabled";
        }
        EXPECT_EQ(pohled.posledni.DoObjednavky, st.DoObjednavky) << "the view shows it";
    };
    struct Faze {
        const char *popis;
        Postup postup;
        bool objednat; // the empty window: nothing to order and nothing said
        std::string text;
    } kroky[] = {
        {"the empty window", [] {}, false, ""},
        {"an aluminium panel started", [this] { Alba(1); }, false, "Do zamówienia: Kolory?  Wymiary?  Szkła?"},
        {"coloured",
         [this] {
             dialogy.barvy << Barvy();
             rizeni->Barvy();
         },
         false, "Do zamówienia: Wzmocnienie ?  Szkła?"},
        {"reinforced",
         [this] {
             dialogy.vyztuz << Vyztuz();
             rizeni->Vyztuz();
         },
         false, "Do zamówienia: Szkła?"},
        {"glazed", [this] { dialogy.dekory << Dekory(); rizeni->Dekory(); }, true, ""},
        {"a stained glass chosen: the glass is to be chosen again",
         [this] {
             dialogy.vitraz << Vitraz();
             rizeni->Vitraz();
         },
         false, "Do zamówienia: Szkła?"},
        {"glazed again", [this] { dialogy.dekory << Dekory(); rizeni->Dekory(); }, true, ""},
        {"a two-sided overlay panel started",
         [this] {
             zpravy.SetDefaultAnswer(IDNO);
             StartVypln(B::Hlinik, "Alba", {Obrazek(1), Prekryv(2)});
             dialogy.barvy << Barvy();
             rizeni->Barvy();
         },
         false, "Do zamówienia: Przekrywy?  Szkła?"},
        {"accessories only, cancelled in its dialog: the job before stays",
         [this] {
             dialogy.typ << Tlacitko(B::Doplnky);
             dialogy.doplnky << IDCANCEL;
             rizeni->Start();
         },
         false, "Do zamówienia: Przekrywy?  Szkła?"},
        {"accessories only, confirmed without a choice",
         [this] {
             dialogy.typ << Tlacitko(B::Doplnky);
             dialogy.doplnky << IDOK;
             rizeni->Start();
         },
         false, "Do zamówienia: Akcesoria?"},
        {"accessories only", [this] { JenDoplnky({"Kołatka"}); }, true, ""},
    };
    for (const Faze &k : kroky) {
        SCOPED_TRACE(k.popis);
        k.postup();
        ocekavej(k.text, k.objednat);
    }
}

// Nothing configured in the empty window, whatever else was done there: Start asks no
// question about unsaved changes, and there is nothing to save or copy.
TEST_F(RizeniStartTest, AnEmptyWindowAsksNothingOnStart)
{
    struct Pripad {
        const char *popis;
        Postup postup;
    } pripady[] = {
        {"nothing", [] {}},
        {"price settings confirmed",
         [this] {
             dialogy.cenyDef << IDOK;
             rizeni->DefiniceCen();
         }},
        {"a start cancelled in the type dialog", [this] { dialogy.typ << IDCANCEL; rizeni->Start(); }},
        {"an accessories-only start whose selection was cleared",
         [this] {
             dialogy.typ << Tlacitko(B::Doplnky);
             dialogy.doplnky << [this] {
                 TVDoplnky logika(s, zpravy, obrazky);
                 return logika.Smaz();
             };
             rizeni->Start();
         }},
        {"a new job", [this] { rizeni->Novy(); }},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        Rizeni();
        p.postup();
        EXPECT_FALSE(rizeni->Stav().Ulozit);
        EXPECT_FALSE(rizeni->Stav().Jako);
        EXPECT_EQ(rizeni->Stav().DoObjednavky.Text, "");

        zpravy.SetDefaultAnswer(IDCANCEL); // a question would stop the Start
        dialogy.ukazane.clear();
        dialogy.typ << Tlacitko(B::Doplnky);
        dialogy.doplnky << Doplnky({"Kołatka"});
        rizeni->Start();
        EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
        EXPECT_EQ(dialogy.ukazane, (Ukazane{"Typ", "Doplnky"}));
        EXPECT_TRUE(rizeni->Stav().ObjButtonPovolen);
    }
}

// "Ułożyć jako..." copies any configured job, changed or not; "Ułożyć" only saves changes.
TEST_F(RizeniStartTest, SaveAsIsAvailableForEveryConfiguredJob)
{
    Rizeni();
    EXPECT_FALSE(rizeni->Stav().Jako) << "nothing configured";
    OtevriDemo();
    EXPECT_FALSE(rizeni->Stav().Ulozit);
    EXPECT_TRUE(rizeni->Stav().Jako);
    const std::string kopie = UlozJako("kopie.qms");
    EXPECT_TRUE(std::filesystem::exists(kopie));
    EXPECT_TRUE(rizeni->Stav().Jako);

    JenDoplnky({"Kołatka"});
    UlozJako("doplnky.qms");
    EXPECT_FALSE(rizeni->Stav().Ulozit);
    EXPECT_TRUE(rizeni->Stav().Jako) << "an accessories-only job";
}
