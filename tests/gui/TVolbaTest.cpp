// The main window: its controls, the binding of the refresh to paints, the file menu,
// the unsaved-changes question, the exit code, the command line, the settings menu and
// the mouse-coordinate mode.
#include "VolbaTestFixture.h"

#include "core/IniFile.h"
#include "core/Messages.h"
#include "gui/core/Tiskarna.h"
#include "gui/mainwindow/TVypinac.h"
#include "gui/mainwindow/QtDialogy.h"
#include "gui/pricing/UCenyDefView.h"
#include "jobfiles/UZapis.h"
#include "mainwindow/VolbaTexty.h"

#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>

#include <filesystem>
#include <functional>
#include <memory>
#include <map>

namespace guitest {
namespace {

using qmr::IDCANCEL;
using qmr::IDNO;
using qmr::IDOK;
using qmr::IDYES;
using qmr::Popis;
using qmr::VolbaStav;

// Expected text of the unsaved-changes question. It must be the first message after the command.
const char *const kOtazka = "Konfiguracja została zmieniona. Zapisać zmiany?";


// Every label of the window and the member of the model's state it shows.
struct Vazba {
    // Object name of the QLabel looked up with findChild.
    const char *jmeno;
    // Returns the Popis in the state that the label should show.
    std::function<const Popis &(const VolbaStav &)> clen;
};
// V stringifies the member name, so the label's object name must equal the member's name. VA
// serves array members, whose label names carry an index of their own.
#define V(n) Vazba{#n, [](const VolbaStav &st) -> const Popis & { return st.n; }}
#define VA(n, arr, i) Vazba{n, [](const VolbaStav &st) -> const Popis & { return st.arr[i]; }}
// Built once on first call and shared by every OcekavejShodu.
const std::vector<Vazba> &Vazby()
{
    static const std::vector<Vazba> v = {
        V(JmenoVyplne), V(TextProfilu), V(TextTloustky), V(TextPrekryv), V(TextRamecku1), V(BarvaRam1),
        V(TextRamecku2), V(BarvaRam2), V(Label1), V(TextBarvy1), V(Label5), V(TextBarvy12), V(Label2),
        V(TextBarvy2), V(TextRozmeru), V(Prekryvy), V(Prekryvy2), V(TextVyztuze), V(TextB1), V(TextB2),
        V(TextVitraze), V(Label3), V(TextDekoru1), V(TextProstredni), V(TextDP), V(TextProstredni2),
        V(TextDP2), V(Label4), V(TextDekoru2), V(TextMrizky),
        VA("TextDoplnku1", TextDoplnku, 0), VA("TextDoplnku2", TextDoplnku, 1),
        VA("TextDoplnku3", TextDoplnku, 2), VA("TextDoplnku4", TextDoplnku, 3),
        VA("TxPozn1", TxPozn, 0), VA("TxPozn2", TxPozn, 1), VA("TxPozn3", TxPozn, 2), VA("TxPozn4", TxPozn, 3),
        V(CenaVyplne), V(CenaBarvy1), V(CenaBarvy12), V(CenaBarvy2), V(CenaRozmeru), V(CenaVyztuze),
        V(CenaVitraze), V(CenaSkla1), V(CenaSklaP), V(CenaSklaP2), V(CenaSkla2), V(CenaMrizky),
        VA("CenaDoplnku1", CenaDoplnku, 0), VA("CenaDoplnku2", CenaDoplnku, 1),
        VA("CenaDoplnku3", CenaDoplnku, 2), VA("CenaDoplnku4", CenaDoplnku, 3),
        V(Celkem), V(CenaPredSlevou), V(LabTz1), V(TZ1), V(LabTZ2), V(TZ2), V(LabMezisouc), V(Mezisouc),
        V(ProcentoSlevy), V(CenaSlevy), V(Label6), V(CenaNet), V(Nakonec), V(CenaPoSleve),
        V(DoObjednavky),
    };
    return v;
}
#undef V
#undef VA

// Every label, button and menu item shows what the model's state says.
void OcekavejShodu(qmr::TVolba &w)
{
    // The model's state is the reference: each label's text, its visibility and whether it is red
    // are compared with its Popis.
    const VolbaStav &st = w.Stav();
    EXPECT_EQ(w.windowTitle().toStdString(), st.Titulek);
    for (const Vazba &v : Vazby()) {
        SCOPED_TRACE(v.jmeno);
        auto *l = w.findChild<QLabel *>(QString::fromLatin1(v.jmeno));
        ASSERT_NE(l, nullptr);
        const Popis &p = v.clen(st);
        EXPECT_EQ(l->text().toStdString(), p.Text);
        // Visibility is taken relative to the parent, so the check does not depend on whether the
        // window itself is shown.
        EXPECT_EQ(l->isVisibleTo(l->parentWidget()), p.Viditelny);
        // Only red against any other colour is checked.
        EXPECT_EQ(l->palette().color(QPalette::WindowText) == QColor(Qt::red), p.Barva == qmr::BarvaTextu::Cervena);
    }
    // ObjButton and NabButton map to the *Povolen flags; the other buttons map to flags of their
    // own name.
    const std::pair<const char *, bool> tlacitka[] = {
        {"StartButton", st.StartButton},     {"BarvyButton", st.BarvyButton},
        {"RozmerButton", st.RozmerButton},   {"VyztuzButton", st.VyztuzButton},
        {"VitrazButton", st.VitrazButton},   {"DekoryButton", st.DekoryButton},
        {"MrizkyButton", st.MrizkyButton},   {"DoplnkyButton", st.DoplnkyButton},
        {"CommentButton", st.CommentButton}, {"ObjButton", st.ObjButtonPovolen},
        {"NabButton", st.NabButtonPovolen},
    };
    for (const auto &[jmeno, povolen] : tlacitka) {
        SCOPED_TRACE(jmeno);
        EXPECT_EQ(w.findChild<QPushButton *>(QString::fromLatin1(jmeno))->isEnabled(), povolen);
    }
    EXPECT_EQ(w.findChild<QAction *>("Ulozit")->isEnabled(), st.Ulozit);
    EXPECT_EQ(w.findChild<QAction *>("Jako")->isEnabled(), st.Jako);
    // The panels are compared relative to the window, so a hidden window does not make them count
    // as hidden.
    EXPECT_EQ(w.findChild<QFrame *>("Panel2")->isVisibleTo(&w), st.Panel2.Viditelny);
    EXPECT_EQ(w.findChild<QFrame *>("Panel3")->isVisibleTo(&w), st.Panel3.Viditelny);
}

TEST_F(VolbaTest, WindowHasTheDesignedControlsCaptionsAndMenu)
{
    qmr::TVolba &w = Okno();
    Ukaz();

    // The client area is fixed at 998 x 614. Equal minimum and maximum sizes mean the window
    // cannot be resized.
    EXPECT_EQ(w.centralWidget()->size(), QSize(998, 614));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "fixed size";
    EXPECT_EQ(w.objectName(), "TVolba");
    EXPECT_EQ(Titulek(), "Quilmar - wypełnienia drzwiowe : Nowy plik.qms");

    const std::pair<const char *, const char *> tlacitka[] = {
        {"StartButton", "&Start"},  {"BarvyButton", "&Kolory"},   {"RozmerButton", "Wy&miary"},
        {"VyztuzButton", "Wzmo&cnienie"}, {"VitrazButton", "W&itraż, piasek ..."},
        {"DekoryButton", "S&zkła"}, {"MrizkyButton", "Kra&tka"},  {"DoplnkyButton", "&Akcesoria"},
        {"CommentButton", "&Uwagi"}, {"ObjButton", "Zamówienie"}, {"NabButton", "Oferta"},
    };
    // Captions include the & mnemonics as shown.
    for (const auto &[jmeno, text] : tlacitka)
        EXPECT_EQ(Tlacitko(jmeno)->text().toStdString(), text) << jmeno;

    struct Polozka {
        const char *jmeno;
        const char *text;
        const char *zkratka;
    };
    const Polozka menu[] = {
        {"Novy", "Nowy...", "Ctrl+N"},        {"Otevrit", "Otworzyć...", "Ctrl+O"},
        {"Ulozit", "Ułożyć", "Ctrl+S"},       {"Jako", "Ułożyć jako...", ""},
        {"Konec", "Koniec", ""},              {"Definicecen", "Określenie cen", ""},
        {"Predvolby", "Wybór przedwstępny", ""}, {"DefiniceOdb", "Opis odbiorcy", ""},
        {"DefiniceDod", "Opis dostawcy", ""}, {"Prepocet", "Przeliczenie ceny", ""},
        {"NastavTisk", "Nastawienie drukarki", ""}, {"Oprogramu", "O programie", ""},
        {"Test", "Test on/off", ""},
    };
    for (const Polozka &p : menu) {
        SCOPED_TRACE(p.jmeno);
        QAction *a = Akce(p.jmeno);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), p.text);
        // An empty string means the item has no shortcut.
        EXPECT_EQ(a->shortcut().toString().toStdString(), p.zkratka);
    }
    QStringList hlavni;
    for (QAction *a : w.menuBar()->actions())
        hlavni << a->text();
    EXPECT_EQ(hlavni, (QStringList{"&Plik", "&Nastawienie", "Pomoc"}));
    // Preferences are disabled in a new window; the menu test below relies on this.
    EXPECT_FALSE(Akce("Predvolby")->isEnabled());
    EXPECT_TRUE(Akce("Test")->isCheckable());
    EXPECT_FALSE(Akce("Test")->isChecked());

