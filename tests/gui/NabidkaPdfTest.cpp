// The quote's PDF in the mail hand-over ("Dołącz ofertę PDF"), through a fake xdg-email
// first on PATH, and the print preview of both forms over the same page.
#include "FormularViewFixture.h"
#include "GuiTestApp.h"
#include "XdgSkript.h"

#include "core/IniFile.h"
#include "documents/TiskTestData.h"
#include "documents/UNabidka.h"
#include "documents/UObjed.h"
#include "gui/core/QtPictureStore.h"
#include "gui/core/Tiskarna.h"
#include "gui/core/XdgMailClient.h"
#include "gui/documents/NabidkaView.h"
#include "gui/documents/ObjedView.h"
#include "gui/documents/TiskDokumentu.h"
#include "mainwindow/UGrafika.h"
#include "support/FakeClock.h"
#include "support/FakeDialogy.h"
#include "support/FakeMailClient.h"
#include "support/FakeMessages.h"
#include "support/TestPaths.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace qmr;
namespace fs = std::filesystem;

namespace {

// PATH with the folder first while the object lives.
class CestaNapred {
public:
    // Saves PATH, then puts the folder in front of it with the ':' separator, so a script in that
    // folder named xdg-email is found before any other.
    explicit CestaNapred(const std::string &slozka) : puvodni_(qgetenv("PATH"))
    {
        qputenv("PATH", QByteArray::fromStdString(slozka) + ":" + puvodni_);
    }
    // Restores the saved PATH when the object goes out of scope, including when a test assertion
    // returns early.
    ~CestaNapred() { qputenv("PATH", puvodni_); }

private:
    QByteArray puvodni_;
};

// The demonstration job opened with its drawing, mailed in mode 0 through xdg-email (a
// script first on PATH).
class NabidkaPdf : public ::testing::Test {
protected:
    // Opens the demo job in a temporary folder and processes its drawing so that the job has a
    // file to attach. It then installs the recording xdg-email script in that folder. The test is
    // skipped when the demo data or drawings are not built.
    void SetUp() override
    {
        const fs::path prog = qmrtest::programDir();
        if (!fs::exists(prog / "DATA" / "vyplne.qmr") || !fs::exists(prog / "RYSY"))
            GTEST_SKIP() << "the demo catalogue is not built: " << prog;
        ASSERT_TRUE(tisktest::OtevriDemo(dir, {"DATA", "RYSY"}, s, zpravy, hodiny));
        s.VolbaNeniNil = true;
        ZpracujRys(s, obrazky);
        tisktest::Prodejce(s.Firma.Data);
        s.Firma.Data.MapiGroup = 0;

        xdgtest::Skript(dir, 0);
    }

    // The files xdg-email was given to attach.
    QStringList Argumenty() const
    {
        // The script records its arguments. Each "--attach" is paired with the argument after it,
        // and the bound i + 1 < size skips a trailing "--attach" with no file.
        const QStringList l = xdgtest::Argumenty(dir);
        QStringList prilohy;
        for (qsizetype i = 0; i + 1 < l.size(); ++i)
            if (l[i] == QStringLiteral("--attach"))
                prilohy << l[i + 1];
        return prilohy;
    }

    // The quote form on the job, mailing through xdg-email with the PDF in pdfSlozka.
    void Posli(bool prilozit)
    {
        // The previous record is removed, so Argumenty sees only this mailing.
        fs::remove(dir.file("args"));
        // The PATH override lasts only until Posli returns.
        const CestaNapred cesta(dir.path().string());
        XdgMailClient posta;
        NabidkaAkce akce;
        // The quote's PDF is written into pdfSlozka, which is the file checked at 642.
        akce.Pdf = [&](const DataNabidky &d) { return UlozNabidkuPdf(s, zpravy, &obrazky, hodiny, d, pdfSlozka()); };
        qmrtest::FakeDialogy dialogy;
        TNabidka f(s, zpravy, hodiny, posta, dialogy, std::move(akce));
        // The number "OF/7" yields the file name Oferta_OF_7.pdf, with the slash turned into an
        // underscore.
        f.NastavCislo("OF/7");
        f.NastavPrilozitPdf(prilozit);
        f.MailClick();
    }
    std::string pdfSlozka() const { return dir.file("oferty"); }

