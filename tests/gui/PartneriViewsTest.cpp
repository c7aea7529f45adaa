// The partner dialogs as Qt views, run modally offscreen: the supplier, the dealer's
// company, the customer list and the end customer. Each test edits, confirms or cancels
// and checks the file or the session.
#include "GuiTestApp.h"

#include "core/IniFile.h"
#include "core/Session.h"
#include "dialogs/common/Ovladace.h"
#include "gui/partners/PartneriViews.h"
#include "partners/UNaseDef.h"
#include "support/FakeMailClient.h"
#include "support/FakeMessages.h"
#include "support/TestPaths.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using qmr::PoleDodavatele;
using qmr::PoleFirmy;
using qmr::PoleZakaznika;

// Tests the four partner dialogs by running them as real modal Qt windows. The fixture builds a
// Session whose paths point into a temporary folder and collects messages in FakeMessages instead
// of showing them. Each test first calls Cekej to schedule its step, then calls the matching Spust
// function, which blocks in the modal loop. While the dialog is open, a polling timer finds it and
// runs the step. Once the Spust call returns, the test checks the result code, the INI files read
// back through IniFile, and the session fields. U turns the UTF-8 literals into QString so Polish
// texts compare correctly.
QString U(const char *s) { return QString::fromUtf8(s); }

class PartneriViewsTest : public ::testing::Test {
protected:
    PartneriViewsTest()
    {
        // apCesta ends with a slash, so the other paths are plain concatenations; for example,
        // apConf becomes "<temp>/DATA/Quilmar.cfg".
        s.apCesta = dir.path().string() + "/";
        s.apData = s.apCesta + "DATA/";
        s.apConf = s.apData + "Quilmar.cfg";
        dir.write("DATA/.keep", "");
    }
    // The timers are children of casovace, so resetting it deletes any timer whose dialog never
    // appeared, and no stale step can fire in the next test.
    void TearDown() override { casovace.reset(); }

    // Runs krok on the modal dialog of class T once it is on the screen, then closes it
    // (reject) if krok left it open, a failed assertion included.
    template <class T> void Cekej(std::function<void(T *)> krok)
    {
        // The timer is parented to casovace so that TearDown deletes it even if the expected
        // dialog never opens.
        auto *t = new QTimer(casovace.get());
        // krok is captured by value because Cekej returns long before the timer fires; the timer
        // polls until the active modal widget has type T.
        QObject::connect(t, &QTimer::timeout, t, [t, krok] {
            // While no modal window is up, or while one of another class is up, the cast yields
            // null and the timer simply keeps polling.
            auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!w)
                return;
            // The timer is stopped before krok runs, because the waits inside krok process events
            // and could otherwise fire the timer again and run the step twice.
            t->stop();
            // deleteLater is used instead of delete because this code runs inside the timer's own
            // timeout slot.
            t->deleteLater();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            krok(w);
            // If krok returned early (for example, after a failed ASSERT) or just never closed the
            // dialog, rejecting it lets the blocking Spust call return.
            if (w->isVisible())
                w->reject();
        });
        t->start(10);
    }

    // Select-all, Backspace and key clicks go through the field the way a user's typing would, so
    // any reformatting or checking tied to typing runs; with an empty text the field is only
    // cleared.
    static void Napis(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }

    std::string Obsah(const std::string &soubor) const
    {
        return std::filesystem::exists(soubor) ? qmrtest::TempDir::read(soubor) : "<none>";
    }

    qmrtest::TempDir dir;
    qmr::Session s;
    qmrtest::FakeMessages zpravy;
    std::unique_ptr<QObject> casovace = std::make_unique<QObject>();
};

