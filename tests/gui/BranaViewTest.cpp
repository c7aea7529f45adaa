// Gateway mode from the order form against the local gateway program (quilmar-gateway)
// as a real process: an order reaches its folder with its attachments; a silent gateway
// is ended from the progress window with one click and nothing is posted; one that runs
// into the time-out of the settings. And the gateway's address in the customer dialog.
#include "FormularViewFixture.h"
#include "GuiTestApp.h"
#include "Modalni.h"

#include "core/IniFile.h"
#include "documents/UObjed.h"
#include "gui/documents/ObjedView.h"
#include "gui/partners/PartneriViews.h"
#include "gui/transmission/BranaFormulare.h"
#include "gui/transmission/CekaniView.h"
#include "partners/UJejichDef.h"
#include "support/GatewayProcess.h"
#include "support/ObjednavkaBranou.h"
#include "support/TestPaths.h"
#include "transmission/UMujJas.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace qmr;
using Kind = qmrtest::FakeMessages::Kind;

namespace {

namespace fs = std::filesystem;
using formtest::U;
using formtest::Zavri;
using qmrtest::GatewayProcess;
using qmrtest::TempDir;

// An order of the panel in gateway mode, the gateway's address in the configuration and
// the drawing and the dealer's own attachment on disk.
struct Prostredi : formtest::Prostredi<ObjedAkce, SpustObjednavku> {
    TempDir dir;
    guitest::Modalni modalni;
    std::string vlastni = dir.write("uwagi.txt", "bez progu");
    explicit Prostredi(const std::string &brana, const std::string &dalsi = {})
        : formtest::Prostredi<ObjedAkce, SpustObjednavku>(formtest::Relace())
    {
        qmrtest::ObjednavkaBranou(s, dir);
        Zapis(s, s.Firma);
        IniFile f(s.apConf);
        f.WriteString("Brana", "Adresa", brana);
        if (!dalsi.empty()) {
            f.WriteString("Brana", "CasStatus", dalsi);
            f.WriteString("Brana", "CasOdeslani", dalsi);
        }
        PripojBranu(akce, s, m, nullptr);
        akce.VlastniPriloha = [this] { return vlastni; };
    }
    // Opens the form, clicks "WWW" and runs pri while the click's work goes on; then closes.
    void Odesli()
    {
        modalni.Cekej<ObjedView>([&](ObjedView *v) {
            Zavri z{v};
            ASSERT_TRUE(QTest::qWaitForWindowActive(v));
            ASSERT_EQ(v->MailButton()->text(), U("WWW"));
            QTest::mouseClick(v->MailButton(), Qt::LeftButton);
            EXPECT_FALSE(v->Oznameni()->isVisible());
            QTest::mouseClick(v->KonecButton(), Qt::LeftButton);
        });
        Spust();
    }
};

TEST(BranaView, OrderFromTheFormReachesTheGatewayFolder)
{
    TempDir slozka;
    GatewayProcess g(slozka.path());
    ASSERT_GT(g.port(), 0);
    Prostredi p(g.address());
    p.Odesli();

    ASSERT_EQ(p.m.count(Kind::Chyba), 0u) << ::testing::PrintToString(p.m.texts());
    EXPECT_EQ(p.m.texts(), (std::vector<std::string>{TObjed::kVlastniPriloha,
                                                     std::string(TObjed::kPotvrzeniNa) + "biuro@drzwi-nowak.pl"}));
    EXPECT_EQ(p.m.last().caption, TObjed::kOdeslano);
    const auto zpravy = g.messages();
    ASSERT_EQ(zpravy.size(), 1u);
    const fs::path o = zpravy[0];
    // The job file as written for the order, the own attachment and the drawing.
    ASSERT_TRUE(fs::exists(o / "QMRobj"));
    const std::string uloha = TempDir::read((o / "QMRobj").string());
    EXPECT_NE(uloha.find("17/2024"), std::string::npos) << uloha;
    EXPECT_EQ(TempDir::read((o / "uwagi.txt").string()), "bez progu\r\n");
    EXPECT_EQ(TempDir::read((o / "PA1S1").string()), TempDir::read(p.s.NazevRysu));
    EXPECT_EQ(TempDir::read((o / "predmetEmail.txt").string()), "Zamówienie 17/2024");
    const std::string text = TempDir::read((o / "textEmail.txt").string());
    EXPECT_NE(text.find("Zamówienie Nr.    17/2024"), std::string::npos) << text;
    EXPECT_NE(text.find("Numer klienta: 40711"), std::string::npos) << text;
    EXPECT_NE(TempDir::read((o / "request.txt").string()).find("emailOdesilatel=biuro@drzwi-nowak.pl"),
              std::string::npos);
}

TEST(BranaView, SilentGatewayIsEndedFromTheProgressWindowAndNothingIsPosted)
{
    TempDir slozka;
    GatewayProcess g(slozka.path(), {"--silent"});
    ASSERT_GT(g.port(), 0);
    Prostredi p(g.address()); // the default time-outs: 10 s for the status
    bool videno = false;
    QElapsedTimer hodiny;
    p.modalni.Cekej<CekaniView>([&](CekaniView *c) {
        videno = true;
        EXPECT_EQ(c->windowTitle(), U("Quilmar"));
        EXPECT_EQ(c->Przerwij()->text(), U("Przerwij"));
        // The form behind it shows its notice and keeps painting.
        auto *form = qobject_cast<ObjedView *>(c->parentWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->Oznameni()->isVisible());
        EXPECT_EQ(form->Oznameni()->text(), U("Nawiązujemy połączenie ..."));
        EXPECT_FALSE(form->grab().isNull());
        guitest::Snimek(form, "brana-cekani");
        QTest::mouseClick(c->Przerwij(), Qt::LeftButton);
    });
    hodiny.start();
    p.Odesli();

    EXPECT_TRUE(videno);
    EXPECT_LT(hodiny.elapsed(), 8000) << "ended by the click, not by the time-out";
    // A failed status request, then nothing: no own-attachment question, no post.
    EXPECT_EQ(p.m.texts(), (std::vector<std::string>{TMujJas::kNespojeno}));
    QTest::qWait(200);
    const auto radky = g.lines();
    ASSERT_EQ(radky.size(), 2u) << ::testing::PrintToString(radky);
    EXPECT_NE(radky[1].find("GET /apiqmr/1.0.0/STATUS"), std::string::npos);
    EXPECT_TRUE(g.messages().empty());
}

TEST(BranaView, SilentGatewayRunsIntoTheTimeOutsOfTheSettings)
{
    TempDir slozka;
    GatewayProcess g(slozka.path(), {"--silent"});
    ASSERT_GT(g.port(), 0);
    Prostredi p(g.address(), "1");
    p.Odesli();
    // The status request fails; an order never goes out to a gateway that did not answer.
    EXPECT_EQ(p.m.texts(), (std::vector<std::string>{TMujJas::kNespojeno}));
    ASSERT_TRUE(g.waitForLines(2));
    QTest::qWait(300);
    const auto radky = g.lines();
    ASSERT_EQ(radky.size(), 2u) << ::testing::PrintToString(radky);
    EXPECT_NE(radky[1].find("GET /apiqmr/1.0.0/STATUS"), std::string::npos);
    EXPECT_TRUE(p.s.apOdeslani.empty());
}

TEST(BranaView, CustomerDialogShowsAndChecksTheGatewayAddress)
{
    TempDir dir;
    Session s;
    s.apData = dir.path().string() + "/";
    s.apConf = dir.write("Quilmar.cfg", "[Firma]\r\nNazev1=Drzwi Nowak\r\nMail=biuro@drzwi.pl\r\nMapiGroup=1\r\n");
    qmrtest::FakeMessages zpravy;
    guitest::Modalni modalni;
    bool videno = false;
    modalni.Cekej<JejichDefView>([&](JejichDefView *d) {
        videno = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        ASSERT_TRUE(d->AdresaBrany()->isVisible());
        EXPECT_EQ(d->PopisekAdresy()->text(), U("Adres bramki dostawcy:"));
        EXPECT_EQ(d->AdresaBrany()->text(), U("http://127.0.0.1:5001"));
        d->AdresaBrany()->selectAll();
        QTest::keyClicks(d->AdresaBrany(), QStringLiteral("brana.quilmar.pl"));
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
        ASSERT_EQ(zpravy.count(Kind::Chyba), 1u);
        EXPECT_EQ(zpravy.last().text.rfind("Nieprawidłowy adres bramki: brana.quilmar.pl", 0), 0u);
        ASSERT_TRUE(d->isVisible()) << "the dialog stays open";
        d->AdresaBrany()->selectAll();
        QTest::keyClicks(d->AdresaBrany(), QStringLiteral("https://brana.quilmar.pl"));
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
    EXPECT_EQ(SpustOdberatele(s, zpravy, nullptr), IDOK);
    EXPECT_TRUE(videno);
    EXPECT_EQ(IniFile(s.apConf).ReadString("Brana", "Adresa", ""), "https://brana.quilmar.pl");
    EXPECT_EQ(s.Firma.Data.MapiGroup, 1);
}

} // namespace
