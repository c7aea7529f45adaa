// The overlay dialog: caption, overall limits and the overlay rules, the ranges and
// standard values of the fastening points, the sketch, what OK writes and that Cancel
// writes nothing.
#include "dialogs/options/UPrekryv.h"

#include "dialogs/infill/Snimek.h"
#include "support/FakeMessages.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qmr;
using qmrtest::FakeMessages;

namespace {

// Builds the base session that every test starts from: a 1000 x 2000 mm panel with infill A1, one
// overlay side and both ratios at 0.5. PrekryvVybran is not set here, and the tests read that as
// the standard fastening with no overlays confirmed before.
Session Relace()
{
    Session s;
    s.SVypln.DVypln.Polozka = 0;
    s.SVypln.DVypln.Kod = "A1";
    s.SPrekryvna = true;
    s.SPrekryv = 1;
    s.SSirka = 1000;
    s.SVyska = 2000;
    s.SHPomer = 0.5;
    s.SVPomer = 0.5;
    return s;
}

// Extends the shared session snapshot with the right-side overlay values, thickness, side and all
// twelve stored points. Rozdily in FieldsOKAndCancel then catches a Cancel that writes any of
// them.
qmrtest::Snimek Snimej(const Session &s)
{
    qmrtest::Snimek o = qmrtest::Snimej(s);
// F turns the member name into the key and formats the value with the shared text helper, so each
// entry is labelled with the field it records.
#define F(x) o.emplace_back(#x, qmrtest::detail::text(s.x))
    F(PVL2); F(PVP2); F(PVH2); F(PVD2); F(STloustka); F(SStrana);
    F(KotH1); F(KotH2); F(KotD1); F(KotD2); F(KotL1); F(KotL2); F(KotL3); F(KotL4);
    F(KotP1); F(KotP2); F(KotP3); F(KotP4);
#undef F
    return o;
}

// Reads the twelve point values in Kotva order: G1, G2, D1, D2, L1 to L4, then P1 to P4. Ulozene
// uses the same order for the session, so dialog values and stored values compare as whole
// vectors.
std::vector<int> Hodnoty(const TVPrekryv &d)
{
    std::vector<int> v;
    for (int i = 0; i < kPocetKotev; ++i)
        v.push_back(d.Hodnota(Kotva(i)));
    return v;
}

// KotH1 and KotH2 pair with the names G1 and G2, and KotD1 and KotD2 with D1 and D2. That matches
// the Kotva order Hodnoty walks.
std::vector<int> Ulozene(const Session &s)
{
    return {s.KotH1, s.KotH2, s.KotD1, s.KotD2, s.KotL1, s.KotL2, s.KotL3, s.KotL4,
            s.KotP1, s.KotP2, s.KotP3, s.KotP4};
}

} // namespace

// Each case changes only a few session flags from the base and expects a caption and a side text.
// The width and height labels always quote the session size in mm, and no case may show a message.
TEST(PrekryvTest, CaptionSideTextAndLabels)
{
    struct Pripad {
        const char *popis;
        std::function<void(Session &)> nastav;
        const char *titulek;
        const char *strana;
    } pripady[] = {
        {"one side", [](Session &) {}, "Określenie przekrywów strona zewnętrzna", ""},
        {"both sides", [](Session &s) { s.SPrekryv = 2; }, "Określenie przekrywów strona zewnętrzna",
         "strona zewnętrzna, widok od zewnątrz"},
        {"inner aluminium", [](Session &s) { s.SHlinik2 = true; s.SPrekryv = 2; }, "Określenie przekrywów", ""},
        {"glass", [](Session &s) { s.SGlas = true; s.SPrekryv = 2; }, "Określenie przekrywów", ""},
        {"inner veneer", [](Session &s) { s.SDyha2 = true; s.SPrekryv = 2; }, "Określenie przymocowania przekrywów", ""},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Session s = Relace();
        p.nastav(s);
        FakeMessages m;
        TVPrekryv d(s, m);
        EXPECT_EQ(d.Titulek(), p.titulek);
        EXPECT_EQ(d.TextStrana().Text, p.strana);
        EXPECT_EQ(d.Label1().Text, "szerokość: 1000 mm");
        EXPECT_EQ(d.Label2().Text, "wysokość: 2000 mm");
        EXPECT_TRUE(m.empty());
    }
    // The names are read statically, without a dialog. The list pins which name belongs to each of
    // the Kotva values 0 to 11.
    std::vector<std::string> jmena;
    for (int i = 0; i < kPocetKotev; ++i)
        jmena.push_back(TVPrekryv::Jmeno(Kotva(i)));
    EXPECT_EQ(jmena, (std::vector<std::string>{"G1", "G2", "D1", "D2", "L1", "L2", "L3", "L4", "P1", "P2", "P3", "P4"}));
    EXPECT_EQ(std::string(TVPrekryv::kNicButton), "Przymocowanie stan&dardowe");
}

