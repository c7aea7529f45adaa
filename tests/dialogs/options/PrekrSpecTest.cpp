// The overlay dimensions dialog, one-sided (TPrekrSpec) and per side (TPrekr2spec):
// ranges, the limit rules of each field, start values, the thickness list, what OK
// writes and that a dialog left without OK writes nothing.
#include "dialogs/options/UPrekr2spec.h"
#include "dialogs/options/UPrekrSpec.h"

#include "dialogs/infill/Snimek.h"
#include "support/FakeMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qmr;
using qmrtest::FakeMessages;

namespace {

// Base session: format-1 limits of 300 to 1100 wide and 500 to 2300 high, four pairs of second
// minima for the SRamecek, SOPaska and SODrazka options, a one-sided overlay (SPrekryv 1), a 900
// by 2000 panel and the per-side maxima. MaxVyska 2200 lies below MaxVyskaF1, so it sets the plain
// height maximum.
Session Relace()
{
    Session s;
    TDVypln &v = s.SVypln.DVypln;
    v.Polozka = 0;
    v.MinSirkaF1 = 300, v.MaxSirkaF1 = 1100, v.MinVyskaF1 = 500, v.MaxVyskaF1 = 2300;
    v.MinSirkaF2 = 250, v.MinVyskaF2 = 600;
    v.MinSirkaF2R2 = 280, v.MinVyskaF2R2 = 450;
    v.MinSirkaF2P1 = 350, v.MinVyskaF2P1 = 400;
    v.MinSirkaF2P2 = 200, v.MinVyskaF2P2 = 0;
    s.SPrekryvna = true;
    s.SPrekryv = 1;
    s.SHlinik = true;
    s.SSirka = 900;
    s.SVyska = 2000;
    s.MaxSirka = 1000, s.MaxVyska = 2200;
    s.MaxSirkaP1 = 1200, s.MaxVyskaP1 = 2400, s.MaxSirkaP2 = 1200, s.MaxVyskaP2 = 2400;
    s.PomTloustka = 24;
    s.CTloustka = 24;
    s.STloustka = 22;
    // Picture paths are built on this prefix, for example /p/RYSY/1HPrekrH.jpg.
    s.apCesta = "/p/";
    return s;
}

// The session snapshot plus what only these dialogs write.
qmrtest::Snimek Snimej(const Session &s)
{
    qmrtest::Snimek o = qmrtest::Snimej(s);
// Each entry pairs the field name, as a string, with its value as text.
#define F(x) o.emplace_back(#x, qmrtest::detail::text(s.x))
    F(PVL2); F(PVP2); F(PVH2); F(PVD2); F(STloustka); F(CTloustka); F(PomTloustka); F(SStrana);
    F(KotH1); F(KotH2); F(KotD1); F(KotD2); F(KotL1); F(KotL2); F(KotL3); F(KotL4);
    F(KotP1); F(KotP2); F(KotP3); F(KotP4); F(MaxSirkaP1); F(MaxVyskaP1); F(hraSirka); F(hraVyska);
#undef F
    return o;
}

} // namespace