    // Static captions; the surcharge lines of old configuration versions stay hidden.
    EXPECT_EQ(Text("Label6"), "Netto (+):");
    EXPECT_EQ(Text("Nakonec"), "Cena ostateczna (bez transportu):");
    // Both surcharge lines exist but stay hidden.
    EXPECT_FALSE(Popisek("LabTz1")->isVisibleTo(&w));
    EXPECT_FALSE(Popisek("Mezisouc")->isVisibleTo(&w));

    // A new window: nothing chosen, only Start available, nothing to save, switch on.
    EXPECT_TRUE(Tlacitko("StartButton")->isEnabled());
    EXPECT_FALSE(Tlacitko("BarvyButton")->isEnabled());
    EXPECT_FALSE(Tlacitko("ObjButton")->isEnabled());
    EXPECT_FALSE(Akce("Ulozit")->isEnabled());
    EXPECT_TRUE(w.findChild<qmr::TVypinac *>("Vypinac")->isChecked());
    EXPECT_TRUE(w.findChild<qmr::TVypinac *>("Vypinac")->toolTip().startsWith("Zamyka program"))
        << "the switch ends the program: its tip says so";
    // Set while the window is open; the exit-code test checks that closing clears it.
    EXPECT_TRUE(s.VolbaNeniNil);
    OcekavejShodu(w);
    EXPECT_TRUE(zpravy.empty()) << zpravy.last().text;
}

