// A job keeps its accessories as the window holds them: configured through the dialogs,
// saved, opened by a fresh program and saved again, the file is the same and the window
// shows the same dimensions and accessory lines.
#include "support/RizeniFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace qmr;
using namespace qmrtest;

namespace {

struct RizeniDoplnkyTest : RizeniTest {
    // An ABS panel with colours and dimensions, the accessory command nex
    void Panel()
    {
        Rizeni();
        StartVypln(B::ABS, "Aura", {Obrazek(1)});
        DoplnitRozmery();
        s.apCislo = "D-1"; // a job without a number would take its file's name when opened
        ASSERT_TRUE(rizeni->Stav().DoplnkyButton);
    }

    // A door handle, mounted and placed.
    void NamontovanaKlamka()
    {
        dialogy.doplnky << Doplnky({"Klamka z szyldem"}, true);
        dialogy.doplSup << DoplSup();
        rizeni->Doplnky();
        ASSERT_TRUE(s.SDoplnek1.DDoplnek.Umisten);
    }
    // The accessories dialog: the "Montaż" box of slot 1 left with each state in turn.
    Krok Montaz(std::vector<bool> stavy)
    {
        return [this, stavy] {
            TVDoplnky logika(s, zpravy, obrazky);
            for (const bool stav : stavy)
                logika.MontazExit(0, stav);
            return logika.Potvrd();
        };
    }

    // What the window shows of the dimensions and the accessories.
    std::vector<std::string> Ukazane() const
    {
        const VolbaStav &st = rizeni->Stav();
        std::vector<std::string> v{st.TextRozmeru.Text};
        for (const Popis &p : st.TextDoplnku)
            v.push_back(p.Text);
        for (const auto &z : st.Shape)
            v.push_back(z.Viditelny ? "mark" : "");
        return v;
    }

    // Saved, opened in a fresh program over the same folder and saved again: the second
    // file and what the reopened window shows.
    std::pair<std::string, std::vector<std::string>> ZnovuUlozena(const std::string &prvni)
    {
        rizeni.reset();
        s = Session{};
        InitSession(s, dir().file("quilmar"));
        SeznamyVyplni(s);
        SeznamyBarev(s);
        zpravy = FakeMessages{};
        dialogy.Vycisti();
        pohled = PohledBezOkna{};
        Rizeni({prvni});
        EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
        return {TempDir::read(UlozJako("druha.qms")), Ukazane()};
    }
};

} // namespace

// A width or height of 0 is no size: the panel is left without dimensions, and so without
// the accessories that need them, as its job file reopens. An accessory placed and then
// unmounted loses its place, which a job file keeps for mounted accessories only.
TEST_F(RizeniDoplnkyTest, AReopenedJobShowsAndSavesTheAccessoriesAsTheyWere)
{
    struct Pripad {
        const char *popis;
        std::function<void()> kroky;
        bool rozmery;   // the window keeps its dimensions
        bool doplnky;   // and its accessories
    } pripady[] = {
        {"width 0 after the accessories",
         [this] {
             dialogy.doplnky << Doplnky({"Kołatka"});
             rizeni->Doplnky();
             dialogy.rozmer << Rozmer(0, 1800);
             rizeni->Rozmer();
         },
         false, false},
        {"height 0 after the accessories",
         [this] {
             dialogy.doplnky << Doplnky({"Kołatka", "Klamka z szyldem"});
             rizeni->Doplnky();
             dialogy.rozmer << Rozmer(700, 0);
             rizeni->Rozmer();
         },
         false, false},
        {"placed, then unmounted",
         [this] {
             NamontovanaKlamka();
             dialogy.doplnky << Montaz({false});
             rizeni->Doplnky();
             ASSERT_FALSE(s.SDoplnek1.DDoplnek.Namontovat);
         },
         true, true},
        {"placed, unmounted and mounted again",
         [this] {
             NamontovanaKlamka();
             dialogy.doplnky << Montaz({false, true});
             // Mounted again, the accessory is placed anew.
             dialogy.doplSup << [this] {
                 TVDoplSup logika(s, 240, 480);
                 EXPECT_FALSE(logika.OKPovolen());
                 logika.NastavPozici(0, 300, 900);
                 return logika.Potvrd();
             };
             rizeni->Doplnky();
             EXPECT_EQ(s.SDoplnek1.DDoplnek.Zleva, 300);
         },
         true, true},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        Panel();
        if (HasFatalFailure())
            return;
        p.kroky();
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
        const std::vector<std::string> ukazane = Ukazane();
        EXPECT_EQ(ukazane[0].find("szerokość") != std::string::npos, p.rozmery) << ukazane[0];
        EXPECT_EQ(!ukazane[1].empty(), p.doplnky);
        const std::string prvni = UlozJako("prvni.qms");
        const auto [druha, znovu] = ZnovuUlozena(prvni);
        EXPECT_EQ(druha, TempDir::read(prvni));
        EXPECT_EQ(znovu, ukazane);
    }
}

// A decorative-muntin panel carries its grille in slot 1. With no dimensions its other
// accessories are neither shown nor priced nor saved.
TEST_F(RizeniDoplnkyTest, WithoutDimensionsADecorativeMuntinPanelPricesAndSavesOnlyItsGrille)
{
    Rizeni();
    dialogy.omrizka << Volba<TVOMrizka>(2);
    StartVypln(B::Hlinik, "Alba", {Obrazek(3)});
    DoplnitRozmery();
    ASSERT_GT(s.SOMrizka, 0);
    s.apCislo = "D-1";
    dialogy.doplnky << Doplnky({"Kołatka"});
    rizeni->Doplnky();
    ASSERT_FALSE(s.Cena.nDoplnek2.IsZero());
    dialogy.rozmer << Rozmer(700, 0);
    rizeni->Rozmer();
    EXPECT_TRUE(s.Cena.nDoplnek2.IsZero()) << "priced without its line";
    const std::vector<std::string> ukazane = Ukazane();
    EXPECT_EQ(ukazane[1].rfind("M2 = ", 0), 0u) << ukazane[1];
    EXPECT_EQ(ukazane[2], "");

    const std::string prvni = UlozJako("prvni.qms");
    CenaJakoCli(prvni);
    const auto [druha, znovu] = ZnovuUlozena(prvni);
    // An aluminium panel saved with "no reinforcement" (0) reads back as none chosen (-1).
    std::string cekana = TempDir::read(prvni);
    if (const auto i = cekana.find("\nVyztuz=0\r"); i != std::string::npos)
        cekana.replace(i, 10, "\nVyztuz=-1\r");
    EXPECT_EQ(druha, cekana);
    EXPECT_EQ(znovu, ukazane);
}
