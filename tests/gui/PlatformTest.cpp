// The Qt implementations of the platform interfaces: message boxes, file dialogs, the
// picture store and the printer.
#include "GuiTestApp.h"

#include "gui/core/PrekladQt.h"
#include "gui/core/QtFileDialogs.h"
#include "gui/core/QtMessages.h"
#include "gui/core/QtPictureStore.h"
#include "gui/core/Tiskarna.h"
#include "support/TestPaths.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTranslator>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace qmr;
using guitest::ZaModalnim;
using SB = QMessageBox::StandardButton;

namespace {

// Tests the Qt implementations of the platform interfaces. QtMessages must turn MB_* flag words
// into the buttons, icon and default button of a QMessageBox and return the ID* code of the button
// pressed. QtFileDialogs must turn "description|patterns" filters into Qt filters and build
// non-native open and save dialogs. QtPictureStore must find pictures regardless of letter case
// and keep one image per target. Tiskarna must keep an A4 full page without margins. Each modal
// test registers its step with ZaModalnim before the blocking call, and the translation test
// removes what it installs so later tests see Qt's own texts.
constexpr int kEscape = -1; // press Escape instead of a button
// Both sentinels are negative, while StandardButton values are positive flags, so they cannot
// collide with a real button.
constexpr int kEnter = -2;  // press Enter

TEST(QtMessages, BoxShowsFlagsAndAnswersWithTheButtonPressed)
{
    struct Case {
        unsigned flags;
        std::vector<SB> buttons;
        SB def;
        QMessageBox::Icon icon;
        // press holds either a StandardButton cast to int or one of the two sentinels.
        int press; // a StandardButton, kEscape or kEnter
        int expected;
    } cases[] = {
        {MB_OK | MB_ICONINFORMATION, {SB::Ok}, SB::Ok, QMessageBox::Information, SB::Ok, IDOK},
        {MB_OK, {SB::Ok}, SB::Ok, QMessageBox::NoIcon, kEscape, IDOK},
        {MB_OKCANCEL | MB_ICONWARNING, {SB::Ok, SB::Cancel}, SB::Ok, QMessageBox::Warning, SB::Cancel, IDCANCEL},
        {MB_OKCANCEL, {SB::Ok, SB::Cancel}, SB::Ok, QMessageBox::NoIcon, kEscape, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, {SB::Yes, SB::No}, SB::Yes, QMessageBox::Question, kEnter, IDYES},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, {SB::Yes, SB::No}, SB::No, QMessageBox::Question, kEnter, IDNO},
        {MB_YESNO | MB_DEFBUTTON2, {SB::Yes, SB::No}, SB::No, QMessageBox::NoIcon, SB::Yes, IDYES},
        {MB_YESNO, {SB::Yes, SB::No}, SB::Yes, QMessageBox::NoIcon, kEscape, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {SB::Yes, SB::No, SB::Cancel}, SB::Cancel, QMessageBox::NoIcon, SB::No, IDNO},
        {MB_YESNOCANCEL, {SB::Yes, SB::No, SB::Cancel}, SB::Yes, QMessageBox::NoIcon, kEscape, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_ICONERROR, {SB::Abort, SB::Retry, SB::Ignore}, SB::Abort, QMessageBox::Critical,
         SB::Ignore, IDIGNORE},
        {MB_RETRYCANCEL | MB_DEFBUTTON2, {SB::Retry, SB::Cancel}, SB::Cancel, QMessageBox::NoIcon, SB::Retry, IDRETRY},
    };
    QtMessages m;
    for (const Case &c : cases) {
        // The flags are printed in hex so a failing case can be matched to its MB_* combination.
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags << std::dec << " press " << c.press);
        QString caption, text;
        std::vector<SB> buttons;
        SB def = SB::NoButton;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool onTop = false;
        // The box's state is read before the button is pressed, because it closes right after.
        ZaModalnim<QMessageBox>([&](QMessageBox *b) {
            caption = b->windowTitle();
            text = b->text();
            icon = b->icon();
            // Every box is expected to stay on top of other windows.
            onTop = b->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            for (QAbstractButton *btn : b->buttons())
                buttons.push_back(b->standardButton(btn));
            // defaultButton may be null, which is recorded as NoButton.
            def = b->defaultButton() ? b->standardButton(b->defaultButton()) : SB::NoButton;
            if (c.press == kEscape)
                QTest::keyClick(b, Qt::Key_Escape);
            else if (c.press == kEnter)
                QTest::keyClick(b, Qt::Key_Return);
            else
                b->button(static_cast<SB>(c.press))->click();
        });
        // Example: MB_YESNO | MB_DEFBUTTON2 makes No the default, so Enter answers IDNO; with
        // plain MB_YESNO, Escape also answers IDNO because there is no Cancel, and with MB_OK,
        // Escape answers IDOK.
        EXPECT_EQ(m.Hlaska("Quilmar", "Zażółć gęślą jaźń", c.flags), c.expected);
        EXPECT_EQ(caption, QStringLiteral("Quilmar"));
        EXPECT_EQ(text, QString::fromUtf8("Zażółć gęślą jaźń"));
        EXPECT_EQ(icon, c.icon);
        EXPECT_TRUE(onTop);
        // Both lists are sorted, so only the set of buttons is compared, not their order in the
        // box.
        std::sort(buttons.begin(), buttons.end());
        std::vector<SB> want = c.buttons;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(buttons, want);
        EXPECT_EQ(def, c.def);
    }
}

