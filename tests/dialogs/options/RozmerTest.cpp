// The dimensions dialog: limits and their texts, the thickness list, the field exits and
// their warnings, the notes, what OK writes and that Cancel writes nothing.
#include "dialogs/options/URozmer.h"

#include "dialogs/infill/Snimek.h"
#include "support/FakeMessages.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qmr;
using qmrtest::FakeMessages;

namespace {

// An infill whose limit sets all differ, so that each test sees which set was used.
Session Relace()
{
    Session s;
    TDVypln &v = s.SVypln.DVypln;
    v.Polozka = 0;
    v.MinVyskaF1 = 500, v.MaxVyskaF1 = 2300, v.MinSirkaF1 = 300, v.MaxSirkaF1 = 1100;
    v.HraVyskaF1 = 0, v.HraSirkaF1 = 0;
    v.MinVyskaF2 = 600, v.MaxVyskaF2 = 2000, v.MinSirkaF2 = 250, v.MaxSirkaF2 = 950;
    v.HraVyskaF2 = 700, v.HraSirkaF2 = 400;
    v.MinVyskaF2R2 = 800, v.MinSirkaF2R2 = 450, v.HraVyskaF2R2 = 900, v.HraSirkaF2R2 = 500;
    v.MinVyskaF2P1 = 550, v.MinSirkaF2P1 = 350, v.HraVyskaF2P1 = 650, v.HraSirkaF2P1 = 380;
    v.MinVyskaF2P2 = 900, v.MinSirkaF2P2 = 480, v.HraVyskaF2P2 = 1000, v.HraSirkaF2P2 = 520;
    // Format 2 with no family flag makes the F2 set the default. Width 800 and height 1900 lie
    // inside the F2 limits, so the first activation shows them unchanged.
    s.SFormat = 2;
    s.SSirka = 800;
    s.SVyska = 1900;
    s.PomTloustka = 24;
    s.CTloustka = 24;
    return s;
}

// The reduced-opening clause is added only for a positive threshold. A threshold of 0 gives only
// the minimum, the maximum and "mm".
std::string Hranice(int min, int max, int hra)
{
    std::string t = "Minimalnie " + std::to_string(min) + ", maksymalnie " + std::to_string(max);
    if (hra > 0)
        t += ", otwór zmniejszony poniżej " + std::to_string(hra);
    return t + " mm";
}

} // namespace

