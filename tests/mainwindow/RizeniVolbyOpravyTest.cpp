// Choices a later command takes away: a reinforcement or a new dimension withdraws the
// stained glass, a stained glass stands for a pane of the glass. The window must price and
// show the panel without what was withdrawn, exactly as the saved job is priced when it is
// opened again, and the saved job must open with the glass it was saved with.
#include "support/RizeniFixture.h"

#include "dialogs/options/UVitraz.h"

#include <string>
#include <vector>

using namespace qmr;
using namespace qmrtest;

namespace {

// The row named `nazev` of a dialog's list, a failure when it is not offered.
int Radek(const std::vector<std::string> &seznam, const std::string &nazev)
{
    const auto it = std::find(seznam.begin(), seznam.end(), nazev);
    EXPECT_NE(it, seznam.end()) << nazev << " is not offered";
    return it == seznam.end() ? -1 : int(it - seznam.begin());
}

struct RizeniOpravyTest : RizeniTest {
    // The demonstration job opened in the window.
    void OtevriDemo()
    {
        RizeniTest::OtevriDemo();
        ASSERT_EQ(s.SVypln.DVypln.Nazev, "Aura");
    }

    Krok VyztuzJmenem(std::string nazev)
    {
        return [this, nazev] {
            TVVyztuz l(s);
            l.Vyber(Radek(l.Vyztuz().Polozky, nazev));
            return l.Potvrd();
        };
    }
    Krok VitrazJmenem(std::string nazev)
    {
        return [this, nazev] {
            TVVitraz l(s, obrazky);
            l.Vyber(Radek(l.Seznam(), nazev));
            EXPECT_TRUE(l.OKPovolen()) << nazev;
            return l.Potvrd();
        };
    }
    // Colours by name: outside, then inside.
    Krok BarvyJmenem(std::string venku, std::string uvnitr)
    {
        return [this, venku, uvnitr] {
            TVBarva l(s, obrazky);
            l.Vyber(StranaBarvy::Vnejsi, Radek(l.Panel(StranaBarvy::Vnejsi).Seznam, venku));
            l.Vyber(StranaBarvy::Vnitrni, Radek(l.Panel(StranaBarvy::Vnitrni).Seznam, uvnitr));
            EXPECT_TRUE(l.OKPovolen());
            return l.Potvrd();
        };
    }
    // Every pane the dialog asks for, by name in the order outer, second, third, inner.
    Krok DekoryJmenem(std::vector<std::string> nazvy)
    {
        return [this, nazvy] {
            TVDekory l(s, zpravy, obrazky);
            l.Aktivuj();
            std::size_t i = 0;
            for (Tabule t : kTabule)
                if (l.MaByt(t) && i < nazvy.size())
                    l.Vyber(t, Radek(l.Panel(t).Seznam, nazvy[i++]));
            EXPECT_EQ(i, nazvy.size()) << "panes asked for";
            EXPECT_TRUE(l.OKPovolen()) << "glass";
            return l.Potvrd();
        };
    }
    // Dimensions; with `zesil` the thickening of that name is taken as well.
    Krok RozmerZesil(int sirka, int vyska, std::string zesil = "")
    {
        return [this, sirka, vyska, zesil] {
            TVRozmer l(s, zpravy);
            l.Aktivace();
            l.NastavSirku(std::to_string(sirka));
            l.SirkaExit();
            l.NastavVysku(std::to_string(vyska));
            l.VyskaExit();
            if (!zesil.empty()) {
                l.CheckBoxZClick();
                l.VyberZesil(Radek(l.ListZesil().Polozky, zesil));
            }
            return l.Potvrd();
        };
    }

    // Every amount the window holds equals the command line's on the job saved now, and
    // the saved job opened again holds the same glass and stained glass.
    void JakoUlozena(const char *pripad)
    {
        SCOPED_TRACE(pripad);
        const bool dekory = s.DekoryVybrany, vitraz = s.VitrazVybrana;
        const std::string cesta = UlozJako(std::string(pripad) + ".qms");
        const nlohmann::json j = CenaCli(cesta);
        static constexpr std::pair<const char *, Currency TVysledekCeny::*> kCastky[] = {
            {"nVyztuz", &TVysledekCeny::nVyztuz},   {"nVitraz", &TVysledekCeny::nVitraz},
            {"nDekor1", &TVysledekCeny::nDekor1},   {"nDekor2", &TVysledekCeny::nDekor2},
            {"nDekorP", &TVysledekCeny::nDekorP},   {"nNakupKC", &TVysledekCeny::nNakupKC},
            {"nKonecna", &TVysledekCeny::nKonecna}, {"nPoSleve2", &TVysledekCeny::nPoSleve2},
        };
        for (const auto &[klic, castka] : kCastky)
            EXPECT_EQ(j.value(klic, ""), (s.Cena.*castka).ToFixed4()) << klic;
        EXPECT_EQ(j.value("VitrazVybrana", !vitraz), vitraz);
        // Nothing priced that the window does not show.
        EXPECT_EQ(s.Cena.nVitraz.IsZero(), pohled.posledni.TextVitraze.Text.empty());
        EXPECT_EQ(s.Cena.nDekor2.IsZero(), pohled.posledni.TextDekoru2.Text.empty());

        const std::string ulozena = TempDir::read(cesta);
        Priprav();
        Rizeni({dir().write("znovu.qms", ulozena)});
        EXPECT_EQ(s.DekoryVybrany, dekory);
        EXPECT_EQ(s.VitrazVybrana, vitraz);
    }
};

} // namespace