TEST_F(VolbaTest, RepeatedPaintsAndActivationsWriteNothingAndDoNotLoop)
{
    qmr::TVolba &w = Okno();
    OtevriDemo();
    Ukaz();

    // Count the paints of the client area once everything has settled.
    struct Pocitadlo : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } pocitadlo;
    w.centralWidget()->installEventFilter(&pocitadlo);
    // The first wait lets pending paints finish. After resetting the counter, 200 ms of idling
    // must bring no paint, which would be a refresh repainting itself in a loop.
    QTest::qWait(50);
    pocitadlo.paints = 0;
    QTest::qWait(200);
    EXPECT_EQ(pocitadlo.paints, 0) << "a refresh that changes nothing must not paint again";

    // PocetZapisu counts writes. Five rounds of repaint, activation event and explicit refresh
    // must add none.
    const long zapisy = w.PocetZapisu();
    for (int i = 0; i < 5; ++i) {
        // repaint() paints at once, so the count above zero at the end shows that the filter saw
        // the paints.
        w.centralWidget()->repaint();
        QEvent aktivace(QEvent::ActivationChange);
        QCoreApplication::sendEvent(&w, &aktivace);
        w.Prekresli();
        QTest::qWait(5);
    }
    EXPECT_EQ(w.PocetZapisu(), zapisy);
    EXPECT_GT(pocitadlo.paints, 0);
    OcekavejShodu(w);
}

