// The stained-glass dialog as a Qt view, run modally offscreen over the demo catalogue
// with its pictures: pick an item, confirm, clear or cancel, check the session.
#include "SkloViewFixture.h"

#include "gui/dialogs/options/VitrazView.h"

#include <QLabel>
#include <QPushButton>

namespace {

using qmr::VitrazView;

// Tests the stained-glass dialog by running it modally. Each test first hands Cekej a lambda, then
// calls SpustVitraz, which shows the dialog. The lambda acts on that dialog by checking it and
// clicking, and its click closes the dialog. SpustVitraz's return value and the Session fields are
// checked afterwards.
class VitrazViewTest : public guitest::SkloViewTest {
protected:
    void SetUp() override { Priprav({"VITRAZE"}); }
};

TEST_F(VitrazViewTest, StainedGlassIsChosenAndConfirmed)
{
    s.DekoryVybrany = true;
    // Proves the lambda really ran; without it, the checks inside could be skipped and the test
    // would still pass.
    bool videno = false;
    Cekej<VitrazView>([&](VitrazView *d) {
        videno = true;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Wybór witraży, szkła piaskowanego i spiekanego"));
        EXPECT_EQ(d->NicButton()->text(), QString::fromUtf8("&Skasowań selekcję"));
        EXPECT_EQ(Polozky(d->Seznam()), (QStringList{QString::fromUtf8("Piaskowane z dekorem Liście"),
                                                     QString::fromUtf8("Szkło piaskowane Fale"),
                                                     QString::fromUtf8("Witraż Tulipan")}));
        // Before any pick, OK is disabled and no picture is shown.
        EXPECT_FALSE(d->OKButton()->isEnabled());
        EXPECT_FALSE(d->Image1()->isVisible());
        ASSERT_TRUE(Klikni(d->Seznam(), "Witraż Tulipan"));
        EXPECT_EQ(d->TextVitraze()->text(), QString::fromUtf8("Witraż Witraż Tulipan"));
        EXPECT_TRUE(d->Image1()->isVisible());
        EXPECT_FALSE(d->Image1()->pixmap().isNull());
        guitest::Snimek(d, "vitraz");
        ASSERT_TRUE(d->OKButton()->isEnabled());
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
    EXPECT_EQ(qmr::SpustVitraz(s, obrazky, nullptr), qmr::IDOK);
    EXPECT_TRUE(videno);
    EXPECT_TRUE(s.VitrazVybrana);
    EXPECT_FALSE(s.DekoryVybrany);
    // Tulipan is the third item listed and gets Polozka 2, while Fale, listed second, carries
    // Polozka 1 in the cancel test.
    EXPECT_EQ(s.SVitraz.DVitraz.Kod, "PAW01");
    EXPECT_EQ(s.SVitraz.DVitraz.Polozka, 2);
    EXPECT_EQ(s.SVitraz.DVitraz.CF1S2, 4200);

    // The clearing button closes with No and keeps the record.
    Cekej<VitrazView>([&](VitrazView *d) { QTest::mouseClick(d->NicButton(), Qt::LeftButton); });
    // Clearing only drops VitrazVybrana; the stored code stays PAW01.
    EXPECT_EQ(qmr::SpustVitraz(s, obrazky, nullptr), qmr::TVVitraz::kVysledekNe);
    EXPECT_FALSE(s.VitrazVybrana);
    EXPECT_EQ(s.SVitraz.DVitraz.Kod, "PAW01");
}

TEST_F(VitrazViewTest, CancelLeavesTheSessionAsItWas)
{
    s.VitrazVybrana = true;
    s.DekoryVybrany = true;
    s.SVitraz.DVitraz = {1, "Szkło piaskowane Fale", "PAP01", 1, 1900};
    Cekej<VitrazView>([&](VitrazView *d) {
        ASSERT_TRUE(Klikni(d->Seznam(), "Witraż Tulipan"));
        // Tulipan is picked before Esc so the test shows a pick does not reach the session until
        // it is confirmed.
        QTest::mouseClick(d->EscButton(), Qt::LeftButton);
    });
    EXPECT_EQ(qmr::SpustVitraz(s, obrazky, nullptr), qmr::IDCANCEL);
    EXPECT_TRUE(s.VitrazVybrana);
    EXPECT_TRUE(s.DekoryVybrany);
    EXPECT_EQ(s.SVitraz.DVitraz.Kod, "PAP01");
    EXPECT_EQ(s.SVitraz.DVitraz.Polozka, 1);
    EXPECT_EQ(s.SVitraz.DVitraz.CF1S1, 1900);
    EXPECT_EQ(s.SVitraz.DVitraz.CF1S2, 0);
}

} // namespace