// Format 2 with no flag uses F2 alone, whatever the frames and strips. Otherwise F1 is the start
// and each value is only raised: by F2 for frame 1 on either side, F2R2 for frame 2, F2P1 for
// strip 1 and F2P2 for groove 2. Width caps at 900, or 1000 with aluminium or wood. Height caps at
// 2100, or 2200 with any aluminium or wood, and at 1000 for a half panel.
TEST(RozmerTest, LimitsFollowFormatFamilyFramesAndStrips)
{
    struct Pripad {
        const char *popis;
        std::function<void(Session &)> nastav;
        int minS, maxS, minV, maxV, hraS, hraV;
        int maxSirka, maxVyska; // NastavMaxima
    } pripady[] = {
        // No family flag: the F2 set alone, its width capped at 900.
        {"format 2 alone", [](Session &) {}, 250, 900, 600, 2000, 400, 700, 900, 2100},
        {"format 2 ignores frames", [](Session &s) { s.SRamecek1 = 2; s.SOPaska1 = 1; },
         250, 900, 600, 2000, 400, 700, 900, 2100},
        {"format 1", [](Session &s) { s.SFormat = 1; }, 300, 900, 500, 2100, 0, 0, 900, 2100},
        {"aluminium: F1 and higher caps", [](Session &s) { s.SHlinik = true; },
         300, 1000, 500, 2200, 0, 0, 1000, 2200},
        {"inner aluminium", [](Session &s) { s.SHlinik2 = true; }, 300, 900, 500, 2200, 0, 0, 900, 2200},
        {"wood", [](Session &s) { s.SDyha = true; }, 300, 1000, 500, 2200, 0, 0, 1000, 2200},
        {"frame possible", [](Session &s) { s.MuzeRamecek = 1; }, 300, 900, 500, 2100, 0, 0, 900, 2100},
        // F2 raises the height minimum and the thresholds; its width minimum is smaller
        // than F1's and stays unused; the maxima stay those of F1 (capped).
        {"frame 1 on side 2", [](Session &s) { s.MuzeRamecek = 1; s.SRamecek2 = 1; },
         300, 900, 600, 2100, 400, 700, 900, 2100},
        {"frame 2", [](Session &s) { s.MuzeRamecek = 2; s.SRamecek1 = 2; },
         450, 900, 800, 2100, 500, 900, 900, 2100},
        // Frame 1 then strip 1: each value only ever raised.
        {"frame 1 and strip 1", [](Session &s) { s.MuzeRamecek = 1; s.SRamecek1 = 1; s.SOPaska2 = 1; },
         350, 900, 600, 2100, 400, 700, 900, 2100},
        {"groove 2", [](Session &s) { s.SHlinik = true; s.SODrazka2 = 2; },
         480, 1000, 900, 2200, 520, 1000, 1000, 2200},
        {"all kinds", [](Session &s) {
             s.SDyha = true; s.SRamecek1 = 1; s.SRamecek2 = 2; s.SODrazka1 = 1; s.SOPaska2 = 2; },
         480, 1000, 900, 2200, 520, 1000, 1000, 2200},
        {"half panel", [](Session &s) { s.SHlinik = true; s.SPulpanel = true; },
         300, 900, 500, 1000, 0, 0, 900, 1000},
    };
    // Worked case, frame 1 then strip 1: the width minimum is 350 from F2P1, above F1's 300. The
    // height minimum stays 600 from F2, because F2P1's 550 is lower. The thresholds stay 400 and
    // 700 from F2, above F2P1's 380 and 650.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Session s = Relace();
        // Both thresholds start at 77, so even cases expecting 0 prove the dialog overwrote them.
        s.hraSirka = 77; // always recomputed
        s.hraVyska = 77;
        p.nastav(s);
        FakeMessages m;
        TVRozmer d(s, m);
        EXPECT_EQ(d.Sirka().Min, p.minS);
        EXPECT_EQ(d.Sirka().Max, p.maxS);
        EXPECT_EQ(d.Vyska().Min, p.minV);
        EXPECT_EQ(d.Vyska().Max, p.maxV);
        EXPECT_EQ(s.hraSirka, p.hraS);
        EXPECT_EQ(s.hraVyska, p.hraV);
        // MaxSirka and MaxVyska follow the caps even where the field range is narrower. Format 2
        // alone keeps the F2 height maximum of 2000 while MaxVyska is 2100.
        EXPECT_EQ(s.MaxSirka, p.maxSirka);
        EXPECT_EQ(s.MaxVyska, p.maxVyska);
        EXPECT_EQ(d.HraniceSirky().Text, Hranice(p.minS, p.maxS, p.hraS));
        EXPECT_EQ(d.HraniceVysky().Text, Hranice(p.minV, p.maxV, p.hraV));
        EXPECT_TRUE(m.empty());
    }
}

TEST(RozmerTest, LimitTextsAreExact)
{
    Session s = Relace();
    s.MuzeRamecek = 1;
    s.SRamecek1 = 2;
    FakeMessages m;
    TVRozmer d(s, m);
    EXPECT_EQ(d.HraniceSirky().Text, "Minimalnie 450, maksymalnie 900, otwór zmniejszony poniżej 500 mm");
    EXPECT_EQ(d.HraniceVysky().Text, "Minimalnie 800, maksymalnie 2100, otwór zmniejszony poniżej 900 mm");
    // Clearing the frame and switching to format 1 gives the F1 width limits. Their threshold of 0
    // leaves the text without the reduced-opening clause.
    s.MuzeRamecek = 0;
    s.SRamecek1 = 0;
    s.SFormat = 1;
    TVRozmer f1(s, m);
    EXPECT_EQ(f1.HraniceSirky().Text, "Minimalnie 300, maksymalnie 900 mm");
}