// Each case changes the base session and checks the ranges of the width and height fields. The
// loop then repeats this on the two-sided dialog, whose width pass shares the width minimum and
// whose height pass puts the height range in its Sirka field.
TEST(PrekrSpecTest, RangesOfWidthAndHeight)
{
    struct Pripad {
        const char *popis;
        // Applied to a fresh Relace session, so each case starts from the same limits.
        std::function<void(Session &)> nastav;
        int minS, maxS, minV, maxV;
    } pripady[] = {
        // Format-1 range; the width capped at 1200, the height at MaxVyska.
        {"plain", [](Session &) {}, 300, 1100, 500, 2200},
        {"wide infill capped at 1200", [](Session &s) { s.SVypln.DVypln.MaxSirkaF1 = 1500; }, 300, 1200, 500, 2200},
        {"decor outer colour: 1130", [](Session &s) { s.SVypln.DVypln.MaxSirkaF1 = 1500; s.SBarva1.DBarva.DDekor = true; },
         300, 1130, 500, 2200},
        {"lower MaxVyska", [](Session &s) { s.MaxVyska = 2130; }, 300, 1100, 500, 2130},
        // A second minimum replaces the minimum only when smaller and not 0.
        {"frame 1: smaller minima", [](Session &s) { s.SRamecek2 = 1; }, 250, 1100, 500, 2200},
        {"frame 2: width smaller, height too", [](Session &s) { s.SRamecek1 = 2; }, 280, 1100, 450, 2200},
        {"strip 1: width larger stays", [](Session &s) { s.SOPaska1 = 1; }, 300, 1100, 400, 2200},
        {"groove 2: height 0 stays", [](Session &s) { s.SODrazka2 = 2; }, 200, 1100, 500, 2200},
        {"only the first that applies", [](Session &s) { s.SRamecek1 = 1; s.SODrazka1 = 2; }, 250, 1100, 500, 2200},
        // Wood colours.
        {"wood 1 without Special: no limit", [](Session &s) {
             // With Drevo 1 on the outer colour and Special off, its 800 and 1900 maxima are not
             // applied.
             s.SBarva1.DBarva.Drevo = 1; s.SBarva1.DBarva.MaxSF1 = 800; s.SBarva1.DBarva.MaxVF1 = 1900; },
         300, 1100, 500, 2200},
        {"wood 2 sets both maxima", [](Session &s) {
             // Drevo 2 on SBarva2 lowers both maxima to 800 and 1900, with no Special needed.
             s.SBarva2.DBarva.Drevo = 2; s.SBarva2.DBarva.MaxSF1 = 800; s.SBarva2.DBarva.MaxVF1 = 1900; },
         300, 800, 500, 1900},
        {"Special: a lower height sets the width too", [](Session &s) {
             s.SVypln.DVypln.Special = true;
             // With Special, a wood height maximum below the current one (2100 < 2200) brings its
             // width maximum along, even though 1150 is above MaxSirkaF1 1100.
             s.SBarva1.DBarva.Drevo = 1; s.SBarva1.DBarva.MaxSF1 = 1150; s.SBarva1.DBarva.MaxVF1 = 2100; },
         300, 1150, 500, 2100},
        {"HPL outer side is not limited", [](Session &s) {
             // With SHPL1 set, the outer wood colour adds no limit.
             s.SHPL1 = true; s.SBarva1.DBarva.Drevo = 2; s.SBarva1.DBarva.MaxSF1 = 800; s.SBarva1.DBarva.MaxVF1 = 1900; },
         300, 1100, 500, 2200},
        {"a maximum of 0 is no limit", [](Session &s) {
             // MaxSF1 stays 0 here, so only the height maximum drops, to 1900.
             s.SBarva1.DBarva.Drevo = 2; s.SBarva1.DBarva.MaxVF1 = 1900; },
         300, 1100, 500, 1900},
    };
    // Worked minima: SRamecek2 1 uses the 250/600 pair, so only the width drops to 250. SRamecek1
    // 2 uses 280/450, both smaller. SOPaska1 1 uses 350/400, so only the height drops. SODrazka2 2
    // uses 200/0, and the 0 is ignored. With SRamecek1 1 and SODrazka1 2 both set, only the
    // 250/600 pair is applied.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Session s = Relace();
        p.nastav(s);
        FakeMessages m;
        TPrekrSpec d(s, m);
        // With MaxSirkaF1 1500 the width maximum is capped at 1200, or at 1130 with a DDekor outer
        // colour; MaxVyska 2130 lowers the height maximum below MaxVyskaF1.
        EXPECT_EQ(d.Pole(PoleSpec::Sirka).Min, p.minS);
        EXPECT_EQ(d.Pole(PoleSpec::Sirka).Max, p.maxS);
        EXPECT_EQ(d.Pole(PoleSpec::Vyska).Min, p.minV);
        EXPECT_EQ(d.Pole(PoleSpec::Vyska).Max, p.maxV);
        EXPECT_TRUE(d.Pole(PoleSpec::Sirka).Povoleny);
        // Working out the ranges shows no message.
        EXPECT_TRUE(m.empty());

        // The same range in the pass of the two-sided dialog (wood: only its own maximum).
        s.SStrana = 1;
        // Pass 1 applies only its own wood maximum, so just the width minimum is compared here.
        TPrekr2spec w(s, m);
        EXPECT_EQ(w.Pole(PoleSpec::Sirka).Min, p.minS);
        s.SStrana = 2;
        // Pass 2 shows the height range in its Sirka field.
        TPrekr2spec h(s, m);
        EXPECT_EQ(h.Pole(PoleSpec::Sirka).Min, p.minV);
        EXPECT_EQ(h.Pole(PoleSpec::Sirka).Max, p.maxV);
    }
}

// With FixRozmer both fields are disabled but still start clamped to the range: 1500 becomes 1100
// and 100 becomes 500. Typing and stepping on them change nothing.
TEST(PrekrSpecTest, FixedDimensionsAndStartValuesClamped)
{
    Session s = Relace();
    s.FixRozmer = true;
    s.SSirka = 1500;
    s.SVyska = 100;
    FakeMessages m;
    TPrekrSpec d(s, m);
    EXPECT_FALSE(d.Pole(PoleSpec::Sirka).Povoleny);
    EXPECT_FALSE(d.Pole(PoleSpec::Vyska).Povoleny);
    EXPECT_EQ(d.Pole(PoleSpec::Sirka).Text, "1100");
    EXPECT_EQ(d.Pole(PoleSpec::Vyska).Text, "500");
    d.Napis(PoleSpec::Sirka, "700"); // a disabled field takes nothing
    d.Krok(PoleSpec::Vyska, 1);
    EXPECT_EQ(d.Hodnota(PoleSpec::Sirka), 1100);
    EXPECT_EQ(d.Hodnota(PoleSpec::Vyska), 500);
}

