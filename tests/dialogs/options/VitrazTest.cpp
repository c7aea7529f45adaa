// The stained-glass dialog over the demo catalogue: what each infill, format and glazing
// offers, choosing with its text and picture, confirming, clearing and Cancel.
#include "dialogs/options/UVitraz.h"

#include "SnimekSkla.h"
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

class DemoVitraze : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        const fs::path demo = fs::path(qmrtest::programDir()) / "DATA";
        // Without the built catalogue the test is skipped rather than failed, and the copy in the
        // temporary folder gives each test an unchanged catalogue to read.
        if (!fs::exists(demo / "vitraze.qmr"))
            GTEST_SKIP() << "the demo catalogue is not built: " << demo;
        fs::copy(demo, dir.path() / "DATA", fs::copy_options::recursive);
        // obrazek appends "VITRAZE/" straight to apCesta, so both paths need their trailing slash.
        s.apCesta = dir.path().string() + "/";
        s.apData = s.apCesta + "DATA/";
        // By default the tests use infill PA, format 1 and glazing 1, the first case of the offer
        // table.
        vypln("PA", 1, 1);
        // Every picture path counts as present, so the first candidate is shown; the fallback
        // cases build their own store instead.
        obrazky.everythingExists = true;
    }

    // The dialogs in these tests are always built after this call, so they see the infill code
    // with Polozka 0, the format and the glazing set here.
    void vypln(const char *kod, int format, int zaskleni)
    {
        s.SVypln.DVypln.Polozka = 0;
        s.SVypln.DVypln.Kod = kod;
        s.SFormat = format;
        s.SZaskleni = zaskleni;
    }

    // For example, "PAP01F1S1" gives apCesta + "VITRAZE/PAP01F1S1.jpg".
    std::string obrazek(const std::string &jmeno) const { return s.apCesta + "VITRAZE/" + jmeno + ".jpg"; }

    qmrtest::TempDir dir;
    Session s;
    FakePictureStore obrazky;
};

// The row picked is the one whose text equals nazev. ASSERT_NE in a void helper returns only from
// the helper, so the calling test goes on after a failed lookup.
void vyber(TVVitraz &d, const std::string &nazev)
{
    const auto &l = d.Seznam();
    const auto it = std::find(l.begin(), l.end(), nazev);
    ASSERT_NE(it, l.end()) << nazev << " is not offered";
    // The row is the iterator distance: "Szkło piaskowane Fale", the second item offered, gives 1.
    d.Vyber(int(it - l.begin()));
}

} // namespace

TEST_F(DemoVitraze, OffersTheItemsOfTheInfillPricedForItsGlazing)
{
    struct Pripad {
        const char *kod;
        int format, zaskleni;
        Seznam seznam;
    } pripady[] = {
        {"PA", 1, 1, {"Piaskowane z dekorem Liście", "Szkło piaskowane Fale", "Witraż Tulipan"}},
        {"PA", 1, 3, {"Piaskowane z dekorem Liście", "Szkło piaskowane Fale", "Witraż Tulipan"}},
        {"PA", 2, 2, {"Piaskowane z dekorem Liście", "Szkło piaskowane Fale", "Witraż Tulipan"}},
        {"PA", 2, 3, {}}, // no price for format 2, glazing 3
        {"PA", 1, 0, {}},
        {"PB", 1, 2, {"Witraż Róża"}}, // the PA items are another infill's
        {"PB", 2, 2, {}},
        {"A1", 1, 1, {"Nanodruk Panorama", "Szkło topione Kryształki"}},
        {"A", 1, 1, {}},
        {"KA", 1, 1, {}},
    };
    for (const Pripad &p : pripady) {
        // This labels a failure with, for example, "PA F2S3".
        SCOPED_TRACE(std::string(p.kod) + " F" + std::to_string(p.format) + "S" + std::to_string(p.zaskleni));
        vypln(p.kod, p.format, p.zaskleni);
        TVVitraz d(s, obrazky);
        // A new dialog never preselects: row -1, OK disabled, no picture, empty text and item -1.
        EXPECT_EQ(d.Seznam(), p.seznam);
        EXPECT_EQ(d.Radek(), -1);
        EXPECT_FALSE(d.OKPovolen());
        EXPECT_FALSE(d.Image1().Viditelny);
        EXPECT_EQ(d.TextVitraze().Text, "");
        EXPECT_EQ(d.SelVitraz().DVitraz.Polozka, -1);
    }
    EXPECT_STREQ(TVVitraz::kTitulek, "Wybór witraży, szkła piaskowanego i spiekanego");
    EXPECT_STREQ(TVVitraz::kNicButton, "&Skasowań selekcję");
    EXPECT_EQ(TVVitraz::kVysledekNe, 7);
}