// Glass offers 8 thicknesses and other infills 13, both from thickest to thinnest. When thickened,
// the preselected row is the one whose text equals CTloustka, and otherwise the last, thinnest
// row. A thickness missing from the list, such as 27, also gets the last row. Checkbox and list
// state follow Zesilena.
TEST(RozmerTest, ThicknessListAndItsPreselection)
{
    const std::vector<std::string> sklo{"64", "59", "54", "49", "44", "39", "36", "34"};
    const std::vector<std::string> jine{"64", "59", "54", "49", "48", "44", "40", "39", "36", "34", "32", "29", "28"};
    struct Pripad {
        const char *popis;
        bool glas, zesilena;
        int zesil, ctloustka;
        int index;
        bool zaskrtnuto;
    } pripady[] = {
        {"glass, not thickened", true, false, 0, 29, 7, false},
        {"other, not thickened", false, false, 0, 24, 12, false},
        {"thickened to 44", false, true, 20, 44, 5, true},
        {"glass thickened to 39", true, true, 10, 39, 5, true},
        {"thickness not in the list keeps the thinnest", false, true, 3, 27, 12, true},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Session s = Relace();
        s.SGlas = p.glas;
        s.Zesilena = p.zesilena;
        s.SZesil = p.zesil;
        s.CTloustka = p.ctloustka;
        FakeMessages m;
        TVRozmer d(s, m);
        EXPECT_EQ(d.ListZesil().Polozky, p.glas ? sklo : jine);
        EXPECT_EQ(d.ListZesil().Index, p.index);
        EXPECT_EQ(d.ListZesil().Povoleny, p.zaskrtnuto);
        EXPECT_EQ(d.CheckBoxZ().Zaskrtnuto, p.zaskrtnuto);
        EXPECT_TRUE(d.CheckBoxZ().Povoleny);
        EXPECT_TRUE(d.CheckBoxZ().Viditelny);
        // The checkbox has no caption of its own. Its text stands in LabelZ, while LabelU is empty
        // and hidden.
        EXPECT_EQ(d.CheckBoxZ().Text, "");
        EXPECT_EQ(d.LabelZ(), (Popisek{"Wypełnienie pogrubione na ", true}));
        EXPECT_EQ(d.LabelU(), (Popisek{"", false}));
    }
}

// Checking the box selects the thinnest row, 12. Unchecking leaves no selection (-1). Checking
// again returns to row 12, not to the row 3 picked before.
TEST(RozmerTest, CheckBoxSelectsTheThinnestRowAndUncheckingClearsTheSelection)
{
    Session s = Relace();
    FakeMessages m;
    TVRozmer d(s, m);
    d.VyberZesil(3); // disabled list: ignored
    EXPECT_EQ(d.ListZesil().Index, 12);
    d.CheckBoxZClick();
    EXPECT_TRUE(d.CheckBoxZ().Zaskrtnuto);
    EXPECT_TRUE(d.ListZesil().Povoleny);
    EXPECT_EQ(d.ListZesil().Index, 12);
    d.VyberZesil(3);
    EXPECT_EQ(d.ListZesil().Index, 3);
    d.VyberZesil(13); // no such row
    EXPECT_EQ(d.ListZesil().Index, 3);
    d.CheckBoxZClick();
    EXPECT_FALSE(d.CheckBoxZ().Zaskrtnuto);
    EXPECT_FALSE(d.ListZesil().Povoleny);
    EXPECT_EQ(d.ListZesil().Index, -1);
    d.CheckBoxZClick();
    EXPECT_EQ(d.ListZesil().Index, 12);
}

// Nothing is loaded before the first Aktivace, and OK stays disabled until then. Loaded values are
// clamped to the F2 limits: 5000 x 100 shows as 900 x 600, and 10 x 9999 as 250 x 2000.
TEST(RozmerTest, FirstActivationLoadsTheClampedSessionValues)
{
    struct Pripad {
        int sirka, vyska;
        std::string textS, textV;
    } pripady[] = {
        {800, 1900, "800", "1900"},
        {5000, 100, "900", "600"},
        {10, 9999, "250", "2000"},
    };
    for (const Pripad &p : pripady) {
        Session s = Relace();
        s.SSirka = p.sirka;
        s.SVyska = p.vyska;
        FakeMessages m;
        TVRozmer d(s, m);
        EXPECT_TRUE(d.Poprve());
        EXPECT_FALSE(d.OKPovoleno());
        d.Aktivace();
        EXPECT_FALSE(d.Poprve());
        EXPECT_TRUE(d.OKPovoleno());
        EXPECT_EQ(d.Sirka().Text, p.textS);
        EXPECT_EQ(d.Vyska().Text, p.textV);
        // Later activations do not reload.
        d.NastavSirku("777");
        d.Aktivace();
        EXPECT_EQ(d.Sirka().Text, "777");
    }
    // Without a range (minimum equal to maximum) a spin field does not clamp.
    Session s = Relace();
    s.SVypln.DVypln.MinSirkaF2 = 0;
    s.SVypln.DVypln.MaxSirkaF2 = 0;
    s.SSirka = 850;
    FakeMessages m;
    TVRozmer d(s, m);
    d.Aktivace();
    EXPECT_EQ(d.Sirka().Text, "850");
}