TEST(PrekrSpecTest, LimitRulesOfTheOneSidedDialog)
{
    struct Pripad {
        const char *popis;
        bool dekor;
        int sirka, vyska, ppl, ppp, pph, ppd; // values put in first, in this order
        PoleSpec pole;
        const char *text;
        int ocekavano;
    } pripady[] = {
        // Decor outer colour: left + width + right at most 1130.
        {"decor: left overlay lowered", true, 1000, 2000, 10, 100, 10, 10, PoleSpec::PPL, "100", 30},
        {"decor: right overlay lowered", true, 1000, 2000, 100, 10, 10, 10, PoleSpec::PPP, "100", 30},
        {"plain: width set back", false, 1000, 2000, 50, 50, 10, 10, PoleSpec::Sirka, "1150", 1100},
        {"plain: 1200 overall is allowed", false, 1000, 2000, 100, 10, 10, 10, PoleSpec::PPP, "100", 100},
        {"top overlay over 2400", false, 900, 2000, 10, 10, 10, 100, PoleSpec::PPH, "400", 300},
        {"bottom overlay over 2400", false, 900, 2000, 10, 10, 350, 10, PoleSpec::PPD, "100", 50},
        // The height is held to MaxVyskaP1 (here below 2400).
        {"height with the overlays", false, 900, 1000, 10, 10, 200, 200, PoleSpec::Vyska, "2100", 1900},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Session s = Relace();
        s.SBarva1.DBarva.DDekor = p.dekor;
        // MaxSirkaF1 1200 opens the width range up to the 1200 cap, so the overall limit W is what
        // bites: 1130 with DDekor, otherwise 1200. The overlays are held so that the height plus
        // the top and bottom overlays stays within 2400, while the height field itself is held to
        // MaxVyskaP1 2300.
        s.SVypln.DVypln.MaxSirkaF1 = 1200;
        s.MaxVyskaP1 = 2300;
        FakeMessages m;
        TPrekrSpec d(s, m);
        // Values go in in the order of the struct, and each is checked against the values already
        // there.
        d.Napis(PoleSpec::Sirka, std::to_string(p.sirka));
        d.Napis(PoleSpec::Vyska, std::to_string(p.vyska));
        d.Napis(PoleSpec::PPL, std::to_string(p.ppl));
        d.Napis(PoleSpec::PPP, std::to_string(p.ppp));
        d.Napis(PoleSpec::PPH, std::to_string(p.pph));
        d.Napis(PoleSpec::PPD, std::to_string(p.ppd));
        // Typed character by character, as the field reports it.
        std::string t;
        // Typing character by character applies the rule to each intermediate value. In the first
        // case "1" and "10" fit, but at "100" the sum 1000 + 100 + 100 = 1200 exceeds 1130, so the
        // left overlay becomes 1130 − 1000 − 100 = 30.
        for (const char *c = p.text; *c; ++c)
            d.Napis(p.pole, t += *c);
        // The other cases work the same way. Width 1150 with overlays of 50 + 50 gives 1250 >
        // 1200, so it is set back to 1100. A top overlay of 400 on 2000 + 100 goes past 2400 and
        // is lowered to 300. A bottom overlay of 100 on 2000 + 350 becomes 50. A height of 2100
        // with 200 + 200 goes past 2300 and is lowered to 1900.
        EXPECT_EQ(d.Hodnota(p.pole), p.ocekavano);
        // CSirka and CVyska are the sums of the field values, so after the corrections they stay
        // within these limits.
        EXPECT_EQ(d.W(), p.dekor ? 1130 : 1200);
        EXPECT_EQ(d.CSirka(), d.Hodnota(PoleSpec::Sirka) + d.Hodnota(PoleSpec::PPL) + d.Hodnota(PoleSpec::PPP));
        EXPECT_EQ(d.CVyska(), d.Hodnota(PoleSpec::Vyska) + d.Hodnota(PoleSpec::PPH) + d.Hodnota(PoleSpec::PPD));
        EXPECT_TRUE(m.empty());
    }
}