TEST(QtMessages, QuestionHelpersKeepTheirDefaultButton)
{
    QtMessages m;
    ZaModalnim<QMessageBox>([](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Return); });
    // AnoNe defaults to Yes, so Enter gives true, while NeAno defaults to No, so Enter gives
    // false.
    EXPECT_TRUE(m.AnoNe("Quilmar", "Tak?"));
    ZaModalnim<QMessageBox>([](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Return); });
    EXPECT_FALSE(m.NeAno("Quilmar", "Nie?"));
    ZaModalnim<QMessageBox>([](QMessageBox *b) {
        // Chyba is expected to show the critical icon and return IDOK.
        EXPECT_EQ(b->icon(), QMessageBox::Critical);
        b->button(SB::Ok)->click();
    });
    EXPECT_EQ(m.Chyba("Quilmar", "Błąd"), IDOK);
}

TEST(QtFileDialogs, FiltersBecomeQtFilters)
{
    struct {
        const char *filter;
        QStringList expected;
    } cases[] = {
        {"Pliki Quilmar|*.qms", {"Pliki Quilmar (*.qms)"}},
        {"Quilmar|*.qmr", {"Quilmar (*.qmr)"}},
        {"Zlecenia|*.qms;*.qmr|Wszystkie pliki|*.*", {"Zlecenia (*.qms *.qmr)", "Wszystkie pliki (*.*)"}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(QtFileDialogs::QtFiltry(c.filter), c.expected);
    }
}

TEST(QtFileDialogs, SaveDialogProposesNameFolderAndExtension)
{
    qmrtest::TempDir dir;
    std::unique_ptr<QFileDialog> d(QtFileDialogs::VytvorDialog(true, "Nowy plik.qms", dir.path().string(),
                                                               "Pliki Quilmar|*.qms", nullptr));
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    // Overwrite confirmation stays on, and the default suffix is taken from the first pattern of
    // the filter.
    EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(d->nameFilters(), QStringList{"Pliki Quilmar (*.qms)"});
    EXPECT_EQ(d->defaultSuffix(), QStringLiteral("qms"));
    // Both paths are canonicalised because the temporary folder may be reached through a link.
    EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(QString::fromStdString(dir.path().string())).canonicalPath());
}

// Types a name into the dialog's file name field and accepts it.
void Zadej(QFileDialog *d, const QString &jmeno)
{
    // The line edit named "fileNameEdit" exists only in Qt's widget dialog, so this relies on the
    // dialog not being native.
    auto *edit = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(jmeno);
    // Accepting through the meta-object runs the dialog's own checks, including the overwrite
    // question.
    QMetaObject::invokeMethod(d, "accept"); // protected slot
}