TEST_F(RizeniOpravyTest, AWithdrawnChoiceIsNeitherPricedNorSaved)
{
    const struct {
        const char *popis;
        std::vector<std::pair<FakeDialogy::Skript<> *, Krok>> kroky;
        std::vector<void (RizeniVolby::*)()> prikazy;
        bool vitraz, dekory; // what the panel holds in the end
    } pripady[] = {
        // The colours send the reinforcement back to be chosen after the stained glass was
        // allowed by it: the refresh priced the stained glass it then withdrew.
        {"reinforcement-then-colours",
         {{&dialogy.vyztuz, VyztuzJmenem("zahartowane wzmocnienie PUR (TPR) 10 mm")},
          {&dialogy.vitraz, VitrazJmenem("Szkło piaskowane Fale")},
          {&dialogy.barvy, BarvyJmenem("Czarny", "Łupek kamienny")}},
         {&RizeniVolby::Vyztuz, &RizeniVolby::Vitraz, &RizeniVolby::Barvy},
         false,
         false},
        // A narrower panel takes the sand-blasted glass that stood for the outer pane: the
        // glass, chosen without an outer pane, is to be chosen again.
        {"dimension-takes-the-outer-pane",
         {{&dialogy.vitraz, VitrazJmenem("Szkło piaskowane Fale")},
          {&dialogy.dekory, DekoryJmenem({"Mroźny kwiat"})},
          {&dialogy.vyztuz, VyztuzJmenem("zahartowane wzmocnienie PUR (TPR) 10 mm")},
          {&dialogy.rozmer, RozmerZesil(550, 1500)}},
         {&RizeniVolby::Vitraz, &RizeniVolby::Dekory, &RizeniVolby::Vyztuz, &RizeniVolby::Rozmer},
         false,
         false},
        // HPL outside drops the RC2 reinforcement, and the thickened panel takes triple
        // glazing: the glass chosen for two panes lacks the middle one.
        {"colours-bring-triple-glazing",
         {{&dialogy.rozmer, RozmerZesil(866, 1500, "34")},
          {&dialogy.vyztuz, VyztuzJmenem("klasa bezpieczeństwa RC2")},
          {&dialogy.dekory, DekoryJmenem({"Laminowane 4.4.4 (RC2)", "Kropla"})},
          {&dialogy.barvy, BarvyJmenem("HPL Grafit", "Czarny")}},
         {&RizeniVolby::Rozmer, &RizeniVolby::Vyztuz, &RizeniVolby::Dekory, &RizeniVolby::Barvy},
         false,
         false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        OtevriDemo();
        zpravy.SetDefaultAnswer(IDOK);
        for (std::size_t i = 0; i < p.kroky.size(); ++i) {
            *p.kroky[i].first << p.kroky[i].second;
            (rizeni.get()->*p.prikazy[i])();
            EXPECT_TRUE(p.kroky[i].first->Prazdny()) << "step " << i << " was not shown";
        }
        EXPECT_EQ(s.VitrazVybrana, p.vitraz);
        EXPECT_EQ(s.DekoryVybrany, p.dekory);
        EXPECT_EQ(s.Cena.nVitraz.IsZero(), !p.vitraz);
        JakoUlozena(p.popis);
    }
}

TEST_F(RizeniOpravyTest, AStainedGlassStandsForTheMiddlePaneOfTripleGlazing)
{
    // Thickened to 34 mm the panel takes triple glazing; with a stained glass of kind 0 the
    // glass dialog asks for the outer and inner panes only. Reopened, the job lost its glass.
    OtevriDemo();
    zpravy.SetDefaultAnswer(IDOK);
    dialogy.vitraz << VitrazJmenem("Witraż Tulipan");
    rizeni->Vitraz();
    dialogy.rozmer << RozmerZesil(803, 2000, "34");
    rizeni->Rozmer();
    ASSERT_TRUE(s.STrojsklo);
    dialogy.dekory << DekoryJmenem({"Kropla", "Szron"});
    rizeni->Dekory();
    ASSERT_TRUE(s.DekoryVybrany);
    ASSERT_FALSE(s.Cena.nDekor1.IsZero());
    JakoUlozena("witraz-v-trojskle");
}