TEST_F(DemoVitraze, ChoosingReadsTheItemItsTextAndPicture)
{
    TVVitraz d(s, obrazky);
    vyber(d, "Szkło piaskowane Fale");
    const TDVitraz &v = d.SelVitraz().DVitraz;
    EXPECT_EQ(v.Polozka, 1);
    EXPECT_EQ(d.Radek(), 1);
    EXPECT_EQ(v.Nazev, "Szkło piaskowane Fale");
    EXPECT_EQ(v.Kod, "PAP01");
    EXPECT_EQ(v.VitrPis, 1);
    EXPECT_EQ(v.CF1S1, 1900);
    EXPECT_EQ(v.CF1S3, 2500);
    EXPECT_EQ(v.CF2S2, 2600);
    EXPECT_EQ(v.CF2S3, 0);
    // The text puts the item's kind before its name, which is why the words appear twice.
    EXPECT_EQ(d.TextVitraze().Text, "Szkło piaskowane Szkło piaskowane Fale");
    EXPECT_TRUE(d.OKPovolen());
    // The first candidate is the code followed by F and the format, then S and the glazing: PAP01
    // + F1 + S1.
    EXPECT_EQ(d.Image1().Cesta, obrazek("PAP01F1S1"));
    // No row selected changes nothing.
    d.Vyber(-1);
    d.Vyber(3);
    EXPECT_EQ(d.SelVitraz().DVitraz.Kod, "PAP01");
    EXPECT_EQ(d.Radek(), 1);

    // The picture falls back from the glazing to the format, to the code, to the code
    // split after the infill code.
    struct Pripad {
        std::vector<std::string> soubory;
        std::string cesta;
    } pripady[] = {
        {{"PAW01F1S1", "PAW01F1", "PAW01", "PA-W01"}, "PAW01F1S1"},
        {{"PAW01F1", "PAW01", "PA-W01", "PAW01F2S1"}, "PAW01F1"},
        {{"PAW01", "PA-W01", "PAW01F2"}, "PAW01"},
        {{"PA-W01"}, "PA-W01"},
        {{"PAW01S1", "PAW01F1S2"}, ""},
    };
    // Each store holds only its own files. The expected picture is the first present in the order
    // code+F+S, code+F, code, then PA-W01. Files for another format or glazing, or with S but no
    // F, never match, so the last case shows no picture.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.cesta);
        FakePictureStore store;
        for (const auto &f : p.soubory)
            store.Add(obrazek(f));
        TVVitraz w(s, store);
        vyber(w, "Witraż Tulipan");
        EXPECT_EQ(w.Image1().Cesta, p.cesta.empty() ? "" : obrazek(p.cesta));
        EXPECT_EQ(w.Image1().Viditelny, !p.cesta.empty());
        // The text does not depend on which picture was found.
        EXPECT_EQ(w.TextVitraze().Text, "Witraż Witraż Tulipan");
    }
}

TEST_F(DemoVitraze, ConfirmingStoresTheItemAndDropsTheGlass)
{
    // This flag is set only to show that confirming clears it.
    s.DekoryVybrany = true;
    TVVitraz d(s, obrazky);
    vyber(d, "Piaskowane z dekorem Liście");
    EXPECT_EQ(d.Potvrd(), IDOK);
    EXPECT_TRUE(s.VitrazVybrana);
    EXPECT_FALSE(s.DekoryVybrany) << "the panes must be chosen again";
    EXPECT_EQ(s.SVitraz.DVitraz.Polozka, 0);
    EXPECT_EQ(s.SVitraz.DVitraz.Kod, "PAD01");
    EXPECT_EQ(s.SVitraz.DVitraz.VitrPis, 2);
    // CF2S1 is stored even though the session's format is 1, so every price column is kept.
    EXPECT_EQ(s.SVitraz.DVitraz.CF2S1, 3000);

    // OK without a choice stores nothing.
    s.DekoryVybrany = true;
    // The snapshot is compared afterwards; an empty difference means no glass field changed.
    const qmrtest::Snimek pred = qmrtest::SnimejSkla(s);
    TVVitraz prazdny(s, obrazky);
    EXPECT_EQ(prazdny.Potvrd(), IDOK);
    EXPECT_EQ(qmrtest::Rozdily(pred, qmrtest::SnimejSkla(s)), "");
}