// Fixed dimensions disable both fields. OK still stores the values loaded at activation, so a
// stored width of 5000 comes back as the clamped 900.
TEST(RozmerTest, FixedDimensionsDisableTheFieldsAndOKStoresTheLoadedValues)
{
    Session s = Relace();
    s.FixRozmer = true;
    s.SSirka = 5000;
    FakeMessages m;
    TVRozmer d(s, m);
    EXPECT_FALSE(d.Sirka().Povoleny);
    EXPECT_FALSE(d.Vyska().Povoleny);
    d.Aktivace();
    d.KrokSirky(-1); // a disabled field does not step
    EXPECT_EQ(d.Potvrd(), IDOK);
    EXPECT_EQ(s.SSirka, 900);
    EXPECT_EQ(s.SVyska, 1900);
    EXPECT_TRUE(s.RozmerVybran);
}

// The first field picks width or height, and zpet is the expected result of the exit call. Short
// texts return true with no check or message. Values over the limits warn under "UWAGA!" and are
// replaced by the limit. Text that is not a number stays as typed but reads as the minimum.
TEST(RozmerTest, LeavingAFieldChecksItsText)
{
    struct Pripad {
        bool sirka;
        const char *text;
        bool zpet;
        const char *hlaska; // nullptr: none
        std::string potom;  // field text afterwards
        int hodnota;        // value OK would store
    } pripady[] = {
        {true, "95", true, nullptr, "95", 95},
        {true, "", true, nullptr, "", 250},
        {true, "  9 ", true, nullptr, "  9 ", 250},
        {true, "5000", true, "Wypełnienie za szerokie", "900", 900},
        {true, "901", true, "Wypełnienie za szerokie", "900", 900},
        {true, "100", true, "Wypełnienie za wąskie", "250", 250},
        {true, "900", false, nullptr, "900", 900},
        {true, "250", false, nullptr, "250", 250},
        {true, "+-1", false, nullptr, "+-1", 250}, // no number: reads as the minimum
        {false, "3000", true, "Wypełnienie za wysokie", "2000", 2000},
        {false, "599", true, "Wypełnienie za niskie", "600", 600},
        {false, "99999999999", false, nullptr, "99999999999", 600}, // too long: no number
        {false, "1500", false, nullptr, "1500", 1500},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.text);
        Session s = Relace();
        FakeMessages m;
        TVRozmer d(s, m);
        d.Aktivace();
        if (p.sirka)
            d.NastavSirku(p.text);
        else
            d.NastavVysku(p.text);
        // The value 901, one above the 900 cap, already counts as too wide. The bounds 900 and 250
        // themselves pass without a message.
        EXPECT_EQ(p.sirka ? d.SirkaExit() : d.VyskaExit(), p.zpet);
        if (p.hlaska) {
            ASSERT_EQ(m.count(), 1u);
            EXPECT_EQ(m.last().kind, FakeMessages::Kind::Chyba);
            EXPECT_EQ(m.last().caption, "UWAGA!");
            EXPECT_EQ(m.last().text, p.hlaska);
        } else {
            EXPECT_TRUE(m.empty());
        }
        // After a warning the field shows the limit it crossed, and that limit is also the value
        // OK would store.
        EXPECT_EQ((p.sirka ? d.Sirka() : d.Vyska()).Text, p.potom);
        EXPECT_EQ(p.sirka ? d.HodnotaSirky() : d.HodnotaVysky(), p.hodnota);
    }
}

