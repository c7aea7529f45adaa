// The order and quote buttons of the main window through the controller: the forms'
// logic (TObjed, TNabidka) played by the script as their views would, with a fake mail
// client; what the hand-over leaves in the job, the exit code and the price.
#include "support/RizeniFixture.h"

#include "core/Messages.h"
#include "documents/UNabidka.h"
#include "documents/UObjed.h"
#include "support/FakeMailClient.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace qmr;
using namespace qmrtest;

namespace {

namespace fs = std::filesystem;

struct RizeniFormulareTest : RizeniTest {
    // The complete demonstration job, opened through the file menu.
    void OtevriDemo()
    {
        Rizeni();
        const std::string demo = RizeniTest::OtevriDemo();
        ASSERT_EQ(s.apPath, demo);
        ASSERT_TRUE(rizeni->Stav().ObjButtonPovolen);
        ASSERT_TRUE(rizeni->Stav().NabButtonPovolen);
        dialogy.ukazane.clear();
    }

    // The order form: a delivery date, then Mail; the form closes.
    Krok ObjednejMailem(const std::string &termin)
    {
        return [this, termin] {
            TObjed o(s, zpravy, hodiny, posta, dialogy, ObjedAkce{});
            EXPECT_TRUE(o.MailPovoleny());
            o.NastavTermin(termin, true);
            o.MailClick();
            o.KonecClick();
            return int(IDOK);
        };
    }
    // The quote form: number and date, then Mail; the form closes.
    Krok NabidniMailem(const std::string &cislo, const std::string &termin)
    {
        return [this, cislo, termin] {
            TNabidka n(s, zpravy, hodiny, posta, dialogy, NabidkaAkce{});
            EXPECT_TRUE(n.MailPovoleny());
            n.NastavCislo(cislo);
            n.NastavTermin(termin, true);
            n.MailClick();
            n.KonecClick();
            return int(IDOK);
        };
    }

    FakeMailClient posta;
};

} // namespace

TEST_F(RizeniFormulareTest, AnOrderHandedToTheMailClientEndsTheProgramWithTheMailCode)
{
    struct Pripad {
        const char *popis;
        bool prevezme;      // the mail client takes the message over
        const char *cislo;  // the customer's number at the supplier
        int kod;            // exit code when the window closes
        std::vector<std::string> ukazane;
    } pripady[] = {
        {"taken over", true, "40711", 2, {"Objednavka"}},
        {"refused by the mail client", false, "40711", 1, {"Objednavka"}},
        // Without the number the customer definition is shown first; the order goes anyway.
        {"taken over, the customer's number missing", true, "", 2, {"Objednavka", "Odberatel"}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        posta = FakeMailClient{};
        posta.prevezme = p.prevezme;
        OtevriDemo();
        if (HasFatalFailure())
            return;
        s.Firma.Data.Kod = p.cislo;
        const std::string cena = s.Cena.nKonecna.ToFixed4();

        dialogy.objednavka << ObjednejMailem("20.03.2024");
        rizeni->Objednavka();

        EXPECT_EQ(dialogy.ukazane, p.ukazane);
        ASSERT_EQ(posta.zpravy.size(), 1u) << ::testing::PrintToString(zpravy.texts());
        const ZpravaMailu &z = posta.zpravy[0];
        EXPECT_EQ(z.Predmet, "Zamówienie DEMO-1");
        EXPECT_EQ(z.Priloha, s.apPriloha);
        EXPECT_NE(z.Obsah.find("Termin dostawy:   20.03.2024"), std::string::npos) << z.Obsah;
        EXPECT_TRUE(fs::exists(s.apPriloha)) << "the job file goes with the order";
        EXPECT_EQ(s.SMail, p.prevezme);
        EXPECT_EQ(zpravy.empty(), p.prevezme) << ::testing::PrintToString(zpravy.texts());
        // The window is refreshed after the form: the job is still orderable at its price.
        EXPECT_TRUE(rizeni->Stav().ObjButtonPovolen);
        EXPECT_EQ(s.Cena.nKonecna.ToFixed4(), cena);
        EXPECT_EQ(pohled.posledni, rizeni->Stav());

        zpravy.SetDefaultAnswer(IDNO); // whatever the form left unsaved is not saved
        EXPECT_TRUE(rizeni->MuzeZavrit());
        EXPECT_EQ(rizeni->Zavri(), p.kod);
    }
}

TEST_F(RizeniFormulareTest, AQuoteOfAJobBuiltThroughTheCommandsIsMailedAndPricedLikeTheCommandLine)
{
    Rizeni();
    dialogy.format << PrvniFormat();
    StartVypln(B::ABS, "Aura", {Obrazek(1)});
    for (auto [skript, prikaz, krok] :
         {std::tuple{&dialogy.barvy, &RizeniVolby::Barvy, Barvy()}, {&dialogy.vyztuz, &RizeniVolby::Vyztuz, Vyztuz()},
          {&dialogy.dekory, &RizeniVolby::Dekory, Dekory()}}) {
        *skript << krok;
        (rizeni.get()->*prikaz)();
    }
    ASSERT_TRUE(rizeni->Stav().NabButtonPovolen);
    dialogy.ukazane.clear();

    dialogy.nabidka << NabidniMailem("N-7", "20.03.2024");
    rizeni->Nabidka();

    EXPECT_EQ(dialogy.ukazane, (std::vector<std::string>{"Nabidka"}));
    ASSERT_EQ(posta.zpravy.size(), 1u) << ::testing::PrintToString(zpravy.texts());
    const ZpravaMailu &z = posta.zpravy[0];
    EXPECT_EQ(z.Predmet, "Oferta  N-7");
    EXPECT_NE(z.Obsah.find("Oferta Nr.: N-7\r\n"), std::string::npos) << z.Obsah;
    EXPECT_NE(z.Obsah.find(s.Cena.cMenaNab), std::string::npos) << z.Obsah;
    EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
    // The form stored its fields in the job; a quote is no order.
    EXPECT_EQ(s.apCislo, "N-7");
    EXPECT_FALSE(s.SMail);

    const std::string cesta = UlozJako("nabidka.qms");
    CenaJakoCli(cesta);
    EXPECT_NE(TempDir::read(cesta).find("N-7"), std::string::npos) << "the quote's number is saved";
    EXPECT_EQ(rizeni->Zavri(), 1) << "an orderable job that was not mailed";
}
