// The quote form: what it shows when it opens, the price line, the checks of its fields,
// what its commands write to the session and what they hand to the mail client, the
// gateway and the printout.
#include "documents/UNabidka.h"

#include "FormularFixture.h"

#include "core/DateCore.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace qmr;
using formtest::CRLF;
using formtest::RadkyTextem;

namespace {

// The panel priced at 1234.56 EUR without tax. The pricing engine is replaced by one
// that leaves these values as they are.
Session Vypln()
{
    Session s = formtest::Vypln();
    // 12345600 raw units is the 1234.56 of the comment above, so a raw value carries four decimals
    // (12345600 / 10000 = 1234.56).
    s.Cena.nPoSleve2 = Currency::FromRaw(12345600);
    // The transport out is 50 whole units; the price cases with the issuer's transport add it to
    // one panel, 1234.56 + 50 = 1284.56.
    s.Cena.nDopravaOut = Currency::FromUnits(50);
    s.Cena.cMenaNab = "EUR";
    // With lPrepNab set, the default price cases are not rounded to tens; the rounding case clears
    // it together with Cizina.
    s.Cena.lPrepNab = true;
    // Zobrazit 2 lets the quote print its price line; the case with hidden prices sets 0 and gets
    // an empty line.
    s.SCeny.CenyData.Zobrazit = 2;
    return s;
}

using Form = formtest::Form<TNabidka, NabidkaAkce>;

} // namespace

TEST(NabidkaTest, OpeningShowsCaptionsInitialValuesAndModes)
{
    {
        Form f(Vypln());
        // The number and signature are set before opening because the form reads them from the
        // session when it opens.
        f.s.apCislo = "N-17";
        f.s.apPodpis = "stary podpis";
        f.s.apEdited = false;
        TNabidka n = f.Otevri();
        EXPECT_EQ(n.Titulek(), "Dokończenie oferty");
        formtest::OverNovy(f, n, "N-17", qmr::Formular::Nabidka);
        // A fresh quote opens with validity 1, the simple version (0) and no transport chosen.
        EXPECT_EQ(n.Platnost(), 1);
        EXPECT_EQ(n.Verze(), 0);
        EXPECT_EQ(n.Doprava(), 0);
        // With the base frame setting, the quantity text speaks of door panels; the next block
        // sets Ram to 1 and gets the wording for whole doors.
        EXPECT_EQ(n.TxLine2(), "sztuk wypełnień drzwiowych według następującej specyfikacji:");
    }
    {
        // Completed before in this session: quantity, number and signature come back;
        // the company's name stands in the caption when companies are chosen from a list.
        Form f(Vypln());
        formtest::Drivejsi(f.s, "N-18");
        // Ram 1 switches the quantity text to doors, so the text follows the price settings and
        // not the job.
        f.s.SCeny.CenyData.Ram = 1;
        TNabidka n = f.Otevri();
        formtest::OverDrivejsi(n, "N-18", "Dokończenie oferty");
        EXPECT_EQ(n.TxLine2(), "sztuk drzwi według następującej specyfikacji:");
    }
    {
        Form f(Vypln());
        // TypZakazky 2 is the accessories-only job, which has no quantity to type.
        f.s.TypZakazky = 2;
        EXPECT_FALSE(f.Otevri().PocetViditelny());
    }

    // Transport is preselected only when the settings include transports (Dopravy 1) and the
    // outgoing transport has a price: {1, 50} gives 1, while {0, 50} and {1, 0} give 0.
    struct {
        int dopravy, dopravaOut, doprava;
    } const doprava[] = {{1, 50, 1}, {0, 50, 0}, {1, 0, 0}};
    for (const auto &p : doprava) {
        Form f(Vypln());
        f.s.SCeny.CenyData.Dopravy = p.dopravy;
        f.s.SCeny.CenyData.DopravaOut = p.dopravaOut;
        EXPECT_EQ(f.Otevri().Doprava(), p.doprava) << p.dopravy << " " << p.dopravaOut;
    }

    // Modes 0 and 1 enable the mail button, and mode 1 relabels it WWW for the gateway; modes 2
    // and 3 keep the mail label but disable the button.
    struct {
        int rezim;
        const char *text;
        bool povoleny;
    } const rezimy[] = {{0, "&Mail", true}, {1, "WWW", true}, {2, "&Mail", false}, {3, "&Mail", false}};
    for (const auto &p : rezimy) {
        Form f(Vypln());
        f.s.Firma.Data.MapiGroup = p.rezim;
        TNabidka n = f.Otevri();
        EXPECT_EQ(n.MailText(), p.text) << p.rezim;
        EXPECT_EQ(n.MailPovoleny(), p.povoleny) << p.rezim;
    }
}

