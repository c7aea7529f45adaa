// The "Zlecenia" window over a fixture folder and the price-change notice of the main
// window: opened from the File menu, filtered, sorted, a job opened by double-click and
// Enter after the unsaved-work question, the CSV export, refreshes, Esc, the folder kept
// for the next opening, the columns at the window's width, and the notice when the
// infill's catalogue price rose between saving and opening.
#include "GuiTestApp.h"

#include "cli/CliApp.h"
#include "cli/ZakazkyFixture.h"
#include "gui/mainwindow/KlienciView.h"
#include "gui/mainwindow/OznameniCeny.h"
#include "gui/mainwindow/TVolba.h"
#include "gui/mainwindow/ZleceniaOkno.h"
#include "jobfiles/NedavneSoubory.h"
#include "jobfiles/StavZapis.h"
#include "support/FakeDialogy.h"
#include "support/FakePictureStore.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <sstream>

namespace {

using qmr::Sloupec;

class ZleceniaTest : public jobtest::SlozkaZakazek {
protected:
    ZleceniaTest()
    {
        qmr::InitSession(w, dir.file("quilmar"));
        okno = std::make_unique<qmr::TVolba>(w, qmr::Platforma{zpravy, soubory, obrazky, hodiny, {}}, dialogy);
        okno->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
        QTest::qWait(20);
        w.DataPath = Slozka() + "/";
    }
    ~ZleceniaTest() override { okno.reset(); }