TEST_F(VolbaTest, OpeningAJobShowsItsSummaryPricesAndCaption)
{
    qmr::TVolba &w = Okno();
    Ukaz();
    OtevriDemo();

    // OtevriDemo goes through the fake file dialog: exactly one Open call, with a
    // "description|pattern" filter and the default name in DataPath.
    ASSERT_EQ(soubory.calls().size(), 1u);
    const auto &c = soubory.last();
    EXPECT_EQ(c.kind, qmrtest::FakeFileDialogs::Kind::Open);
    EXPECT_EQ(c.filter, "Pliki Quilmar|*.qms");
    EXPECT_EQ(c.fileName, s.DataPath + "Nowy plik.qms");

    EXPECT_EQ(Titulek(), "Quilmar - wypełnienia drzwiowe : demo.qms");
    EXPECT_EQ(Text("JmenoVyplne"), s.SJmenoV);
    EXPECT_FALSE(s.SJmenoV.empty());
    EXPECT_NE(Text("TextRozmeru").find("szerokość 900, wysokość 2000"), std::string::npos) << Text("TextRozmeru");
    EXPECT_FALSE(Text("TextBarvy1").empty());
    EXPECT_FALSE(Text("TextDekoru1").empty());
    EXPECT_EQ(Text("TextVyztuze"), "1 x Fe (stal)");
    EXPECT_EQ(Text("TxPozn1"), "Drzwi wejściowe – próbna konfiguracja");
    EXPECT_TRUE(Popisek("CenaPoSleve")->isVisible());
    EXPECT_FALSE(Text("CenaPoSleve").empty());
    EXPECT_TRUE(Tlacitko("ObjButton")->isEnabled()) << "the demo job is complete";
    EXPECT_TRUE(Tlacitko("NabButton")->isEnabled());
    // The opening outline of the demo job is shown at 180 x 400.
    EXPECT_TRUE(w.Stav().Rantl.Viditelny);
    EXPECT_EQ(w.Stav().Rantl.Width, 180);
    EXPECT_EQ(w.Stav().Rantl.Height, 400);
    OcekavejShodu(w);
}

TEST_F(VolbaTest, OpenCancelledLeavesTheJob)
{
    Okno();
    Ukaz();
    OtevriDemo();
    const std::string jmeno = Text("JmenoVyplne");
    // The next file dialog is answered with cancel, so the loaded job and its caption must stay.
    soubory.Cancel();
    Akce("Otevrit")->trigger();
    EXPECT_EQ(Text("JmenoVyplne"), jmeno);
    EXPECT_EQ(Titulek(), "Quilmar - wypełnienia drzwiowe : demo.qms");
}

TEST_F(VolbaTest, SaveItemsFollowTheEditedFlagAndSaveAsRenamesTheCaption)
{
    qmr::TVolba &w = Okno();
    Ukaz();
    // Nothing configured yet: Save As is disabled as well.
    EXPECT_FALSE(Akce("Jako")->isEnabled()) << "nothing configured: nothing to copy";
    OtevriDemo();
    EXPECT_FALSE(Akce("Ulozit")->isEnabled());
    EXPECT_TRUE(Akce("Jako")->isEnabled()) << "an unchanged job can be copied for another customer";

    // Setting apEdited directly and refreshing makes the window read the flag, which enables Save.
    s.apEdited = true;
    w.Prekresli();
    EXPECT_TRUE(Akce("Ulozit")->isEnabled());
    EXPECT_TRUE(Akce("Jako")->isEnabled());

    // The name is given without an extension. The file that appears is kopie.qms, and the caption
    // follows it.
    soubory.Choose(dir.file("kopie"));
    Akce("Jako")->trigger();
    ASSERT_EQ(soubory.last().kind, qmrtest::FakeFileDialogs::Kind::Save);
    EXPECT_EQ(soubory.last().filter, "Pliki Quilmar|*.qms");
    EXPECT_TRUE(std::filesystem::exists(dir.file("kopie.qms")));
    EXPECT_EQ(Titulek(), "Quilmar - wypełnienia drzwiowe : kopie.qms");
    EXPECT_FALSE(Akce("Ulozit")->isEnabled()) << "saved: nothing to save";

    // Save of a job with a name writes back to its path without a dialog.
    s.apEdited = true;
    w.Prekresli();
    // The file is deleted, then Save must recreate it without another file-dialog call: it writes
    // to the job's stored path.
    std::filesystem::remove(dir.file("kopie.qms"));
    const size_t dialogy = soubory.calls().size();
    Akce("Ulozit")->trigger();
    EXPECT_EQ(soubory.calls().size(), dialogy);
    EXPECT_TRUE(std::filesystem::exists(dir.file("kopie.qms")));
    EXPECT_EQ(Titulek(), "Quilmar - wypełnienia drzwiowe : kopie.qms");
}