// Before the first activation there is no range check, so 5000 passes silently. The two-character
// height 12 still returns true, since the length rule applies anyway.
TEST(RozmerTest, ExitsBeforeTheFirstActivationRunNoRangeCheck)
{
    Session s = Relace();
    FakeMessages m;
    TVRozmer d(s, m);
    d.NastavSirku("5000");
    EXPECT_FALSE(d.SirkaExit());
    d.NastavVysku("12");
    EXPECT_TRUE(d.VyskaExit()); // the length check still applies
    EXPECT_TRUE(m.empty());
}

// Width takes at most four characters, while height is not cut. Each step is 10 mm within the
// range: 895 + 10 stops at 900. The text "abc" reads as the minimum 600, so a step down stays at
// 600.
TEST(RozmerTest, WidthTakesFourCharactersAndStepsStayInRange)
{
    Session s = Relace();
    FakeMessages m;
    TVRozmer d(s, m);
    d.Aktivace();
    d.NastavSirku("12345");
    EXPECT_EQ(d.Sirka().Text, "1234");
    d.NastavVysku("12345");
    EXPECT_EQ(d.Vyska().Text, "12345");
    d.NastavSirku("500");
    d.KrokSirky(1);
    EXPECT_EQ(d.Sirka().Text, "510");
    d.KrokSirky(-3);
    EXPECT_EQ(d.Sirka().Text, "480");
    d.NastavSirku("895");
    d.KrokSirky(1);
    EXPECT_EQ(d.Sirka().Text, "900");
    d.NastavVysku("abc");
    d.KrokVysky(-1); // from the minimum the text reads as
    EXPECT_EQ(d.Vyska().Text, "600");
}

// A final line break opens no new line. More than ten lines give one warning when the field is
// left. The text stays as typed, and OK stores every line: "a" followed by eleven breaks stores 11
// lines, "a" and ten empty ones.
TEST(RozmerTest, NotesBeyondTenLinesWarnAndAreAllStored)
{
    struct Pripad {
        std::string text;
        std::size_t radku;
        bool varovani;
    } pripady[] = {
        {"", 0, false},
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10", 10, false},
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", 10, false}, // a final line break opens no line
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11", 11, true},
        {"a\n\n\n\n\n\n\n\n\n\n\n", 11, true},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.text);
        Session s = Relace();
        FakeMessages m;
        TVRozmer d(s, m);
        d.Aktivace();
        d.NastavPoznamky(p.text);
        d.PoznamkyExit();
        if (p.varovani) {
            ASSERT_EQ(m.count(), 1u);
            EXPECT_EQ(m.last().caption, "UWAGA!");
            EXPECT_EQ(m.last().text, "Maksymalnie 10 wierszy");
            EXPECT_EQ(m.last().kind, FakeMessages::Kind::Chyba);
        } else {
            EXPECT_TRUE(m.empty());
        }
        EXPECT_EQ(d.Poznamky(), p.text);
        d.Potvrd();
        EXPECT_EQ(s.SPoznamky.size(), p.radku);
        // Only the numbered eleven-line case checks that the line beyond the tenth is stored as
        // well.
        if (p.radku == 11 && p.text[0] == '1') {
            EXPECT_EQ(s.SPoznamky.back(), "11");
        }
    }
}

// Stored lines are joined with single line breaks, empty lines included. OK splits them back into
// the same three lines.
TEST(RozmerTest, NotesAreLoadedFromTheSession)
{
    Session s = Relace();
    s.SPoznamky = {"první", "", "třetí"};
    FakeMessages m;
    TVRozmer d(s, m);
    EXPECT_EQ(d.Poznamky(), "první\n\ntřetí");
    d.Potvrd();
    EXPECT_EQ(s.SPoznamky, (std::vector<std::string>{"první", "", "třetí"}));
}