TEST(NabidkaTest, PriceLine)
{
    // In each case the session is changed before opening, then quantity, version and transport are
    // set, and the price text is read last.
    struct Pripad {
        const char *popis;
        std::function<void(Session &)> nastav;
        int pocet, verze, doprava;
        const char *cena;
    } const pripady[] = {
        {"foreign customer: no rounding to tens", [](Session &) {}, 3, 0, 0, " 3 703,68 EUR bez podatku"},
        {"rounded to tens before the quantity",
         [](Session &s) { s.Cizina = s.Cena.lPrepNab = false; }, 3, 0, 0, " 3 690,00 EUR bez podatku"},
        {"accessories are never rounded",
         [](Session &s) { s.Cizina = s.Cena.lPrepNab = false; s.TypZakazky = 2; }, 3, 0, 0,
         " 3 703,68 EUR bez podatku"},
        {"transport of the quote is part of the single price",
         [](Session &s) { s.Cena.nabDopravaIn = Currency::FromUnits(10); }, 1, 0, 0, " 1 244,56 EUR bez podatku"},
        {"issuer's transport, simple version", [](Session &) {}, 2, 0, 1, " 2 569,12 EUR bez podatku"},
        {"issuer's transport, full version", [](Session &) {}, 1, 1, 1, "Z transportem 1 284,56 EUR bez podatku"},
        {"full version without transport", [](Session &) {}, 1, 1, 0, "Bez transportu 1 234,56 EUR bez podatku"},
        {"with tax", [](Session &s) { s.SCeny.CenyData.Pocitat = 1; }, 1, 0, 0, " 1 234,56 EUR z podatkiem"},
        {"prices hidden", [](Session &s) { s.SCeny.CenyData.Zobrazit = 0; }, 3, 1, 1, ""},
    };
    // Worked numbers: 3 × 1234.56 = 3703.68; rounded to tens first, 3 × 1230 = 3690.00; quote
    // transport 10 gives 1244.56 for one panel; issuer's transport 50 gives 2 × 1284.56 = 2569.12.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        // A new form per case, so no case's session change reaches the next one.
        Form f(Vypln());
        // Runs before Otevri, because opening reads the session.
        p.nastav(f.s);
        TNabidka n = f.Otevri();
        n.NastavPocet(p.pocet);
        n.VerzeClick(p.verze);
        n.DopravaClick(p.doprava);
        // The simple version puts a single leading space where the full version puts "Z
        // transportem" or "Bez transportu"; hidden prices give an empty text whatever the other
        // choices are.
        EXPECT_EQ(n.TxCena(), p.cena);
    }
}

TEST(NabidkaTest, EditsMarkTheSessionAndReprice)
{
    struct Pripad {
        const char *popis;
        std::function<void(TNabidka &)> akce;
        bool upraveno;
        int oceneni; // pricing runs after the opening
    } const pripady[] = {
        {"quantity", [](TNabidka &n) { n.NastavPocet(2); }, true, 1},
        {"validity", [](TNabidka &n) { n.NastavPlatnost(0); }, true, 1},
        {"transport", [](TNabidka &n) { n.DopravaClick(1); }, true, 1},
        {"version", [](TNabidka &n) { n.VerzeClick(1); }, false, 1},
        {"date typed", [](TNabidka &n) { n.NastavTermin("20.03.2024", true); }, true, 0},
        {"date set by the program", [](TNabidka &n) { n.NastavTermin("20.03.2024", false); }, false, 0},
        {"number and signature", [](TNabidka &n) { n.NastavCislo("X"); n.NastavPodpis("Y"); }, false, 0},
    };
    // Each case starts from a freshly opened form, so one action is measured at a time.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Form f(Vypln());
        TNabidka n = f.Otevri();
        p.akce(n);
        // Quantity, validity, transport and a typed date mark the job edited; the version, a date
        // set by the program, and the number and signature do not.
        EXPECT_EQ(f.s.apEdited, p.upraveno);
        // ocenenu counts the pricing at opening plus each repricing: quantity, validity, transport
        // and version reprice once, while date, number and signature leave the price alone.
        EXPECT_EQ(f.ocenenu, 1 + p.oceneni);
    }

    Form f(Vypln());
    TNabidka n = f.Otevri();
    formtest::OverMeze(n);
    // Validity is clamped to 0 .. 99: -3 reads back as 0 and 120 as 99.
    n.NastavPlatnost(-3);
    EXPECT_EQ(n.Platnost(), 0);
    n.NastavPlatnost(120);
    EXPECT_EQ(n.Platnost(), 99);
}