    qmrtest::TempDir dir;
    Session s;
    qmrtest::FakeMessages zpravy;
    qmrtest::FakeClock hodiny{2024, 3, 5};
    QtPictureStore obrazky;
};

} // namespace

TEST_F(NabidkaPdf, TheMailCarriesTheDrawingAndTheQuotePdfOnlyWhileTheBoxIsOn)
{
    // An empty path would mean the job has no drawing, which would make the attachment checks
    // meaningless.
    const std::string rys = QtPictureStore::Najdi(s.NazevRysu);
    ASSERT_FALSE(rys.empty()) << s.NazevRysu;

    Posli(true);
    EXPECT_TRUE(zpravy.texts().empty()) << testing::PrintToString(zpravy.texts());
    const std::string pdf = pdfSlozka() + "/Oferta_OF_7.pdf";
    // The drawing comes first and the PDF second.
    EXPECT_EQ(Argumenty(), (QStringList{QString::fromStdString(rys), QString::fromStdString(pdf)}));
    // The file stays for a mail client that reads it later.
    EXPECT_TRUE(fs::exists(pdf));
    // A size over 1000 bytes shows the PDF has real content.
    EXPECT_GT(fs::file_size(pdf), 1000u);

    // Off: the drawing alone, and the next form opens with the box off.
    fs::remove(pdf);
    Posli(false);
    EXPECT_EQ(Argumenty(), QStringList{QString::fromStdString(rys)});
    EXPECT_FALSE(fs::exists(pdf));
    // The box's state is stored in the configuration as "0".
    EXPECT_EQ(IniFile(s.apConf).ReadString(TNabidka::kVolby, TNabidka::kKlicPdf, ""), "0");
    {
        qmrtest::FakeMailClient m;
        qmrtest::FakeDialogy dialogy;
        // A new form reads the stored choice, so it opens with the box off.
        TNabidka f(s, zpravy, hodiny, m, dialogy, {});
        EXPECT_FALSE(f.PrilozitPdf());
        NabidkaView v(f, nullptr);
        EXPECT_FALSE(v.PrilozitPdf()->isChecked());
        EXPECT_EQ(v.PrilozitPdf()->text(), QString::fromUtf8("Dołącz ofertę PDF"));
        // Clicking the box updates the form's flag and stores "1".
        v.PrilozitPdf()->click();
        EXPECT_TRUE(f.PrilozitPdf());
    }
    EXPECT_EQ(IniFile(s.apConf).ReadString(TNabidka::kVolby, TNabidka::kKlicPdf, ""), "1");

    // An accessories-only quote has no drawing: with the box off nothing is attached.
    s.TypZakazky = 2;
    // Job type 2 is accessories only, so there is no drawing and, with the box off, no attachment
    // at all.
    Posli(false);
    EXPECT_EQ(Argumenty(), QStringList{});
}

