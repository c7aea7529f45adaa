// The main window as a dealer meets it: no two commands share an accelerator, every
// command and price figure explains itself in a tooltip, and the application title is
// the main window's own.
#include "VolbaTestFixture.h"

#include "mainwindow/VolbaTipy.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace guitest {
namespace {

// The letter Alt selects in a caption ("Wy&miary": 'm'); none without '&'.
QChar Zkratka(const QString &text)
{
    const QKeySequence k = QKeySequence::mnemonic(text);
    return k.isEmpty() ? QChar() : QChar(k[0].key()).toLower();
}

TEST_F(VolbaTest, NoTwoCommandsShareAnAcceleratorAndTheCaptionsStay)
{
    qmr::TVolba &w = Okno();
    Ukaz();
    OtevriDemo(); // most commands enabled

    // Every button and every menu of the menu bar: all of them can be enabled at once.
    std::map<QChar, QString> obsazeno;
    auto over = [&](const QString &text) {
        const QChar z = Zkratka(text);
        if (z.isNull())
            return;
        const auto [it, nove] = obsazeno.emplace(z, text);
        EXPECT_TRUE(nove) << "Alt+" << QString(z).toStdString() << ": " << it->second.toStdString() << " and "
                          << text.toStdString();
    };
    for (QPushButton *b : w.findChildren<QPushButton *>())
        over(b->text());
    for (QAction *a : w.menuBar()->actions())
        over(a->text());
    EXPECT_GE(obsazeno.size(), 11u);

    // The glass button moved its letter, its caption reads as before.
    EXPECT_EQ(Tlacitko("DekoryButton")->text().remove(QLatin1Char('&')), QStringLiteral("Szkła"));
    EXPECT_EQ(Zkratka(Tlacitko("StartButton")->text()), QLatin1Char('s'));
}

TEST_F(VolbaTest, CommandsAndPriceFiguresHaveTooltips)
{
    qmr::TVolba &w = Okno();
    Ukaz();
    OtevriDemo();

    for (QPushButton *b : w.findChildren<QPushButton *>())
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    EXPECT_FALSE(w.findChild<QWidget *>("Vypinac")->toolTip().isEmpty());
    for (QMenu *m : w.menuBar()->findChildren<QMenu *>()) {
        EXPECT_TRUE(m->toolTipsVisible()) << m->objectName().toStdString();
        for (QAction *a : m->actions()) {
            if (a->isSeparator() || a->menu())
                continue;
            // An item without a tooltip of its own shows its caption: that is not one.
            EXPECT_NE(a->toolTip(), QString(a->text()).remove(QLatin1Char('&'))) << a->objectName().toStdString();
        }
    }
    // The price figures: every amount of the part column and of the totals.
    for (const char *panel : {"Panel2", "Panel3"})
        for (QLabel *l : w.findChild<QFrame *>(panel)->findChildren<QLabel *>()) {
            const QString n = l->objectName();
            if (n.startsWith(QLatin1String("Cena")) || n == "TZ1" || n == "TZ2" || n == "Mezisouc") {
                EXPECT_FALSE(l->toolTip().isEmpty()) << n.toStdString();
            }
        }
    // No name in the table that the window does not have.
    for (const qmr::TipOvladace &t : qmr::kTipyOkna) {
        const QString n = QString::fromUtf8(t.Jmeno.data(), qsizetype(t.Jmeno.size()));
        EXPECT_TRUE(w.findChild<QWidget *>(n) || w.findChild<QAction *>(n)) << n.toStdString();
    }
}

TEST_F(VolbaTest, ApplicationTitleIsTheMainWindowsOwn)
{
    qmr::TVolba &w = Okno();
    Ukaz();
    EXPECT_EQ(w.windowIconText(), QStringLiteral("Quilmar - wypełnie drzwiowe"));
    EXPECT_EQ(Titulek(), "Quilmar - wypełnienia drzwiowe : Nowy plik.qms") << "the caption is unchanged";
    EXPECT_NE(QGuiApplication::applicationDisplayName(), QStringLiteral("Quilmar - wypełnie drzwiowe"))
        << "not the display name, which every dialog's caption would repeat";
}

} // namespace
} // namespace guitest