TEST(NabidkaTest, LeavingTheFields)
{
    // The number is demanded only on the way to print or mail.
    struct {
        const char *cislo;
        CilFokusu cil;
        bool zpet;
        const char *apCislo;
    } const cisla[] = {
        {"  ", CilFokusu::Tisk, true, "staré"},
        {"", CilFokusu::Mail, true, "staré"},
        {"  ", CilFokusu::Jinam, false, ""},
        {" N-5 ", CilFokusu::Tisk, false, "N-5"},
        {" N-6 ", CilFokusu::Jinam, false, "N-6"},
    };
    // A blank number going to print or mail brings focus back and keeps "staré". Going elsewhere
    // stores the blank as empty. A filled number is stored trimmed, " N-5 " as "N-5".
    for (const auto &p : cisla) {
        SCOPED_TRACE(p.cislo);
        formtest::OverCislo<Form>(Vypln(), p.cislo, p.cil, p.zpet, p.apCislo, "Należy wypełnić Państwa numer oferty");
    }

    // The delivery date: today + 5 .. today + 40 calendar days (today 5.3.2024).
    struct {
        const char *termin;
        bool varovani;
    } const terminy[] = {
        {"09.03.2024", true}, {"10.03.2024", false}, {"14.04.2024", false},
        {"15.04.2024", true}, {"01.01.2024", true},  {"  .  .    ", false},
        {"5 .4 .2024", false},
    };
    // 9.3. is today + 4 and 15.4. is today + 41, just outside; 10.3. and 14.4. are the edges and
    // pass; 1.1.2024 lies in the past. The blank mask and "5 .4 .2024" bring no warning.
    for (const auto &p : terminy) {
        SCOPED_TRACE(p.termin);
        Form f(Vypln());
        TNabidka n = f.Otevri();
        n.NastavTermin(p.termin, true);
        n.TerminExit();
        // The field keeps the text as typed even after a warning.
        EXPECT_EQ(n.Termin(), p.termin);
        if (p.varovani) {
            ASSERT_EQ(f.m.count(), 1u);
            EXPECT_EQ(f.m.last().caption, "UWAGA!");
            // The quote's warning has no space after the colon, unlike the order's.
            EXPECT_EQ(f.m.last().text, std::string("Termin dostawy:") + p.termin + "!");
            // MB_ICONMASK keeps only the icon bits of the flags, so the check ignores the buttons.
            EXPECT_EQ(f.m.last().flags & MB_ICONMASK, MB_ICONSTOP);
        } else {
            EXPECT_TRUE(f.m.empty());
        }
    }

    // The notes take at most 10 lines; going over shows this caption and text.
    formtest::OverPoznamky<Form>(Vypln(), "UWAGA!", "Maksymalnie 10 wierszy");
}

TEST(NabidkaTest, FinishStoresTheFieldsAndNamesTheJob)
{
    Form f(Vypln());
    // An old note that the finish must replace with the form's notes.
    f.s.SPoznamky = {"stara"};
    TNabidka n = f.Otevri();
    formtest::OverKonec(f, n, "N-20");
    // Finishing marks the job edited because it gets a new name.
    EXPECT_TRUE(f.s.apEdited); // the job got a new name
}