TEST(PrekrSpecTest, FieldsBehaveAsSpinFields)
{
    Session s = Relace();
    FakeMessages m;
    TPrekrSpec d(s, m);
    d.Napis(PoleSpec::PPL, "5");
    EXPECT_EQ(d.Hodnota(PoleSpec::PPL), 5); // as typed until the field is left
    d.Opust(PoleSpec::PPL);
    EXPECT_EQ(d.Pole(PoleSpec::PPL).Text, "10");
    d.Napis(PoleSpec::PPP, "");
    EXPECT_EQ(d.Hodnota(PoleSpec::PPP), 10); // no number reads as the minimum
    // Each step is 10 mm, so three steps from 10 give 40.
    d.Krok(PoleSpec::PPP, 3);
    EXPECT_EQ(d.Pole(PoleSpec::PPP).Text, "40");
    d.Napis(PoleSpec::PPH, "00050"); // at most 4 characters
    EXPECT_EQ(d.Pole(PoleSpec::PPH).Text, "0005");
    d.Krok(PoleSpec::Sirka, 100); // clamped
    EXPECT_EQ(d.Pole(PoleSpec::Sirka).Text, "1100");

    // OK stores what leaving the fields would leave in them.
    d.Napis(PoleSpec::PPD, "3");
    // On OK the PPD value 3 is raised to its minimum of 10 and the width 99 to 300, just as
    // leaving the fields would. PVH keeps its start value of 10 and PVP the 40 stepped to.
    d.Napis(PoleSpec::Sirka, "99");
    EXPECT_EQ(d.Potvrd(), IDOK);
    EXPECT_EQ(s.PVD, 10);
    EXPECT_EQ(s.SSirka, 300);
    EXPECT_EQ(s.PVH, 10);
    EXPECT_EQ(s.PVP, 40);
}

TEST(PrekrSpecTest, StartValuesOfTheOverlays)
{
    Session s = Relace();
    s.SSirka = 1000;
    // The PV values are read only once PrekryvVybran is set; until then every overlay starts at
    // 10.
    s.PVL = 5, s.PVP = 80, s.PVH = 10, s.PVD = 9;
    FakeMessages m;
    {
        TPrekrSpec d(s, m); // not confirmed before: all 10
        for (PoleSpec p : {PoleSpec::PPL, PoleSpec::PPP, PoleSpec::PPH, PoleSpec::PPD})
            EXPECT_EQ(d.Pole(p).Text, "10");
    }
    // Now PVL 5 and PVD 9 are raised to 10 and PVP 80 is kept, so CSirka is 1000 + 10 + 80 = 1090.
    s.PrekryvVybran = true;
    {
        TPrekrSpec d(s, m);
        EXPECT_EQ(d.Hodnota(PoleSpec::PPL), 10);
        EXPECT_EQ(d.Hodnota(PoleSpec::PPP), 80);
        EXPECT_EQ(d.Hodnota(PoleSpec::PPD), 10);
        EXPECT_EQ(d.CSirka(), 1090);
    }
    // Stored overlays beyond the current limit (a decor colour chosen since) are lowered
    // as they are put in.
    s.SBarva1.DBarva.DDekor = true;
    // With DDekor (W 1130), PPL goes in while PPP still holds 10: 1000 + 150 + 10 = 1160, so PPL
    // drops to 120. Then PPP 150 gives 1270 and drops to 1130 − 1000 − 120 = 10.
    s.PVL = 150, s.PVP = 150;
    TPrekrSpec d(s, m);
    EXPECT_EQ(d.Hodnota(PoleSpec::PPL), 120);
    EXPECT_EQ(d.Hodnota(PoleSpec::PPP), 10);
    EXPECT_TRUE(m.empty());
}

TEST(PrekrSpecTest, RowsTextsAndPictures)
{
    Session s = Relace();
    FakeMessages m;
    TPrekrSpec d(s, m);
    // The one-sided dialog has a width and a height section. Each row gives a letter, two labels,
    // what its value column shows, its field and whether it is visible; row A shows CSirka, E
    // shows CVyska and Z shows the thickness list.
    ASSERT_EQ(d.Sekce().size(), 2u);
    const SekceSpec &a = d.Sekce()[0];
    const SekceSpec &b = d.Sekce()[1];
    EXPECT_EQ(a.Nadpis.Text, "szerokość");
    EXPECT_EQ(b.Nadpis.Text, "wysokość");
    EXPECT_EQ(a.Obraz.Cesta, "/p/RYSY/1HPrekrH.jpg");
    EXPECT_EQ(b.Obraz.Cesta, "/p/RYSY/1HPrekrL.jpg");
    const std::vector<RadekSpec> sirka{
        {"A", "Szerokość strony przekrywającej", "(Strona zewnętrzna)", HodnotaSpec::CSirka, PoleSpec::Sirka, true},
        {"B", "Szerokość strony wewnętrznej", "", HodnotaSpec::Pole, PoleSpec::Sirka, true},
        {"C", "Szerokość prawego przekrywu", "(Spojrzenie od strony zewnętrznej)", HodnotaSpec::Pole, PoleSpec::PPP, true},
        {"D", "Szerokość lewego przekrywu", "(Spojrzenie od strony zewnętrznej)", HodnotaSpec::Pole, PoleSpec::PPL, true},
        {"Z", "Ogólna grubość wypełnienia", "", HodnotaSpec::ListZesil, PoleSpec::Sirka, true}};
    EXPECT_EQ(a.Radky, sirka);
    const std::vector<RadekSpec> vyska{
        {"E", "Wysokość strony przekrywającej", "(Strona zewnętrzna)", HodnotaSpec::CVyska, PoleSpec::Sirka, true},
        {"F", "Wysokość strony wewnętrznej", "", HodnotaSpec::Pole, PoleSpec::Vyska, true},
        {"G", "Wysokość dolnego przekrywu", "", HodnotaSpec::Pole, PoleSpec::PPD, true},
        {"H", "Wysokość górnego przekrywu", "", HodnotaSpec::Pole, PoleSpec::PPH, true}};
    EXPECT_EQ(b.Radky, vyska);
    EXPECT_EQ(std::string(TPrekrSpec::kTitulek), "Specyfikacja wymiarów");
    EXPECT_EQ(std::string(TPrekrSpec::kEscButton), "&Anuluj");

    // SDyha2 or SHlinik2 switches both pictures from the 1H drawings to the 1K drawings.
    for (bool dyha : {false, true}) {
        Session k = Relace();
        (dyha ? k.SDyha2 : k.SHlinik2) = true;
        TPrekrSpec e(k, m);
        EXPECT_EQ(e.Sekce()[0].Obraz.Cesta, "/p/RYSY/1KPrekrH.jpg");
        EXPECT_EQ(e.Sekce()[1].Obraz.Cesta, "/p/RYSY/1KPrekrL.jpg");
    }
}

