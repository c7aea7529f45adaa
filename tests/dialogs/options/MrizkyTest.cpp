// The muntin dialog over the demo catalogue and a few hand-made muntins: what each infill,
// format and glazing offers, the widths offered, the drawing, confirming with the price of
// the width chosen, clearing and Cancel.
#include "dialogs/options/UMrizky.h"

#include "SnimekSkla.h"
#include "core/TSifraSoubor.h"
#include "support/FakePictureStore.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace qmr;
using qmrtest::FakePictureStore;

namespace {

using Seznam = std::vector<std::string>;

// Each test works on a copy of the built demo catalogue in a temporary directory, so pridej can
// add muntin sections to mrizky.qmr without altering the catalogue under the program directory;
// without the built catalogue every test here is skipped.
class DemoMrizky : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        const fs::path demo = fs::path(qmrtest::programDir()) / "DATA";
        if (!fs::exists(demo / "mrizky.qmr"))
            GTEST_SKIP() << "the demo catalogue is not built: " << demo;
        // The whole DATA tree is copied recursively, and apData is pointed at this copy below, so
        // the sections pridej adds are the ones the dialog offers.
        fs::copy(demo, dir.path() / "DATA", fs::copy_options::recursive);
        // Both paths end in a slash because file names are appended directly, as in apData +
        // "mrizky.qmr" and apCesta + "RYSY/...".
        s.apCesta = dir.path().string() + "/";
        s.apData = s.apCesta + "DATA/";
        // Defaults to infill PA in format 1 with glazing 1; a test needing another combination
        // calls vypln again and then builds a new dialog.
        vypln("PA", 1, 1);
        // Every drawing path counts as present; only the format-2 check uses its own store holding
        // a single path.
        obrazky.everythingExists = true;
    }

    // Sets the session's infill to item 0 with the given code, plus the format and glazing that
    // pick which muntins and prices are offered.
    void vypln(const char *kod, int format, int zaskleni)
    {
        s.SVypln.DVypln.Polozka = 0;
        s.SVypln.DVypln.Kod = kod;
        s.SFormat = format;
        s.SZaskleni = zaskleni;
    }

    // Adds a muntin of the Aura infill for glazing 1, format 1, with the three widths
    // 18, 26 and 45 mm and the given prices (0: the key is left out).
    void pridej(const std::string &sekce, const std::string &kod, int c1, int c2, int c3)
    {
        // Writes into the copied catalogue: the three widths go to SirkaS11 to SirkaS13 and each
        // positive price to CS1SnF1 for width n. A zero price leaves its key out, and the next
        // test shows such a width is then not offered (Sz 07 offers 18 and 26, Sz 08 offers 18 and
        // 45).
        TSifraSoubor f(s.apData + "mrizky.qmr");
        f.WriteString(sekce, "Kod", kod);
        f.WriteInteger(sekce, "SirkaS11", 18);
        f.WriteInteger(sekce, "SirkaS12", 26);
        f.WriteInteger(sekce, "SirkaS13", 45);
        const int ceny[] = {c1, c2, c3};
        for (int n = 1; n <= 3; ++n)
            if (ceny[n - 1] > 0)
                f.WriteSifra(sekce, "CS1S" + std::to_string(n) + "F1", ceny[n - 1]);
        // Saves the sections; every test calls pridej before constructing its dialog.
        f.UpdateFile();
    }

    qmrtest::TempDir dir;
    Session s;
    FakePictureStore obrazky;
};

// Selects a muntin by its position in the offered list; because ASSERT_NE sits in a helper, a
// missing name ends only this helper, and the test goes on with the failure recorded.
void vyber(TVMrizky &d, const std::string &nazev)
{
    const auto &l = d.Seznam();
    const auto it = std::find(l.begin(), l.end(), nazev);
    ASSERT_NE(it, l.end()) << nazev << " is not offered";
    d.Vyber(int(it - l.begin()));
}

} // namespace