// The table follows halves of the width and quarters and fifths of the height. For 1000 x 2000, G1
// runs 90 to 410 (500 - 90) and G2 runs 590 to 910. L2 and L3 stand at 800 and 1200, two and three
// fifths of 2000. G2 850 and L4 1850 lie 150 from the far edge.
TEST(PrekryvTest, RangesAndStandardFastening)
{
    struct Pripad {
        int sirka, vyska;
        std::vector<int> standard;
        std::vector<std::pair<int, int>> rozsahy; // G1, G2, L1, L2, L3, L4
    } pripady[] = {
        {1000, 2000, {150, 850, 150, 850, 150, 800, 1200, 1850, 150, 800, 1200, 1850},
         {{90, 410}, {590, 910}, {90, 410}, {500, 910}, {1000, 1410}, {1500, 1910}}},
        // Halves go to the even neighbour: 1005 / 2 = 502, 2010 / 4 = 502, 2010 / 5 = 402.
        {1005, 2010, {150, 855, 150, 855, 150, 804, 1206, 1860, 150, 804, 1206, 1860},
         {{90, 412}, {592, 915}, {90, 412}, {502, 914}, {1004, 1416}, {1506, 1920}}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.sirka);
        Session s = Relace();
        s.SSirka = p.sirka;
        s.SVyska = p.vyska;
        FakeMessages m;
        TVPrekryv d(s, m); // not confirmed before: the standard fastening
        EXPECT_EQ(Hodnoty(d), p.standard);
        // Only the top and left ranges are listed. For 1005 x 2010 the quarter 502 gives L1
        // 90..412, L2 502..914 (2 x 502 - 90), L3 1004..1416 and L4 1506..1920 (2010 - 90).
        const Kotva k[] = {Kotva::H1, Kotva::H2, Kotva::L1, Kotva::L2, Kotva::L3, Kotva::L4};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(d.Pole(k[i]).Min, p.rozsahy[std::size_t(i)].first) << i;
            EXPECT_EQ(d.Pole(k[i]).Max, p.rozsahy[std::size_t(i)].second) << i;
        }
        // Bottom and right follow top and left.
        EXPECT_EQ(d.Pole(Kotva::D2).Min, d.Pole(Kotva::H2).Min);
        EXPECT_EQ(d.Pole(Kotva::P3).Max, d.Pole(Kotva::L3).Max);
        // With nothing confirmed, each of these sides draws 2 px. That is a 10 mm overlay at 5 mm
        // per pixel, the scale the other tests show.
        for (StranaPrekryvu x : {StranaPrekryvu::Leva, StranaPrekryvu::Horni})
            EXPECT_EQ(d.PomSirka(x), 2);
    }
}

