// The notes dialog as a Qt view, run modally offscreen: type notes, leave the text,
// confirm or cancel, check the session.
#include "GuiTestApp.h"
#include "Modalni.h"

#include "core/Session.h"
#include "dialogs/common/Ovladace.h"
#include "dialogs/infill/Snimek.h"
#include "gui/dialogs/options/PoznamkyView.h"
#include "support/FakeMessages.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using qmr::PoznamkyView;

// Tests the notes dialog as a real modal window. Each test registers its step through
// guitest::Modalni and then calls SpustPoznamky, which blocks until the step closes the dialog. OK
// must store every line, even beyond the ten-line warning. Cancel must leave the session
// unchanged, as compared through a Snimek snapshot.
class PoznamkyViewTest : public ::testing::Test {
protected:

    // This only forwards to Modalni for the PoznamkyView type.
    void Cekej(std::function<void(PoznamkyView *)> krok) { modalni.Cekej<PoznamkyView>(std::move(krok)); }

    qmr::Session s;
    qmrtest::FakeMessages m;
    guitest::Modalni modalni;
};

TEST_F(PoznamkyViewTest, TwelveLinesAreWarnedAboutAndAllStored)
{
    s.SPoznamky = {"Pierwsza uwaga"};
    bool videno = false;
    Cekej([&](PoznamkyView *d) {
        videno = true;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Uwagi i wymagania niestandardowe"));
        EXPECT_EQ(d->Poznamky()->toPlainText(), QStringLiteral("Pierwsza uwaga"));
        d->Poznamky()->setFocus();
        QTest::keyClick(d->Poznamky(), Qt::Key_End, Qt::ControlModifier);
        // Eleven more lines after the first give twelve, two more than the warning allows.
        for (int i = 2; i <= 12; ++i) {
            QTest::keyClick(d->Poznamky(), Qt::Key_Return);
            QTest::keyClicks(d->Poznamky(), QStringLiteral("Wiersz %1").arg(i));
        }
        // The dash and the Polish letters are inserted directly to check that non-ASCII text
        // survives into the session.
        d->Poznamky()->insertPlainText(QString::fromUtf8(" – żółty"));
        EXPECT_TRUE(m.empty());
        // The warning comes only when focus leaves the text, not while typing.
        QTest::keyClick(d->Poznamky(), Qt::Key_Tab);
        ASSERT_EQ(m.count(), 1u);
        EXPECT_EQ(m.last().caption, "UWAGA!");
        EXPECT_EQ(m.last().text, "Maksymalnie 10 wierszy");
        guitest::Snimek(d, "poznamky");
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
    EXPECT_EQ(qmr::SpustPoznamky(s, m, nullptr), qmr::IDOK);
    EXPECT_TRUE(videno);
    // Despite the warning, all twelve lines are stored.
    ASSERT_EQ(s.SPoznamky.size(), 12u);
    EXPECT_EQ(s.SPoznamky[0], "Pierwsza uwaga");
    EXPECT_EQ(s.SPoznamky[11], "Wiersz 12 – żółty");
}

TEST_F(PoznamkyViewTest, CancelAfterEditingLeavesThePreviousNotes)
{
    s.SPoznamky = {"Stare", "uwagi"};
    // The snapshot taken before the dialog opens is compared with one taken after it closes; an
    // empty difference means nothing changed.
    const qmrtest::Snimek pred = qmrtest::Snimej(s);
    Cekej([&](PoznamkyView *d) {
        d->Poznamky()->setFocus();
        QTest::keyClicks(d->Poznamky(), QStringLiteral("Nowy tekst"));
        QTest::mouseClick(d->EscButton(), Qt::LeftButton);
    });
    EXPECT_EQ(qmr::SpustPoznamky(s, m, nullptr), qmr::IDCANCEL);
    EXPECT_EQ(qmrtest::Rozdily(pred, qmrtest::Snimej(s)), "");
}

} // namespace