TEST_F(NabidkaPdf, ThePreviewOfBothFormsShowsThePageAndOffersAPdf)
{
    Tiskarna tiskarna;
    for (int objednavka = 0; objednavka < 2; ++objednavka) {
        SCOPED_TRACE(objednavka ? "order" : "quote");
        int stran = 0;
        bool pdf = false;
        // Printing with Nahled set blocks in the preview dialog, so this callback is queued before
        // the print call.
        guitest::ZaModalnim<QPrintPreviewDialog>([&](QPrintPreviewDialog *d) {
            auto *w = d->findChild<QPrintPreviewWidget *>();
            if (w) {
                // Forces the preview to lay out its pages so that pageCount reflects the printed
                // document.
                w->updatePreview();
                stran = w->pageCount();
            }
            // The preview counts as offering a PDF when its toolbar holds the action named
            // ZapisPdf.
            for (QAction *a : d->findChild<QToolBar *>()->actions())
                pdf = pdf || a->objectName() == QStringLiteral("ZapisPdf");
            d->resize(900, 1000);
            // Screenshots are saved only when the environment variable names a folder.
            if (const char *slozka = std::getenv("QUILMAR_SHOTS")) {
                QApplication::processEvents();
                d->grab().save(QString::fromUtf8(slozka) + (objednavka ? "/nahled-objednavky.png" : "/nahled-nabidky.png"));
            }
            // Rejecting closes the preview without printing.
            d->reject();
        });
        CilTisku cil;
        cil.Nahled = true;
        if (objednavka) {
            DataObjednavky d = tisktest::ObjednavkaJobu(s);
            EXPECT_TRUE(TiskniObjednavku(s, zpravy, tiskarna, &obrazky, hodiny, d, cil));
        } else {
            DataNabidky d = tisktest::Nabidka();
            // The quote's lines are taken from the session's job.
            d.Radky = DejRadky(s, Formular::Nabidka);
            EXPECT_TRUE(TiskniNabidku(s, zpravy, tiskarna, &obrazky, hodiny, d, cil));
        }
        EXPECT_EQ(stran, 1);
        EXPECT_TRUE(pdf);
    }
    EXPECT_TRUE(zpravy.texts().empty());
}

// The preview button calls the Nahled action with the form's data, never the Tisk action.
TEST(NahledFormulare, ThePreviewButtonOfBothFormsReachesThePreviewWithTheFormsData)
{
    Session s = formtest::Relace();
    qmrtest::FakeMessages m;
    qmrtest::FakeClock hodiny{2024, 3, 5};
    qmrtest::FakeMailClient posta;
    {
        int nahledu = 0, tisku = 0;
        NabidkaAkce akce;
        akce.Ocen = [](Session &) {};
        // The counter shows that the print action is not reached through the preview button.
        akce.Tisk = [&](const DataNabidky &) { return ++tisku > 0; };
        akce.Nahled = [&](const DataNabidky &d) {
            ++nahledu;
            EXPECT_EQ(d.Cislo, "N-5");
            return false;
        };
        qmrtest::FakeDialogy dialogy;
        TNabidka f(s, m, hodiny, posta, dialogy, std::move(akce));
        NabidkaView v(f, nullptr);
        v.show();
        EXPECT_EQ(v.NahledButton()->text(), QString::fromUtf8("&Podgląd"));
        if (const char *slozka = std::getenv("QUILMAR_SHOTS"))
            v.grab().save(QString::fromUtf8(slozka) + "/formular-nabidky.png");
        v.Cislo()->setText(QStringLiteral("N-5"));
        // The field and the form both carry "N-5", which the preview action checks in d.Cislo.
        f.NastavCislo("N-5");
        v.NahledButton()->click();
        EXPECT_EQ(nahledu, 1);
        EXPECT_EQ(tisku, 0);
        v.done(IDCANCEL);
    }
    {
        int nahledu = 0;
        ObjedAkce akce;
        akce.Ocen = [](Session &) {};
        akce.Nahled = [&](const DataObjednavky &) { ++nahledu; };
        qmrtest::FakeDialogy dialogy;
        TObjed f(s, m, hodiny, posta, dialogy, std::move(akce));
        ObjedView v(f, nullptr);
        v.show();
        f.NastavCislo("Z-5");
        v.NahledButton()->click();
        EXPECT_EQ(nahledu, 1);
        // A blank number is demanded on the way to the preview as to the print.
        s.apCislo = "staré";
        v.activateWindow();
        // The form must be the active window for the blank-number check to interact with it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        // Messages are cleared so that the helper sees only the ones it causes.
        m.clear();
        ASSERT_NO_FATAL_FAILURE(formtest::OverPrazdneCislo(&v, v.NahledButton(), m, s, TObjed::kVyplnCislo));
        // The count is still 1, so the blank-number check stops the way to the preview.
        EXPECT_EQ(nahledu, 1);
        v.done(IDCANCEL);
    }
}
