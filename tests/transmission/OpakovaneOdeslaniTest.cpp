// The order form sending through the gateway client to the local gateway program, slowed
// down: an order goes out only after the status answered; a post that ends without an
// answer is reported as unknown (and the gateway does store it); the job file records
// every send; a second send asks first with the date; the gateway logs the repeat.
#include "documents/UObjed.h"
#include "transmission/UMujJas.h"

#include "core/IniFile.h"
#include "documents/FormularFixture.h"
#include "jobfiles/Odeslani.h"
#include "jobfiles/UZapis.h"
#include "jobfiles/UlozeneCeny.h"
#include "support/GatewayProcess.h"
#include "support/ObjednavkaBranou.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace qmr;
using qmrtest::GatewayProcess;
using qmrtest::TempDir;

namespace {

namespace fs = std::filesystem;

bool Obsahuje(const std::string &text, const std::string &co) { return text.find(co) != std::string::npos; }

// The gateway's request lines (after the start line), in the order it answered them.
std::vector<std::string> Pozadavky(GatewayProcess &g, std::size_t n)
{
    EXPECT_TRUE(g.waitForLines(n + 1)) << ::testing::PrintToString(g.lines());
    std::vector<std::string> v = g.lines();
    v.erase(v.begin());
    return v;
}

TEST(OpakovaneOdeslani, SlowGatewayUnknownOutcomeRecordAndRepeat)
{
    TempDir dir;
    GatewayProcess g(dir.path() / "brana", {"--delay", "0.5"});
    ASSERT_GT(g.port(), 0);

    formtest::Form<TObjed, ObjedAkce> f(formtest::Vypln());
    Session &s = f.s;
    qmrtest::ObjednavkaBranou(s, dir);
    // The job as the dealer saved it.
    std::string zakazka = dir.file("17-2024.qms");
    FileZapis(s, zakazka, true, f.hodiny);
    s.apPath = zakazka;
    s.apRazitko = RazitkoSouboru(zakazka);
    f.hodiny.SetTime(16, 30);

    // The client with short time-outs: the status may take 3 s, the post only 0.2 s, so
    // the post ends before the gateway's answer (0.5 s) while the order has gone out.
    NastaveniBrany n;
    n.Port = g.port();
    n.CasStatusMs = 200;
    n.CasOdeslaniMs = 200;
    TMujJas brana(s, f.m, n);
    f.akce.Status = [&] { return brana.DejStatus(false, true); };
    f.akce.Posli = [&](const ZpravaBrany &z) {
        brana.PosliNeco(z.Typ, z.Adresat, z.Predmet, z.Obsah, z.PredmetPotvr, z.ObsahPotvr, z.Priloha, z.Priloha2,
                        z.NazevRysu, z.TypZakazky);
        return brana.Vysledek();
    };
    f.akce.VlastniPriloha = [] { return std::string(); };
    TObjed o = f.Otevri();

    // 1. The status runs into its time-out: reported, and nothing is posted after it.
    o.MailClick();
    EXPECT_EQ(f.m.texts(), (std::vector<std::string>{TMujJas::kNespojeno}));
    EXPECT_TRUE(s.apOdeslani.empty());
    f.m.clear();

    // 2. The status answers, the post gets no answer in time: unknown, not failed.
    n.CasStatusMs = 3000;
    brana.Nastav(n);
    f.m.AnswerNo(); // no own attachment
    o.MailClick();
    EXPECT_EQ(f.m.texts(), (std::vector<std::string>{TObjed::kVlastniPriloha, TMujJas::kNeznamoObjednavka}));
    f.m.clear();
    // ... and the gateway stores it all the same.
    std::vector<std::string> r = Pozadavky(g, 3);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(Obsahuje(r[0], "GET /apiqmr/1.0.0/STATUS")) << r[0];
    EXPECT_TRUE(Obsahuje(r[1], "GET /apiqmr/1.0.0/STATUS")) << r[1] << " (no post after the failed status)";
    EXPECT_TRUE(Obsahuje(r[2], "POST /apiqmr/1.0.0/ORDER")) << r[2];
    EXPECT_FALSE(Obsahuje(r[2], "repeat")) << r[2];
    ASSERT_EQ(g.messages().size(), 1u);

    // The saved job file knows; what went to the supplier does not carry the record.
    {
        const IniFile plik(zakazka);
        const std::vector<OdeslaniZakazky> v = NactiOdeslani(plik);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].Vysledek, VysledekOdeslani::Nevime);
        EXPECT_EQ(v[0].Kdy, EncodeDate(2024, 3, 5) + (16 * 60 + 30) / 1440.0);
        EXPECT_FALSE(s.apEdited);
    }

    // 3. Sending again asks first, naming the date; No sends nothing.
    f.m.AnswerNo();
    o.MailClick();
    const std::string otazka = "Zamówienie wysłano 05.03.2024 16:30, ale nie wiadomo, czy dostawca je otrzymał. "
                               "Sprawdź u dostawcy. Wysłać ponownie?";
    EXPECT_EQ(f.m.texts(), (std::vector<std::string>{otazka}));
    EXPECT_EQ(f.m.last().kind, qmrtest::FakeMessages::Kind::AnoNe);
    f.m.clear();
    ASSERT_EQ(s.apOdeslani.size(), 1u);

    // 4. Yes: the status first, then the post, which now has time for the answer.
    n.CasOdeslaniMs = 3000;
    brana.Nastav(n);
    f.hodiny.SetTime(16, 45);
    f.m.AnswerYes(); // send again
    f.m.AnswerNo();  // no own attachment
    o.MailClick();
    EXPECT_EQ(f.m.texts(), (std::vector<std::string>{otazka, TObjed::kVlastniPriloha,
                                                     std::string(TObjed::kPotvrzeniNa) + "biuro@drzwi-nowak.pl"}));
    r = Pozadavky(g, 5);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_TRUE(Obsahuje(r[3], "GET /apiqmr/1.0.0/STATUS")) << r[3];
    EXPECT_TRUE(Obsahuje(r[4], "POST /apiqmr/1.0.0/ORDER")) << r[4];
    // The gateway names the repeat.
    EXPECT_TRUE(Obsahuje(r[4], "repeat: order 17/2024 of customer 40711")) << r[4];
    const std::vector<fs::path> zpravy = g.messages();
    ASSERT_EQ(zpravy.size(), 2u);
    EXPECT_TRUE(Obsahuje(r[4], zpravy[0].filename().string())) << r[4];

    const IniFile plik(zakazka);
    const std::vector<OdeslaniZakazky> v = NactiOdeslani(plik);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].Vysledek, VysledekOdeslani::Doruceno);
    EXPECT_EQ(DatumCas(v[1].Kdy), "05.03.2024 16:45");
    for (const fs::path &z : zpravy) {
        for (const char *soubor : {"QMRobj", "message.json", "textEmail.txt", "textPotvrzeni.txt"}) {
            const std::string text = TempDir::read((z / soubor).string());
            EXPECT_FALSE(Obsahuje(text, "Odeslani")) << z / soubor;
            EXPECT_FALSE(Obsahuje(text, "16:30")) << z / soubor;
        }
    }
    EXPECT_FALSE(Obsahuje(TempDir::read(s.apPriloha), "Odeslani"));
}

} // namespace
