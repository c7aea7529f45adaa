// A printed text longer than its room: narrowed down to a readable width, then cut with
// "…"; drawn, it never passes the end of its room.
#include "GuiTestApp.h"

#include "gui/documents/StrankaTisk.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace qmr;

namespace {

TEST(TextVMiste, NarrowedThenCut)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(10);
    const QFontMetricsF fm(f);
    const QString text = QStringLiteral("biuro.zamowienia.hurtowe@drzwi-nowak-i-synowie.example.com");
    // w is the unscaled width of the whole text, and each room below is a fraction of it, so the
    // cases hold for whichever font is matched to "Sans Serif".
    const double w = fm.horizontalAdvance(text);
    struct {
        double mez;
        bool cely;     // the whole text
        // Where the text fits, the scale is 1. Down to kNejuzsi·w the scale is mez/w (0.9·w gives
        // 0.9). Below that it stays at kNejuzsi and the text is cut.
        double zuzeni; // expected scale (0: the minimum)
    } pripady[] = {
        {w + 10, true, 1.0},
        {w, true, 1.0},
        {w * 0.9, true, 0.9},
        {w * kNejuzsi, true, kNejuzsi},
        {w * 0.5, false, kNejuzsi},
        {w * 0.1, false, kNejuzsi},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.mez / w);
        const TextVMiste v = VMiste(text, fm, p.mez);
        EXPECT_NEAR(v.Zuzeni, p.zuzeni, 1e-9);
        // The drawn width is the advance of the returned text times its scale, and it may pass the
        // room only by rounding slack.
        EXPECT_LE(fm.horizontalAdvance(v.Text) * v.Zuzeni, p.mez + 1e-6);
        if (p.cely) {
            EXPECT_EQ(v.Text, text);
        } else {
            EXPECT_TRUE(v.Text.endsWith(QChar(0x2026)));
            // chopped(1) drops the "…", and what is left must be the start of the original.
            EXPECT_TRUE(text.startsWith(v.Text.chopped(1)));
        }
    }
}

TEST(TextVMiste, DrawnTextStaysInItsRoom)
{
    StranaTisku s;
    s.Text("Qmail", 10, 10, std::string(120, 'W')).Sirka = 40;
    QImage img(800, 300, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780); // 96 dpi
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        NakresliPolozky(p, s, {}, 96 / 25.4);
    }
    // The room's right edge is at 50 mm, which is 50·96/25.4 ≈ 188.98 px; int gives 188, and the
    // +1 leaves one pixel for antialiasing.
    const int konec = int((10 + 40) * 96 / 25.4) + 1;
    int inkoust = 0, zaKoncem = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ++(x > konec ? zaKoncem : inkoust);
    EXPECT_GT(inkoust, 0);
    EXPECT_EQ(zaKoncem, 0);
}

} // namespace