TEST(PrekrSpecTest, ThicknessListAndWhatOKWrites)
{
    // 28 thicknesses from 72 down: 72 to 54 in steps of 1, then 49, 44, 39, 36, 34, 32, 29, 28 and
    // 24. Row 19 is 49, row 20 is 44 and row 27 is 24.
    const std::vector<std::string> radky{"72", "71", "70", "69", "68", "67", "66", "65", "64", "63",
                                         "62", "61", "60", "59", "58", "57", "56", "55", "54", "49",
                                         "44", "39", "36", "34", "32", "29", "28", "24"};
    struct Pripad {
        const char *popis;
        bool zesilena;
        int ctloustka, zesil;
        int vyber;       // row clicked, -1 none
        int index;       // stored IndZesil
        int szesil;
        bool zesilenaPo, dekoryPo;
    } pripady[] = {
        {"thinnest row preselected: not thickened", false, 24, 0, -1, 27, 0, false, true},
        {"row 44 thickens by 20 and drops the glass", false, 24, 0, 20, 20, 20, true, false},
        {"current thickness preselected, kept", true, 44, 20, -1, 20, 20, true, true},
        {"thickened back to 24", true, 44, 20, 27, 27, 0, false, false},
    };
    // The row for CTloustka is preselected: 27 for 24 and 20 for 44. SZesil comes out 20 for row
    // 44 and 0 for row 24 in both directions, so it is not the difference from CTloustka, and
    // Zesilena is set only when SZesil is nonzero. DekoryVybrany is cleared in the cases where the
    // confirmed row differs from the preselected one.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Session s = Relace();
        s.Zesilena = p.zesilena;
        s.CTloustka = p.ctloustka;
        s.SZesil = p.zesil;
        s.DekoryVybrany = true;
        s.PVL = 40, s.PVP = 60, s.PVH = 30, s.PVD = 20;
        s.PrekryvVybran = true;
        FakeMessages m;
        TPrekrSpec d(s, m);
        EXPECT_EQ(d.ListZesil().Polozky, radky);
        EXPECT_TRUE(d.OKPovoleno());
        if (p.vyber >= 0)
            d.VyberZesil(p.vyber);
        d.Napis(PoleSpec::Sirka, "850");
        d.Napis(PoleSpec::Vyska, "1950");
        // OK writes the typed dimensions and the stored overlays unchanged, and sets RozmerVybran
        // and PrekryvVybran.
        EXPECT_EQ(d.Potvrd(), IDOK);
        EXPECT_TRUE(s.RozmerVybran);
        EXPECT_TRUE(s.PrekryvVybran);
        EXPECT_EQ(s.SSirka, 850);
        EXPECT_EQ(s.SVyska, 1950);
        EXPECT_EQ(s.PVL, 40);
        EXPECT_EQ(s.PVP, 60);
        EXPECT_EQ(s.PVH, 30);
        EXPECT_EQ(s.PVD, 20);
        EXPECT_EQ(s.IndZesil, p.index);
        EXPECT_EQ(s.SZesil, p.szesil);
        EXPECT_EQ(s.Zesilena, p.zesilenaPo);
        EXPECT_EQ(s.DekoryVybrany, p.dekoryPo);
    }
}