// OK stores the typed size and recomputes the thickening. SZesil is the picked row minus
// PomTloustka: row 12, "28", minus 24 gives 4, and row 0, "64", gives 40. PomTloustka is then
// reset to 24, or 29 for glass. CTloustka becomes that base plus SZesil, and STloustka is two
// less. Zesilena holds only for a positive SZesil.
TEST(RozmerTest, OKWritesDimensionsAndThickening)
{
    struct Pripad {
        const char *popis;
        bool glas;
        bool zesilena;
        int zesil, ctloustka, pomTloustka;
        int klik;  // CheckBoxZ clicks
        int radek; // row clicked afterwards (-1 none)
        bool zesilenaPo;
        int zesilPo, indPo;
        bool dekoryPo;
        int ctloustkaPo;
    } pripady[] = {
        {"10 -> 0 drops the glass", false, true, 10, 34, 24, 1, -1, false, 0, -1, false, 24},
        {"same thickening keeps the glass", false, true, 10, 34, 24, 0, -1, true, 10, 9, true, 34},
        {"unthickened stays so", false, false, 0, 24, 24, 0, -1, false, 0, -1, true, 24},
        {"checked: the thinnest row", false, false, 0, 24, 24, 1, -1, true, 4, 12, false, 28},
        {"picked row 64", false, false, 0, 24, 24, 1, 0, true, 40, 0, false, 64},
        {"glass: base 29", true, false, 0, 29, 29, 1, -1, true, 5, 7, false, 34},
        {"10 -> 20", false, true, 10, 34, 24, 0, 5, true, 20, 5, false, 44},
        // No more than the base: no thickening, the difference is kept in SZesil.
        {"row not above the base", false, false, 0, 24, 34, 1, 9, false, 0, 9, true, 24},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Session s = Relace();
        s.SGlas = p.glas;
        s.Zesilena = p.zesilena;
        s.SZesil = p.zesil;
        s.CTloustka = p.ctloustka;
        // In the last case the difference uses the PomTloustka of 34 found on entry. Row 9, "34",
        // minus 34 is 0, so there is no thickening, and CTloustka falls back to the recomputed
        // base of 24.
        s.PomTloustka = p.pomTloustka;
        s.IndZesil = 99;
        // IndZesil starts at 99 so that each case shows it was rewritten: -1 when the box ends
        // unchecked, otherwise the row. DekoryVybrany stays true only where SZesil is unchanged,
        // as with 10 to 10 or 0 to 0.
        s.DekoryVybrany = true;
        FakeMessages m;
        TVRozmer d(s, m);
        d.Aktivace();
        d.NastavSirku("720");
        d.NastavVysku("1850");
        // Clicks toggle the box before any row is picked. An unthickened session needs one click
        // before picking, and a thickened one none.
        for (int i = 0; i < p.klik; ++i)
            d.CheckBoxZClick();
        if (p.radek >= 0)
            d.VyberZesil(p.radek);
        EXPECT_EQ(d.Potvrd(), IDOK);
        EXPECT_TRUE(s.RozmerVybran);
        EXPECT_EQ(s.SSirka, 720);
        EXPECT_EQ(s.SVyska, 1850);
        EXPECT_EQ(s.Zesilena, p.zesilenaPo);
        EXPECT_EQ(s.SZesil, p.zesilPo);
        EXPECT_EQ(s.IndZesil, p.indPo);
        EXPECT_EQ(s.DekoryVybrany, p.dekoryPo);
        // TloustkaVyplne ran: the base of the family plus the thickening.
        EXPECT_EQ(s.PomTloustka, p.glas ? 29 : 24);
        EXPECT_EQ(s.CTloustka, p.ctloustkaPo);
        EXPECT_EQ(s.STloustka, p.ctloustkaPo - 2);
        EXPECT_TRUE(m.empty());
    }
}

// An infill whose catalogue has no minima lets a field end at 0 after its warning. A width
// or height of 0 is no size: OK stores the fields but leaves the panel without dimensions,
// as a job file with them reopens; any size of at least 1 mm counts.
TEST(RozmerTest, OKWithAWidthOrHeightOfZeroLeavesThePanelWithoutDimensions)
{
    struct Pripad {
        const char *sirka, *vyska;
        int sirkaPo, vyskaPo;
        bool vybran;
    } pripady[] = {
        {"-10", "1500", 0, 1500, false},
        {"800", "-10", 800, 0, false},
        {"0", "0", 0, 0, false},
        {"95", "1500", 95, 1500, true}, // short text: focus back, no check, still a size
        {"800", "1", 800, 1, true},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(std::string(p.sirka) + " x " + p.vyska);
        Session s = Relace();
        // Zero minima let the warning on -10 leave the field at 0 rather than at a positive
        // minimum.
        s.SVypln.DVypln.MinSirkaF2 = s.SVypln.DVypln.MinVyskaF2 = 0;
        // RozmerVybran starts true, so a false result shows that OK cleared it.
        s.RozmerVybran = true; // dimensions confirmed before
        FakeMessages m;
        TVRozmer d(s, m);
        d.Aktivace();
        d.NastavSirku(p.sirka);
        d.SirkaExit();
        d.NastavVysku(p.vyska);
        d.VyskaExit();
        EXPECT_EQ(d.Potvrd(), IDOK);
        EXPECT_EQ(s.SSirka, p.sirkaPo);
        EXPECT_EQ(s.SVyska, p.vyskaPo);
        EXPECT_EQ(s.RozmerVybran, p.vybran);
    }
}