// Stored points and overlays are read because PrekryvVybran is set. Points below their minimum (H2
// 9, L2 5, P3 0) come back as the standard 850, 800 and 1200. D1 500 is cut to its maximum 410,
// and in-range values such as L1 100 stay.
TEST(PrekryvTest, StoredPointsAndOverlaysOnEntry)
{
    Session s = Relace();
    s.PrekryvVybran = true;
    s.PVL = 50, s.PVP = 9, s.PVH = 32, s.PVD = 0;
    s.KotH1 = 200, s.KotH2 = 9, s.KotD1 = 500 /* beyond 410 */, s.KotD2 = 800;
    s.KotL1 = 100, s.KotL2 = 5, s.KotL3 = 1100, s.KotL4 = 1700;
    s.KotP1 = 120, s.KotP2 = 600, s.KotP3 = 0, s.KotP4 = 1900;
    FakeMessages m;
    TVPrekryv d(s, m);
    EXPECT_EQ(Hodnoty(d), (std::vector<int>{200, 850, 410, 800, 100, 800, 1100, 1700, 120, 600, 1200, 1900}));
    EXPECT_EQ(d.PrekryvMm(StranaPrekryvu::Leva), 50);
    // Overlays below 10 mm, here right 9 and bottom 0, are raised to 10 on entry.
    EXPECT_EQ(d.PrekryvMm(StranaPrekryvu::Prava), 10);
    EXPECT_EQ(d.PrekryvMm(StranaPrekryvu::Horni), 32);
    EXPECT_EQ(d.PrekryvMm(StranaPrekryvu::Dolni), 10);
    // Sketch widths are the overlay in mm divided by 5: 50 gives 10 px, 10 gives 2 px, and 32
    // gives 6.4.
    EXPECT_EQ(d.PomSirka(StranaPrekryvu::Leva), 10);
    EXPECT_EQ(d.PomSirka(StranaPrekryvu::Prava), 2);
    EXPECT_EQ(d.PomSirka(StranaPrekryvu::Horni), 6); // 6.4 rounded
    EXPECT_EQ(d.PomSirka(StranaPrekryvu::Dolni), 2);

    // The standard button replaces all twelve points with the values a fresh 1000 x 2000 dialog
    // shows, whatever was stored.
    d.NicButtonClick();
    EXPECT_EQ(Hodnoty(d), (std::vector<int>{150, 850, 150, 850, 150, 800, 1200, 1850, 150, 800, 1200, 1850}));
    EXPECT_TRUE(m.empty());
}

// Each case stores overlays, checks the overall limits and the fields on entry, then confirms.
// With the 1000 mm width, 100 + 1000 + 100 fits the plain limit of 1200. Under decor aluminium the
// 1130 limit leaves 30 for the right overlay. A height of 300 + 2000 + 300 exceeds 2400, so the
// bottom drops to 100.
TEST(PrekryvTest, OverallLimitsOfTheOverlays)
{
    struct Pripad {
        const char *popis;
        std::function<void(Session &)> nastav;
        int maxSirka, minSirka, minVyska;
        int pvl, pvp, pvh, pvd;              // stored overlays (confirmed before)
        int ppl, ppp, pph, ppd;              // the fields on entry
        int okL, okP, okH, okD;              // stored by OK
    } pripady[] = {
        {"plain", [](Session &) {}, 1200, 0, 0, 100, 100, 10, 10, 100, 100, 10, 10, 100, 100, 10, 10},
        // Decor aluminium: 1130 overall; the overlay put in last is lowered.
        {"decor aluminium", [](Session &s) { s.SHlinik = true; s.SBarva1.DBarva.DDekor = true; },
         1130, 0, 0, 100, 100, 10, 10, 100, 30, 10, 10, 100, 30, 10, 10},
        {"decor inner aluminium", [](Session &s) { s.SHlinik2 = true; s.SBarva1.DBarva.DDekor = true; },
         1130, 0, 0, 10, 200, 10, 10, 10, 120, 10, 10, 10, 120, 10, 10},
        {"decor without aluminium", [](Session &s) { s.SBarva1.DBarva.DDekor = true; },
         1200, 0, 0, 100, 100, 10, 10, 100, 100, 10, 10, 100, 100, 10, 10},
        {"height at most 2400", [](Session &) {}, 1200, 0, 0, 10, 10, 300, 300, 10, 10, 300, 100, 10, 10, 300, 100},
        // Glass: at least 850 x 1950; OK raises left and top.
        {"glass 800 x 1900", [](Session &s) { s.SGlas = true; s.SSirka = 800; s.SVyska = 1900; },
         1200, 850, 1950, 10, 10, 10, 10, 10, 10, 10, 10, 40, 10, 40, 10},
        {"glass: a stored right overlay raised on entry", [](Session &s) { s.SGlas = true; s.SSirka = 800; },
         1200, 850, 1950, 10, 20, 10, 10, 10, 40, 10, 10, 10, 40, 10, 10},
    };
    // For glass at 800 x 1900, OK meets the 850 x 1950 minimum by raising left and top to 40 (40 +
    // 800 + 10 = 850). With a stored right of 20, the entry already raises the right to 40 instead
    // (10 + 800 + 40).
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Session s = Relace();
        p.nastav(s);
        s.PrekryvVybran = true;
        s.PVL = p.pvl, s.PVP = p.pvp, s.PVH = p.pvh, s.PVD = p.pvd;
        FakeMessages m;
        TVPrekryv d(s, m);
        EXPECT_EQ(d.MaxSirka(), p.maxSirka);
        EXPECT_EQ(d.MinSirka(), p.minSirka);
        EXPECT_EQ(d.MinVyska(), p.minVyska);
        EXPECT_EQ(d.PrekryvMm(StranaPrekryvu::Leva), p.ppl);
        EXPECT_EQ(d.PrekryvMm(StranaPrekryvu::Prava), p.ppp);
        EXPECT_EQ(d.PrekryvMm(StranaPrekryvu::Horni), p.pph);
        EXPECT_EQ(d.PrekryvMm(StranaPrekryvu::Dolni), p.ppd);
        // In every case the confirmation returns IDOK, keeps PrekryvVybran set and shows no
        // message.
        EXPECT_EQ(d.Potvrd(), IDOK);
        EXPECT_TRUE(s.PrekryvVybran);
        EXPECT_EQ(s.PVL, p.okL);
        EXPECT_EQ(s.PVP, p.okP);
        EXPECT_EQ(s.PVH, p.okH);
        EXPECT_EQ(s.PVD, p.okD);
        EXPECT_TRUE(m.empty());
    }
}