// New, Open, Start and closing ask before unsaved changes are lost; Cancel keeps them.
TEST_F(VolbaTest, UnsavedChangesAreAskedForAndCancelKeepsThem)
{
    // Command, answer to the question, and whether the job must still be shown afterwards.
    struct Pripad {
        const char *prikaz;
        int odpoved;
        bool zrusenoZustava; // the job is still shown afterwards
    };
    // Open and Start are tried only with cancel. New and closing are tried with both cancel and
    // No.
    const Pripad pripady[] = {
        {"Novy", IDCANCEL, true}, {"Novy", IDNO, false},    {"Otevrit", IDCANCEL, true},
        {"Start", IDCANCEL, true}, {"Konec", IDCANCEL, true}, {"Konec", IDNO, false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(std::string(p.prikaz) + " answered " + std::to_string(p.odpoved));
        int typ = 0;
        auto d = std::make_unique<qmrtest::FakeDialogy>();
        // The type dialog is counted; it must stay at zero, since the question stops Start before
        // it.
        d->typ.Vzdy([&typ](qmr::TVTyp &) { ++typ; return IDCANCEL; });
        // Each case gets a fresh window with its own fake dialogs, after the demo is loaded and
        // marked edited.
        qmr::TVolba &w = Okno({}, std::move(d));
        Ukaz();
        OtevriDemo();
        s.apEdited = true;
        w.Prekresli();
        // Clearing the messages makes calls()[0] the question. Answer sets the reply the fake
        // gives to it.
        zpravy.clear();
        zpravy.Answer(p.odpoved);
        const size_t dialogy = soubory.calls().size();

        if (std::string(p.prikaz) == "Start")
            QTest::mouseClick(Tlacitko("StartButton"), Qt::LeftButton);
        else
            Akce(p.prikaz)->trigger();

        ASSERT_GE(zpravy.count(), 1u);
        EXPECT_EQ(zpravy.calls()[0].text, kOtazka);
        // MB_TYPEMASK keeps only the button set, which must be Yes/No/Cancel.
        EXPECT_EQ(zpravy.calls()[0].flags & qmr::MB_TYPEMASK, qmr::MB_YESNOCANCEL);
        EXPECT_EQ(soubory.calls().size(), dialogy) << "no file dialog after the question";
        EXPECT_EQ(typ, 0) << "the type dialog is not shown";
        if (p.zrusenoZustava) {
            EXPECT_FALSE(Text("JmenoVyplne").empty());
            EXPECT_TRUE(s.apEdited);
            EXPECT_TRUE(w.isVisible());
            EXPECT_FALSE(w.Zavreno());
            // After a cancelled close the switch must show "on" again.
            EXPECT_TRUE(w.findChild<qmr::TVypinac *>("Vypinac")->isChecked()) << "switch back on";
        } else if (std::string(p.prikaz) == "Novy") {
            EXPECT_EQ(Text("JmenoVyplne"), "");
            EXPECT_EQ(Titulek(), "Quilmar - wypełnienia drzwiowe : Nowy plik.qms");
            EXPECT_FALSE(Tlacitko("ObjButton")->isEnabled());
        } else {
            // No to the question on closing lets the window close.
            EXPECT_TRUE(w.Zavreno());
            EXPECT_FALSE(w.isVisible());
        }
    }
}

TEST_F(VolbaTest, ExitCodeTellsWhetherAnOrderCouldBeMadeAndWasMailed)
{
    struct Pripad {
        bool zakazka;
        bool mail;
        int kod;
    };
    // Exit code: 0 without a job whatever SMail says, 1 with the complete demo job, 2 with the job
    // and SMail set.
    for (const Pripad p : {Pripad{false, false, 0}, Pripad{false, true, 0}, Pripad{true, false, 1},
                           Pripad{true, true, 2}}) {
        SCOPED_TRACE(std::to_string(p.zakazka) + "/" + std::to_string(p.mail));
        qmr::TVolba &w = Okno();
        Ukaz();
        if (p.zakazka)
            OtevriDemo();
        s.SMail = p.mail;
        // The switch closes the window.
        QTest::mouseClick(w.findChild<qmr::TVypinac *>("Vypinac"), Qt::LeftButton);
        EXPECT_TRUE(w.Zavreno());
        EXPECT_EQ(w.KodUkonceni(), p.kod);
        EXPECT_FALSE(s.VolbaNeniNil);
    }
}

TEST_F(VolbaTest, CommandLineJobIsOpenedAtTheFirstRefresh)
{
    namespace fs = std::filesystem;
    // A copy of the demo under an upper-case .QMR name checks that this name loads too.
    fs::copy_file(DemoZakazka(), dir.path() / "ZAKAZKA.QMR");
    struct Pripad {
        std::string argument;
        bool nacte;
        std::string chyba; // expected error text, empty: none
    };
    // Cases: a .qms job and the .QMR copy load. A missing file gives one message. A .qmr.txt file
    // loads nothing and says nothing.
    const Pripad pripady[] = {
        {dir.file("DATA/demo.qms"), true, ""},
        {dir.file("ZAKAZKA.QMR"), true, ""},
        {dir.file("chybi.qms"), false, "File not found:" + dir.file("chybi.qms")},
        {dir.file("DATA/vyplne.qmr.txt"), false, ""},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.argument);
        zpravy.clear();
        // The session is reset for each case with the program path inside the temporary folder.
        qmr::InitSession(s, dir.file("quilmar"));
        qmr::TVolba &w = Okno({p.argument});
        // The missing-file message comes while the window is constructed, before it is shown.
        if (p.chyba.empty()) {
            EXPECT_TRUE(zpravy.empty()) << zpravy.last().text;
        } else {
            ASSERT_EQ(zpravy.count(), 1u);
            EXPECT_EQ(zpravy.last().caption, "Quilmar");
            EXPECT_EQ(zpravy.last().text, p.chyba);
        }
        // The job is opened only at the first refresh, which Ukaz brings.
        EXPECT_EQ(Text("JmenoVyplne"), "") << "loaded only at the first refresh";
        Ukaz();
        EXPECT_EQ(!Text("JmenoVyplne").empty(), p.nacte);
        EXPECT_EQ(Tlacitko("ObjButton")->isEnabled(), p.nacte);
        OcekavejShodu(w);
    }
    // Two arguments: ignored.
    zpravy.clear();
    // With two arguments neither is used: no message even though the first is missing.
    Okno({dir.file("chybi.qms"), dir.file("DATA/demo.qms")});
    Ukaz();
    EXPECT_TRUE(zpravy.empty());
    EXPECT_EQ(Text("JmenoVyplne"), "");
}