TEST(PrekrSpecTest, NoRowSelectedKeepsOKDisabled)
{
    Session s = Relace();
    s.Zesilena = true;
    s.CTloustka = 45; // no such row
    s.SZesil = 21;
    FakeMessages m;
    TPrekrSpec d(s, m);
    // With no matching row nothing is preselected, OK stays disabled, and Potvrd returns 0 without
    // writing anything.
    EXPECT_EQ(d.ListZesil().Index, -1);
    EXPECT_FALSE(d.OKPovoleno());
    const auto pred = Snimej(s);
    EXPECT_EQ(d.Potvrd(), 0);
    EXPECT_EQ(qmrtest::Rozdily(pred, Snimej(s)), "");
    // Index 99 lies past the 28 rows and is ignored; row 19 (49 mm) then enables OK.
    d.VyberZesil(99);
    EXPECT_FALSE(d.OKPovoleno());
    d.VyberZesil(19);
    EXPECT_TRUE(d.OKPovoleno());
}

TEST(PrekrSpecTest, WithoutOKNothingIsWritten)
{
    // Strana 0 builds the one-sided dialog; 1 and 2 build the width and height passes of the
    // two-sided dialog.
    for (int strana : {0, 1, 2}) {
        SCOPED_TRACE(strana);
        Session s = Relace();
        // The two-sided passes are set up with SPrekryv 2, and the one-sided dialog with SStrana
        // 1.
        s.SPrekryv = strana == 0 ? 1 : 2;
        s.SStrana = strana == 0 ? 1 : strana;
        s.PrekryvVybran = s.Prekryv2Vybran = true;
        s.SBarva1.DBarva.DDekor = true;
        s.PVL = 300, s.PVP = 300, s.PVH = 30, s.PVD = 30; // beyond the limits: corrected in the fields only
        s.PVL2 = 200, s.PVP2 = 300, s.PVH2 = 20, s.PVD2 = 25;
        s.Zesilena = true, s.SZesil = 20, s.CTloustka = 44, s.STloustka = 130;
        const auto pred = Snimej(s);
        FakeMessages m;
        {
            // Edits of every kind are made, then the dialog is destroyed without Potvrd. The
            // out-of-range PV values, corrected in the fields, must not reach the session either.
            std::unique_ptr<TSpecPrekryvu> d;
            if (strana == 0)
                d = std::make_unique<TPrekrSpec>(s, m);
            else
                d = std::make_unique<TPrekr2spec>(s, m);
            d->Napis(PoleSpec::Sirka, "700");
            d->Napis(PoleSpec::PPL, "50");
            d->Krok(PoleSpec::PPH, 2);
            d->Opust(PoleSpec::PPD);
            d->VyberZesil(3);
        }
        EXPECT_EQ(qmrtest::Rozdily(pred, Snimej(s)), "");
        EXPECT_TRUE(m.empty());
    }
}

// ---- Both sides ---------------------------------------------------------------------

TEST(Prekr2specTest, WidthPassRowsStartValuesAndWhatOKWrites)
{
    // Width pass (SStrana 1): a single section with the 2PrekrH drawing. PPL and PPP hold the
    // outer left and right overlays; PPH and PPD hold the inner right and left, starting from PVL2
    // and PVP2. Row A2 shows the inner total through CVyska.
    Session s = Relace();
    s.SPrekryv = 2;
    s.SStrana = 1;
    s.PrekryvVybran = true;
    s.PVL = 40, s.PVP = 50, s.PVL2 = 60, s.PVP2 = 5;
    s.PVH = 11, s.PVD = 12, s.PVH2 = 13, s.PVD2 = 14;
    s.STloustka = 30; // below the range
    FakeMessages m;
    TPrekr2spec d(s, m);
    EXPECT_FALSE(d.VyskovyPruchod());
    ASSERT_EQ(d.Sekce().size(), 1u);
    const SekceSpec &k = d.Sekce()[0];
    EXPECT_EQ(k.Nadpis.Text, "szerokość");
    EXPECT_EQ(k.Obraz.Cesta, "/p/RYSY/2PrekrH.jpg");
    const std::vector<RadekSpec> radky{
        {"A1", "Szerokość strony przekrywającej", "(Strona zewnętrzna)", HodnotaSpec::CSirka, PoleSpec::Sirka, true},
        {"B", "Szerokość strony wewnętrznej", "", HodnotaSpec::Pole, PoleSpec::Sirka, true},
        {"C1", "Szerokość prawego przekrywu", "(Spojrzenie od strony zewnętrznej)", HodnotaSpec::Pole, PoleSpec::PPP, true},
        {"D1", "Szerokość lewego przekrywu", "(Spojrzenie od strony zewnętrznej)", HodnotaSpec::Pole, PoleSpec::PPL, true},
        {"A2", "Szerokość strony przekrywającej", "(Strona wewnętrzna)", HodnotaSpec::CVyska, PoleSpec::Sirka, true},
        {"C2", "Szerokość prawego przekrywu", "(Spojrzenie od strony wewnętrznej)", HodnotaSpec::Pole, PoleSpec::PPH, true},
        {"D2", "Szerokość lewego przekrywu", "(Spojrzenie od strony wewnętrznej)", HodnotaSpec::Pole, PoleSpec::PPD, true},
        {"Z", "Grubość całkowita profilu ramy skrzydła (45-99mm)", "", HodnotaSpec::Pole, PoleSpec::Tloustka, true}};
    EXPECT_EQ(k.Radky, radky);
    EXPECT_EQ(d.Pole(PoleSpec::Sirka).Text, "900");
    EXPECT_EQ(d.Hodnota(PoleSpec::PPL), 40);
    EXPECT_EQ(d.Hodnota(PoleSpec::PPP), 50);
    EXPECT_EQ(d.Hodnota(PoleSpec::PPH), 60);
    // PVP2 5 is below the minimum, so it starts as 10; STloustka 30 starts at 45, the floor named
    // in the Z row.
    EXPECT_EQ(d.Hodnota(PoleSpec::PPD), 10);
    EXPECT_EQ(d.Pole(PoleSpec::Tloustka).Text, "45");
    // CSirka is 900 + 40 + 50 and CVyska is 900 + 60 + 10, the inner side.
    EXPECT_EQ(d.CSirka(), 990);
    EXPECT_EQ(d.CVyska(), 970);
    EXPECT_TRUE(d.OKPovoleno());

    d.Krok(PoleSpec::Tloustka, 23); // steps of 1 mm
    EXPECT_EQ(d.Pole(PoleSpec::Tloustka).Text, "68");
    d.Napis(PoleSpec::PPD, "70");
    // OK stores PPH into PVL2 and PPD into PVP2, together with the stepped thickness.
    EXPECT_EQ(d.Potvrd(), IDOK);
    EXPECT_TRUE(s.RozmerVybran);
    EXPECT_TRUE(s.PrekryvVybran);
    EXPECT_EQ(s.SSirka, 900);
    EXPECT_EQ(s.PVP, 50);
    EXPECT_EQ(s.PVL, 40);
    EXPECT_EQ(s.PVL2, 60); // right seen from inside is left seen from outside
    EXPECT_EQ(s.PVP2, 70);
    EXPECT_EQ(s.STloustka, 68);
    // The heights are the other pass's.
    EXPECT_EQ(s.SVyska, 2000);
    EXPECT_EQ(s.PVH, 11);
    EXPECT_EQ(s.PVH2, 13);
    EXPECT_TRUE(m.empty());
}