// On a too-small glass panel with nothing confirmed, right and bottom take the raise to 40 mm (8
// px). Left 500 would make 500 + 800 + 40 = 1340, over 1200, so it drops to 360 (72 px). Top 5000
// is first clamped to 2000, then cut to 2400 - 1900 - 40 = 460.
TEST(PrekryvTest, GlassStandardFasteningRaisesBottomAndRight)
{
    Session s = Relace();
    s.SGlas = true;
    s.SSirka = 800;
    s.SVyska = 1900;
    FakeMessages m;
    TVPrekryv d(s, m); // not confirmed before: standard fastening
    EXPECT_EQ(d.PrekryvMm(StranaPrekryvu::Prava), 40);
    EXPECT_EQ(d.PrekryvMm(StranaPrekryvu::Dolni), 40);
    EXPECT_EQ(d.PrekryvMm(StranaPrekryvu::Leva), 10);
    EXPECT_EQ(d.PomSirka(StranaPrekryvu::Prava), 8);
    EXPECT_EQ(d.PomSirka(StranaPrekryvu::Dolni), 8);
    d.NastavPrekryv(StranaPrekryvu::Leva, 500); // 500 + 800 + 40 > 1200
    EXPECT_EQ(d.PrekryvMm(StranaPrekryvu::Leva), 360);
    EXPECT_EQ(d.PomSirka(StranaPrekryvu::Leva), 72);
    d.NastavPrekryv(StranaPrekryvu::Horni, 5000); // clamped to 2000, then 2400 overall
    EXPECT_EQ(d.PrekryvMm(StranaPrekryvu::Horni), 460);
}

