// The colour dialogs as Qt views, run modally offscreen over the demo catalogue with its
// swatches: pick colours, type RAL numbers, confirm or cancel, check the session.
#include "GuiTestApp.h"
#include "Modalni.h"

#include "catalogues/Seznamy.h"
#include "core/Session.h"
#include "dialogs/infill/Snimek.h"
#include "dialogs/options/UBarva.h"
#include "dialogs/options/UBarvaR.h"
#include "gui/core/QtPictureStore.h"
#include "gui/dialogs/options/BarvaView.h"
#include "support/TestPaths.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using qmr::BarvaRView;
using qmr::BarvaView;
using Strana = qmr::StranaBarvy;

// Each test builds its session from a private copy of the demo files, hands its dialog step to
// Cekej and only then calls the Spust function; the return code and the session are checked after
// the dialog has closed.
class BarvaViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        const fs::path demo = fs::path(qmrtest::programDir()) / "DATA";
        // Without the built catalogue the test is skipped rather than failed, and GTEST_SKIP in
        // SetUp also keeps the test body from running.
        if (!fs::exists(demo / "barvy.qmr"))
            GTEST_SKIP() << "the demo catalogue is not built: " << demo;
        // The folders are copied into the temporary directory, so choices written during a test
        // never touch the built demo files; RYSY supplies the drawing the two-colour test expects
        // in Image4.
        fs::copy(qmrtest::programDir() + "/DATA", dir.path() / "DATA", fs::copy_options::recursive);
        fs::copy(qmrtest::programDir() + "/BARVY", dir.path() / "BARVY", fs::copy_options::recursive);
        fs::copy(qmrtest::programDir() + "/RYSY", dir.path() / "RYSY", fs::copy_options::recursive);
        // The session is pointed at the copy in the temporary directory before SeznamyBarev is
        // given it.
        qmr::InitSession(s, dir.file("quilmar"));
        qmr::SeznamyBarev(s);
        // The infill's maximum sizes become the session size on confirmation: the first test
        // expects SSirka 1000 and SVyska 2200, with RozmerVybran set, after OK.
        qmr::TDVypln &v = s.SVypln.DVypln;
        v.Polozka = 0;
        v.Kod = "DU";
        v.MaxSirkaF1 = 1000;
        v.MaxVyskaF1 = 2200;
        s.SFormat = 1;
        s.SHlinik = true;
    }

    // Only hands the step to the shared Modalni helper; every test here calls it before the Spust
    // call that opens the dialog.
    template <class T> void Cekej(std::function<void(T *)> krok) { modalni.Cekej<T>(std::move(krok)); }

    static bool Klikni(QListWidget *l, const std::string &nazev) { return guitest::KlikniRadek(l, nazev); }

    static void Snimek(QWidget *w, const std::string &jmeno) { guitest::Snimek(w, jmeno); }

    // selectAll followed by one Backspace empties the field, so the typed text replaces the old
    // content instead of joining it; an empty text just leaves the field empty.
    static void Napis(QLineEdit *e, const QString &text)
    {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }

    qmrtest::TempDir dir;
    qmr::Session s;
    qmr::QtPictureStore obrazky;
    guitest::Modalni modalni;
};