TEST_F(VolbaTest, PriceSettingsFromTheMenuWriteTheConfigurationAndRepriceTheWindow)
{
    // The real dialog factory is used so that the real CenyDefView appears. The window is passed
    // afterwards, because the window is built with the factory.
    qmr::Tiskarna tisk;
    auto qt = std::make_unique<qmr::QtDialogy>(s, zpravy, tisk, obrazky, nullptr, hodiny);
    qmr::QtDialogy &okna = *qt;
    qmr::TVolba &w = Okno({}, std::move(qt));
    okna.NastavOkno(&w);
    Ukaz();
    OtevriDemo();
    ASSERT_TRUE(Popisek("CenaPoSleve")->isVisible());
    ASSERT_FALSE(Akce("Ulozit")->isEnabled());

    // Cancel: nothing written, nothing changed.
    const std::string pred = qmrtest::TempDir::read(s.apConf);
    // Registered before the menu item is triggered; it runs when the modal price dialog is shown.
    ZaModalnim<qmr::CenyDefView>([](qmr::CenyDefView *d) {
        d->findChild<QSpinBox *>("ProcSlevy")->setValue(17);
        d->escButton()->click();
    });
    Akce("Definicecen")->trigger();
    EXPECT_EQ(qmrtest::TempDir::read(s.apConf), pred);
    EXPECT_FALSE(Akce("Ulozit")->isEnabled());

    // OK: "no prices shown" is written and the totals panel disappears.
    ZaModalnim<qmr::CenyDefView>([](qmr::CenyDefView *d) {
        d->findChild<QSpinBox *>("ProcSlevy")->setValue(17);
        // With this radio button, Zobrazit is written as 0, the totals panel hides and the price
        // labels become empty.
        d->findChild<QRadioButton *>("Zobraz10")->click();
        d->okButton()->click();
    });
    Akce("Definicecen")->trigger();
    const qmr::IniFile conf(s.apConf);
    EXPECT_EQ(conf.ReadString("Ceny", "SlevaQM", ""), "17");
    EXPECT_EQ(conf.ReadString("Ceny", "Zobrazit", ""), "0");
    EXPECT_FALSE(w.findChild<QFrame *>("Panel3")->isVisible());
    EXPECT_EQ(Text("CenaVyplne"), "");
    EXPECT_TRUE(Akce("Ulozit")->isEnabled()) << "confirmed settings mark the job edited";
    OcekavejShodu(w);
}

