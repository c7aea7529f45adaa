// The main window's recent-files list, the open of a file handed over by a second start,
// the guide window and the window description of the test switch.
#include "GuiTestApp.h"
#include "VolbaTestFixture.h"

#include "gui/mainwindow/Nabidky.h"
#include "gui/mainwindow/VypisOkna.h"
#include "core/IniFile.h"
#include "jobfiles/NedavneSoubory.h"
#include "support/TestPaths.h"

#include <QMenu>
#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <filesystem>

namespace guitest {
namespace {

// Collects the menu's action texts in order, mnemonic prefixes included.
QStringList Polozky(QMenu *m)
{
    QStringList out;
    for (QAction *a : m->actions())
        out << a->text();
    return out;
}

TEST_F(VolbaTest, RecentFilesAreListedNewestFirstAndOpenAfterTheQuestion)
{
    namespace fs = std::filesystem;
    const std::string druha = dir.file("druha.qms");
    fs::copy_file(DemoZakazka(), druha);
    qmr::IniFile(s.apConf).DeleteKey("Volby", qmr::kKlicNedavne); // whatever runs of the program left
    qmr::TVolba &w = Okno();
    Ukaz();
    // Both menus are found by object name, so renaming them in the window breaks these lookups.
    QMenu *nedavne = w.findChild<QMenu *>(QStringLiteral("Nedavne"));
    ASSERT_NE(nedavne, nullptr);
    QMenu *soubor = w.findChild<QMenu *>(QStringLiteral("mSoubor"));
    // The recent-files submenu is rebuilt when the File menu is about to show, so the test emits
    // that signal instead of opening the menu; with an empty list the submenu stays disabled.
    emit soubor->aboutToShow();
    EXPECT_FALSE(nedavne->isEnabled()) << "nothing opened yet";
    EXPECT_EQ(nedavne->title(), QString::fromUtf8("Ostatnio otwierane"));

    OtevriDemo();
    // The file dialog's answer is queued before Otevrit is triggered, so the open reads druha
    // without a visible dialog.
    soubory.Choose(druha);
    Akce("Otevrit")->trigger();
    emit soubor->aboutToShow();
    EXPECT_TRUE(nedavne->isEnabled());
    // Newest first with &1, &2 accelerators: druha was opened last, so it leads and the demo job
    // follows.
    EXPECT_EQ(Polozky(nedavne), (QStringList{QStringLiteral("&1 ") + QString::fromStdString(druha),
                                             QStringLiteral("&2 ") + QString::fromStdString(dir.file("DATA/demo.qms"))}));

    // The demo job again from the list, with unsaved changes: the question comes first.
    s.apEdited = true;
    // Answering No to the save question lets the open go ahead without saving the changed job.
    zpravy.Answer(qmr::IDNO);
    // Index 1 is the demo job, second in the list.
    nedavne->actions().at(1)->trigger();
    EXPECT_EQ(zpravy.last().text, "Konfiguracja została zmieniona. Zapisać zmiany?");
    EXPECT_EQ(s.apPath, dir.file("DATA/demo.qms"));
    EXPECT_FALSE(Text("JmenoVyplne").empty());

    // A file gone since is dropped from the list.
    fs::remove(druha);
    emit soubor->aboutToShow();
    // Only the demo entry remains, since druha no longer exists when the menu is rebuilt.
    EXPECT_EQ(Polozky(nedavne).size(), 1);
}

TEST_F(VolbaTest, FileHandedOverIsCheckedLikeTheCommandLine)
{
    Okno();
    Ukaz();
    // A missing file gives exactly one message and leaves the form empty.
    okno->OtevriSoubor(dir.file("chybi.qms"));
    ASSERT_EQ(zpravy.count(), 1u);
    EXPECT_EQ(zpravy.last().text, "File not found:" + dir.file("chybi.qms"));
    EXPECT_EQ(Text("JmenoVyplne"), "");

    zpravy.clear();
    okno->OtevriSoubor(dir.file("DATA/Quilmar.cfg")); // another extension: ignored
    // Another extension is dropped without any message.
    EXPECT_TRUE(zpravy.empty());

    okno->OtevriSoubor(dir.file("DATA/demo.qms"));
    EXPECT_FALSE(Text("JmenoVyplne").empty());
    EXPECT_TRUE(Tlacitko("ObjButton")->isEnabled());
    // A successful open also records the file as the newest recent entry.
    EXPECT_EQ(qmr::NactiNedavne(s).front(), dir.file("DATA/demo.qms"));
}

TEST_F(VolbaTest, GuideOpensWithF1AndAMissingPageIsReported)
{
    qmr::TVolba &w = Okno();
    Ukaz();
    QAction *a = Akce("Podrecznik");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromUtf8("Podręcznik"));
    EXPECT_EQ(a->shortcut(), QKeySequence(Qt::Key_F1));