TEST(NabidkaTest, DateThatIsNoDateEndsTheCommand)
{
    Form f(Vypln());
    // A stored date that a failed command must leave as it was.
    f.s.apTermin = EncodeDate(2024, 3, 20);
    int tisky = 0;
    // Counts print calls; returning true lets a print that got this far count as done.
    f.akce.Tisk = [&](const DataNabidky &) { return ++tisky > 0; };
    TNabidka n = f.Otevri();
    n.NastavCislo("N-21");
    // The blank date mask, typed by the user, is no date.
    n.NastavTermin("  .  .    ", true);
    n.TiskClick();
    n.MailClick();
    // Finish returns false, so the form stays open.
    EXPECT_FALSE(n.KonecClick());
    EXPECT_EQ(tisky, 0);
    EXPECT_TRUE(f.mail.zpravy.empty());
    // Three errors are expected, one for each command tried (print, mail and finish); the number
    // N-21 and the old date are still stored.
    formtest::OverChybuData(f, 3, "N-21", EncodeDate(2024, 3, 20));
}

TEST(NabidkaTest, MailOfAFullQuote)
{
    Form f(Vypln());
    f.s.SPoznamky = {"Montaż u klienta"};
    TNabidka n = f.Otevri();
    n.NastavCislo("N-30");
    n.NastavPocet(2);
    n.VerzeClick(1);
    n.DopravaClick(1);
    n.NastavTermin("20.03.2024", true);
    n.NastavPlatnost(14);
    n.MailClick();
    ASSERT_EQ(f.mail.zpravy.size(), 1u);
    const ZpravaMailu &z = f.mail.zpravy[0];
    // With no end customer chosen, the recipient is the placeholder the user must replace in the
    // mail client.
    EXPECT_EQ(z.Adresat, "Wybór adresata!");
    // The subject has two spaces before the number.
    EXPECT_EQ(z.Predmet, "Oferta  N-30");
    // The job's drawing is the attachment.
    EXPECT_EQ(z.Priloha, "/program/RYSY/PA1S1.jpg");
    // The price line in the body is 2 × (1234.56 + 50) = 2569.12 with the full version's prefix;
    // validity 14 gives the line "14 dni".
    EXPECT_EQ(z.Obsah, std::string("Oferta Nr.: N-30\r\n"
                                   "Data sporządzenia: 05.03.2024\r\n"
                                   "Termin dostawy:   20.03.2024\r\n"
                                   "Transport: Transport zabezpieczamy my\r\n"
                                   "\r\n"
                                   "Proponujemy Państwu 2 sztuk wypełnień drzwiowych według następującej specyfikacji:\r\n"
                                   "\r\n") +
                           RadkyTextem(n.Radky()) +
                           "\r\n"
                           "Uwagi i wymagania niestandardowe:\r\n"
                           "Montaż u klienta\r\n"
                           "\r\n"
                           "Z transportem 2 569,12 EUR bez podatku\r\n"
                           "\r\n"
                           "Ważność oferty: 14 dni\r\n"
                           "\r\n"
                           "Sporządził: Jan Nowak\r\n"
                           "\r\n"
                           "Drzwi Nowak\r\n"
                           "ul. Polna 3\r\n"
                           "00-950  Warszawa\r\n"
                           "Regon: 123456789\r\n"
                           "\r\n"
                           "telefon:  22 123 45 67\r\n"
                           "e-mail:   biuro@nowak.example\r\n");
    // A mail client that takes the message brings no message box.
    EXPECT_TRUE(f.m.empty());
    // Mailing stores the fields.
    EXPECT_EQ(f.s.apCislo, "N-30");
    EXPECT_EQ(f.s.apPocet, 2);
    EXPECT_EQ(f.s.apTermin, EncodeDate(2024, 3, 20));
}

