// The quote's status through the main window's commands and the real forms: printed,
// saved as PDF from the preview, mailed or sent through the gateway it is "Oferta
// wysłana"; the dealer's answer from the menu; the order mailed or posted makes it
// "Zamówiona"; a save keeps it unless the job changed; a sent quote past its validity shows
// "Wygasła". A job with a saved file keeps every change there at once.
#include "support/RizeniFixture.h"

#include "core/IniFile.h"
#include "core/Messages.h"
#include "documents/UNabidka.h"
#include "documents/UObjed.h"
#include "jobfiles/StavZapis.h"
#include "jobfiles/UlozeneCeny.h"
#include "support/FakeMailClient.h"

#include <functional>
#include <string>

using namespace qmr;
using namespace qmrtest;

namespace {

// The file without its status section.
std::string BezStavu(const std::string &text)
{
    const auto a = text.find("[Stav]");
    if (a == std::string::npos)
        return text;
    const auto b = text.find("\r\n[", a + 1);
    return text.substr(0, a) + (b == std::string::npos ? "" : text.substr(b + 2));
}

StavOferty StavSouboru(const std::string &cesta) { return NactiStav(IniFile(cesta)); }

struct RizeniStavTest : RizeniTest {
    // The demonstration job opened through the file menu, at 14:30 of the test day.
    void OtevriDemo()
    {
        Rizeni();
        demo = RizeniTest::OtevriDemo();
        ASSERT_EQ(s.apPath, demo);
        ASSERT_EQ(s.apStav, StavOferty{}) << "a job of an earlier version is a draft";
        hodiny.SetTime(14, 30);
        dialogy.ukazane.clear();
    }

    // The quote form with a validity of 14 days; prikaz is what the dealer presses.
    void Nabidka(NabidkaAkce akce, const std::function<void(TNabidka &)> &prikaz)
    {
        dialogy.nabidka << [this, akce, prikaz] {
            TNabidka n(s, zpravy, hodiny, posta, dialogy, akce);
            n.NastavCislo("OF-7");
            n.NastavPlatnost(14);
            prikaz(n);
            n.KonecClick();
            n.Zavri();
            return int(IDOK);
        };
        rizeni->Nabidka();
    }

    // The order form: Mail (by mail or through the gateway, by the communication mode).
    void Objednej(ObjedAkce akce)
    {
        dialogy.objednavka << [this, akce] {
            TObjed o(s, zpravy, hodiny, posta, dialogy, akce);
            o.NastavTermin("20.03.2024", true);
            o.MailClick();
            o.KonecClick();
            return int(IDOK);
        };
        rizeni->Objednavka();
    }

    template <class Akce> static Akce Brana(VysledekOdeslani v)
    {
        Akce a;
        a.Status = [] { return true; };
        a.Posli = [v](const ZpravaBrany &) { return v; };
        return a;
    }

    double Ted() const { return hodiny.Now(); }