TEST_F(VolbaTest, SettingsAndHelpItemsOpenTheirDialogsBehindThePasswordGuard)
{
    std::map<std::string, int> otevreno;
    // Makes a fake that counts its opening under the given name and returns the given result.
    auto dialog = [&otevreno](const char *jmeno, int vysledek) {
        return [&otevreno, jmeno, vysledek] { ++otevreno[jmeno]; return vysledek; };
    };
    int hesloVysledek = IDCANCEL;
    auto d = std::make_unique<qmrtest::FakeDialogy>();
    // Reads hesloVysledek by reference, so switching it to IDOK below changes the answers that
    // follow.
    d->heslo.Vzdy([&] { ++otevreno["Heslo"]; return hesloVysledek; });
    d->cenyDef.Vzdy(dialog("CenyDef", IDCANCEL));
    d->odberatel.Vzdy(dialog("Odberatel", IDOK));
    d->seznamFirem.Vzdy(dialog("SeznamFirem", IDOK));
    d->dodavatel.Vzdy(dialog("Dodavatel", IDOK));
    d->prepocet.Vzdy(dialog("Prepocet", IDOK));
    d->nastavTisk.Vzdy(dialog("NastavTisk", IDOK));
    d->predvolby.Vzdy(dialog("Predvolby", IDOK));
    d->priOprogramu = [&] { ++otevreno["Oprogramu"]; };
    Okno({}, std::move(d));
    Ukaz();

    for (const char *a : {"Definicecen", "DefiniceOdb", "DefiniceDod", "Prepocet", "NastavTisk", "Oprogramu",
                          "Predvolby"})
        Akce(a)->trigger();
    // Preferences are disabled, so the map has no entry for them. Customer description opens only
    // Odberatel here, not SeznamFirem.
    EXPECT_EQ(otevreno, (std::map<std::string, int>{{"CenyDef", 1}, {"Odberatel", 1}, {"Dodavatel", 1},
                                                     {"Prepocet", 1}, {"NastavTisk", 1}, {"Oprogramu", 1}}))
        << "no password while apHeslo is off; the preferences item is disabled";

    // With the guard on, a refused password opens nothing; an accepted one the dialog.
    s.apHeslo = true;
    otevreno.clear();
    Akce("Definicecen")->trigger();
    Akce("DefiniceOdb")->trigger();
    // A refused password is asked for once per item and opens nothing more.
    EXPECT_EQ(otevreno, (std::map<std::string, int>{{"Heslo", 2}}));
    hesloVysledek = IDOK;
    otevreno.clear();
    Akce("Definicecen")->trigger();
    Akce("DefiniceOdb")->trigger();
    EXPECT_EQ(otevreno, (std::map<std::string, int>{{"Heslo", 2}, {"CenyDef", 1}, {"Odberatel", 1}}));
}