TEST(NabidkaTest, MailOfASimpleQuoteAndOfAccessories)
{
    {
        // Simple version with prices kept off the simple quote: no date, transport or
        // price; validity 0: no validity line. The end customer's address is used.
        Form f(Vypln());
        // CenuNab keeps prices off the simple quote, so its price line is left out together with
        // the date and transport lines.
        f.s.SCeny.CenyData.CenuNab = true;
        // apZakaznik sends the quote to the end customer's address instead of the placeholder.
        f.s.apZakaznik = true;
        f.s.Zakaznik.Data.Email = "klient@example.com";
        TNabidka n = f.Otevri();
        n.NastavCislo("N-31");
        // Validity 0 drops the validity line altogether.
        n.NastavPlatnost(0);
        n.MailClick();
        ASSERT_EQ(f.mail.zpravy.size(), 1u);
        const std::string &t = f.mail.zpravy[0].Obsah;
        EXPECT_EQ(f.mail.zpravy[0].Adresat, "klient@example.com");
        EXPECT_EQ(t.find("Termin dostawy"), std::string::npos);
        EXPECT_EQ(t.find("Transport"), std::string::npos);
        EXPECT_EQ(t.find("EUR"), std::string::npos);
        EXPECT_EQ(t.find("Ważność"), std::string::npos);
        EXPECT_EQ(t.find("Uwagi"), std::string::npos);
    }
    {
        // Accessories only: no quantity text, no drawing; an end customer without an
        // address gets the placeholder.
        Form f(Vypln());
        f.s.TypZakazky = 2;
        f.s.VyplnVybrana = false;
        f.s.DoplnkyVybrany = true;
        f.s.SDoplnek1.DDoplnek.Polozka = 0;
        f.s.SDoplnek1.DDoplnek.Nazev = "Klamka";
        f.s.SDoplnek1.DDoplnek.PocetKs = 2;
        f.s.SDoplnek1.DDoplnek.BezTloustky = true;
        f.s.apZakaznik = true;
        // An address made only of spaces counts as none, so the placeholder is used.
        f.s.Zakaznik.Data.Email = "  ";
        TNabidka n = f.Otevri();
        n.MailClick();
        ASSERT_EQ(f.mail.zpravy.size(), 1u);
        const ZpravaMailu &z = f.mail.zpravy[0];
        EXPECT_EQ(z.Adresat, "Wybór adresata!");
        // An accessories-only job has no drawing to attach.
        EXPECT_EQ(z.Priloha, "");
        // "Proponujemy Państwu" stands without a quantity, and the accessory line gives count and
        // name.
        EXPECT_NE(z.Obsah.find("\r\nProponujemy Państwu\r\n\r\nAkcesoria:   2 x Klamka\r\n"), std::string::npos)
            << z.Obsah;
    }
    {
        // A job without a drawing (blank name) attaches nothing; a mail client that does
        // not take the message is reported.
        Form f(Vypln());
        // A drawing name made only of blanks attaches nothing.
        f.s.NazevRysu = " ";
        // The fake mail client refuses the message; the form still hands it over once and then
        // reports it.
        f.mail.prevezme = false;
        TNabidka n = f.Otevri();
        n.MailClick();
        ASSERT_EQ(f.mail.zpravy.size(), 1u);
        EXPECT_EQ(f.mail.zpravy[0].Priloha, "");
        ASSERT_EQ(f.m.count(), 1u);
        EXPECT_EQ(f.m.last().text, kMailNepredan);
    }
}

TEST(NabidkaTest, GatewayMode)
{
    struct Pripad {
        const char *popis;
        // status: the gateway answers; prijato: it accepts the post; posli: posts expected;
        // hlaska: confirmation box expected.
        bool status, prijato;
        int posli;
        bool hlaska;
    } const pripady[] = {
        {"unreachable", false, false, 0, false},
        {"refused", true, false, 1, false},
        {"delivered", true, true, 1, true},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Form f(Vypln());
        // Mode 1 sends through the gateway instead of the mail client.
        f.s.Firma.Data.MapiGroup = 1;
        std::vector<ZpravaBrany> zpravy;
        std::vector<bool> oznameni;
        f.akce.Status = [&] { return p.status; };
        f.akce.Posli = [&](const ZpravaBrany &z) {
            zpravy.push_back(z);
            return p.prijato ? VysledekOdeslani::Doruceno : VysledekOdeslani::Nedoruceno;
        };
        TNabidka n = f.Otevri();
        // On each redraw this records whether the notice and the second column of lines are both
        // visible; the first redraw comes before the status request.
        n.Prekresli = [&] { oznameni.push_back(n.OznameniViditelne() && n.Radky2Viditelny()); };
        n.NastavCislo("N-40");
        n.MailClick();
        EXPECT_TRUE(f.mail.zpravy.empty());
        ASSERT_EQ(zpravy.size(), std::size_t(p.posli));
        ASSERT_FALSE(oznameni.empty());
        EXPECT_TRUE(oznameni.front()); // the notice beside the lines before the request
        // After the send, whatever its outcome, the notice is hidden and the lines are shown
        // again.
        EXPECT_FALSE(n.OznameniViditelne());
        EXPECT_TRUE(n.Radky2Viditelny());
        if (p.posli) {
            const ZpravaBrany &z = zpravy[0];
            // The quote posts type 3; the order form posts type 2.
            EXPECT_EQ(z.Typ, 3);
            EXPECT_EQ(z.Adresat, "Wybór adresata!");
            EXPECT_EQ(z.Predmet, "Oferta  N-40");
            // The confirmation repeats the subject and body unchanged.
            EXPECT_EQ(z.PredmetPotvr, z.Predmet);
            EXPECT_EQ(z.Obsah, n.TeloZpravy());
            EXPECT_EQ(z.ObsahPotvr, z.Obsah);
            // The quote posts no attachments; the drawing travels as NazevRysu.
            EXPECT_EQ(z.Priloha, "");
            EXPECT_EQ(z.Priloha2, "");
            EXPECT_EQ(z.NazevRysu, "/program/RYSY/PA1S1.jpg");
            EXPECT_EQ(z.TypZakazky, 1);
        }
        ASSERT_EQ(f.m.count(), p.hlaska ? 1u : 0u);
        if (p.hlaska) {
            // Delivery is confirmed with the dealer's own address as the text.
            EXPECT_EQ(f.m.last().caption, "Oferta została odesłana na Twój adres: ");
            EXPECT_EQ(f.m.last().text, "biuro@nowak.example");
        }
    }

    // Manual mode: the button is off and its command does nothing.
    Form f(Vypln());
    // Mode 2 is manual: the mail button is disabled.
    f.s.Firma.Data.MapiGroup = 2;
    TNabidka n = f.Otevri();
    n.NastavCislo("N-41");
    n.MailClick();
    EXPECT_TRUE(f.mail.zpravy.empty());
    // The number is not even stored, because the command does not run.
    EXPECT_EQ(f.s.apCislo, "");
}