    qmr::ZleceniaOkno *OtevriSeznam()
    {
        QAction *a = okno->findChild<QAction *>(QStringLiteral("Zlecenia"));
        EXPECT_NE(a, nullptr);
        if (!a)
            return nullptr;
        EXPECT_EQ(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        a->trigger();
        qmr::ZleceniaOkno *z = okno->Zlecenia();
        Pockej(z);
        return z;
    }
    static void Pockej(qmr::ZleceniaOkno *z)
    {
        for (int i = 0; i < 1000 && z && z->Stavi(); ++i)
            QTest::qWait(10);
    }
    static int RadekSouboru(qmr::ZleceniaOkno *z, const std::string &soubor)
    {
        for (int i = 0; i < z->Model().rowCount(); ++i)
            if (z->Model().Radek(i).Soubor == soubor)
                return i;
        return -1;
    }
    static void DvojKlik(qmr::ZleceniaOkno *z, int radek)
    {
        const QRect r = z->Tabulka()->visualRect(z->Model().index(radek, 1));
        QTest::mouseDClick(z->Tabulka()->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void KlikHlavicka(qmr::ZleceniaOkno *z, Sloupec c)
    {
        QHeaderView *h = z->Tabulka()->horizontalHeader();
        const int i = static_cast<int>(c);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(i) + 4, h->height() / 2));
    }

    qmr::Session w; // the main window's
    qmrtest::FakeFileDialogs soubory;
    qmrtest::FakePictureStore obrazky;
    qmrtest::FakeDialogy dialogy;
    std::unique_ptr<qmr::TVolba> okno;
};

TEST_F(ZleceniaTest, ListFiltersSortsExportsAndOpensAJobByDoubleClickAndEnter)
{
    qmr::ZleceniaOkno *z = OtevriSeznam();
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->isVisible());
    EXPECT_FALSE(z->isModal());
    EXPECT_EQ(z->Slozka()->text().toStdString(), Slozka());
    ASSERT_EQ(z->Model().rowCount(), 6);
    EXPECT_EQ(z->Model().headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Cena teraz"));
    const qmr::Souhrn wszystko = qmr::SouhrnRadku(z->Model().Radky(), z->Model().Zobrazene());
    EXPECT_EQ(z->StavRadek()->text().toStdString(), qmr::TextSouhrnu(wszystko));
    // Files that are no jobs are greyed, with the reason as a tip.
    const int zly = RadekSouboru(z, "e-zly.qms");
    EXPECT_EQ(z->Model().data(z->Model().index(zly, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    EXPECT_EQ(z->Model().data(z->Model().index(zly, 0), Qt::ToolTipRole).toString(),
              QStringLiteral("to nie jest plik zlecenia"));
    guitest::Snimek(z, "zlecenia");

    // The CSV export of the list as shown is the spreadsheet form of the command line's list.
    soubory.Choose(dir.file("eksport.csv"));
    z->findChild<QPushButton *>(QStringLiteral("EksportCsv"))->click();
    std::ostringstream out, err;
    ASSERT_EQ(
        qmr::cli::RunCli({"--root", dir.path().string(), "list", "--csv=excel", Slozka()}, out, err, "", hodiny), 0);
    ASSERT_EQ(out.str().rfind("\xEF\xBB\xBFPlik;Numer;", 0), 0u);
    EXPECT_EQ(qmrtest::TempDir::read(dir.file("eksport.csv")), out.str());

    // Filter by a customer, then sort by the price now, descending, through the header.
    QTest::keyClicks(z->Filtr(), QStringLiteral("nowak"));
    ASSERT_EQ(z->Model().rowCount(), 2);
    EXPECT_NE(z->StavRadek()->text().toStdString(), qmr::TextSouhrnu(wszystko));
    KlikHlavicka(z, Sloupec::CenaNyni);
    KlikHlavicka(z, Sloupec::CenaNyni);
    ASSERT_EQ(z->Tabulka()->horizontalHeader()->sortIndicatorSection(), static_cast<int>(Sloupec::CenaNyni));
    const qmr::Currency prvni = *z->Model().Radek(0).CenaNyni, druha = *z->Model().Radek(1).CenaNyni;
    EXPECT_EQ(z->Tabulka()->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder, prvni >= druha);
    EXPECT_NE(prvni, druha);

    // Double-click opens the overlay job in the main window.
    DvojKlik(z, RadekSouboru(z, "b-prekryv.qms"));
    EXPECT_EQ(w.apPath, prekryv);
    EXPECT_EQ(w.apCislo, "OF-10");
    EXPECT_TRUE(w.SPrekryvna);

    // Unsaved work: Cancel keeps the job, No opens the other one (by Enter).
    w.apEdited = true;
    zpravy.clear();
    zpravy.Answer(qmr::IDCANCEL);
    DvojKlik(z, RadekSouboru(z, "c-doplnky.qms"));
    ASSERT_EQ(zpravy.count(), 1u);
    EXPECT_EQ(zpravy.last().text, "Konfiguracja została zmieniona. Zapisać zmiany?");
    EXPECT_EQ(w.apPath, prekryv);
    zpravy.AnswerNo();
    z->Tabulka()->setFocus();
    z->Tabulka()->setCurrentIndex(z->Model().index(RadekSouboru(z, "c-doplnky.qms"), 0));
    QTest::keyClick(z->Tabulka(), Qt::Key_Return);
    EXPECT_EQ(w.apPath, doplnky);
    EXPECT_EQ(w.TypZakazky, 2);

    // A file that is no job opens nothing.
    z->Filtr()->clear();
    DvojKlik(z, RadekSouboru(z, "f-notatka.txt"));
    EXPECT_EQ(w.apPath, doplnky);
}

TEST_F(ZleceniaTest, RefreshesOnF5AndWhenTheFolderChangesAndClosesWhileItFills)
{
    qmr::ZleceniaOkno *z = OtevriSeznam();
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(z->Model().rowCount(), 6);

    // Another desk saves a job into the folder: the watcher rebuilds the list.
    Zapis(Job("g-nowe.qms"), qmrtest::TempDir::read(doplnky));
    for (int i = 0; i < 300 && z->Model().rowCount() != 7; ++i)
        QTest::qWait(10);
    Pockej(z);
    EXPECT_EQ(z->Model().rowCount(), 7);

    // F5 after a price rise shows the new prices.
    ZdrazVyplnA1();
    z->activateWindow();
    QApplication::setActiveWindow(z);
    QTest::keyClick(z->Tabulka(), Qt::Key_F5);
    Pockej(z);
    const int r = RadekSouboru(z, "a-vypln.qms");
    ASSERT_TRUE(z->Model().Radek(r).Rozdil());
    EXPECT_FALSE(z->Model().Radek(r).Rozdil()->IsZero());
    EXPECT_EQ(z->Model().data(z->Model().index(r, static_cast<int>(Sloupec::Rozdil)), Qt::BackgroundRole).isValid(),
              true);

    // F5 pressed again and again while it fills: each press stops the build before it
    // (without waiting for it) and the last one lists the folder.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(z->Tabulka(), Qt::Key_F5);
    Pockej(z);
    EXPECT_EQ(z->Model().rowCount(), 7);
    ASSERT_TRUE(z->Model().Radek(RadekSouboru(z, "a-vypln.qms")).Rozdil());

    // Closed while it fills: the build stops, the window can come back.
    z->Obnov();
    z->close();
    EXPECT_FALSE(z->Stavi());
    OtevriSeznam();
    EXPECT_EQ(z->Model().rowCount(), 7);

    // Stopped builds still running when the window goes are waited for, not left behind.
    z->Obnov();
    z->Obnov();
}

TEST_F(ZleceniaTest, EscClosesTheFolderChosenIsKeptAndTheLastColumnIsInSight)
{
    qmr::ZleceniaOkno *z = OtevriSeznam();
    ASSERT_NE(z, nullptr);
    // At the default size the last column ends inside the table.
    const auto posledniVidet = [z] {
        QHeaderView *h = z->Tabulka()->horizontalHeader();
        const int posledni = qmr::kPocetSloupcu - 1;
        return h->sectionViewportPosition(posledni) + h->sectionSize(posledni) <= z->Tabulka()->viewport()->width();
    };
    EXPECT_TRUE(posledniVidet()) << z->Tabulka()->horizontalHeader()->length() << " > "
                                 << z->Tabulka()->viewport()->width();

    // Another folder through the picker: listed, and kept in the settings' [Volby].
    const std::string archiv = dir.file("archiwum");
    std::filesystem::create_directory(archiv);
    Zapis(archiv + "/stare.qms", qmrtest::TempDir::read(vypln));
    z->vyberSlozky = [&](const std::string &) { return std::optional<std::string>(archiv); };
    z->findChild<QPushButton *>(QStringLiteral("VyberFolder"))->click();
    Pockej(z);
    EXPECT_EQ(z->Model().rowCount(), 1);
    EXPECT_EQ(qmr::NactiSlozkuZlecen(w), archiv);

    // Esc closes the window, from the table and from the filter.
    for (QWidget *fokus : {static_cast<QWidget *>(z->Tabulka()), static_cast<QWidget *>(z->Filtr())}) {
        OtevriSeznam();
        ASSERT_TRUE(z->isVisible());
        EXPECT_EQ(z->Slozka()->text().toStdString(), archiv) << "the folder chosen last";
        QApplication::setActiveWindow(z);
        fokus->setFocus();
        QTest::keyClick(fokus, Qt::Key_Escape);
        EXPECT_FALSE(z->isVisible()) << fokus->objectName().toStdString();
    }

    // The folder typed into the field is kept the same way. A kept folder that is gone
    // no longer counts: the folder of the jobs again.
    OtevriSeznam();
    z->Slozka()->setFocus();
    z->Slozka()->selectAll();
    QTest::keyClicks(z->Slozka(), QString::fromStdString(Slozka()));
    QTest::keyClick(z->Slozka(), Qt::Key_Return);
    Pockej(z);
    EXPECT_EQ(qmr::NactiSlozkuZlecen(w), Slozka());
    ASSERT_EQ(z->Model().rowCount(), 6);
    z->findChild<QPushButton *>(QStringLiteral("VyberFolder"))->click(); // the archive again
    Pockej(z);
    z->close();
    std::filesystem::remove_all(archiv);
    EXPECT_EQ(qmr::NactiSlozkuZlecen(w), "");
    OtevriSeznam();
    EXPECT_EQ(z->Slozka()->text().toStdString(), Slozka());
}

TEST_F(ZleceniaTest, NoticeWhenTheInfillPriceRoseBetweenSavingAndOpening)
{
    qmr::OznameniCeny *n = okno->Oznameni();
    ASSERT_NE(n, nullptr);
    // Same catalogue: no notice.
    soubory.Choose(vypln);
    okno->findChild<QAction *>(QStringLiteral("Otevrit"))->trigger();
    QTest::qWait(20);
    ASSERT_EQ(w.apPath, vypln);
    EXPECT_FALSE(n->isVisible());
    const qmr::Currency bylo = w.Cena.nKonecna;
    EXPECT_EQ(bylo, relace["a-vypln.qms"].Cena.nKonecna);

    // An old file without figures: no notice either.
    ZdrazVyplnA1();
    soubory.Choose(stara);
    okno->findChild<QAction *>(QStringLiteral("Otevrit"))->trigger();
    QTest::qWait(20);
    EXPECT_FALSE(n->isVisible());

    // The saved job after the rise: the notice above the price panel.
    soubory.Choose(vypln);
    okno->findChild<QAction *>(QStringLiteral("Otevrit"))->trigger();
    QTest::qWait(20);
    ASSERT_TRUE(n->isVisible());
    EXPECT_GT(w.Cena.nKonecna, bylo);
    EXPECT_EQ(n->Text()->text().toStdString(), "Cena zmieniła się od zapisania zlecenia (05.03.2024): było " +
                                                   qmr::Trim(qmr::MyCurrStr(bylo, 0)) + ", jest " +
                                                   qmr::Trim(qmr::MyCurrStr(w.Cena.nKonecna, 0)) + ".");
    const QWidget *panel = okno->findChild<QWidget *>(QStringLiteral("Panel3"));
    ASSERT_NE(panel, nullptr);
    EXPECT_LE(n->geometry().bottom(), panel->geometry().top());
    EXPECT_FALSE(w.apEdited); // the job is as it was
    EXPECT_EQ(qmrtest::TempDir::read(vypln).find(w.Cena.nKonecna.ToFixed4()), std::string::npos);
    guitest::Snimek(okno.get(), "oznameni-ceny");

    // The button hides it; opening it again shows it again; a new job hides it.
    n->Skryt()->click();
    EXPECT_FALSE(n->isVisible());
    soubory.Choose(vypln);
    okno->findChild<QAction *>(QStringLiteral("Otevrit"))->trigger();
    QTest::qWait(20);
    EXPECT_TRUE(n->isVisible());
    okno->findChild<QAction *>(QStringLiteral("Novy"))->trigger();
    QTest::qWait(20);
    EXPECT_FALSE(n->isVisible());
}

TEST_F(ZleceniaTest, CustomerBookOpensTheListWithTheCustomersJobsOnly)
{
    qmr::Session x = relace["a-vypln.qms"];
    x.Zakaznik.Data.Jmeno = "Zofia";
    x.Zakaznik.Data.Prijmeni = "Żak";
    x.Zakaznik.Data.Email = "zofia@example.pl";
    const std::string jeji = Uloz(x, "g-klient.qms");

    QAction *a = okno->findChild<QAction *>(QStringLiteral("Klienci"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    bool videno = false;
    guitest::ZaModalnim<qmr::KlienciView>([&](qmr::KlienciView *v) {
        videno = true;
        EXPECT_EQ(v->Seznam()->rowCount(), 1) << "the only job with a customer";
        QTest::mouseClick(v->Tlacitko(qmr::TKlienci::kZakazky), Qt::LeftButton);
    });
    a->trigger();
    EXPECT_TRUE(videno);
    qmr::ZleceniaOkno *z = okno->Zlecenia();
    ASSERT_NE(z, nullptr);
    Pockej(z);
    ASSERT_EQ(z->Model().rowCount(), 1);
    EXPECT_EQ(z->Model().Radek(0).Cesta, jeji);
    EXPECT_TRUE(z->PopisKlienta()->isVisibleTo(z));
    EXPECT_EQ(z->PopisKlienta()->text(), QString::fromUtf8("Zlecenia klienta: Zofia Żak"));

    QTest::mouseClick(z->VsechnyZakazky(), Qt::LeftButton);
    EXPECT_EQ(z->Model().rowCount(), 7);
    EXPECT_FALSE(z->PopisKlienta()->isVisibleTo(z));
    z->close();
}

} // namespace

namespace {

// The quotes' status in the window: the filter, the highlight of a quote about to
// expire, the open quotes below, and the customer's answer on the chosen job (the one
// open in the main window through the main window, so that both agree).
TEST_F(ZleceniaTest, StatusFilterHighlightAndTheCustomersAnswer)
{
    // Today is 05.03.2024: one quote valid until 08.03, one expired.
    for (auto [cesta, odeslana, dni] : {std::tuple{vypln, qmr::EncodeDate(2024, 3, 1), 7},
                                        {prekryv, qmr::EncodeDate(2024, 2, 1), 14}}) {
        qmr::IniFile f(cesta);
        qmr::ZapisStav(f, {qmr::StavZakazky::OfertaWyslana, odeslana, dni});
    }
    qmr::ZleceniaOkno *z = OtevriSeznam();
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(z->Model().rowCount(), 6);
    EXPECT_EQ(z->Model().headerData(static_cast<int>(Sloupec::Stav), Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Status"));
    const int a = RadekSouboru(z, "a-vypln.qms"), b = RadekSouboru(z, "b-prekryv.qms");
    const auto bunka = [z](int r, Sloupec c, int role) { return z->Model().data(z->Model().index(r, int(c)), role); };
    EXPECT_EQ(bunka(a, Sloupec::Stav, Qt::DisplayRole).toString(), QString::fromUtf8("Oferta wysłana"));
    EXPECT_EQ(bunka(b, Sloupec::Stav, Qt::DisplayRole).toString(), QString::fromUtf8("Wygasła"));
    EXPECT_TRUE(bunka(a, Sloupec::Cislo, Qt::BackgroundRole).isValid()) << "expires within seven days";
    EXPECT_FALSE(bunka(b, Sloupec::Cislo, Qt::BackgroundRole).isValid());
    EXPECT_NE(z->StavRadek()->text().toStdString().find("otwarte oferty: 1"), std::string::npos)
        << z->StavRadek()->text().toStdString();
    guitest::Snimek(z, "zlecenia-status");

    // The filter by status.
    QComboBox *filtr = z->StavFiltr();
    filtr->setCurrentIndex(filtr->findText(QString::fromUtf8("Wygasła")));
    ASSERT_EQ(z->Model().rowCount(), 1);
    EXPECT_EQ(z->Model().Radek(0).Soubor, "b-prekryv.qms");
    filtr->setCurrentIndex(filtr->findText(QString::fromUtf8("Wszystkie")));
    ASSERT_EQ(z->Model().rowCount(), 6);

    // Accepted: the file not open in the main window gets it in its own section.
    z->Tabulka()->setCurrentIndex(z->Model().index(RadekSouboru(z, "a-vypln.qms"), 0));
    z->Przyjeta()->click();
    Pockej(z);
    EXPECT_EQ(qmr::NactiStav(qmr::IniFile(vypln)).Stav, qmr::StavZakazky::Przyjeta);
    EXPECT_EQ(bunka(RadekSouboru(z, "a-vypln.qms"), Sloupec::Stav, Qt::DisplayRole).toString(),
              QString::fromUtf8("Przyjęta"));

    // Refused: the job open in the main window takes it in its session and file.
    DvojKlik(z, RadekSouboru(z, "b-prekryv.qms"));
    ASSERT_EQ(w.apPath, prekryv);
    z->Tabulka()->setCurrentIndex(z->Model().index(RadekSouboru(z, "b-prekryv.qms"), 0));
    z->Odrzucona()->click();
    Pockej(z);
    EXPECT_EQ(w.apStav.Stav, qmr::StavZakazky::Odrzucona);
    EXPECT_EQ(qmr::NactiStav(qmr::IniFile(prekryv)).Stav, qmr::StavZakazky::Odrzucona);

    // The main window's menu gives the answer too.
    QAction *przyjeta = okno->findChild<QAction *>(QStringLiteral("Przyjeta"));
    ASSERT_NE(przyjeta, nullptr);
    EXPECT_EQ(przyjeta->text(), QString::fromUtf8("Przyjęta"));
    przyjeta->trigger();
    EXPECT_EQ(qmr::NactiStav(qmr::IniFile(prekryv)).Stav, qmr::StavZakazky::Przyjeta);
}

} // namespace