TEST(QtFileDialogs, SaveReturnsTheChosenPathAndAsksBeforeOverwriting)
{
    qmrtest::TempDir dir;
    const std::string folder = dir.path().string();
    QtFileDialogs fd;

    ZaModalnim<QFileDialog>([](QFileDialog *d) { Zadej(d, QStringLiteral("zlecenie")); });
    const auto novy = fd.Save("Nowy plik.qms", folder, "Pliki Quilmar|*.qms");
    ASSERT_TRUE(novy.has_value());
    // The typed "zlecenie" gets the .qms suffix.
    EXPECT_EQ(std::filesystem::path(*novy).filename(), "zlecenie.qms");

    // An existing file: the question comes; "No" keeps the dialog open, then it is cancelled.
    dir.write("stary.qms", "x");
    bool asked = false;
    ZaModalnim<QFileDialog>([&](QFileDialog *d) {
        // accept() shows the overwrite question modally, so its step must be registered before
        // Zadej is called.
        ZaModalnim<QMessageBox>([&](QMessageBox *b) {
            asked = true;
            // After "No" the file dialog is the active modal window again, so this step is
            // registered before the click and then cancels it.
            ZaModalnim<QFileDialog>([](QFileDialog *d2) { d2->reject(); });
            b->button(SB::No)->click();
        });
        Zadej(d, QStringLiteral("stary.qms"));
    });
    EXPECT_FALSE(fd.Save("Nowy plik.qms", folder, "Pliki Quilmar|*.qms").has_value());
    EXPECT_TRUE(asked);
    // The existing file keeps its content.
    EXPECT_EQ(qmrtest::TempDir::read(dir.file("stary.qms")), "x");
}

TEST(QtFileDialogs, OpenReturnsTheChosenFileOrNothing)
{
    qmrtest::TempDir dir;
    const std::string path = dir.write("a.qms", "[Zakazka]\r\n");
    QtFileDialogs fd;
    ZaModalnim<QFileDialog>([](QFileDialog *d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
        Zadej(d, QStringLiteral("a.qms"));
    });
    // The proposed "Nowy plik.qms" does not exist; the chosen existing file is returned instead.
    const auto chosen = fd.Open(dir.file("Nowy plik.qms"), dir.path().string(), "Pliki Quilmar|*.qms");
    ASSERT_TRUE(chosen.has_value());
    // equivalent() compares the files themselves, since the returned path may be spelled
    // differently from the one written.
    EXPECT_TRUE(std::filesystem::equivalent(*chosen, path));

    ZaModalnim<QFileDialog>([](QFileDialog *d) { d->reject(); });
    // A rejected dialog yields no value.
    EXPECT_FALSE(fd.Open("", dir.path().string(), "Pliki Quilmar|*.qms").has_value());
}

class QtPictureStoreTest : public ::testing::Test {
protected:
    QtPictureStoreTest()
    {
        std::filesystem::create_directories(dir.path() / "rysy");
        // The picture is saved with an upper-case extension, and next to it lies a .jpg that holds
        // only text.
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::red);
        EXPECT_TRUE(img.save(QString::fromStdString(dir.file("rysy/x.JPG")), "JPG"));
        dir.write("rysy/zly.jpg", "not a picture");
    }
    // P joins a relative name to the temporary folder with "/".
    std::string P(const std::string &rel) const { return dir.path().string() + "/" + rel; }

    qmrtest::TempDir dir;
    QtPictureStore store;
};