TEST(NabidkaTest, PrintSavesFirstOnlyWithAnEndCustomer)
{
    for (bool zakaznik : {false, true}) {
        SCOPED_TRACE(zakaznik);
        Form f(Vypln());
        // The record is in use; only a job that has a customer is saved first.
        f.s.Zakaznik.Data.Prijmeni = zakaznik ? "Żak" : " ";
        // The job has unsaved changes, which is when a save before printing matters.
        f.s.apEdited = true;
        std::vector<std::string> poradi;
        std::optional<DataNabidky> data;
        // IDYES lets the print go ahead after the save.
        f.akce.UlozitJako = [&] { poradi.push_back("uloz"); return IDYES; };
        f.akce.Tisk = [&](const DataNabidky &d) {
            poradi.push_back("tisk");
            data = d;
            return true;
        };
        TNabidka n = f.Otevri();
        n.NastavCislo("N-50");
        n.NastavPocet(2);
        n.VerzeClick(1);
        // The notes are split at the line break into two entries.
        n.NastavPoznamky("p1\np2");
        n.TiskClick();
        // The save comes before the print, and only when the job has a customer.
        EXPECT_EQ(poradi, zakaznik ? (std::vector<std::string>{"uloz", "tisk"}) : (std::vector<std::string>{"tisk"}));
        ASSERT_TRUE(data);
        EXPECT_EQ(data->Cislo, "N-50");
        EXPECT_EQ(data->Pocet, 2);
        EXPECT_EQ(data->Verze, 1);
        EXPECT_EQ(data->TxCena, n.TxCena());
        EXPECT_EQ(data->Poznamky, (std::vector<std::string>{"p1", "p2"}));
        EXPECT_EQ(data->Radky.Radky2, n.Radky().Radky2);
        EXPECT_EQ(f.s.apCislo, "N-50");
        EXPECT_EQ(f.s.apPocet, 2);
    }
}

TEST(NabidkaTest, TheCustomerLineAndItsDialog)
{
    Form f(Vypln());
    TNabidka n = f.Otevri();
    // "(brak)" stands for a job without a customer.
    EXPECT_EQ(n.TextKlienta(), "(brak)");
    // Cancelled, or confirmed unchanged: the job stays as it was.
    f.dialogy.zakaznik << IDCANCEL << IDOK;
    n.KlientClick();
    n.KlientClick();
    EXPECT_FALSE(f.s.apEdited);
    EXPECT_FALSE(f.dialogy.zakaznikPrvni);
    // This answer fills in the customer before confirming, which marks the job edited.
    f.dialogy.zakaznik << [&] {
        f.s.Zakaznik.Data.Jmeno = "Zofia";
        f.s.Zakaznik.Data.Prijmeni = "Żak";
        f.s.Zakaznik.Data.Mesto = "Zgierz";
        f.s.Zakaznik.Data.Email = "zofia@example.pl";
        return IDOK;
    };
    n.KlientClick();
    EXPECT_TRUE(f.s.apEdited);
    // The customer line joins the name, city and address with commas; it is rebuilt each time it
    // is read.
    EXPECT_EQ(n.TextKlienta(), "Zofia Żak, Zgierz, zofia@example.pl");
    f.s.Zakaznik.Data = {};
    // With only the address left, the line holds just that, with no leading comma.
    f.s.Zakaznik.Data.Email = "zofia@example.pl";
    EXPECT_EQ(n.TextKlienta(), "zofia@example.pl");
}