TEST_F(PartneriViewsTest, SupplierIsEditedAndWritten)
{
    // The file has no Mail key, so the dialog should show the factory default from
    // TNaseDef::Tovarni().
    dir.write("DATA/quilmar.qmr", "[Quilmar]\r\nNazev=Quilmar Polska\r\nFax=22 100 201\r\n");
    bool videno = false;
    Cekej<qmr::NaseDefView>([&](qmr::NaseDefView *d) {
        videno = true;
        EXPECT_EQ(d->windowTitle(), U("Określenie dostawcy"));
        EXPECT_EQ(d->StaticText1()->text(), U("Dla zamówienia jest niezbędne, by następnujące dane były poprawne:"));
        EXPECT_EQ(d->Popisek(PoleDodavatele::PSC)->text(), U("Miejscowość:"));
        // Obec has no label of its own; the PSC label ("Miejscowość:") covers the place.
        EXPECT_EQ(d->Popisek(PoleDodavatele::Obec), nullptr);
        EXPECT_EQ(d->OKButton()->text(), U("O&K"));
        EXPECT_EQ(d->EscButton()->text(), U("&Anuluj"));
        EXPECT_EQ(d->Edit(PoleDodavatele::Nazev)->text(), U("Quilmar Polska"));
        EXPECT_EQ(d->Edit(PoleDodavatele::Mail)->text(), QString::fromStdString(qmr::TNaseDef::Tovarni().Mail));
        // The typed "pl00950" is expected to be rewritten while typing as "PL-00950".
        Napis(d->Edit(PoleDodavatele::PSC), QStringLiteral("pl00950"));
        EXPECT_EQ(d->Edit(PoleDodavatele::PSC)->text(), QStringLiteral("PL-00950"));
        // An emptied Fax field must still be written as a key with an empty value, not dropped
        // (checked after the dialog closes).
        Napis(d->Edit(PoleDodavatele::Fax), QString());
        Napis(d->Edit(PoleDodavatele::Mail), QStringLiteral("obj@quilmar.pl"));
        guitest::Snimek(d, "partneri-dodavatel");
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
    // This blocks until the step scheduled above closes the dialog; the parent is null.
    EXPECT_EQ(qmr::SpustDodavatele(s, zpravy, nullptr), qmr::IDOK);
    EXPECT_TRUE(videno);
    EXPECT_TRUE(zpravy.empty());
    const qmr::IniFile f(qmr::SouborDodavatele(s));
    EXPECT_EQ(f.ReadString("Quilmar", "PSC", ""), "PL-00950");
    EXPECT_EQ(f.ReadString("Quilmar", "Mail", ""), "obj@quilmar.pl");
    EXPECT_TRUE(f.ValueExists("Quilmar", "Fax"));
    EXPECT_EQ(f.ReadString("Quilmar", "Fax", "?"), "");
    // Keys absent from the original file are written from the factory defaults.
    EXPECT_EQ(f.ReadString("Quilmar", "Stranka", ""), qmr::TNaseDef::Tovarni().Stranka);
    // OK updates the session as well as the file.
    EXPECT_EQ(s.Quilmar.QMData.Mail, "obj@quilmar.pl");
}

TEST_F(PartneriViewsTest, SupplierCancelWritesNothing)
{
    const std::string soubor = dir.write("DATA/quilmar.qmr", "[Quilmar]\r\nNazev=A\r\n");
    Cekej<qmr::NaseDefView>([&](qmr::NaseDefView *d) {
        Napis(d->Edit(PoleDodavatele::Nazev), QStringLiteral("B"));
        QTest::mouseClick(d->EscButton(), Qt::LeftButton);
    });
    EXPECT_EQ(qmr::SpustDodavatele(s, zpravy, nullptr), qmr::IDCANCEL);
    // Both the content and the CRLF line ends must stay byte for byte, though the name was edited.
    EXPECT_EQ(Obsah(soubor), "[Quilmar]\r\nNazev=A\r\n");
    // The second run leaves through the Escape key instead of the button and must give the same
    // result.
    Cekej<qmr::NaseDefView>([&](qmr::NaseDefView *d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_EQ(qmr::SpustDodavatele(s, zpravy, nullptr), qmr::IDCANCEL);
    EXPECT_EQ(Obsah(soubor), "[Quilmar]\r\nNazev=A\r\n");
}

// The Ceny section is not touched by the customer dialog and checks that saving keeps other
// sections; MapiGroup=2 should show Polozka(2) checked.
constexpr const char *kKonfigurace = "[Ceny]\r\nSlevaQM=10\r\n"
                                     "[Firma]\r\nNazev1=Drzwi Kowalski\r\nPSC=PL-00950\r\nObec=Warszawa\r\n"
                                     "Mail=biuro@drzwi.pl\r\nMapiGroup=2\r\nKod=00000\r\n";

TEST_F(PartneriViewsTest, CustomerChecksTheMailAndStoresMode0)
{
    dir.write("DATA/Quilmar.cfg", kKonfigurace);
    bool videno = false;
    Cekej<qmr::JejichDefView>([&](qmr::JejichDefView *d) {
        videno = true;
        EXPECT_EQ(d->windowTitle(), U("Określenie klienta"));
        EXPECT_EQ(d->Label1()->text(), U("Następne dane niezbędne są dla właściwego zamówienia:"));
        EXPECT_EQ(d->Label14()->text(), QString::fromStdString(s.apConf));
        EXPECT_EQ(d->Popisek(PoleFirmy::Kod)->text(), U("Numer klienta u dostawcy: "));
        EXPECT_EQ(d->Edit(PoleFirmy::Nazev1)->text(), U("Drzwi Kowalski"));
        EXPECT_EQ(d->Edit(PoleFirmy::Obec)->text(), U("Warszawa"));
        ASSERT_TRUE(d->MapiGroup()->isVisible());
        EXPECT_EQ(d->MapiGroup()->title(), U("Komunikacja (zamówienia)"));
        EXPECT_TRUE(d->Polozka(2)->isChecked());

        Napis(d->Edit(PoleFirmy::Kod), QStringLiteral("0004217"));
        // The test expects the number field to keep only the first five characters typed.
        EXPECT_EQ(d->Edit(PoleFirmy::Kod)->text(), QStringLiteral("00042"));

        // A rejected address keeps the focus in jMail.
        QLineEdit *mail = d->Edit(PoleFirmy::Mail);
        // Focus checks need an active window; without it hasFocus stays false even for the focused
        // field.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        Napis(mail, QStringLiteral("biuro@drzwi"));
        ASSERT_TRUE(mail->hasFocus());
        // Leaving the field with Tab runs the address check, and the message and the return of
        // focus are awaited with qWaitFor rather than assumed to be immediate.
        QTest::keyClick(mail, Qt::Key_Tab);
        EXPECT_TRUE(QTest::qWaitFor([&] { return zpravy.count() == 1; }, 2000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return mail->hasFocus(); }, 2000));
        ASSERT_EQ(zpravy.count(), 1u);
        EXPECT_EQ(zpravy.last().text, "Mail address error!");
        EXPECT_EQ(zpravy.last().caption, "Quilmar");

        // A valid address passes the same check silently, so the count stays at 1.
        Napis(mail, QStringLiteral("biuro@drzwi.pl"));
        QTest::keyClick(mail, Qt::Key_Tab);
        QTest::qWait(50);
        EXPECT_EQ(zpravy.count(), 1u);
        // After item 1 is chosen the file must hold MapiGroup 0, while the stored 2 showed item 2
        // checked, so item index and stored value are not tied one to one.
        QTest::mouseClick(d->Polozka(1), Qt::LeftButton);
        EXPECT_TRUE(d->Polozka(1)->isChecked());
        guitest::Snimek(d, "partneri-odberatel");
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
    EXPECT_EQ(qmr::SpustOdberatele(s, zpravy, nullptr), qmr::IDOK);
    EXPECT_TRUE(videno);
    const qmr::IniFile f(s.apConf);
    EXPECT_EQ(f.ReadString("Firma", "Kod", ""), "00042");
    EXPECT_EQ(f.ReadString("Firma", "Mail", ""), "biuro@drzwi.pl");
    EXPECT_EQ(f.ReadString("Firma", "MapiGroup", ""), "0");
    // SlevaQM=10 in Ceny survives the save.
    EXPECT_EQ(f.ReadInteger("Ceny", "SlevaQM", 0), 10);
    EXPECT_EQ(s.Firma.Data.Kod, "00042");
    // The session's company name comes from Nazev1.
    EXPECT_EQ(s.apFirma, "Drzwi Kowalski");
}

TEST_F(PartneriViewsTest, CustomerLeavingTheGatewayItemWithoutAnAddressGoesToTheMail)
{
    std::string konf = kKonfigurace;
    konf.replace(konf.find("biuro@drzwi.pl"), 14, "");
    dir.write("DATA/Quilmar.cfg", konf);
    bool videno = false;
    Cekej<qmr::JejichDefView>([&](qmr::JejichDefView *d) {
        videno = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        // Polozka(1) needs an address, so moving focus away from it with an empty address is
        // expected to report the error and move focus to the Mail field.
        QTest::mouseClick(d->Polozka(1), Qt::LeftButton);
        ASSERT_TRUE(d->Polozka(1)->hasFocus());
        // A mouse focus reason mimics clicking into another field, which is what leaving the item
        // means here.
        d->Edit(PoleFirmy::Nazev1)->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return d->Edit(PoleFirmy::Mail)->hasFocus(); }, 2000));
        ASSERT_EQ(zpravy.count(), 1u);
        EXPECT_EQ(zpravy.last().text, "Mail address error!");
        QTest::mouseClick(d->EscButton(), Qt::LeftButton);
    });
    EXPECT_EQ(qmr::SpustOdberatele(s, zpravy, nullptr), qmr::IDCANCEL);
    EXPECT_TRUE(videno);
    // Cancel must not run the address check a second time.
    EXPECT_EQ(zpravy.count(), 1u) << "Cancel asks nothing";
}

TEST_F(PartneriViewsTest, CustomerForAForeignCustomerHidesTheModeAndCancelWritesNothing)
{
    const std::string konf = dir.write("DATA/Quilmar.cfg", kKonfigurace);
    // For a foreign customer the communication group is hidden.
    s.Cizina = true;
    Cekej<qmr::JejichDefView>([&](qmr::JejichDefView *d) {
        EXPECT_FALSE(d->MapiGroup()->isVisible());
        Napis(d->Edit(PoleFirmy::Nazev1), QStringLiteral("X"));
        QTest::mouseClick(d->EscButton(), Qt::LeftButton);
    });
    EXPECT_EQ(qmr::SpustOdberatele(s, zpravy, nullptr), qmr::IDCANCEL);
    // Cancel leaves the config byte-identical to kKonfigurace.
    EXPECT_EQ(Obsah(konf), kKonfigurace);
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(PartneriViewsTest, CustomerListChoosesACompany)
{
    dir.write("DATA/Quilmar.cfg", kKonfigurace);
    // The second section is written after "Zeta" yet is expected as item 0, so the list does not
    // keep file order; its name contains "&" to check that it is shown literally.
    dir.write("DATA/FIRMY.qmr", "[Zeta]\r\nNazev1=Zeta\r\n"
                                "[Beta & Syn]\r\nKod=00042\r\nNazev1=Beta & Syn\r\nObec=Poznań\r\nPSC=PL-60001\r\n"
                                "Mail=ewa@beta.pl\r\nOsoba=Ewa Beta\r\n");
    qmrtest::FakeMailClient posta;
    bool videno = false;
    Cekej<qmr::VKFirmyView>([&](qmr::VKFirmyView *d) {
        videno = true;
        EXPECT_EQ(d->windowTitle(), U("Vyberte odběratele a místo dodání"));
        ASSERT_EQ(d->Seznam()->count(), 2);
        EXPECT_EQ(d->Seznam()->item(0)->text(), U("Beta & Syn"));
        EXPECT_FALSE(d->OKButton()->isEnabled());
        EXPECT_EQ(d->Stitek("Naz1")->text(), QString());
        QListWidget *l = d->Seznam();
        // List rows are not widgets, so the click goes to the viewport at the centre of the row's
        // rectangle.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        EXPECT_EQ(d->Stitek("Naz1")->text(), U("Beta & Syn"));
        // The place label joins PSC and Obec with a space.
        EXPECT_EQ(d->Stitek("SObec")->text(), U("PL-60001 Poznań"));
        EXPECT_EQ(d->Stitek("Pomkod")->text(), U("Numer klienta u dostawcy: 00042"));
        EXPECT_EQ(d->Stitek("SMail")->toolTip(), U("ewa@beta.pl"));
        // Clicking the contact label is expected to hand one message to the fake mail client,
        // addressed to the company's Mail value.
        QTest::mouseClick(d->Stitek("SOsoba"), Qt::LeftButton);
        EXPECT_EQ(posta.zpravy.size(), 1u);
        guitest::Snimek(d, "partneri-seznam-firem");
        ASSERT_TRUE(d->OKButton()->isEnabled());
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
    // The mail client is passed in, so the label click reaches posta instead of a real mail
    // program.
    EXPECT_EQ(qmr::SpustVyberOdberatele(s, zpravy, posta, nullptr), qmr::IDOK);
    EXPECT_TRUE(videno);
    ASSERT_EQ(posta.zpravy.size(), 1u);
    EXPECT_EQ(posta.zpravy[0].Adresat, "ewa@beta.pl");
    // Choosing a company copies it into the Firma section of the config and into apFirma.
    EXPECT_EQ(qmr::IniFile(s.apConf).ReadString("Firma", "Nazev1", ""), "Beta & Syn");
    EXPECT_EQ(s.apFirma, "Beta & Syn");
}

TEST_F(PartneriViewsTest, EndCustomerIsStoredOnlyByOk)
{
    s.Zakaznik.Data.Jmeno = "Anna";
    // apVolna1 is expected to reach Zakaznik.Data.Volna1 on OK.
    s.apVolna1 = "montaż";
    bool videno = false;
    Cekej<qmr::ZakazdefView>([&](qmr::ZakazdefView *d) {
        videno = true;
        EXPECT_EQ(d->windowTitle(), U("Dane klienta"));
        EXPECT_EQ(d->Popisek(PoleZakaznika::PSC)->text(), U("Kod pocztowy:"));
        EXPECT_EQ(d->Popisek(PoleZakaznika::Mobil)->text(), U("Tel. komórkowy:"));
        EXPECT_EQ(d->EscButton()->text(), U("&Anuluj"));
        // Without a book callback there is no "from the list" button.
        EXPECT_EQ(d->ZListy(), nullptr) << "no book given";
        EXPECT_EQ(d->BezKlienta(), nullptr) << "only the first save offers it";
        EXPECT_EQ(d->Edit(PoleZakaznika::Jmeno)->text(), U("Anna"));
        Napis(d->Edit(PoleZakaznika::Prijmeni), U("Nowak"));
        Napis(d->Edit(PoleZakaznika::PSC), U("02-495"));
        // A wrong address keeps the dialog open with the message.
        Napis(d->Edit(PoleZakaznika::Email), U("anna@"));
        // With "anna@" OK must leave the dialog open and post exactly one message.
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(zpravy.count(), 1u);
        Napis(d->Edit(PoleZakaznika::Email), U("anna@nowak.example"));
        guitest::Snimek(d, "partneri-zakaznik");
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
    EXPECT_EQ(qmr::SpustZakaznika(s, zpravy, nullptr), qmr::IDOK);
    EXPECT_TRUE(videno);
    EXPECT_EQ(s.Zakaznik.Data.Prijmeni, "Nowak");
    EXPECT_EQ(s.Zakaznik.Data.PSC, "02-495");
    EXPECT_EQ(s.Zakaznik.Data.Email, "anna@nowak.example");
    EXPECT_EQ(s.Zakaznik.Data.Volna1, "montaż");

    // Cancel and the window frame: nothing stored.
    for (bool ramem : {false, true}) {
        // Each pass edits the name and then leaves either through the Cancel button or by closing
        // the window; both must give IDCANCEL and keep "Anna".
        Cekej<qmr::ZakazdefView>([&](qmr::ZakazdefView *d) {
            Napis(d->Edit(PoleZakaznika::Jmeno), U("Ewa"));
            if (ramem)
                d->close();
            else
                QTest::mouseClick(d->EscButton(), Qt::LeftButton);
        });
        EXPECT_EQ(qmr::SpustZakaznika(s, zpravy, nullptr), qmr::IDCANCEL);
        EXPECT_EQ(s.Zakaznik.Data.Jmeno, "Anna");
    }
}

TEST_F(PartneriViewsTest, EndCustomerFromTheBookOrNoneAtTheFirstSave)
{
    qmr::TZakazData zKnihy;
    zKnihy.Jmeno = "Łucja";
    zKnihy.Prijmeni = "Żak";
    zKnihy.Email = "lucja@example.pl";
    int otevreno = 0;
    // Each call to the book callback is counted, and the callback always returns zKnihy, as if the
    // user picked it.
    const qmr::VyberZKnihy kniha = [&](QWidget *) -> std::optional<qmr::TZakazData> {
        ++otevreno;
        return zKnihy;
    };
    Cekej<qmr::ZakazdefView>([&](qmr::ZakazdefView *d) {
        ASSERT_NE(d->ZListy(), nullptr);
        EXPECT_EQ(d->ZListy()->text(), U("Wybierz z listy..."));
        ASSERT_NE(d->BezKlienta(), nullptr);
        // The button opens the book once and fills the fields from the returned record.
        QTest::mouseClick(d->ZListy(), Qt::LeftButton);
        EXPECT_EQ(d->Edit(PoleZakaznika::Prijmeni)->text(), U("Żak"));
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
    // The true argument marks the first save, which adds the "Bez klienta" button, and kniha
    // supplies the book.
    EXPECT_EQ(qmr::SpustZakaznika(s, zpravy, nullptr, true, kniha), qmr::IDOK);
    EXPECT_EQ(otevreno, 1);
    EXPECT_EQ(s.Zakaznik.Data.Jmeno, "Łucja");

    // The data is cleared so the second run starts empty.
    s.Zakaznik.Data = {};
    Cekej<qmr::ZakazdefView>([&](qmr::ZakazdefView *d) {
        EXPECT_EQ(d->BezKlienta()->text(), U("Bez klienta"));
        Napis(d->Edit(PoleZakaznika::Jmeno), U("Ewa"));
        QTest::mouseClick(d->BezKlienta(), Qt::LeftButton);
    });
    // "Bez klienta" returns IDNO and does not store the typed name, so Jmeno stays empty.
    EXPECT_EQ(qmr::SpustZakaznika(s, zpravy, nullptr, true, kniha), qmr::IDNO);
    EXPECT_EQ(s.Zakaznik.Data.Jmeno, "");
}

} // namespace
