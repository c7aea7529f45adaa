// The picture choices of the start-flow dialogs. A picture file that exists but cannot
// be decoded (a broken JPEG) is treated like a missing one: hidden with its title in the
// infill selection, left disabled in the glazing format, execution variant and type
// dialogs. A picture that can be chosen takes the keyboard focus, shows it and is chosen
// with Space.
#include "GuiTestApp.h"

#include "dialogs/infill/KatalogVyplni.h"
#include "dialogs/infill/UFormat.h"
#include "dialogs/infill/UOPrava.h"
#include "dialogs/infill/UORam.h"
#include "dialogs/infill/UVypln.h"
#include "gui/core/QtPictureStore.h"
#include "gui/dialogs/infill/InfillViews.h"

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace guitest {
namespace {

using qmrtest::VyplnFixture;

struct NecitelneObrazky : ::testing::Test, VyplnFixture {
    NecitelneObrazky() { katalog(qmrtest::KatalogVyplni()); }

    // A real JPEG file.
    void dobry(const std::string &slozka, const std::string &jmeno)
    {
        const std::string c = cesta(slozka, jmeno);
        std::filesystem::create_directories(std::filesystem::path(c).parent_path());
        QImage img(20, 30, QImage::Format_RGB32);
        img.fill(QColor(200, 120, 40));
        ASSERT_TRUE(img.save(QString::fromStdString(c), "JPG"));
    }
    // A file that starts like a JPEG and then holds nothing a decoder can use.
    void rozbity(const std::string &slozka, const std::string &jmeno)
    {
        const std::string c = cesta(slozka, jmeno);
        dir.write(c.substr(s.apCesta.size()),
                  std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + std::string(200, '\x5A'));
    }

    qmr::QtPictureStore qt;
};

TEST_F(NecitelneObrazky, TheStoreTellsABrokenJpegFromAGoodOne)
{
    dobry("ZASKLENI", "PAF1S1");
    rozbity("ZASKLENI", "PAF1S2");
    dir.write("ZASKLENI/PAF1S3.jpg", "no picture at all");
    EXPECT_TRUE(qt.Readable(cesta("ZASKLENI", "PAF1S1")));
    EXPECT_TRUE(qt.Readable(cesta("zasklENI", "paf1s1"))) << "found without regard to case";
    for (const char *j : {"PAF1S2", "PAF1S3"}) {
        EXPECT_TRUE(qt.Exists(cesta("ZASKLENI", j))) << j;
        EXPECT_FALSE(qt.Readable(cesta("ZASKLENI", j))) << j;
    }
    EXPECT_FALSE(qt.Readable(cesta("ZASKLENI", "PAF1S4")));
}

TEST_F(NecitelneObrazky, FormatVariantAndTypeDialogsKeepABrokenPictureDisabled)
{
    s.SVypln.DVypln.Kod = "PA";
    s.SFormat = 1;
    s.SZaskleni = 1;
    s.SVypln.DVypln.ZCF1S1 = s.SVypln.DVypln.ZCF1S2 = 100;
    dobry("ZASKLENI", "PAF1S1");
    rozbity("ZASKLENI", "PAF1S2");
    qmr::TVFormat f(s, qt);
    EXPECT_TRUE(f.Obrazky()[1].Povoleny);
    EXPECT_FALSE(f.Obrazky()[2].Povoleny);
    EXPECT_EQ(f.Obrazky()[2].Cesta, "");
    EXPECT_EQ(f.Klik(2), 0) << "a broken picture cannot be chosen";

    dobry("RYSY", "PAF1S1");
    rozbity("RYSY", "PAF1S1P");
    qmr::TVOPrava p(s, qt);
    EXPECT_TRUE(p.Obrazky()[0].Povoleny);
    EXPECT_FALSE(p.Obrazky()[1].Povoleny);
    EXPECT_EQ(p.Klik(2), 0);

    qmr::VyberVyplne w;
    w.KodVyplne = "KA";
    dobry("RYSY", "KAF2S1");
    rozbity("RYSY", "KAF2S1R2");
    qmr::TVORam r(s, w, qt);
    ASSERT_EQ(r.Obrazky().size(), 2u);
    EXPECT_TRUE(r.Obrazky()[0].Povoleny);
    EXPECT_FALSE(r.Obrazky()[1].Povoleny);
}

TEST_F(NecitelneObrazky, SelectionHidesABrokenVariantPictureWithItsTitle)
{
    hlinik();
    dobry("VYPLNE", "A11");
    rozbity("VYPLNE", "A12");
    dobry("VYPLNE", "A13");
    qmr::TVVypln v(s, qt, &dialogy);
    const auto &sez = v.Seznam();
    const auto it = std::find(sez.begin(), sez.end(), "Alba");
    ASSERT_NE(it, sez.end());
    v.VyberRadek(int(it - sez.begin()));
    EXPECT_TRUE(v.Image(1).Viditelny);
    EXPECT_FALSE(v.Image(2).Viditelny);
    EXPECT_FALSE(v.Image(2).Povoleny);
    EXPECT_FALSE(v.LF(2).Viditelny);
    EXPECT_TRUE(v.Image(3).Viditelny);
    v.KlikObrazek(2);
    EXPECT_EQ(v.Oznaceny(), 0) << "nothing to click";
}

TEST_F(NecitelneObrazky, PicturesTakeTheFocusShowItAndSpaceChoosesThem)
{
    s.SVypln.DVypln.Kod = "PA";
    s.SFormat = 1;
    s.SVypln.DVypln.ZCF1S1 = s.SVypln.DVypln.ZCF1S2 = 100;
    dobry("ZASKLENI", "PAF1S1");
    dobry("ZASKLENI", "PAF1S2");
    qmr::TVFormat f(s, qt);
    qmr::FormatView v(f, nullptr);
    v.show();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));

    qmr::ObrazekView *o = v.Image(2);
    EXPECT_EQ(o->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(v.Image(0)->focusPolicy(), Qt::NoFocus) << "a picture that cannot be chosen takes no focus";
    v.ZrusitButton()->setFocus();
    const QImage bez = o->grab().toImage();
    // Tab order: the pictures that can be chosen, then Cancel.
    QTest::keyClick(&v, Qt::Key_Tab);
    ASSERT_TRUE(v.Image(1)->hasFocus());
    QTest::keyClick(&v, Qt::Key_Tab);
    ASSERT_TRUE(o->hasFocus());
    QApplication::processEvents();
    EXPECT_NE(o->grab().toImage(), bez) << "the focused picture shows a focus mark";

    QTest::keyClick(o, Qt::Key_Space);
    EXPECT_EQ(v.result(), qmr::IDOK);
    EXPECT_EQ(s.SZaskleni, 2);

    // Enter chooses a picture not yet marked; on the marked one it is the dialog's (its
    // default button confirms), not a second choice.
    qmr::ObrazekView obr(nullptr, 50, 50);
    obr.Nastav(qmr::Obrazek{cesta("ZASKLENI", "PAF1S1"), "", true, true});
    int kliky = 0;
    QObject::connect(&obr, &qmr::ObrazekView::klik, [&kliky] { ++kliky; });
    QTest::keyClick(&obr, Qt::Key_Return);
    EXPECT_EQ(kliky, 1);
    obr.Oznac(true);
    QTest::keyClick(&obr, Qt::Key_Return);
    EXPECT_EQ(kliky, 1);
    QTest::keyClick(&obr, Qt::Key_Space);
    EXPECT_EQ(kliky, 2);
}

} // namespace
} // namespace guitest