// For each infill, format and glazing, only the muntins priced there are listed: PA has none in F2
// S3, PB none in F2 S2 and A1 none in F1 S2. In every case a fresh dialog selects nothing, so the
// row is -1, OK is disabled and the width and drawing are hidden.
TEST_F(DemoMrizky, OffersTheMuntinsOfTheInfillPricedForItsGlazing)
{
    struct Pripad {
        const char *kod;
        int format, zaskleni;
        Seznam seznam;
    } pripady[] = {
        {"PA", 1, 1, {"Sz 01 krzyż – Aura", "Sz 02 szprosy poziome – Aura"}},
        {"PA", 2, 2, {"Sz 01 krzyż – Aura", "Sz 02 szprosy poziome – Aura"}},
        {"PA", 1, 3, {"Sz 01 krzyż – Aura", "Sz 02 szprosy poziome – Aura"}},
        {"PA", 2, 3, {}},
        {"PB", 1, 2, {"Sz 03 siatka – Bora"}},
        {"PB", 2, 2, {}},
        {"A1", 1, 1, {"Sz 01 krzyż – Alba"}},
        {"A1", 1, 2, {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(std::string(p.kod) + " F" + std::to_string(p.format) + "S" + std::to_string(p.zaskleni));
        vypln(p.kod, p.format, p.zaskleni);
        TVMrizky d(s, obrazky);
        EXPECT_EQ(d.Seznam(), p.seznam);
        EXPECT_EQ(d.Radek(), -1);
        EXPECT_FALSE(d.OKPovolen());
        EXPECT_FALSE(d.Sirka().Viditelny);
        EXPECT_FALSE(d.Image1().Viditelny);
    }
    EXPECT_STREQ(TVMrizky::kTitulek, "Wybór kratek");
    EXPECT_STREQ(TVMrizky::kSirka, "Szerokość kratki w mm");
    EXPECT_STREQ(TVMrizky::kLabel1, "Kratki dla szyb potrójnych należy zamówić w uwadze!");
    EXPECT_STREQ(TVMrizky::kNicButton, "&Skasowań selekcję");
}

TEST_F(DemoMrizky, ChoosingOffersThePricedWidthsAndTheDrawing)
{
    // Sz 07 lacks the 45 mm price and Sz 08 the 26 mm price, so each offers only two widths.
    pridej("Sz 07 dwie szerokości", "PA-MR07", 900, 1100, 0);
    pridej("Sz 08 bez drugiej", "PA-MR08", 900, 0, 1500);
    struct Pripad {
        const char *nazev;
        std::vector<std::string> sirky;
        int polozka;
    } pripady[] = {
        {"Sz 01 krzyż – Aura", {"18", "26", "45"}, 0},
        {"Sz 07 dwie szerokości", {"18", "26"}, 2},
        {"Sz 08 bez drugiej", {"18", "45"}, 3},
    };
    // Polozka is the muntin's place in the catalogue, with the added sections after Sz 01 and Sz
    // 02 (0, then 2 and 3), and Radek matches it. Choosing selects the first offered width at
    // once, which enables OK.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        TVMrizky d(s, obrazky);
        vyber(d, p.nazev);
        EXPECT_EQ(d.Sirka().Polozky, p.sirky);
        EXPECT_EQ(d.Sirka().Index, 0);
        EXPECT_TRUE(d.Sirka().Viditelny);
        EXPECT_TRUE(d.OKPovolen());
        EXPECT_EQ(d.SelMrizka().DMrizka.Polozka, p.polozka);
        EXPECT_EQ(d.Radek(), p.polozka);
    }

    TVMrizky d(s, obrazky);
    vyber(d, "Sz 02 szprosy poziome – Aura");
    const TDMrizka &m = d.SelMrizka().DMrizka;
    EXPECT_EQ(m.Nazev, "Sz 02 szprosy poziome – Aura");
    EXPECT_EQ(m.Kod, "PA-MR02");
    EXPECT_EQ(m.Sirka1, 18);
    EXPECT_EQ(m.Cena1, 1100);
    EXPECT_EQ(m.Cena3, 1500);
    // The drawing path lies under apCesta/RYSY and starts with the session's infill code, format
    // and glazing (PA, F1, S1), followed by M02; in format 1 the drawing is 135 wide.
    EXPECT_EQ(d.Image1().Cesta, s.apCesta + "RYSY/PAF1S1M02.jpg");
    EXPECT_TRUE(d.Image1().Viditelny);
    EXPECT_EQ(d.ObrazekSirka(), 135);
    // Vyber(-1) keeps the previous muntin, and width index 3, past the three offered widths,
    // leaves index 0.
    d.Vyber(-1);
    EXPECT_EQ(d.SelMrizka().DMrizka.Kod, "PA-MR02");
    d.VyberSirku(3);
    EXPECT_EQ(d.Sirka().Index, 0);

    // Format 2: the drawing of that format, narrower; a missing drawing is hidden.
    vypln("PA", 2, 2);
    // This store holds only the F2 S2 drawing of Sz 01, so Sz 02 has no drawing here: its picture
    // is hidden and its path cleared. In format 2 the drawing is 90 wide and Sz 01 costs 1200 for
    // its first width.
    FakePictureStore jen;
    jen.Add(s.apCesta + "RYSY/PAF2S2M01.jpg");
    TVMrizky f2(s, jen);
    EXPECT_EQ(f2.ObrazekSirka(), 90);
    vyber(f2, "Sz 01 krzyż – Aura");
    EXPECT_EQ(f2.Image1().Cesta, s.apCesta + "RYSY/PAF2S2M01.jpg");
    EXPECT_EQ(f2.SelMrizka().DMrizka.Cena1, 1200);
    vyber(f2, "Sz 02 szprosy poziome – Aura");
    EXPECT_FALSE(f2.Image1().Viditelny);
    EXPECT_EQ(f2.Image1().Cesta, "");
}

// The width index picks both the width and its price from the offered widths only. Sz 08 at index
// 1 is 45 mm at 1500 because its unpriced 26 mm is skipped; Sz 01 at index 2 is 45 mm at 1350.
TEST_F(DemoMrizky, ConfirmingStoresTheWidthChosenWithItsPrice)
{
    pridej("Sz 07 dwie szerokości", "PA-MR07", 900, 1100, 0);
    pridej("Sz 08 bez drugiej", "PA-MR08", 900, 0, 1500);
    struct Pripad {
        const char *nazev;
        int index;
        int sirka, cena;
    } pripady[] = {
        {"Sz 07 dwie szerokości", 1, 26, 1100},
        {"Sz 07 dwie szerokości", 0, 18, 900},
        {"Sz 08 bez drugiej", 1, 45, 1500},
        {"Sz 01 krzyż – Aura", 2, 45, 1350},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(std::string(p.nazev) + " " + std::to_string(p.sirka));
        // Reset in each case, so the check below shows that this confirmation set it.
        s.MrizkaVybrana = false;
        TVMrizky d(s, obrazky);
        vyber(d, p.nazev);
        d.VyberSirku(p.index);
        EXPECT_EQ(d.Potvrd(), IDOK);
        EXPECT_TRUE(s.MrizkaVybrana);
        EXPECT_EQ(s.SMrizka.DMrizka.Nazev, p.nazev);
        EXPECT_EQ(s.SMrizka.DMrizka.SSirka, p.sirka);
        EXPECT_EQ(s.SMrizka.DMrizka.SCena, p.cena);
        EXPECT_EQ(s.SKodMrizky, s.SMrizka.DMrizka.Kod);
    }
    // The last case leaves the code of Sz 01.
    EXPECT_EQ(s.SKodMrizky, "PA-MR01");

    // OK with nothing chosen stores nothing.
    const qmrtest::Snimek pred = qmrtest::SnimejSkla(s);
    EXPECT_EQ(TVMrizky(s, obrazky).Potvrd(), IDOK);
    EXPECT_EQ(qmrtest::Rozdily(pred, qmrtest::SnimejSkla(s)), "");
}

TEST_F(DemoMrizky, ClearingAndCancel)
{
    // A stored Sz 02 choice, which both Cancel and clearing must leave in place.
    s.MrizkaVybrana = true;
    s.SKodMrizky = "PA-MR02";
    s.SMrizka.DMrizka = {1, "Sz 02 szprosy poziome – Aura", "PA-MR02", 26, 1300, 18, 1100, 26, 1300, 45, 1500};
    const qmrtest::Snimek pred = qmrtest::SnimejSkla(s);
    {
        // The dialog goes out of scope without Potvrd, which stands for Cancel; the muntin and
        // width chosen reach nothing in the session.
        TVMrizky d(s, obrazky);
        vyber(d, "Sz 01 krzyż – Aura");
        d.VyberSirku(2);
    }
    EXPECT_EQ(qmrtest::Rozdily(pred, qmrtest::SnimejSkla(s)), "") << "Cancel";

    TVMrizky d(s, obrazky);
    vyber(d, "Sz 01 krzyż – Aura");
    // Nic returns kVysledekNe and clears only MrizkaVybrana. Once that flag is set back the
    // snapshot matches, so SMrizka and SKodMrizky still hold Sz 02.
    EXPECT_EQ(d.Nic(), TVMrizky::kVysledekNe);
    EXPECT_FALSE(s.MrizkaVybrana);
    s.MrizkaVybrana = true;
    EXPECT_EQ(qmrtest::Rozdily(pred, qmrtest::SnimejSkla(s)), "") << "the record stays";
}

TEST_F(DemoMrizky, PlacedByTheAxisRule)
{
    // For arguments (500, 400) the position is (250, 150); for (800, 400) the left falls back to
    // VolbaLeft 100, and the top stays 150.
    s.VolbaLeft = 100;
    s.VolbaTop = 50;
    TVMrizky d(s, obrazky);
    EXPECT_EQ(d.Umisteni(500, 400), (Bod{250, 150}));
    EXPECT_EQ(d.Umisteni(800, 400), (Bod{100, 150}));
}