TEST_F(BarvaViewTest, AluminiumColoursWithRalNumbersAreConfirmed)
{
    // Set inside the step so the test also fails when the dialog never opens, because then none of
    // the step's expectations would run.
    bool videno = false;
    Cekej<BarvaView>([&](BarvaView *d) {
        videno = true;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Wybór kolorów wypełnień"));
        // Without SDvojbarva the position-2 panel and Image4 stay hidden; the two-colour test sets
        // it and expects both to be shown.
        EXPECT_FALSE(d->Panel(Strana::Pozice2)->isVisible());
        EXPECT_FALSE(d->Image4()->isVisible());
        EXPECT_EQ(d->Nadpis(Strana::Vnejsi)->text(), QString::fromUtf8("Strona zewnętrzna"));
        // OK stays disabled while no side has a colour.
        EXPECT_FALSE(d->OKButton()->isEnabled());
        // The focused list makes a row current, which chooses nothing.
        for (Strana st : {Strana::Vnejsi, Strana::Vnitrni})
            EXPECT_TRUE(d->Seznam(st)->selectedItems().isEmpty());

        // A plain colour outside asks for its number, a fixed-RAL one inside shows its swatch.
        ASSERT_TRUE(Klikni(d->Seznam(Strana::Vnejsi), "Kolor niestandardowy"));
        QLineEdit *ral1 = d->RAL(Strana::Vnejsi);
        EXPECT_TRUE(ral1->isVisible());
        EXPECT_TRUE(d->PopisRAL(Strana::Vnejsi)->isVisible());
        // A plain colour starts with "0000" in its RAL field, which the dialog does not accept as
        // a number.
        EXPECT_EQ(ral1->text(), QStringLiteral("0000"));
        EXPECT_FALSE(d->Vzorek(Strana::Vnejsi)->isVisible());
        ASSERT_TRUE(Klikni(d->Seznam(Strana::Vnitrni), "Antracyt metalik"));
        EXPECT_FALSE(d->RAL(Strana::Vnitrni)->isVisible());
        EXPECT_TRUE(d->Vzorek(Strana::Vnitrni)->isVisible());
        EXPECT_FALSE(d->Vzorek(Strana::Vnitrni)->pixmap().isNull());
        EXPECT_FALSE(d->OKButton()->isEnabled()) << "RAL 0000 is no number";

        // A dealer clicks into the field, right of the digits, and types the number: the
        // digits overwrite the four positions.
        QTest::mouseClick(ral1, Qt::LeftButton, {}, QPoint(ral1->width() - 4, ral1->height() / 2));
        EXPECT_TRUE(ral1->hasFocus());
        QTest::keyClicks(ral1, QStringLiteral("3020"));
        EXPECT_EQ(ral1->text(), QStringLiteral("3020"));
        EXPECT_TRUE(d->OKButton()->isEnabled());
        // "70x1655" ends as "7016": the letter is rejected and only the first four digits are
        // kept.
        Napis(ral1, QStringLiteral("70x1655"));
        EXPECT_EQ(ral1->text(), QStringLiteral("7016")) << "four digits only";
        // An emptied field disables OK again, just as "0000" does.
        Napis(ral1, QString());
        EXPECT_FALSE(d->OKButton()->isEnabled());
        // Typed back to 3020, so the number checked after confirmation is 3020.
        Napis(ral1, QStringLiteral("3020"));
        Snimek(d, "barvy-hlinik");
        ASSERT_TRUE(d->OKButton()->isEnabled());
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
    // SpustBarvy opens the dialog and returns IDOK once the step has clicked OK.
    EXPECT_EQ(qmr::SpustBarvy(s, obrazky, nullptr), qmr::IDOK);
    EXPECT_TRUE(videno);
    EXPECT_TRUE(s.BarvyVybrany);
    EXPECT_EQ(s.SBarva1.DBarva.Nazev, "Kolor niestandardowy");
    // Kod comes from the catalogue row; Cislo holds the typed RAL number.
    EXPECT_EQ(s.SBarva1.DBarva.Kod, "nest01");
    EXPECT_EQ(s.SBarva1.DBarva.Cislo, "3020");
    EXPECT_EQ(s.SBarva2.DBarva.Nazev, "Antracyt metalik");
    // The fixed-RAL colour stores no number.
    EXPECT_EQ(s.SBarva2.DBarva.Cislo, "");
    // In a one-colour session position 2 stays unchosen, at -1.
    EXPECT_EQ(s.SBarva12.DBarva.Polozka, -1);
    EXPECT_EQ(s.SSirka, 1000);
    EXPECT_EQ(s.SVyska, 2200);
    EXPECT_TRUE(s.RozmerVybran);
}

TEST_F(BarvaViewTest, TwoColourPanelShowsItsDrawingAndPosition2)
{
    // Two-colour session: a third list for position 2 appears, and a choice in it is also
    // required.
    s.SDvojbarva = true;
    bool videno = false;
    Cekej<BarvaView>([&](BarvaView *d) {
        videno = true;
        EXPECT_TRUE(d->Panel(Strana::Pozice2)->isVisible());
        EXPECT_TRUE(d->Image4()->isVisible()) << "RYSY/DUF1S1.jpg";
        EXPECT_EQ(d->Nadpis(Strana::Vnejsi)->text(), QString::fromUtf8("Zewnętrz – pozycja 1"));
        EXPECT_EQ(d->Nadpis(Strana::Pozice2)->text(), QString::fromUtf8("Zewnętrz – pozycja 2"));
        ASSERT_TRUE(Klikni(d->Seznam(Strana::Vnejsi), "Srebro anodowane"));
        ASSERT_TRUE(Klikni(d->Seznam(Strana::Vnitrni), "Srebro anodowane"));
        // Both sides alone are not enough; OK waits for position 2.
        EXPECT_FALSE(d->OKButton()->isEnabled()) << "position 2 is missing";
        ASSERT_TRUE(Klikni(d->Seznam(Strana::Pozice2), "Własny kolor RAL"));
        EXPECT_TRUE(d->RAL(Strana::Pozice2)->isVisible());
        Napis(d->RAL(Strana::Pozice2), QStringLiteral("1015"));
        Snimek(d, "barvy-dvojbarva");
        ASSERT_TRUE(d->OKButton()->isEnabled());
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
    EXPECT_EQ(qmr::SpustBarvy(s, obrazky, nullptr), qmr::IDOK);
    EXPECT_TRUE(videno);
    // The position-2 choice lands in SBarva12 with its typed number, while SBarva1 gets no number
    // because its colour asks for none.
    EXPECT_EQ(s.SBarva12.DBarva.Kod, "vlral");
    EXPECT_EQ(s.SBarva12.DBarva.Cislo, "1015");
    EXPECT_EQ(s.SBarva1.DBarva.Cislo, "");
}

TEST_F(BarvaViewTest, CancelLeavesTheSessionAsItWas)
{
    // A prior outside choice, so the cancel is checked against a session that already holds a
    // colour.
    s.SBarva1.DBarva.Nazev = "Antracyt metalik";
    s.SBarva1.DBarva.Polozka = 1;
    // The snapshot is taken after the presets; Rozdily of two snapshots yields an empty string
    // when no field differs.
    const qmrtest::Snimek pred = qmrtest::Snimej(s);
    const qmr::TDbarva barva1 = s.SBarva1.DBarva;
    Cekej<BarvaView>([&](BarvaView *d) {
        Klikni(d->Seznam(Strana::Vnejsi), "Kolor niestandardowy");
        Klikni(d->Seznam(Strana::Vnitrni), "Srebro anodowane");
        Napis(d->RAL(Strana::Vnejsi), QStringLiteral("7016"));
        // The choices are complete enough to confirm, so Esc is tested against a dialog that could
        // have saved them.
        EXPECT_TRUE(d->OKButton()->isEnabled());
        QTest::mouseClick(d->EscButton(), Qt::LeftButton);
    });
    EXPECT_EQ(qmr::SpustBarvy(s, obrazky, nullptr), qmr::IDCANCEL);
    EXPECT_EQ(qmrtest::Rozdily(pred, qmrtest::Snimej(s)), "");
    EXPECT_EQ(s.SBarva1.DBarva.Nazev, barva1.Nazev);
    EXPECT_EQ(s.SBarva1.DBarva.Polozka, barva1.Polozka);
    // The inside choice made in the dialog is not written either.
    EXPECT_EQ(s.SBarva2.DBarva.Polozka, -1);
}

TEST_F(BarvaViewTest, FrameColourIsStoredForItsSide)
{
    // StranaR 2 selects the inside frame side: the label reads the inside text and the choice goes
    // to PBarva2, leaving PBarva1 empty.
    s.StranaR = 2;
    bool videno = false;
    Cekej<BarvaRView>([&](BarvaRView *d) {
        videno = true;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Wybór koloru ramki"));
        EXPECT_EQ(d->Label1()->text(), QString::fromUtf8("Strona wewnętrzna"));
        EXPECT_FALSE(d->OKButton()->isEnabled());
        // The picture appears only once a colour is chosen.
        EXPECT_FALSE(d->Image1()->isVisible());
        ASSERT_TRUE(Klikni(d->Seznam(), "Orzech – folia"));
        EXPECT_TRUE(d->Image1()->isVisible());
        Snimek(d, "barva-ramu");
        ASSERT_TRUE(d->OKButton()->isEnabled());
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
    EXPECT_EQ(qmr::SpustBarvuRamu(s, obrazky, nullptr), qmr::IDOK);
    EXPECT_TRUE(videno);
    EXPECT_EQ(s.PBarva2.RBarva.Kod, "fol01");
    EXPECT_EQ(s.PBarva2.RBarva.Nazev, "Orzech – folia");
    EXPECT_EQ(s.PBarva1.RBarva.Kod, "");

    // Esc leaves without a choice.
    const std::string pred = s.PBarva2.RBarva.Kod;
    // pred holds the colour confirmed by the first run, so this second run must leave it
    // unchanged.
    Cekej<BarvaRView>([&](BarvaRView *d) {
        Klikni(d->Seznam(), "Biały");
        // The Escape key instead of a button closes with IDCANCEL and drops the click on "Biały".
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(qmr::SpustBarvuRamu(s, obrazky, nullptr), qmr::IDCANCEL);
    EXPECT_EQ(s.PBarva2.RBarva.Kod, pred);
}

} // namespace