TEST_F(QtPictureStoreTest, FindsFoldersAndFilesWithoutRegardToCase)
{
    for (const char *name : {"rysy/x.JPG", "RYSY/X.jpg", "Rysy/x.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(store.Exists(P(name)));
        // Every spelling resolves to the path as it is stored on disk.
        EXPECT_EQ(QtPictureStore::Najdi(P(name)), P("rysy/x.JPG"));
    }
    EXPECT_FALSE(store.Exists(P("RYSY/Y.jpg")));
    EXPECT_FALSE(store.Exists(P("BARVY/X.jpg")));
    EXPECT_FALSE(store.Exists(P("RYSY"))); // a folder is no picture
}

TEST_F(QtPictureStoreTest, LoadsIntoEachTargetAndKeepsThePictureOnFailure)
{
    using T = PictureStore::Target;
    EXPECT_TRUE(store.Image(T::Picture).isNull());
    ASSERT_TRUE(store.Load(T::Picture, P("RYSY/X.jpg")));
    EXPECT_EQ(store.Image(T::Picture).size(), QSize(20, 10));
    // Each target has its own image; loading Picture leaves PomRys empty.
    EXPECT_TRUE(store.Image(T::PomRys).isNull());

    // A file that exists but cannot be decoded does not count as loaded.
    EXPECT_TRUE(store.Exists(P("RYSY/ZLY.JPG")));
    EXPECT_FALSE(store.Load(T::Picture, P("RYSY/ZLY.JPG")));
    EXPECT_FALSE(store.Load(T::Picture, P("RYSY/NIC.JPG")));
    // The failed loads leave the earlier 20×10 image in Picture.
    EXPECT_EQ(store.Image(T::Picture).size(), QSize(20, 10));

    ASSERT_TRUE(store.Load(T::PomRys, P("rysy/x.jpg")));
    EXPECT_EQ(store.Image(T::PomRys).size(), QSize(20, 10));
    store.Clear(T::Picture);
    EXPECT_TRUE(store.Image(T::Picture).isNull());
}

TEST(Tiskarna, PrinterIsA4FullPageWithoutMarginsAndKeepsItAfterTheSetUp)
{
    Tiskarna t;
    auto check = [&t] {
        // The same three properties are checked before and after the setup dialog.
        EXPECT_EQ(t.Printer().pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_TRUE(t.Printer().fullPage());
        EXPECT_EQ(t.Printer().pageLayout().margins(QPageLayout::Millimeter), QMarginsF(0, 0, 0, 0));
    };
    check();
    ZaModalnim<QPrintDialog>([](QPrintDialog *d) { d->reject(); });
    // NastavTisk is expected to return false when the print dialog is rejected, and to leave the
    // page settings unchanged.
    EXPECT_FALSE(t.NastavTisk(nullptr));
    check();
}

} // namespace

TEST(QtFileDialogs, OpenDialogIsWideAndProposesOnlyAnExistingFile)
{
    qmrtest::TempDir dir;
    const std::string folder = dir.path().string();
    // The lambda reads the proposed name from the widget dialog's file name field.
    const auto jmeno = [](QFileDialog *d) { return d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(); };
    {
        // The proposed new name stays out of the open dialog (it would disable Open).
        std::unique_ptr<QFileDialog> d(
            QtFileDialogs::VytvorDialog(false, dir.file("Nowy plik.qms"), folder, "Pliki Quilmar|*.qms", nullptr));
        EXPECT_EQ(jmeno(d.get()), QString());
        // The open dialog is expected to be at least 800×480.
        EXPECT_GE(d->width(), 800);
        EXPECT_GE(d->height(), 480);
    }
    {
        dir.write("Nowy plik.qms", "[Zakazka]\r\n");
        std::unique_ptr<QFileDialog> d(
            QtFileDialogs::VytvorDialog(false, dir.file("Nowy plik.qms"), folder, "Pliki Quilmar|*.qms", nullptr));
        // Once the file exists, the open dialog proposes its name.
        EXPECT_EQ(jmeno(d.get()), QStringLiteral("Nowy plik.qms"));
    }
    // The save dialog proposes its name in any case.
    std::unique_ptr<QFileDialog> d(
        QtFileDialogs::VytvorDialog(true, "Inny.qms", folder, "Pliki Quilmar|*.qms", nullptr));
    EXPECT_EQ(jmeno(d.get()), QStringLiteral("Inny.qms"));
    EXPECT_GE(d->width(), 800);
}

TEST(PrekladQt, StandardDialogsSpeakPolish)
{
    // The test application has no translation installed; install it as the program does.
    ASSERT_TRUE(NactiPrekladQt(*QCoreApplication::instance()));
    // After installation, Qt's shared button text "Cancel" must read "Anuluj".
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    const char *nahradit = "%1 already exists.\nDo you want to replace it?";
    EXPECT_NE(QCoreApplication::translate("QFileDialog", nahradit), QString::fromLatin1(nahradit));
    QMessageBox b(QMessageBox::Question, QStringLiteral("Q"), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
    // Mnemonic ampersands are removed before comparing, so "&Tak" and "Tak" match.
    EXPECT_EQ(b.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Tak"));
    QFileDialog d;
    // A non-native dialog is needed for its label widget to exist.
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    EXPECT_NE(d.findChild<QLabel *>(QStringLiteral("fileNameLabel"))->text(), QStringLiteral("File &name:"));
    // The other tests of this run keep Qt's own texts.
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}
