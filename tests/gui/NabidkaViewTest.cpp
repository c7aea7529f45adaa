// The quote form's view: opening, filling and mailing it through a fake mail client,
// the number demanded on the way to the mail button, Escape; and the xdg-email hand-over.
#include "FormularViewFixture.h"
#include "GuiTestApp.h"
#include "XdgSkript.h"

#include "core/DateCore.h"
#include "documents/UNabidka.h"
#include "gui/core/XdgMailClient.h"
#include "gui/documents/NabidkaView.h"
#include "support/FakeXdgEmail.h"
#include "support/TestPaths.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

using namespace qmr;

namespace {

using formtest::U;
using formtest::Zavri;

// The panel priced at 1234.56 EUR, sale prices shown.
Session Relace()
{
    // Starts from the shared fixture's session and overrides only what the quote's price line
    // reads; this raw sale price is what the view renders as 1 234,56.
    Session s = formtest::Relace();
    s.Cena.nPoSleve2 = Currency::FromRaw(12345600);
    s.Cena.cMenaNab = "EUR";
    s.SCeny.CenyData.Zobrazit = 2;
    return s;
}

using Zaklad = formtest::Prostredi<NabidkaAkce, SpustNabidku>;

// Binds the generic form fixture to the quote's action and start types, fed the session above, so
// each test gets its own session, fake mail client and action hooks.
struct Prostredi : Zaklad {
    Prostredi() : Zaklad(Relace()) {}
};

TEST(NabidkaView, FilledFormIsMailedAndFinishStoresIt)
{
    Prostredi p;
    bool videno = false;
    // Registered before Spust opens the modal view, so the lambda runs while the view is shown;
    // videno afterwards proves the view appeared at all.
    guitest::ZaModalnim<NabidkaView>([&](NabidkaView *v) {
        Zavri z{v};
        videno = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(v));
        EXPECT_EQ(v->windowTitle(), U("Dokończenie oferty"));
        formtest::OverOtevreni(v);
        // Opening defaults: validity 1 and the first version button checked.
        EXPECT_EQ(v->Platnost()->value(), 1);
        EXPECT_TRUE(v->Verze()->button(0)->isChecked());
        // One piece at 1234.56 EUR; before any transport choice nothing but a space precedes the
        // amount.
        EXPECT_EQ(v->TxCena()->text(), U(" 1 234,56 EUR bez podatku"));

        v->Cislo()->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(v->Cislo(), QStringLiteral("N-77"));
        // Leaving the number for the date stores it.
        QTest::keyClick(v->Cislo(), Qt::Key_Tab);
        // The number reaches apCislo on focus loss alone, before any button is pressed, and Tab
        // moves focus straight to the date field.
        EXPECT_EQ(p.s.apCislo, "N-77");
        ASSERT_TRUE(v->Termin()->hasFocus());
        // With the cursor at the start the eight digits fill the date mask from its first
        // position, and the field inserts the dots itself: 20032024 becomes 20.03.2024.
        v->Termin()->setCursorPosition(0);
        QTest::keyClicks(v->Termin(), QStringLiteral("20032024"));
        EXPECT_EQ(v->Termin()->text(), QStringLiteral("20.03.2024"));
        EXPECT_TRUE(p.s.apEdited);
        // A click back into the date and the digits typed overwrite it.
        formtest::KlikDoTerminu(v, QStringLiteral("22032024"), QStringLiteral("22.03.2024"));
        formtest::KlikDoTerminu(v, QStringLiteral("20032024"), QStringLiteral("20.03.2024"));
        v->Pocet()->setFocus(Qt::MouseFocusReason);
        // Selecting the old count first makes the typed 3 replace it; without that the default 1
        // would become 13.
        v->Pocet()->selectAll();
        QTest::keyClicks(v->Pocet(), QStringLiteral("3"));
        QTest::mouseClick(v->Verze()->button(1), Qt::LeftButton);
        QTest::mouseClick(v->Doprava()->button(1), Qt::LeftButton);
        // 3 pieces × 1234.56 = 3 703,68 EUR, so choosing transport adds the prefix but no amount
        // to the quote's price.
        EXPECT_EQ(v->TxCena()->text(), U("Z transportem 3 703,68 EUR bez podatku"));
        guitest::Snimek(v, "nabidka");

        QTest::mouseClick(v->MailButton(), Qt::LeftButton);
        ASSERT_EQ(p.mail.zpravy.size(), 1u);
        const ZpravaMailu &zp = p.mail.zpravy[0];
        // The recipient is the placeholder text that XdgMailClient drops from the command line, as
        // the last test checks.
        EXPECT_EQ(zp.Adresat, "Wybór adresata!");
        // Two spaces stand before the number, and the exact comparison pins them.
        EXPECT_EQ(zp.Predmet, "Oferta  N-77");
        // rfind starting at 0 can only match at position 0, so this is a starts-with check; the
        // body's lines end in CRLF.
        EXPECT_EQ(zp.Obsah.rfind("Oferta Nr.: N-77\r\nData sporządzenia: 05.03.2024\r\n"
                                 "Termin dostawy:   20.03.2024\r\n",
                                 0),
                  0u)
            << zp.Obsah;
        // The 3 typed into the count field appears as the number of pieces in the body.
        EXPECT_NE(zp.Obsah.find("Proponujemy Państwu 3 sztuk"), std::string::npos);
        EXPECT_TRUE(p.m.empty()) << ::testing::PrintToString(p.m.texts());
        EXPECT_TRUE(v->isVisible()); // mailing leaves the form open

        formtest::DopisAUkonci(v);
    });
    // Spust returns once the modal view has closed, so the result and the stored fields are
    // checked after the lambda has finished.
    EXPECT_EQ(p.Spust(), IDOK);
    EXPECT_TRUE(videno);
    formtest::OverUlozeno(p.s, "N-77");
}