    FakeMailClient posta;
    std::string demo;
};

TEST_F(RizeniStavTest, AQuoteThatWentOutIsSentWithItsDateAndValidityInTheFileAtOnce)
{
    enum class Jak { Tisk, TiskZrusen, NahledPdf, Nahled, Mail, MailOdmitnut, Brana, BranaBezOdpovedi, BranaOdmitla };
    struct Pripad {
        const char *popis;
        Jak jak;
        bool odeslana;
    } const pripady[] = {
        {"printed", Jak::Tisk, true},
        {"printer dialog cancelled", Jak::TiskZrusen, false},
        {"saved as PDF from the preview", Jak::NahledPdf, true},
        {"only looked at in the preview", Jak::Nahled, false},
        {"mailed", Jak::Mail, true},
        {"the mail client refused it", Jak::MailOdmitnut, false},
        {"gateway delivered", Jak::Brana, true},
        {"gateway gave no answer", Jak::BranaBezOdpovedi, true},
        {"gateway refused", Jak::BranaOdmitla, false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        posta = FakeMailClient{};
        OtevriDemo();
        if (HasFatalFailure())
            return;
        NabidkaAkce akce;
        akce.Tisk = [&](const DataNabidky &) { return p.jak == Jak::Tisk; };
        akce.Nahled = [&](const DataNabidky &) { return p.jak == Jak::NahledPdf; };
        std::function<void(TNabidka &)> prikaz = [](TNabidka &n) { n.MailClick(); };
        switch (p.jak) {
        case Jak::Tisk:
        case Jak::TiskZrusen: prikaz = [](TNabidka &n) { n.TiskClick(); }; break;
        case Jak::NahledPdf:
        case Jak::Nahled: prikaz = [](TNabidka &n) { n.NahledClick(); }; break;
        case Jak::MailOdmitnut: posta.prevezme = false; break;
        case Jak::Brana:
        case Jak::BranaBezOdpovedi:
        case Jak::BranaOdmitla:
            s.Firma.Data.MapiGroup = 1;
            akce = Brana<NabidkaAkce>(p.jak == Jak::Brana             ? VysledekOdeslani::Doruceno
                                      : p.jak == Jak::BranaBezOdpovedi ? VysledekOdeslani::Nevime
                                                                       : VysledekOdeslani::Nedoruceno);
            break;
        default: break;
        }
        const std::string pred = TempDir::read(demo);
        Nabidka(akce, prikaz);

        StavOferty cekany;
        if (p.odeslana)
            cekany = {StavZakazky::OfertaWyslana, Ted(), 14};
        EXPECT_EQ(s.apStav, cekany);
        EXPECT_EQ(StavSouboru(demo), s.apStav) << "kept in the job file at once";
        EXPECT_EQ(BezStavu(TempDir::read(demo)), pred) << "nothing else of the file changed";
        if (p.odeslana) {
            EXPECT_EQ(PopisStavu(s, hodiny.Today()), "Oferta wysłana 05.03.2024, ważna do 19.03.2024");
        }
    }
}

TEST_F(RizeniStavTest, ASaveKeepsTheStatusOfTheSameContentAndMakesAChangedJobADraft)
{
    OtevriDemo();
    ASSERT_FALSE(HasFatalFailure());
    Nabidka({}, [](TNabidka &n) { n.MailClick(); });
    ASSERT_EQ(s.apStav.Stav, StavZakazky::OfertaWyslana);

    // The quote's fields were stored: saved as they went out, the quote stays sent.
    rizeni->Ulozit();
    EXPECT_EQ(StavSouboru(demo).Stav, StavZakazky::OfertaWyslana);
    // Reopened, then saved unchanged: still sent.
    soubory.Choose(demo);
    rizeni->Otevrit();
    ASSERT_EQ(s.apStav.Stav, StavZakazky::OfertaWyslana);
    s.apEdited = true;
    rizeni->Ulozit();
    EXPECT_EQ(StavSouboru(demo).Stav, StavZakazky::OfertaWyslana);

    // A changed job saved over the sent one (No to a new version) is a draft again, and
    // written as one (no section).
    s.SPoznamky.push_back("inny kolor klamki");
    s.apEdited = true;
    zpravy.clear();
    zpravy.AnswerNo();
    rizeni->Ulozit();
    ASSERT_EQ(zpravy.count(), 1u);
    EXPECT_EQ(zpravy.last().text.rfind("Oferta OF-7 została wysłana klientowi dnia 05.03.2024 Zapisać", 0), 0u)
        << zpravy.last().text;
    EXPECT_EQ(s.apStav, StavOferty{});
    EXPECT_EQ(TempDir::read(demo).find("[Stav]"), std::string::npos);

    // A job without a saved file whose quote went out keeps that with its first save.
    s.apPath = dir().file("nowa.qms");
    Nabidka({}, [](TNabidka &n) { n.MailClick(); });
    EXPECT_EQ(s.apStav.Stav, StavZakazky::OfertaWyslana);
    EXPECT_TRUE(s.apEdited);
    const std::string nowa = UlozJako("nowa.qms");
    EXPECT_EQ(StavSouboru(nowa), s.apStav);
    EXPECT_EQ(s.apStav.Stav, StavZakazky::OfertaWyslana);
}

TEST_F(RizeniStavTest, TheDealersAnswerAndTheOrderFollowTheQuote)
{
    OtevriDemo();
    ASSERT_FALSE(HasFatalFailure());
    Nabidka({}, [](TNabidka &n) { n.MailClick(); });
    const double wyslana = Ted();

    hodiny.Set(2024, 3, 8);
    hodiny.SetTime(9, 0);
    const std::string pred = BezStavu(TempDir::read(demo));
    rizeni->Rozhodnuti(StavZakazky::Odrzucona);
    EXPECT_EQ(StavSouboru(demo).Stav, StavZakazky::Odrzucona);
    rizeni->Rozhodnuti(StavZakazky::Przyjeta);
    const StavOferty przyjeta{StavZakazky::Przyjeta, wyslana, 14, Ted()};
    EXPECT_EQ(s.apStav, przyjeta);
    EXPECT_EQ(StavSouboru(demo), przyjeta);
    EXPECT_EQ(BezStavu(TempDir::read(demo)), pred);
    EXPECT_EQ(PopisStavu(s, hodiny.Today()), "Przyjęta 08.03.2024");
    // Anything but an answer is no command of the menu.
    rizeni->Rozhodnuti(StavZakazky::Zamowiona);
    EXPECT_EQ(s.apStav, przyjeta);
    // A copy of the accepted quote printed for the records does not undo the answer.
    NabidkaAkce tisk;
    tisk.Tisk = [](const DataNabidky &) { return true; };
    Nabidka(tisk, [](TNabidka &n) { n.TiskClick(); });
    EXPECT_EQ(s.apStav, przyjeta);

    // The order handed to the mail client.
    hodiny.SetTime(10, 0);
    zpravy.SetDefaultAnswer(IDNO);
    Objednej({});
    ASSERT_EQ(posta.zpravy.size(), 2u);
    StavOferty zamowiona = przyjeta;
    zamowiona.Stav = StavZakazky::Zamowiona;
    zamowiona.Objednana = Ted();
    EXPECT_EQ(s.apStav, zamowiona);
    EXPECT_EQ(StavSouboru(demo), zamowiona);
    EXPECT_EQ(PopisStavu(s, hodiny.Today()), "Zamówiona 08.03.2024, przekazana do programu pocztowego");
    // A sent quote's validity does not apply to an ordered job.
    EXPECT_EQ(StavZobrazeny(s.apStav, qmr::EncodeDate(2025, 1, 1)), StavZakazky::Zamowiona);
}

TEST_F(RizeniStavTest, AnOrderPostedToTheGatewayIsOrderedWithTheSendsOutcome)
{
    struct Pripad {
        VysledekOdeslani v;
        bool zamowiona;
        const char *popis;
    } const pripady[] = {
        {VysledekOdeslani::Doruceno, true, "Zamówiona 05.03.2024, przez bramkę: dostarczona"},
        {VysledekOdeslani::Nevime, true, "Zamówiona 05.03.2024, przez bramkę: nie wiadomo, czy dostawca ją otrzymał"},
        {VysledekOdeslani::Nedoruceno, false, "Szkic"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        OtevriDemo();
        if (HasFatalFailure())
            return;
        s.Firma.Data.MapiGroup = 1;
        s.Firma.Data.Kod = "40711";
        zpravy.SetDefaultAnswer(IDNO);
        Objednej(Brana<ObjedAkce>(p.v));
        ASSERT_EQ(s.apOdeslani.size(), 1u);
        EXPECT_EQ(s.apStav.Stav, p.zamowiona ? StavZakazky::Zamowiona : StavZakazky::Szkic);
        EXPECT_EQ(StavSouboru(demo), s.apStav);
        EXPECT_EQ(PopisStavu(s, hodiny.Today()), p.popis);
        // The attachment that went to the supplier never carries the status.
        EXPECT_EQ(TempDir::read(s.apPriloha).find("[Stav]"), std::string::npos);
        // Read back, the outcome comes from the job's record of the sends.
        ASSERT_TRUE(rizeni->Zapis().NactiData(demo));
        EXPECT_EQ(PopisStavu(s, hodiny.Today()), p.popis);
    }
}

TEST_F(RizeniStavTest, ASentQuoteExpiresAfterItsValidityAndANewJobStartsAsADraft)
{
    OtevriDemo();
    ASSERT_FALSE(HasFatalFailure());
    Nabidka({}, [](TNabidka &n) { n.MailClick(); });
    for (auto [d, stav] : {std::pair{19, StavZakazky::OfertaWyslana}, {20, StavZakazky::Wygasla}}) {
        hodiny.Set(2024, 3, d);
        EXPECT_EQ(StavZobrazeny(s.apStav, hodiny.Today()), stav) << d;
    }
    EXPECT_EQ(PopisStavu(s, hodiny.Today()), "Wygasła 05.03.2024, ważna do 19.03.2024");
    // Nothing of the job before reaches a new one: neither status nor the order's sends.
    s.apOdeslani = {{hodiny.Now(), VysledekOdeslani::Doruceno}};
    zpravy.SetDefaultAnswer(IDNO);
    rizeni->Novy();
    EXPECT_EQ(s.apStav, StavOferty{});
    EXPECT_TRUE(s.apOdeslani.empty());
}

TEST_F(RizeniStavTest, AnAcceptedOrOrderedJobOpensReadOnlyUntilEditedAnyway)
{
    OtevriDemo();
    ASSERT_FALSE(HasFatalFailure());
    const VolbaStav upravitelny = rizeni->Stav();
    ASSERT_TRUE(upravitelny.BarvyButton);
    ASSERT_FALSE(upravitelny.EdytujMimoTo);
    struct Pripad {
        StavZakazky stav;
        bool jenCteni;
    } const pripady[] = {
        {StavZakazky::Przyjeta, true},  {StavZakazky::Zamowiona, true}, {StavZakazky::OfertaWyslana, false},
        {StavZakazky::Odrzucona, false}, {StavZakazky::Szkic, false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(TextStavu(p.stav));
        {
            IniFile f(demo);
            f.SetAutoFlush(false);
            f.EraseSection("Stav");
            ZapisStav(f, {p.stav, hodiny.Now(), 14});
            f.UpdateFile();
        }
        soubory.Choose(demo);
        rizeni->Otevrit();
        ASSERT_EQ(s.apStav.Stav, p.stav);
        const VolbaStav &st = rizeni->Stav();
        EXPECT_EQ(st.EdytujMimoTo, p.jenCteni);
        EXPECT_EQ(st.BarvyButton, !p.jenCteni);
        EXPECT_EQ(st.StartButton, !p.jenCteni);
        EXPECT_EQ(st.DoplnkyButton, upravitelny.DoplnkyButton && !p.jenCteni);
        EXPECT_EQ(st.CommentButton, !p.jenCteni);
        EXPECT_EQ(st.TextRamecku1.Povoleny, upravitelny.TextRamecku1.Povoleny && !p.jenCteni);
        // The quote and the order stay at hand: a copy, or the order of an accepted quote.
        EXPECT_TRUE(st.NabButtonPovolen);
        EXPECT_TRUE(st.ObjButtonPovolen);
        if (!p.jenCteni)
            continue;
        rizeni->EdytujMimoTo();
        EXPECT_FALSE(rizeni->Stav().EdytujMimoTo);
        EXPECT_TRUE(rizeni->Stav().BarvyButton);
        EXPECT_TRUE(rizeni->Stav().StartButton);
        EXPECT_EQ(s.apStav.Stav, p.stav) << "editing changes nothing by itself";
    }
}

} // namespace