TEST_F(DemoVitraze, ClearingKeepsTheGlassUnlessTheItemStoodInForAPane)
{
    struct Pripad {
        const char *popis;
        int pis;
        bool troj;
        bool sklo; // glass infill
        bool dekoryPo;
    } pripady[] = {
        {"stained glass, double glazing", 0, false, false, true},
        {"sand-blasted with decor, double glazing", 2, false, false, true},
        {"nano-print, double glazing", 4, false, false, true},
        {"sand-blasted, double glazing: it was the outer pane", 1, false, false, false},
        {"fused glass: it was the outer pane", 3, false, false, false},
        {"fused glass on a glass infill, which has no outer pane", 3, false, true, true},
        {"stained glass, triple glazing: it was the middle pane", 0, true, false, false},
        {"fused glass, triple glazing: the middle pane was chosen", 3, true, true, true},
    };
    // In this table the glass choice is dropped only for VitrPis 1 or 3 without a glass infill,
    // and for VitrPis 0 in triple glazing without one. Fused glass (3) with SGlas set keeps it.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        s.STrojsklo = p.troj;
        s.SGlas = p.sklo;
        s.VitrazVybrana = true;
        s.DekoryVybrany = true;
        // The braces fill Polozka, Nazev, Kod and VitrPis in that order.
        s.SVitraz.DVitraz = {4, "Witraż Tulipan", "PAW01", p.pis};
        const TDVitraz zaznam = s.SVitraz.DVitraz;
        TVVitraz d(s, obrazky);
        vyber(d, "Szkło piaskowane Fale"); // a choice before clearing is not stored
        // Nic returns kVysledekNe (7) and clears VitrazVybrana, but leaves the stored record as it
        // was.
        EXPECT_EQ(d.Nic(), TVVitraz::kVysledekNe);
        EXPECT_FALSE(s.VitrazVybrana);
        EXPECT_EQ(s.DekoryVybrany, p.dekoryPo);
        EXPECT_EQ(s.SVitraz.DVitraz.Kod, zaznam.Kod) << "the record stays";
        EXPECT_EQ(s.SVitraz.DVitraz.Polozka, zaznam.Polozka);
        EXPECT_EQ(s.SVitraz.DVitraz.VitrPis, zaznam.VitrPis);
    }
    // Clearing when nothing was chosen keeps the glass.
    s.VitrazVybrana = false;
    s.DekoryVybrany = true;
    // VitrPis 3 would drop the glass if an item were chosen; with VitrazVybrana false it does not.
    s.SVitraz.DVitraz.VitrPis = 3;
    EXPECT_EQ(TVVitraz(s, obrazky).Nic(), TVVitraz::kVysledekNe);
    EXPECT_TRUE(s.DekoryVybrany);
}

TEST_F(DemoVitraze, CancelLeavesTheSessionAsItWas)
{
    s.VitrazVybrana = true;
    s.DekoryVybrany = true;
    s.SVitraz.DVitraz = {2, "Witraż Tulipan", "PAW01", 0, 3900};
    const qmrtest::Snimek pred = qmrtest::SnimejSkla(s);
    {
        // The dialog is destroyed at the closing brace without Potvrd or Nic, as Cancel would do.
        TVVitraz d(s, obrazky);
        vyber(d, "Piaskowane z dekorem Liście");
        vyber(d, "Szkło piaskowane Fale");
    }
    EXPECT_EQ(qmrtest::Rozdily(pred, qmrtest::SnimejSkla(s)), "");
}

TEST_F(DemoVitraze, CentredOverTheMainWindow)
{
    s.VolbaLeft = 100;
    s.VolbaTop = 50;
    s.VolbaWidth = 1000;
    s.VolbaHeight = 700;
    // The window's centre x is 100 + 1000/2 = 600, and 600 - 400/2 = 400. Its centre y is 50 +
    // 700/2 = 400, and 400 - 300/2 = 250.
    EXPECT_EQ(TVVitraz(s, obrazky).Umisteni(400, 300), (Bod{400, 250}));
}