// The first dialog is edited and destroyed without Potvrd. The extended snapshot must then show no
// difference, so edits alone must leave the session untouched.
TEST(PrekryvTest, FieldsOKAndCancel)
{
    Session s = Relace();
    s.PrekryvVybran = true;
    s.PVL = 50, s.PVP = 60, s.PVH = 70, s.PVD = 80;
    s.PVL2 = 33;
    const auto pred = Snimej(s);
    FakeMessages m;
    {
        TVPrekryv d(s, m);
        d.Napis(Kotva::H1, "300");
        d.Krok(Kotva::L4, 10);
        d.NicButtonClick();
        d.NastavPrekryv(StranaPrekryvu::Leva, 300);
        // Left without OK.
    }
    EXPECT_EQ(qmrtest::Rozdily(pred, Snimej(s)), "");

    // Krok counts in 10 mm steps: 10 steps add 100 to 1850 and stop at the L4 maximum 1910.
    TVPrekryv d(s, m);
    d.Napis(Kotva::H1, "300");
    d.Krok(Kotva::L4, 10); // 1850 + 100, clamped to 1910
    EXPECT_EQ(d.Pole(Kotva::L4).Text, "1910");
    // P2 still reads 9999 before it is left. OK nevertheless stores 910 for it, so the
    // confirmation limits untouched fields too.
    d.Napis(Kotva::P2, "9999"); // as typed until left
    EXPECT_EQ(d.Hodnota(Kotva::P2), 9999);
    // An empty D1 field, once left, shows 90, and OK stores that 90.
    d.Napis(Kotva::D1, "");
    d.Opust(Kotva::D1);
    EXPECT_EQ(d.Pole(Kotva::D1).Text, "90"); // no number reads as the minimum
    EXPECT_EQ(d.Potvrd(), IDOK);
    EXPECT_EQ(Ulozene(s), (std::vector<int>{300, 850, 90, 850, 150, 800, 1200, 1910, 150, 910, 1200, 1850}));
    // OK here writes only the points. The overlays, which no call touched, keep their stored
    // values, PVL2 included.
    EXPECT_EQ(s.PVL, 50);
    EXPECT_EQ(s.PVP, 60);
    EXPECT_EQ(s.PVH, 70);
    EXPECT_EQ(s.PVD, 80);
    EXPECT_EQ(s.PVL2, 33);
    EXPECT_TRUE(m.empty());
}

// The background is 240 x 480 px, which is 1200 x 2400 at 5 mm per pixel. With overlays of 50, 50,
// 30 and 20 mm, the centred panel sits at 112 + 10 = 122 and 33 + 6 = 39. The outline Orez spreads
// 10 px past the panel on each side and 6 + 4 px in height.
TEST(PrekryvTest, SketchOutlinesMarkersAndGlass)
{
    struct Pripad {
        const char *popis;
        std::function<void(Session &)> nastav;
        int vyplnLeft;
        bool sklo;
        int sklaLeft;
    } pripady[] = {
        // Overlays 50, 50, 30, 20 mm: 10, 10, 6, 4 px; the panel 200 x 400 px.
        {"centred", [](Session &) {}, 122, true, 172},
        {"eccentric right-hand", [](Session &s) { s.SExcentr = true; s.SPrava = true; }, 132, true, 220},
        {"eccentric left-hand", [](Session &s) { s.SExcentr = true; }, 122, true, 134},
        {"eccentric two-colour", [](Session &s) { s.SExcentr = true; s.SPrava = true; s.SDvojbarva = true; },
         132, true, 182},
        {"no glass in K0", [](Session &s) { s.SVypln.DVypln.Kod = "K0"; }, 122, false, 172},
        {"no glass in W0", [](Session &s) { s.SVypln.DVypln.Kod = "W0"; }, 122, false, 172},
        {"Z-profile with lines", [](Session &s) { s.Carame = true; s.SZetkova = true; }, 122, false, 172},
        {"lines without profile", [](Session &s) { s.Carame = true; }, 122, true, 172},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Session s = Relace();
        s.PrekryvVybran = true;
        s.PVL = 50, s.PVP = 50, s.PVH = 30, s.PVD = 20;
        p.nastav(s);
        FakeMessages m;
        // The two extra arguments reappear as the glass outline's width and height. The cover
        // Zakryt starts one pixel further left and up and is one pixel wider and taller.
        TVPrekryv d(s, m, 100, 150);
        const RozlozeniPrekryvu r = d.Rozlozeni();
        EXPECT_EQ(r.Podklad, (Tvar{112, 33, 240, 480, true}));
        EXPECT_EQ(r.Vypln, (Tvar{p.vyplnLeft, 39, 200, 400, true}));
        EXPECT_EQ(r.Orez, (Tvar{p.vyplnLeft - 10, 33, 220, 410, true}));
        EXPECT_EQ(r.Skla.Viditelny, p.sklo);
        if (p.sklo) {
            EXPECT_EQ(r.Skla, (Tvar{p.sklaLeft, 164, 100, 150, true}));
            EXPECT_EQ(r.Zakryt, (Tvar{p.sklaLeft - 1, 163, 101, 151, true}));
        }
        // Where no glass is shown, its cover must be hidden too.
        EXPECT_FALSE(r.Zakryt.Viditelny && !p.sklo);
        // Markers centred on the standard points.
        const int l = p.vyplnLeft;
        EXPECT_EQ(r.Znacky[0], (Tvar{l + 30 - 10, 29, 20, 20, true}));   // G1 150
        EXPECT_EQ(r.Znacky[3], (Tvar{l + 170 - 10, 429, 20, 20, true}));  // D2 850
        EXPECT_EQ(r.Znacky[4], (Tvar{l - 10, 39 + 370 - 10, 20, 20, true})); // L1 150
        EXPECT_EQ(r.Znacky[11], (Tvar{l + 190, 39 + 30 - 10, 20, 20, true})); // P4 1850
    }

    // A marker follows its field.
    Session s = Relace();
    FakeMessages m;
    TVPrekryv d(s, m);
    d.Napis(Kotva::H2, "603");
    EXPECT_EQ(d.Rozlozeni().Znacky[1].Left, 114 + 121 - 10);
    d.Napis(Kotva::L3, "1003");
    EXPECT_EQ(d.Rozlozeni().Znacky[6].Top, 35 + 199 - 10);
}

