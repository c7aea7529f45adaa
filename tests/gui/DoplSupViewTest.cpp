// The accessory placement dialog as a Qt view, run modally offscreen: drag a marker onto
// the sketch, type a position, confirm or cancel, check the session.
#include "GuiTestApp.h"
#include "Modalni.h"

#include "core/Session.h"
#include "dialogs/common/Ovladace.h"
#include "dialogs/infill/Snimek.h"
#include "gui/core/QtPictureStore.h"
#include "gui/dialogs/options/DoplSupView.h"
#include "support/TestPaths.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using qmr::DoplSupView;

// No catalogue is read: SetUp fills the session directly with two accessories to be placed on a
// 1000 x 2000 job.
class DoplSupViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.TypZakazky = 1;
        s.SSirka = 1000;
        s.SVyska = 2000;
        s.SFormat = 1;
        s.SHPomer = 0.5;
        s.SVPomer = 0.5;
        // The first accessory, shown as slot 0 in the dialog and stored back into SDoplnek1.
        qmr::TDDoplnek &a = s.SDoplnek1.DDoplnek;
        a.Polozka = 1;
        a.Nazev = "Kołatka";
        a.Namontovat = true;
        // The second accessory, slot 1, is a vertical handle; the first test expects SMadlo to be
        // set once it is placed.
        qmr::TDDoplnek &b = s.SDoplnek2.DDoplnek;
        b.Polozka = 3;
        b.Nazev = "Pochwyt pionowy 1200 mm";
        b.Namontovat = true;
        b.MadloVert = true;
        b.VzdVert = 1000;
        // A demo drawing when the pictures are built, else a blank one of the same size.
        obraz = qmr::QtPictureStore::Nacti(qmrtest::programDir() + "/RYSY/A1F1S1.jpg");
        // An image of any other size, a missing file included, is replaced by a white 240 x 480
        // one, so the dialog always gets a picture of the demo drawing's size.
        if (obraz.size() != QSize(240, 480)) {
            obraz = QImage(240, 480, QImage::Format_RGB32);
            obraz.fill(Qt::white);
        }
    }

    void Cekej(std::function<void(DoplSupView *)> krok) { modalni.Cekej<DoplSupView>(std::move(krok)); }

    // Drags the marker of slot i with the mouse to the point (form coordinates).
    static void Tahni(DoplSupView *d, int i, QPoint cil)
    {
        QWidget *z = d->Znacka(i);
        // The press lands at (10, 10) inside the marker, and cil - z->pos() turns the form point
        // into marker coordinates, so after the drop the marker's corner sits at cil minus (10,
        // 10).
        QTest::mousePress(z, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(z, cil - z->pos());
        QTest::mouseRelease(z, Qt::LeftButton, {}, cil - z->pos());
    }

    qmr::Session s;
    QImage obraz;
    guitest::Modalni modalni;
};

TEST_F(DoplSupViewTest, DraggedAndTypedPositionsAreConfirmed)
{
    bool videno = false;
    Cekej([&](DoplSupView *d) {
        videno = true;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Umieszczenie aksesoriów"));
        EXPECT_FALSE(d->OKButton()->isEnabled());
        EXPECT_TRUE(d->Znacka(0)->isVisible());
        EXPECT_FALSE(d->Znacka(2)->isVisible());
        EXPECT_EQ(d->Jmeno(1)->text(), QString::fromUtf8("Pochwyt pionowy 1200 mm"));
        EXPECT_EQ(d->Zdola(1)->minimum(), 1050);

        // The outline is 200 x 400 at (30, 80): the drop of (40, 300) inside it.
        Tahni(d, 0, QPoint(30 + 40, 80 + 300));
        // Zleva = 40 / 200 * 1000 = 200; Zdola is counted from the bottom: (400 - 300) / 400 *
        // 2000 = 500.
        EXPECT_EQ(d->Zleva(0)->value(), 200);
        EXPECT_EQ(d->Zdola(0)->value(), 500);
        EXPECT_EQ(d->Znacka(0)->pos(), QPoint(30 + 40 - 10, 80 + 300 - 10));
        // One placed accessory is not enough; OK waits for the second.
        EXPECT_FALSE(d->OKButton()->isEnabled());

        d->Zdola(1)->setFocus();
        d->Zdola(1)->selectAll();
        QTest::keyClicks(d->Zdola(1), QStringLiteral("1600"));
        // Tab moves the focus away, so the spin box commits the typed 1600 before its position
        // label is read.
        QTest::keyClick(d->Zdola(1), Qt::Key_Tab);
        EXPECT_EQ(d->Misto(1)->text(), QStringLiteral("(50 / 600)"));
        guitest::Snimek(d, "doplsup");
        ASSERT_TRUE(d->OKButton()->isEnabled());
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
    // The drawing goes in as the first image and an empty QImage as the second.
    EXPECT_EQ(qmr::SpustDoplSup(s, obraz, QImage(), nullptr), qmr::IDOK);
    EXPECT_TRUE(videno);
    EXPECT_TRUE(s.SDoplnek1.DDoplnek.Umisten);
    EXPECT_EQ(s.SDoplnek1.DDoplnek.Zleva, 200);
    EXPECT_EQ(s.SDoplnek1.DDoplnek.Zdola, 500);
    EXPECT_TRUE(s.SDoplnek2.DDoplnek.Umisten);
    EXPECT_EQ(s.SDoplnek2.DDoplnek.Zleva, 50);
    EXPECT_EQ(s.SDoplnek2.DDoplnek.Zdola, 1600);
    // Placing the handle sets SMadlo.
    EXPECT_TRUE(s.SMadlo);
}

TEST_F(DoplSupViewTest, CancelLeavesTheSessionAsItWas)
{
    const qmrtest::Snimek pred = qmrtest::Snimej(s);
    Cekej([&](DoplSupView *d) {
        // Dragging both markers enables OK; NicButton then clears the placements and disables it
        // again before Esc.
        Tahni(d, 0, QPoint(100, 200));
        Tahni(d, 1, QPoint(120, 150));
        EXPECT_TRUE(d->OKButton()->isEnabled());
        QTest::mouseClick(d->NicButton(), Qt::LeftButton);
        EXPECT_FALSE(d->OKButton()->isEnabled());
        QTest::mouseClick(d->EscButton(), Qt::LeftButton);
    });
    EXPECT_EQ(qmr::SpustDoplSup(s, obraz, QImage(), nullptr), qmr::IDCANCEL);
    // Rozdily returns "" when the snapshots taken before and after the run match.
    EXPECT_EQ(qmrtest::Rozdily(pred, qmrtest::Snimej(s)), "");
}

} // namespace