TEST(NabidkaView, BlankNumberStopsTheMailAndEscapeFinishes)
{
    Prostredi p;
    // A non-blank old number shows that the blank one really reaches apCislo later; MapiGroup 0
    // keeps the mail-client route instead of the gateway's WWW button.
    p.s.apCislo = "staré";
    p.s.Firma.Data.MapiGroup = 0;
    bool videno = false;
    guitest::ZaModalnim<NabidkaView>([&](NabidkaView *v) {
        Zavri z{v};
        videno = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(v));
        ASSERT_NO_FATAL_FAILURE(
            formtest::OverPrazdneCislo(v, v->MailButton(), p.m, p.s, "Należy wypełnić Państwa numer oferty"));
        EXPECT_TRUE(p.mail.zpravy.empty());
        QTest::keyClick(v, Qt::Key_Escape);
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_EQ(p.Spust(), IDOK);
    EXPECT_TRUE(videno);
    // Escape finished the form: the blank number was stored.
    EXPECT_EQ(p.s.apCislo, "");
    // With no number, the count stays 1 and the file name is the default one rather than one built
    // from a number.
    EXPECT_EQ(p.s.apPocet, 1);
    EXPECT_EQ(p.s.apSoubor, "Nowy plik.qms");
}

TEST(NabidkaView, GatewayNoticeStandsBesideTheLinesWhileTheRequestRuns)
{
    Prostredi p;
    p.s.apCislo = "N-78";
    p.s.Firma.Data.MapiGroup = 1;
    // QPointer turns null if the view is destroyed, so the Status hook cannot touch a deleted
    // window.
    QPointer<NabidkaView> okno;
    bool oznameni = false;
    // Runs while the gateway request is in progress and samples the layout then: the notice and
    // Radky2 must both be visible and their rectangles must not overlap.
    p.akce.Status = [&] {
        oznameni = okno && okno->Oznameni()->isVisible() && okno->Radky2()->isVisible() &&
                   !okno->Oznameni()->geometry().intersects(okno->Radky2()->geometry());
        return false; // unreachable: the gateway client has reported it
    };
    p.akce.Posli = [](const ZpravaBrany &) { return VysledekOdeslani::Doruceno; };
    guitest::ZaModalnim<NabidkaView>([&](NabidkaView *v) {
        Zavri z{v};
        okno = v;
        ASSERT_TRUE(QTest::qWaitForWindowActive(v));
        EXPECT_EQ(v->MailButton()->text(), QStringLiteral("WWW"));
        QTest::mouseClick(v->MailButton(), Qt::LeftButton);
        EXPECT_TRUE(oznameni);
        // Once the request is over the notice is hidden again while the lines stay.
        EXPECT_FALSE(v->Oznameni()->isVisible());
        EXPECT_TRUE(v->Radky2()->isVisible());
        EXPECT_TRUE(p.mail.zpravy.empty());
        QTest::mouseClick(v->KonecButton(), Qt::LeftButton);
    });
    EXPECT_EQ(p.Spust(), IDOK);
    EXPECT_TRUE(oznameni);
}

// ---- xdg-email --------------------------------------------------------------------------

using xdgtest::Argumenty;
using xdgtest::Skript;

TEST(XdgMailClient, HandsOverTheArgumentsAndReportsItsExitCode)
{
    qmrtest::TempDir dir;
    // The drawing is written under mixed-case names; the attachment asked for as rysy/PA1S1.jpg
    // must be found regardless of case and passed on under its real name.
    const std::string rys = dir.write("RYSY/pa1s1.JPG", "jpeg");
    {
        XdgMailClient k(QString::fromStdString(Skript(dir, 0)));
        // The placeholder recipient is left out; the body goes with LF line ends.
        ASSERT_TRUE(k.Posli({"Wybór adresata!", "Oferta  N-1", "a\r\nb ż\r\n", dir.file("rysy/PA1S1.jpg")}));
        // Arguments come in a fixed order: --utf8, subject, body, attachment; a kept recipient
        // goes last as a plain argument.
        EXPECT_EQ(Argumenty(dir), (QStringList{"--utf8", "--subject", "Oferta  N-1", "--body", U("a\nb ż\n"),
                                               "--attach", QString::fromStdString(rys)}));
    }
    {
        // A missing attachment is left out.
        XdgMailClient k(QString::fromStdString(Skript(dir, 0)));
        ASSERT_TRUE(k.Posli({"a@b.example", "S", "B", dir.file("RYSY/zadny.jpg")}));
        EXPECT_EQ(Argumenty(dir), (QStringList{"--utf8", "--subject", "S", "--body", "B", "a@b.example"}));
    }
    {
        // A mail to a partner's address only: no empty subject or body, which xdg-email refuses.
        XdgMailClient k(QString::fromStdString(Skript(dir, 0)));
        ASSERT_TRUE(k.Posli({"a@b.example", "", "", ""}));
        EXPECT_EQ(Argumenty(dir), (QStringList{"--utf8", "a@b.example"}));
    }
    // No mail client configured (exit 3) and no tool at all.
    EXPECT_FALSE(XdgMailClient(QString::fromStdString(Skript(dir, 3))).Posli({"a@b.example", "S", "B", ""}));
    // A path where no script exists fails just like a nonzero exit.
    EXPECT_FALSE(XdgMailClient(QString::fromStdString(dir.file("chybi"))).Posli({"a@b.example", "S", "B", ""}));
}

} // namespace