TEST_F(VolbaTest, AboutBoxIsModelessAndOpenedOnce)
{
    qmr::Tiskarna tisk;
    auto qt = std::make_unique<qmr::QtDialogy>(s, zpravy, tisk, obrazky, nullptr, hodiny);
    qmr::QtDialogy &okna = *qt;
    qmr::TVolba &w = Okno({}, std::move(qt));
    okna.NastavOkno(&w);
    Ukaz();
    Akce("Oprogramu")->trigger();
    Akce("Oprogramu")->trigger();
    // Lets the box appear. Two triggers must still give one visible box and no modal widget.
    QTest::qWait(10);
    int boxy = 0;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->inherits("qmr::AboutView"))
            ++boxy;
    EXPECT_EQ(boxy, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Commands whose dialogs are cancelled change nothing; a confirmed dialog runs with the
// command's logic around it.
TEST_F(VolbaTest, OptionButtonsRunTheirDialogsWhenTheyExist)
{
    {
        // With the fixture's default dialogs the five buttons change nothing: no write, not
        // edited, no modal left open.
        qmr::TVolba &w = Okno();
        Ukaz();
        OtevriDemo();
        ASSERT_TRUE(Tlacitko("BarvyButton")->isEnabled());
        const long zapisy = w.PocetZapisu();
        for (const char *b : {"BarvyButton", "RozmerButton", "CommentButton", "ObjButton", "NabButton"})
            QTest::mouseClick(Tlacitko(b), Qt::LeftButton);
        EXPECT_EQ(w.PocetZapisu(), zapisy);
        EXPECT_FALSE(s.apEdited);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    int barvy = 0;
    auto d = std::make_unique<qmrtest::FakeDialogy>();
    // The fake sets apPocet and confirms. The command's logic around it resets apPocet to 0 and
    // marks the job edited, which enables Save.
    d->barvy.Vzdy([&] { ++barvy; s.apPocet = 3; return IDOK; });
    Okno({}, std::move(d));
    Ukaz();
    OtevriDemo();
    QTest::mouseClick(Tlacitko("BarvyButton"), Qt::LeftButton);
    EXPECT_EQ(barvy, 1);
    EXPECT_TRUE(s.apEdited);
    EXPECT_EQ(s.apPocet, 0);
    EXPECT_TRUE(Akce("Ulozit")->isEnabled());
}

TEST_F(VolbaTest, StartWithTheTypeDialogCancelledChangesNothing)
{
    int typ = 0;
    auto d = std::make_unique<qmrtest::FakeDialogy>();
    d->typ.Vzdy([&](qmr::TVTyp &) { ++typ; return IDCANCEL; });
    qmr::TVolba &w = Okno({}, std::move(d));
    Ukaz();
    OtevriDemo();
    // The whole state is compared: a cancelled type dialog, called once, must leave it equal.
    const VolbaStav pred = w.Stav();
    QTest::mouseClick(Tlacitko("StartButton"), Qt::LeftButton);
    EXPECT_EQ(typ, 1);
    EXPECT_TRUE(zpravy.empty()) << "nothing unsaved: no question";
    EXPECT_EQ(w.Stav(), pred);
}

// The single-instance hand-over brings the window forward, also from hidden or minimised.
TEST_F(VolbaTest, ActivationShowsAHiddenOrMinimisedWindow)
{
    qmr::TVolba &w = Okno();
    Ukaz();
    w.hide();
    // Aktivuj must show a hidden window and, after the short wait for the minimised state, restore
    // a minimised one.
    w.Aktivuj();
    EXPECT_TRUE(w.isVisible());
    w.showMinimized();
    QTest::qWait(10);
    w.Aktivuj();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isMinimized());
}

TEST_F(VolbaTest, MouseTestModeShowsCoordinatesInTheCaption)
{
    qmr::TVolba &w = Okno();
    Ukaz();
    QWidget *plocha = w.centralWidget();
    // With test mode off, a click leaves the caption unchanged.
    QTest::mouseClick(plocha, Qt::LeftButton, {}, QPoint(700, 600));
    EXPECT_EQ(Titulek(), "Quilmar - wypełnienia drzwiowe : Nowy plik.qms") << "off: nothing";

    Akce("Test")->trigger();
    EXPECT_TRUE(Akce("Test")->isChecked());
    EXPECT_TRUE(s.TestMysi);
    QTest::mouseClick(plocha, Qt::LeftButton, {}, QPoint(700, 600));
    // In test mode the caption shows the click as "x, y" in client-area coordinates.
    EXPECT_EQ(Titulek(), "700, 600");

    // On the opening outline: relative to it.
    OtevriDemo();
    const qmr::Tvar r = w.Stav().Rantl;
    ASSERT_TRUE(r.Viditelny);
    // Inside the opening outline the coordinates are counted from its top-left corner: 7, 9.
    QTest::mouseClick(plocha, Qt::LeftButton, {}, QPoint(r.Left + 7, r.Top + 9));
    EXPECT_EQ(Titulek(), "7, 9");

    // On the totals panel: its coordinates plus its position.
    auto *p3 = w.findChild<QFrame *>("Panel3");
    ASSERT_TRUE(p3->isVisible());
    QTest::mouseClick(p3, Qt::LeftButton, {}, QPoint(3, 4));
    // A click on the totals panel is reported as the panel's local point plus the panel's
    // position.
    EXPECT_EQ(Titulek(), std::to_string(p3->x() + 3) + ", " + std::to_string(p3->y() + 4));

    // Triggering the checkable item again turns the mode off in the session and in the menu.
    Akce("Test")->trigger();
    EXPECT_FALSE(s.TestMysi);
    EXPECT_FALSE(Akce("Test")->isChecked());
}

} // namespace
} // namespace guitest