TEST(Prekr2specTest, HeightPassStartsFromTheInnerSideConfirmedOnly)
{
    // The height pass reads its start overlays only when Prekryv2Vybran is set; otherwise all four
    // start at 10.
    for (bool vybran2 : {false, true}) {
        SCOPED_TRACE(vybran2);
        Session s = Relace();
        s.SPrekryv = 2;
        s.SStrana = 2;
        s.PrekryvVybran = true;
        s.Prekryv2Vybran = vybran2;
        s.PVL = 41, s.PVP = 51, s.PVH = 30, s.PVD = 40, s.PVH2 = 50, s.PVD2 = 60, s.PVL2 = 61, s.PVP2 = 71;
        s.STloustka = 68;
        FakeMessages m;
        // The start values show the mapping in this pass: PPL comes from PVH, PPP from PVD, PPH
        // from PVD2 and PPD from PVH2, while the Sirka field holds SVyska.
        TPrekr2spec d(s, m);
        EXPECT_TRUE(d.VyskovyPruchod());
        const SekceSpec &k = d.Sekce()[0];
        EXPECT_EQ(k.Nadpis.Text, "wysokość");
        EXPECT_EQ(k.Obraz.Cesta, "/p/RYSY/2PrekrL.jpg");
        std::vector<std::string> pismena, texty;
        for (const RadekSpec &r : k.Radky) {
            pismena.push_back(r.Pismeno);
            texty.push_back(r.Text + "|" + r.Text2);
        }
        EXPECT_EQ(pismena, (std::vector<std::string>{"E1", "F", "G1", "H1", "E2", "G2", "H2", "Z"}));
        EXPECT_EQ(texty, (std::vector<std::string>{
                             "Wysokość strony przekrywającej|(Strona zewnętrzna)", "Wysokość strony wewnętrznej|",
                             "Wysokość dolnego przekrywu|", "Wysokość górnego przekrywu|",
                             "Wysokość strony przekrywającej|(Strona wewnętrzna)", "Wysokość dolnego przekrywu|",
                             "Wysokość górnego przekrywu|", "Grubość całkowita profilu ramy skrzydła (45-99mm)|"}));
        EXPECT_FALSE(k.Radky.back().Viditelny);
        EXPECT_EQ(d.Pole(PoleSpec::Sirka).Text, "2000");
        EXPECT_EQ(d.Hodnota(PoleSpec::PPL), vybran2 ? 30 : 10); // top, outer
        EXPECT_EQ(d.Hodnota(PoleSpec::PPP), vybran2 ? 40 : 10); // bottom, outer
        EXPECT_EQ(d.Hodnota(PoleSpec::PPH), vybran2 ? 60 : 10); // bottom, inner
        EXPECT_EQ(d.Hodnota(PoleSpec::PPD), vybran2 ? 50 : 10); // top, inner

        d.Napis(PoleSpec::Sirka, "1900");
        d.Napis(PoleSpec::PPL, "100");
        d.Napis(PoleSpec::PPP, "110");
        d.Napis(PoleSpec::PPH, "120");
        d.Napis(PoleSpec::PPD, "130");
        d.Napis(PoleSpec::Tloustka, "50"); // hidden, not stored
        // OK writes back through the same mapping, and every value of the width pass stays as it
        // was.
        EXPECT_EQ(d.Potvrd(), IDOK);
        EXPECT_EQ(s.SVyska, 1900);
        EXPECT_EQ(s.PVH, 100);
        EXPECT_EQ(s.PVD, 110);
        EXPECT_EQ(s.PVD2, 120);
        EXPECT_EQ(s.PVH2, 130);
        EXPECT_EQ(s.STloustka, 68);
        EXPECT_EQ(s.SSirka, 900);
        EXPECT_EQ(s.PVL, 41);
        EXPECT_EQ(s.PVL2, 61);
    }
}