// The panel is 1000 x 2200, 440 px high, with its bottom edge at 39 + 440 = 479. Hpos counts from
// the bottom, so 1000 mm puts the first line at 479 - 200 = 279. The line with Hneg is anchored
// right: it ends at 112 + 220 = 332 and starts at 262. The vertical line sits 60 px (300 mm) right
// of 112 and spans the 450 px outline.
TEST(PrekryvTest, ProfileLinesOfAStandardPanel)
{
    Session s = Relace();
    s.SSirka = 1000;
    s.SVyska = 2200;
    s.PrekryvVybran = true;
    s.PVL = 50, s.PVP = 50, s.PVH = 30, s.PVD = 20;
    s.Carame = true;
    s.SEnkova = true;
    TCary &c = s.SCary;
    c.Tloustka = 10;
    c.HPocet = 3;
    c.Hpos[1] = 1000, c.Hrel[1] = 100;                   // whole width
    c.Hpos[2] = 500, c.Hrel[2] = 30;                     // from the left
    c.Hpos[3] = 0, c.Hrel[3] = 30, c.Hneg[3] = true;     // from the right
    c.VPocet = 1;
    s.PV1Left = 300;
    s.RantlLeft = 250;
    FakeMessages m;
    TVPrekryv d(s, m);
    const RozlozeniPrekryvu r = d.Rozlozeni();
    EXPECT_EQ(r.PH[0], (Tvar{112, 279, 220, 2, true}));
    EXPECT_EQ(r.PH[1], (Tvar{112, 379, 70, 2, true}));
    EXPECT_EQ(r.PH[2], (Tvar{262, 479, 70, 2, true}));
    EXPECT_FALSE(r.PH[3].Viditelny);
    EXPECT_EQ(r.PV[0], (Tvar{172, 33, 2, 450, true}));
    EXPECT_FALSE(r.PV[1].Viditelny);
    // With Carame and SEnkova set, this sketch shows no glass.
    EXPECT_FALSE(r.Skla.Viditelny);

    // A narrower, lower panel moves the lines by the difference to the standard one.
    s.SSirka = 900;
    s.SVyska = 2000;
    TVPrekryv e(s, m);
    const RozlozeniPrekryvu q = e.Rozlozeni();
    EXPECT_EQ(q.PH[0].Top, 279 - 20);       // T = 20
    EXPECT_EQ(q.PH[0].Width, 200);
    EXPECT_EQ(q.PH[1].Width, 60);           // K = 10
    EXPECT_EQ(q.PH[2].Width, 60);
    EXPECT_EQ(q.PH[2].Left, 262 - 10);
}