    a->trigger();
    ASSERT_EQ(zpravy.count(), 1u);
    // The guide path is apCesta plus help/podrecznik.md; with no file there only the message
    // appears and no guide window is created.
    EXPECT_EQ(zpravy.last().text, "Brak podręcznika: " + s.apCesta + "help/podrecznik.md");
    EXPECT_EQ(w.findChild<qmr::PodrecznikView *>(), nullptr);

    zpravy.clear();
    dir.write("help/podrecznik.md", "# Podręcznik\n\nPierwszy start.\n");
    a->trigger();
    a->trigger(); // one window
    EXPECT_TRUE(zpravy.empty());
    // The second trigger reuses the open guide window rather than adding another child.
    ASSERT_EQ(w.findChildren<qmr::PodrecznikView *>().size(), 1);
    qmr::PodrecznikView *v = w.findChild<qmr::PodrecznikView *>();
    EXPECT_TRUE(v->isVisible());
    // Non-modal, so the main window stays usable beside the guide.
    EXPECT_FALSE(v->isModal());
    EXPECT_TRUE(v->prohlizec()->toPlainText().contains(QStringLiteral("Pierwszy start.")));
    v->close();
}

// The page F1 shows from the program folder: the Polish guide, every picture it names
// found beside it.
TEST(Podrecznik, TheProgramFoldersGuideIsPolishAndShowsEveryPicture)
{
    QWidget okno;
    // The guide from the program's own folder, parented to a plain widget; the assert stops the
    // test if no view comes back.
    qmr::PodrecznikView *v = qmr::PodrecznikView::Ukaz(qmrtest::programDir() + "/help/podrecznik.md", &okno);
    ASSERT_NE(v, nullptr);
    QTextDocument *d = v->prohlizec()->document();
    EXPECT_TRUE(d->toPlainText().startsWith(QString::fromUtf8("Quilmar – podręcznik"))) << d->toPlainText().left(80).toStdString();
    EXPECT_TRUE(d->toPlainText().contains(QString::fromUtf8("Określenie klienta")));
    int obrazku = 0;
    // Every fragment of every block is walked; only image fragments are counted, and each must
    // load.
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            ++obrazku;
            const QString jmeno = f.toImageFormat().name();
            const QVariant r = v->prohlizec()->loadResource(QTextDocument::ImageResource, QUrl(jmeno));
            // loadResource may return raw bytes or a ready QImage, so both forms are turned into
            // an image before the null check.
            const QImage obrazek =
                r.typeId() == QMetaType::QByteArray ? QImage::fromData(r.toByteArray()) : r.value<QImage>();
            EXPECT_FALSE(obrazek.isNull()) << jmeno.toStdString();
        }
    }
    // At least seven pictures must be found, so a guide that lost its images fails here.
    EXPECT_GE(obrazku, 7);
    v->close();
}

TEST_F(VolbaTest, WindowDescriptionListsTheWindowsAndTheirControls)
{
    Okno();
    Ukaz();
    OtevriDemo();
    // One tab-separated line per window or control: path, class, text, geometry and a final field,
    // each line ended by a newline.
    const QString popis = qmr::PopisOken();
    EXPECT_TRUE(popis.contains(QStringLiteral("window\tTVolba\tQuilmar - wypełnienia drzwiowe : demo.qms\t")));
    const QString cena = QStringLiteral("TVolba/CenaPoSleve\tQLabel\t") + Popisek("CenaPoSleve")->text() + '\t';
    EXPECT_TRUE(popis.contains(cena)) << popis.toStdString();
    // The position is not pinned (any integers, negative allowed) while the size 118×26 and the
    // trailing field are.
    EXPECT_TRUE(popis.contains(QRegularExpression(QStringLiteral("TVolba/StartButton\tQPushButton\t&Start\t-?\\d+ -?\\d+ 118 26\ton\n"))))
        << popis.toStdString();
}

} // namespace
} // namespace guitest