TEST(NabidkaTest, PriceSettingsFromTheMenu)
{
    struct Pripad {
        bool heslo;
        int odpovedHesla;
        bool otevreno;
    } const pripady[] = {{false, IDCANCEL, true}, {true, IDCANCEL, false}, {true, IDOK, true}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(::testing::Message() << p.heslo << " " << p.odpovedHesla);
        Form f(Vypln());
        f.s.apHeslo = p.heslo;
        int otevreni = 0;
        f.dialogy.heslo.Vzdy([&] { return p.odpovedHesla; });
        f.dialogy.cenyDef.Vzdy([&] {
            ++otevreni;
            // Ram 5, like Ram 1 before, switches the quantity text to doors, which shows the form
            // rereads the settings.
            f.s.SCeny.CenyData.Ram = 5;
            return IDOK;
        });
        TNabidka n = f.Otevri();
        n.DefiniceCenClick();
        EXPECT_EQ(otevreni, p.otevreno ? 1 : 0);
        EXPECT_EQ(f.s.apEdited, p.otevreno);
        // Confirmed settings bring one repricing after the opening.
        EXPECT_EQ(f.ocenenu, p.otevreno ? 2 : 1);
        EXPECT_EQ(n.TxLine2(), p.otevreno ? "sztuk drzwi według następującej specyfikacji:"
                                          : "sztuk wypełnień drzwiowych według następującej specyfikacji:");
    }
}

// ---- The demonstration job ---------------------------------------------------------------

class DemoNabidkaTest : public formtest::DemoFormular {};

TEST_F(DemoNabidkaTest, QuoteOfTheDemoJob)
{
    qmrtest::FakeDialogy dialogy;
    TNabidka n(s, zpravy, hodiny, mail, dialogy, {});
    // The job came with its order data: number, date and quantity stay.
    EXPECT_EQ(n.Cislo(), "DEMO-1");
    EXPECT_EQ(n.Termin(), "12.03.2024");
    EXPECT_EQ(n.Pocet(), 1);
    EXPECT_EQ(n.Radky().Radky1.front(), "Wypełnienie:");
    // The second column of lines is what the shared line builder gives for this job and this form.
    EXPECT_EQ(n.Radky().Radky2, DejRadky(s, qmr::Formular::Nabidka).Radky2);
    // The real pricing ran: the price line holds the sale price of one panel.
    ASSERT_FALSE(n.TxCena().empty());
    EXPECT_GT(s.Cena.nPoSleve2, Currency());
    // The currency name stands between spaces in the price line.
    EXPECT_NE(n.TxCena().find(" " + s.Cena.cMenaNab + " "), std::string::npos) << n.TxCena();
    // Two panels give a different price, so the line follows the quantity.
    n.NastavPocet(2);
    const std::string dva = n.TxCena();
    n.NastavPocet(1);
    EXPECT_NE(dva, n.TxCena());

    n.NastavTermin("20.03.2024", true);
    n.MailClick();
    ASSERT_EQ(mail.zpravy.size(), 1u);
    EXPECT_EQ(mail.zpravy[0].Predmet, "Oferta  DEMO-1");
    EXPECT_NE(mail.zpravy[0].Obsah.find("Drzwi wejściowe – próbna konfiguracja\r\n"), std::string::npos);
    // Finish must succeed before Zavri, which closes the form.
    ASSERT_TRUE(n.KonecClick());
    n.Zavri();
    // The typed date reached the session.
    EXPECT_EQ(s.apTermin, EncodeDate(2024, 3, 20));
    EXPECT_EQ(s.SPoznamky.size(), 2u);
}