TEST(RozmerTest, OKReappliesTheReinforcementRules)
{
    // Sound damping needs the 10 mm thickening: dropping it drops the reinforcement.
    Session s = Relace();
    s.Zesilena = true;
    s.SZesil = 10;
    s.CTloustka = 34;
    s.SVyztuz = 5;
    s.ProselVyztuze = true;
    FakeMessages m;
    TVRozmer d(s, m);
    d.Aktivace();
    // This single click unchecks the thickening the session had, so OK sees SZesil fall from 10 to
    // 0.
    d.CheckBoxZClick();
    d.Potvrd();
    EXPECT_EQ(s.SVyztuz, -1);
    EXPECT_FALSE(s.ProselVyztuze);
}

TEST(RozmerTest, CancelLeavesTheSessionAsItWas)
{
    Session s = Relace();
    s.Zesilena = true;
    s.SZesil = 10;
    s.CTloustka = 34;
    s.IndZesil = 4;
    s.SVyztuz = 5;
    s.DekoryVybrany = true;
    s.SPoznamky = {"a"};
    // What creation writes, computed beforehand so that the rest can be compared.
    NastavMaxima(s, true);
    s.hraSirka = s.SVypln.DVypln.HraSirkaF2;
    s.hraVyska = s.SVypln.DVypln.HraVyskaF2;
    const auto snimej = [](const Session &x) {
        qmrtest::Snimek t = qmrtest::Snimej(x);
        // Values the shared snapshot lacks are added by name. Rozdily then also compares the
        // thicknesses, thresholds and P1 maxima.
        for (auto [k, v] : {std::pair{"CTloustka", x.CTloustka}, {"PomTloustka", x.PomTloustka},
                            {"STloustka", x.STloustka}, {"hraSirka", x.hraSirka}, {"hraVyska", x.hraVyska},
                            {"MaxSirkaP1", x.MaxSirkaP1}, {"MaxVyskaP1", x.MaxVyskaP1}})
            t.emplace_back(k, std::to_string(v));
        return t;
    };
    const qmrtest::Snimek pred = snimej(s);
    {
        FakeMessages m;
        TVRozmer d(s, m);
        d.Aktivace();
        d.NastavSirku("5000");
        d.SirkaExit();
        d.NastavVysku("1700");
        d.CheckBoxZClick();
        d.NastavPoznamky("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11");
        d.PoznamkyExit();
        // Two warnings are expected: too wide, and more than ten lines. Neither may leave a trace
        // in the session once the dialog is gone without Potvrd.
        EXPECT_EQ(m.count(), 2u);
    } // closed without Potvrd
    EXPECT_EQ(qmrtest::Rozdily(pred, snimej(s)), "");
}

TEST(RozmerTest, PlacementCentresEachAxisWhereTheDialogFits)
{
    Session s = Relace();
    s.VolbaLeft = 100;
    s.VolbaTop = 50;
    FakeMessages m;
    TVRozmer d(s, m);
    EXPECT_EQ(d.Umisteni(451, 301), (Bod{100 + 174, 50 + 150})); // 174.5 and 149.5 to even
    // At 796 x 596 both offsets are 2. One pixel more on each axis and neither axis is centred, so
    // the stored VolbaLeft and VolbaTop are used unchanged.
    EXPECT_EQ(d.Umisteni(796, 596), (Bod{102, 52}));
    EXPECT_EQ(d.Umisteni(797, 597), (Bod{100, 50}));
}
