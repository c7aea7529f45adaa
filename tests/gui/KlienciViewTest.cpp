// The customer book window, modal and offscreen: the search field filters the list as the
// user types, "Wybierz" gives the customer to the customer dialog, "Nowy klient..." enters
// one through the customer dialog, and the main window's actions end the book with the
// selected customer.
#include "GuiTestApp.h"

#include "core/Session.h"
#include "gui/mainwindow/KlienciView.h"
#include "gui/partners/PartneriViews.h"
#include "joblist/KnihaZakazniku.h"
#include "support/FakeMessages.h"
#include "support/TestPaths.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using qmr::KlienciView;
using qmr::PoleZakaznika;
using qmr::TKlienci;
using qmr::VolbaKlienta;

// Converts UTF-8 literals to QString so that Polish letters in the expected texts compare equal to
// what the view shows.
QString U(const char *s) { return QString::fromUtf8(s); }

class KlienciViewTest : public ::testing::Test {
protected:
    // Every test starts from a book with exactly two customers. The second customer has accented
    // names and city, so filtering is tested on non-ASCII text.
    KlienciViewTest()
    {
        // Writing a placeholder file creates the jobs folder before the book is opened in it.
        dir.write("jobs/.keep", "");
        qmr::KnihaZakazniku k(Slozka());
        // The book is loaded before anything is added, so Pridej extends the book stored in the
        // folder.
        k.Nacti();
        for (const auto &[jmeno, prijmeni, mesto] : {std::tuple{"Anna", "Nowak", "Warszawa"},
                                                      std::tuple{"Łucja", "Żółkiewska", "Gdańsk"}}) {
            qmr::TZakazData z;
            z.Jmeno = jmeno;
            z.Prijmeni = prijmeni;
            z.Mesto = mesto;
            // Any message raised here lands in zpravy, and the second test requires zpravy to stay
            // empty.
            k.Pridej(z, zpravy);
        }
    }
    // The same folder is given to the book here and to SpustKlienty, so the view lists these
    // customers.
    std::string Slozka() const { return dir.path().string() + "/jobs"; }

    qmrtest::TempDir dir;
    qmr::Session s;
    // Collects message boxes instead of showing them.
    qmrtest::FakeMessages zpravy;
};

TEST_F(KlienciViewTest, SearchAsYouTypeAndChooseForTheCustomerDialog)
{
    bool videno = false;
    // The callback must be registered before SpustKlienty, which blocks in the modal loop until
    // the view closes. The videno flag proves that the callback ran, because otherwise its
    // expectations would never be checked.
    guitest::ZaModalnim<KlienciView>([&](KlienciView *v) {
        videno = true;
        EXPECT_EQ(v->windowTitle(), U("Klienci"));
        EXPECT_EQ(v->Seznam()->rowCount(), 2);
        // The last argument of SpustKlienty is true here, and in that mode the view creates no
        // jobs button.
        EXPECT_EQ(v->Tlacitko(TKlienci::kZakazky), nullptr) << "choosing: no job commands";
        // Typing "gda" matches only the city Gdańsk, despite the capital letter, so 2 rows become
        // 1.
        QTest::keyClicks(v->Hledani(), U("gda"));
        EXPECT_EQ(v->Seznam()->rowCount(), 1);
        // The first column shows the surname, then the first name.
        EXPECT_EQ(v->Seznam()->item(0, 0)->text(), U("Żółkiewska Łucja"));
        guitest::Snimek(v, "klienci-wybor");
        QTest::mouseClick(v->Tlacitko(TKlienci::kVyber), Qt::LeftButton);
    });
    const VolbaKlienta volba = qmr::SpustKlienty(Slozka(), s, zpravy, nullptr, true);
    EXPECT_TRUE(videno);
    EXPECT_EQ(volba.Akce, VolbaKlienta::Akce::Vybrano);
    EXPECT_EQ(volba.Klient.Data.Mesto, "Gdańsk");
}

TEST_F(KlienciViewTest, NewCustomerThroughTheCustomerDialogThenANewOfferForIt)
{
    guitest::ZaModalnim<KlienciView>([&](KlienciView *v) {
        EXPECT_FALSE(v->Tlacitko(TKlienci::kZakazky)->isEnabled()) << "no jobs yet";
        EXPECT_TRUE(v->Tlacitko(TKlienci::kNovaOferta)->isEnabled());
        // The customer dialog opens modally from the click below, so its callback is queued first.
        // The click returns only after OK.
        guitest::ZaModalnim<qmr::ZakazdefView>([&](qmr::ZakazdefView *d) {
            QTest::keyClicks(d->Edit(PoleZakaznika::Prijmeni), U("Zielinski"));
            QTest::keyClicks(d->Edit(PoleZakaznika::Email), U("piotr@example.pl"));
            QTest::mouseClick(d->OKButton(), Qt::LeftButton);
        });
        QTest::mouseClick(v->Tlacitko(TKlienci::kNovy), Qt::LeftButton);
        EXPECT_EQ(v->Seznam()->rowCount(), 3);
        // The new customer is selected. Its first column holds only the surname, since no first
        // name was typed.
        EXPECT_EQ(v->Seznam()->item(v->Seznam()->currentRow(), 0)->text(), U("Zielinski"));
        QTest::mouseClick(v->Tlacitko(TKlienci::kNovaOferta), Qt::LeftButton);
    });
    // Passing false opens the book with its job commands, so the jobs and new-offer buttons exist.
    const VolbaKlienta volba = qmr::SpustKlienty(Slozka(), s, zpravy, nullptr, false);
    EXPECT_EQ(volba.Akce, VolbaKlienta::Akce::NovaOferta);
    EXPECT_EQ(volba.Klient.Data.Email, "piotr@example.pl");
    EXPECT_TRUE(zpravy.empty());

    // Closed: nothing to do.
    guitest::ZaModalnim<KlienciView>([&](KlienciView *v) { QTest::keyClick(v, Qt::Key_Escape); });
    // Closing with Escape returns Nic, and the book yields no customer.
    EXPECT_EQ(qmr::SpustKlienty(Slozka(), s, zpravy, nullptr, false).Akce, VolbaKlienta::Akce::Nic);
}

} // namespace
