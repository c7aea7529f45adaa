// The password dialog and the about box.
#include "GuiTestApp.h"

#include "core/Session.h"
#include "core/Umisteni.h"
#include "gui/admin/UAboutView.h"
#include "gui/admin/UHesloView.h"
#include "support/FakeMessages.h"
#include "support/TestPaths.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qmr;
using guitest::ZaModalnim;

namespace {

TEST(HesloView, AcceptsOnlyAnEmptyPassword)
{
    Session s;
    // These positions feed UmistiDialog, so the expected position is recomputed from the same
    // session rather than written out.
    s.VolbaLeft = 30;
    s.VolbaTop = 10;
    {
        HesloView d(s);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Zadání hesla"));
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Zadejte heslo:"));
        EXPECT_EQ(d.okButton()->text(), QStringLiteral("O&K"));
        // The entry is masked and capped at 12 characters.
        EXPECT_EQ(d.hesloText()->maxLength(), 12);
        EXPECT_EQ(d.hesloText()->echoMode(), QLineEdit::Password);
        const Bod b = UmistiDialog(s, d.width(), d.height());
        EXPECT_EQ(d.pos(), QPoint(b.Left, b.Top));
    }
    struct {
        const char *typed;
        bool accepted;
    } cases[] = {{"", true}, {"tajne", false}, {"ABC", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Set up before HesloView::Over is called; it types the case's text, then presses OK.
        ZaModalnim<HesloView>([&c](HesloView *d) {
            QTest::keyClicks(d->hesloText(), c.typed);
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        });
        EXPECT_EQ(HesloView::Over(s), c.accepted);
    }
    // Escape cancels, and that counts as a refusal even though the field is empty.
    ZaModalnim<HesloView>([](HesloView *d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_FALSE(HesloView::Over(s));
}

TEST(AboutView, ShowsLogoNameAndVersionModelessAndClosesItself)
{
    qmrtest::TempDir dir;
    Session s;
    s.apCesta = dir.path().string() + "/";
    // A 120 x 40 image, so the label's pixmap size shows the logo was loaded at its own size.
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(QString::fromStdString(dir.file("qmrlogo.JPG")), "JPG"));
    qmrtest::FakeMessages m;

    // Ukaz returns at once with a modeless window; QPointer lets the test see when the window is
    // deleted.
    QPointer<AboutView> a = AboutView::Ukaz(s, m);
    ASSERT_TRUE(a);
    // No message, since the logo exists.
    EXPECT_TRUE(m.empty());
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(a->isModal());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Informacja o programie 1.8.2023"));
    EXPECT_EQ(a->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
              QString::fromUtf8("Quilmar - wypełnienia drzwiowe, wersja 5.2"));
    for (const char *name : {"Label2", "Label3", "Label4"})
        EXPECT_FALSE(a->findChild<QLabel *>(QString::fromLatin1(name))->text().isEmpty()) << name;
    EXPECT_EQ(a->findChild<QLabel *>(QStringLiteral("Label5"))->text(),
              QStringLiteral("Folder programu: ") + QString::fromStdString(s.apCesta));
    EXPECT_EQ(a->findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().size(), QSize(120, 40));
    // There is no close button in the title bar, so OK and Escape are the ways out.
    EXPECT_FALSE(a->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(a->okButton()->text(), QStringLiteral("OK"));

    QTest::mouseClick(a->okButton(), Qt::LeftButton);
    // Flushing deferred deletions makes the deletion happen now, so the QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a);

    // Escape closes it as well.
    a = AboutView::Ukaz(s, m);
    QTest::keyClick(a.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a);
}

TEST(AboutView, MissingLogoIsReportedAndTheTextsStillShow)
{
    qmrtest::TempDir dir;
    Session s;
    s.apCesta = dir.path().string() + "/";
    qmrtest::FakeMessages m;
    QPointer<AboutView> a = AboutView::Ukaz(s, m);
    // Exactly one error names the missing logo, yet the window still opens with its texts.
    ASSERT_EQ(m.count(), 1u);
    EXPECT_EQ(m.last().kind, qmrtest::FakeMessages::Kind::Chyba);
    EXPECT_NE(m.last().text.find("QMRlogo.jpg"), std::string::npos);
    EXPECT_EQ(a->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
              QString::fromUtf8("Quilmar - wypełnienia drzwiowe, wersja 5.2"));
    EXPECT_TRUE(a->isVisible());
    // Closing the window also deletes it, as the null QPointer after the flush shows.
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a);
}

} // namespace