TEST(Prekr2specTest, LimitRulesOfBothSides)
{
    struct Pripad {
        const char *popis;
        int strana;
        int l1, l2;
        int sirka, ppl, ppp, pph, ppd;
        PoleSpec pole;
        const char *text;
        int ocekavano;
    } pripady[] = {
        // Outer overlays against L1, inner against L2.
        {"width: outer left", 1, 1130, 1200, 1000, 10, 100, 10, 10, PoleSpec::PPL, "100", 30},
        {"width: outer right", 1, 1130, 1200, 1000, 100, 10, 10, 10, PoleSpec::PPP, "100", 30},
        {"width: inner right, L2", 1, 1200, 1130, 1000, 10, 10, 10, 100, PoleSpec::PPH, "100", 30},
        {"width: inner left, L2", 1, 1200, 1130, 1000, 10, 10, 100, 10, PoleSpec::PPD, "100", 30},
        {"width: outer overlays are not held to L2", 1, 1200, 1130, 1000, 10, 10, 10, 10, PoleSpec::PPL, "150", 150},
        {"height: top outer against MaxVyskaP1", 2, 2300, 2400, 2000, 10, 100, 10, 10, PoleSpec::PPL, "300", 200},
        {"height: top inner against MaxVyskaP2", 2, 2400, 2300, 2000, 10, 10, 100, 10, PoleSpec::PPD, "300", 200},
        // The panel dimension against both sides: the tighter one wins.
        {"width: panel against the outer side", 1, 1130, 1200, 900, 100, 100, 10, 10, PoleSpec::Sirka, "1000", 930},
        {"width: panel against the inner side", 1, 1200, 1130, 900, 10, 10, 100, 100, PoleSpec::Sirka, "1000", 930},
        {"height: panel", 2, 2400, 2400, 1800, 200, 200, 10, 10, PoleSpec::Sirka, "2100", 2000},
    };
    // L1 and L2 come from MaxSirkaP1/P2 in the width pass and from MaxVyskaP1/P2 in the height
    // pass. The outer overlays PPL and PPP are held to L1, the inner ones PPH and PPD to L2, and
    // the panel field to both.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Session s = Relace();
        s.SPrekryv = 2;
        s.SStrana = p.strana;
        s.SVypln.DVypln.MaxSirkaF1 = 1200;
        // Only the limits of the pass under test are set.
        if (p.strana == 1)
            s.MaxSirkaP1 = p.l1, s.MaxSirkaP2 = p.l2;
        else
            s.MaxVyskaP1 = p.l1, s.MaxVyskaP2 = p.l2;
        FakeMessages m;
        TPrekr2spec d(s, m);
        EXPECT_EQ(d.L1(), p.l1);
        EXPECT_EQ(d.L2(), p.l2);
        d.Napis(PoleSpec::Sirka, std::to_string(p.sirka));
        d.Napis(PoleSpec::PPL, std::to_string(p.ppl));
        d.Napis(PoleSpec::PPP, std::to_string(p.ppp));
        d.Napis(PoleSpec::PPH, std::to_string(p.pph));
        d.Napis(PoleSpec::PPD, std::to_string(p.ppd));
        // Worked cases: outer left at 1000 + 100 + 100 = 1200 > 1130 gives 30. Outer left 150 with
        // 1000 + 10 makes 1160, which fits L1 1200 although it is above L2. Top inner 2000 + 300 +
        // 100 = 2400 > L2 2300 gives 200. Panel 1000 with 100 + 100 on the tighter side gives 1130
        // − 200 = 930. Height panel 2100 + 400 > 2400 gives 2000.
        std::string t;
        for (const char *c = p.text; *c; ++c)
            d.Napis(p.pole, t += *c);
        EXPECT_EQ(d.Hodnota(p.pole), p.ocekavano);
        EXPECT_TRUE(m.empty());
    }
}
