// The logic of the supplier, customer, customer-list and end-customer dialogs: what the
// fields show, the edit rules, the e-mail checks with their messages, what OK writes and
// what Cancel leaves.
#include "core/Funkce.h"
#include "core/IniFile.h"
#include "core/Session.h"
#include "partners/PoleEditu.h"
#include "partners/UJejichDef.h"
#include "partners/UJejichDefDlg.h"
#include "partners/UNaseDef.h"
#include "partners/UNaseDefDlg.h"
#include "partners/UVKFirmy.h"
#include "partners/UZakazdefDlg.h"
#include "support/FakeMailClient.h"
#include "support/FakeMessages.h"
#include "support/TestPaths.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using qmr::PoleDodavatele;
using qmr::PoleFirmy;
using qmr::PoleZakaznika;
using Kind = qmrtest::FakeMessages::Kind;

class PartnerDialogs : public ::testing::Test {
protected:
    // Each test points the session at a temporary folder and creates DATA/.
    PartnerDialogs()
    {
        s.apCesta = dir.path().string() + "/";
        s.apData = s.apCesta + "DATA/";
        s.apConf = s.apData + "Quilmar.cfg";
        dir.write("DATA/.keep", "");
    }
    std::string Obsah(const std::string &soubor) const
    {
        return std::filesystem::exists(soubor) ? qmrtest::TempDir::read(soubor) : "<none>";
    }
    // Makes the file impossible to replace: a folder with something in it takes its name.
    void Zablokuj(const std::string &soubor) const
    {
        std::filesystem::create_directories(soubor);
        // The file inside keeps the folder non-empty, so it cannot simply be removed and replaced
        // by a file.
        std::ofstream(soubor + "/x") << "x";
    }

    qmrtest::TempDir dir;
    qmr::Session s;
    qmrtest::FakeMessages zpravy;
};

// ---- edit rules ---------------------------------------------------------------------

TEST(PoleEditu, PostalCodeMaskKeepsTwoLettersAHyphenAndFiveDigits)
{
    struct Pripad {
        const char *vstup;
        const char *vysledek;
    };
    // Letters are upper-cased and at most two kept, and non-ASCII letters are dropped. A hyphen
    // goes before the digits, and at most five digits are kept. Letters after a digit are dropped
    // ("P1L2" gives "P-12"). Input of only hyphens and spaces becomes empty.
    for (const Pripad &c : std::vector<Pripad>{
             {"", ""},
             {"-", ""},
             {"  -     ", ""},
             {"c", "C"},
             {"cz", "CZ"},
             {"CZ-", "CZ-"},
             {"cz6", "CZ-6"},
             {"pl-12345", "PL-12345"},
             {"PL-123456", "PL-12345"},
             {"PLX-12", "PL-12"},
             {"P1L2", "P-12"},
             {"12345", "-12345"},
             {"ŁÓ-12", "-12"},
         })
        EXPECT_EQ(qmr::MaskujPSC(c.vstup), c.vysledek) << c.vstup;
}

TEST(PoleEditu, LimitCountsCharactersAndSparesALongerLoadedText)
{
    qmr::PoleEditu p;
    p.MaxDelka = 5;
    // MaxDelka counts characters, not bytes: five Polish letters take ten UTF-8 bytes and still
    // pass.
    EXPECT_EQ(qmr::UpravText(p, "ąęśćź"), "ąęśćź");
    EXPECT_EQ(qmr::UpravText(p, "ąęśćźż"), "ąęśćź");
    EXPECT_EQ(qmr::MaxDelkaPole(p), 5);
    p.Text = "1234567"; // loaded from a file, longer than the limit
    // A loaded text longer than the limit raises the working limit to its own length (7 here), so
    // opening the dialog does not cut it. MaxDelka 0 means no limit.
    EXPECT_EQ(qmr::MaxDelkaPole(p), 7);
    EXPECT_EQ(qmr::UpravText(p, "123456"), "123456");
    EXPECT_EQ(qmr::UpravText(p, "12345678"), "1234567");
    p.MaxDelka = 0;
    EXPECT_EQ(qmr::UpravText(p, std::string(300, 'x')).size(), 300u);
}

// ---- supplier -----------------------------------------------------------------------

TEST_F(PartnerDialogs, SupplierFieldsShowTheFactoryDetailsWhereTheFileHasNone)
{
    // The file holds only the name and the phone, so every other field shows the factory value.
    dir.write("DATA/quilmar.qmr", "[Quilmar]\r\nNazev=Quilmar Polska\r\nTelefon=22 100 200\r\n");
    const qmr::TNaseDef d(s);
    const qmr::TQMData &t = qmr::TNaseDef::Tovarni();
    EXPECT_EQ(d.Pole(PoleDodavatele::Nazev).Text, "Quilmar Polska");
    EXPECT_EQ(d.Pole(PoleDodavatele::Telefon).Text, "22 100 200");
    EXPECT_EQ(d.Pole(PoleDodavatele::Mail).Text, t.Mail);
    EXPECT_EQ(d.Pole(PoleDodavatele::PSC).Text, t.PSC);
    // The factory mail must pass the same mail check as user input, and the factory postal code
    // must already be in masked form.
    EXPECT_TRUE(qmr::KontrMail(t.Mail, false, zpravy)) << "the factory address must be usable";
    EXPECT_EQ(qmr::MaskujPSC(t.PSC), t.PSC);

    // The Jmeno|Popisek pairs fix the field order and captions: the postal-code row carries
    // "Miejscowość:" and the town row has none.
    std::vector<std::string> popisky;
    for (const qmr::PoleEditu &p : d.Pole())
        popisky.push_back(p.Jmeno + "|" + p.Popisek);
    EXPECT_EQ(popisky, (std::vector<std::string>{"NasNazev|Nazwa firmy:", "NaseUlice|Adres - ulica:",
                                                 "NasePSC|Miejscowość:", "NaseObec|", "NasTelefon|telefon: ",
                                                 "NasFax|fax:     ", "NasMail|e-mail:  ",
                                                 "NaseStranka|internet:"}));
}

TEST_F(PartnerDialogs, SupplierOkWritesTheFactoryAddressAndAClearedFieldEmpty)
{
    dir.write("DATA/quilmar.qmr", "; supplier\r\n[Quilmar]\r\nNazev=Quilmar Polska\r\nStranka=www.q.pl\r\n");
    {
        qmr::TNaseDef d(s);
        d.Nastav(PoleDodavatele::Stranka, "");
        // The trailing x is dropped by the mask, so "pl-00950x" is stored as PL-00950.
        d.Nastav(PoleDodavatele::PSC, "pl-00950x");
        ASSERT_TRUE(d.Potvrd(zpravy));
    }
    EXPECT_TRUE(zpravy.empty());
    const qmr::IniFile f(qmr::SouborDodavatele(s));
    // The keys already in the file keep their place, and the rest follow in the dialog's order.
    // The comment line is not a key.
    EXPECT_EQ(f.ReadSection("Quilmar"), (std::vector<std::string>{"Nazev", "Stranka", "Ulice", "PSC", "Obec",
                                                                  "Telefon", "Fax", "Mail"}));
    EXPECT_EQ(f.ReadString("Quilmar", "Mail", ""), qmr::TNaseDef::Tovarni().Mail);
    EXPECT_EQ(f.ReadString("Quilmar", "PSC", ""), "PL-00950");
    // A cleared field is written as an empty value, not removed. Only when the dialog is opened
    // again does it show the factory text.
    EXPECT_TRUE(f.ValueExists("Quilmar", "Stranka"));
    EXPECT_EQ(f.ReadString("Quilmar", "Stranka", "?"), "");
    // The session's supplier is reloaded: the next order goes to the factory address.
    EXPECT_EQ(s.Quilmar.QMData.Mail, qmr::TNaseDef::Tovarni().Mail);
    EXPECT_EQ(s.Quilmar.QMData.Stranka, "");
    // Opened again, the cleared field shows the factory text.
    EXPECT_EQ(qmr::TNaseDef(s).Pole(PoleDodavatele::Stranka).Text, qmr::TNaseDef::Tovarni().Stranka);
}

TEST_F(PartnerDialogs, SupplierCancelAndAFailedWriteLeaveTheFile)
{
    const std::string soubor = dir.write("DATA/quilmar.qmr", "[Quilmar]\nNazev=A\n");
    {
        // Leaving scope without Potvrd is Cancel: the edit never reaches the file.
        qmr::TNaseDef d(s);
        d.Nastav(PoleDodavatele::Nazev, "B");
    }
    EXPECT_EQ(Obsah(soubor), "[Quilmar]\nNazev=A\n");

    // The file turns into something that cannot be written while the dialog is open.
    qmr::TNaseDef d(s);
    std::filesystem::remove(soubor);
    Zablokuj(soubor);
    // A write that fails makes OK return false with one error message.
    EXPECT_FALSE(d.Potvrd(zpravy));
    ASSERT_EQ(zpravy.count(Kind::Chyba), 1u);
    EXPECT_EQ(zpravy.last().caption, "Quilmar");

    // Opening the dialog over a file that cannot be read is an error, not empty fields.
    EXPECT_THROW(qmr::TNaseDef{s}, qmr::EFileError);
}

// ---- customer -----------------------------------------------------------------------

constexpr const char *kKonfigurace = "[Ceny]\r\nSlevaQM=10\r\n"
                                     "[Firma]\r\nNazev1=Drzwi & Okna\r\nNazev2=Kowalski\r\nUlice=Długa 5\r\n"
                                     "PSC=PL-00950\r\nObec=Warszawa\r\nOsoba=Jan Kowalski\r\nMail=biuro@drzwi.pl\r\n"
                                     "MapiGroup=2\r\nKod=01234\r\n"
                                     "[USER]\r\nPath=\r\n";

TEST_F(PartnerDialogs, CustomerFieldsHaveTheirLimitsAndStoredValues)
{
    dir.write("DATA/Quilmar.cfg", kKonfigurace);
    s.apFirma = "before";
    // Opening the dialog reads the configuration without copying anything into the session.
    qmr::TJejichDef d(s, zpravy);
    EXPECT_EQ(s.apFirma, "before") << "opening the dialog changes nothing in the session";
    struct Pripad {
        PoleFirmy pole;
        const char *jmeno;
        const char *popisek;
        int delka; // 0: postal-code mask
        const char *text;
    };
    for (const Pripad &c : std::vector<Pripad>{
             {PoleFirmy::Nazev1, "jNazev1", "Nazwa firmy:", 40, "Drzwi & Okna"},
             {PoleFirmy::Nazev2, "jNazev2", "", 40, "Kowalski"},
             {PoleFirmy::Ulice, "jUlice", "Siedziba firmy:", 40, "Długa 5"},
             {PoleFirmy::PSC, "jPSC", "", 0, "PL-00950"},
             {PoleFirmy::Obec, "jObec", "", 40, "Warszawa"},
             {PoleFirmy::DUlice, "jDUlice", "Adres transportu:", 40, ""},
             {PoleFirmy::DPSC, "jDPSC", "", 0, ""},
             {PoleFirmy::DObec, "jDObec", "", 40, ""},
             {PoleFirmy::ICO, "jICO", "Regon:", 20, ""},
             {PoleFirmy::DIC, "jDIC", "NIP:", 20, ""},
             {PoleFirmy::PracDoba, "jPracDoba", "Czasy pracy dla przyjęcia towaru:", 30, ""},
             {PoleFirmy::Telefon, "jTelefon", "telefon: ", 20, ""},
             {PoleFirmy::Fax, "jFax", "fax:     ", 20, ""},
             {PoleFirmy::Mail, "jMail", "e-mail:  ", 40, "biuro@drzwi.pl"},
             {PoleFirmy::Osoba, "jOsoba", "Kontakt:", 40, "Jan Kowalski"},
             {PoleFirmy::Kod, "jKod", "Numer klienta u dostawcy: ", 5, "01234"},
         }) {
        const qmr::PoleEditu &p = d.Pole(c.pole);
        EXPECT_EQ(p.Jmeno, c.jmeno);
        EXPECT_EQ(p.Popisek, c.popisek) << c.jmeno;
        EXPECT_EQ(p.Text, c.text) << c.jmeno;
        // Sixty copies of ż test each limit. Limited fields keep exactly their limit in
        // characters. Masked postal-code fields drop the non-ASCII letters and end up empty.
        d.Nastav(c.pole, qmr::Replicate(U'ż', 60));
        if (c.delka == 0) {
            EXPECT_TRUE(p.MaskaPSC) << c.jmeno;
            EXPECT_EQ(p.Text, "") << c.jmeno;
        } else {
            EXPECT_EQ(qmr::CharCount(p.Text), c.delka) << c.jmeno;
        }
    }
    EXPECT_EQ(d.Pole().size(), 16u);
    // Label14 shows the path of the configuration file being edited.
    EXPECT_EQ(d.Label14(), s.apConf);
}

TEST_F(PartnerDialogs, CustomerModeGroupShowsTheStoredModeAndHidesForAForeignCustomer)
{
    dir.write("DATA/Quilmar.cfg", kKonfigurace);
    // The mode group lists three ways to order and starts on the stored MapiGroup (2). For a
    // foreign customer (Cizina) it is hidden.
    const qmr::TJejichDef doma(s, zpravy);
    EXPECT_EQ(doma.MapiGroup().Nadpis, "Komunikacja (zamówienia)");
    EXPECT_EQ(doma.MapiGroup().Polozky,
              (std::vector<std::string>{
                  "wiadomości e-mail przy użyciu domyślnej aplikacji pocztowej systemu Windows (Outlook?)",
                  "za pośrednictwem bramki internetowej dostawcy (jako sklep internetowy)",
                  "ręczne wysyłanie pliku zamówienia (lub tylko druk)"}));
    EXPECT_EQ(doma.MapiGroup().Index, 2);
    EXPECT_TRUE(doma.MapiGroup().Viditelny);
    s.Cizina = true;
    EXPECT_FALSE(qmr::TJejichDef(s, zpravy).MapiGroup().Viditelny);
}

TEST_F(PartnerDialogs, CustomerMailIsCheckedWhenTheFocusLeaves)
{
    // Each row gives the mail, the mode, whether leaving the mail field keeps the focus, whether
    // leaving the mode group sends it back to the mail field, and how many messages both checks
    // show in total. Blank mail passes unless the gateway (mode 1) needs an address.
    struct Pripad {
        const char *mail;
        int mapi;
        bool zpetMail;  // OpustMail keeps the focus in jMail
        bool zpetMapi;  // OpustMapiGroup sends the focus to jMail
        int hlaseni;    // messages shown by the two checks together
    };
    for (const Pripad &c : std::vector<Pripad>{
             {"biuro@drzwi.pl", 1, false, false, 0},
             {" biuro@drzwi.pl ", 1, false, false, 0},
             {"biuro@drzwi", 0, true, false, 1},
             {"biuro@drzwi", 1, true, true, 2},
             {"biuro.drzwi.pl", 2, true, false, 1},
             {"", 0, false, false, 0},
             {"   ", 0, false, false, 0},
             {"", 1, false, true, 1}, // the gateway needs an address
         }) {
        qmrtest::FakeMessages m;
        qmr::TJejichDef d(s, m);
        d.Nastav(PoleFirmy::Mail, c.mail);
        d.NastavMapiGroup(c.mapi);
        EXPECT_EQ(d.OpustMail(), c.zpetMail) << c.mail;
        EXPECT_EQ(d.OpustMapiGroup(), c.zpetMapi) << c.mail << " " << c.mapi;
        ASSERT_EQ(static_cast<int>(m.count()), c.hlaseni) << c.mail;
        for (const auto &h : m.calls()) {
            EXPECT_EQ(h.kind, Kind::Chyba);
            EXPECT_EQ(h.caption, "Quilmar");
            EXPECT_EQ(h.text, "Mail address error!");
        }
    }
}

TEST_F(PartnerDialogs, CustomerOkWritesEveryFieldWithMode0AndReloadsTheSession)
{
    dir.write("jobs/.keep", "");
    std::string konf = kKonfigurace;
    // Path= in [USER] is filled with the jobs folder, so the reload after OK sets DataPath from
    // it.
    konf.replace(konf.find("Path=") + 5, 0, dir.path().string() + "/jobs");
    dir.write("DATA/Quilmar.cfg", konf);
    {
        qmr::TJejichDef d(s, zpravy);
        d.Nastav(PoleFirmy::Nazev1, "Drzwi Nowak");
        d.Nastav(PoleFirmy::DPSC, "pl30001");
        d.Nastav(PoleFirmy::Osoba, "");
        d.Nastav(PoleFirmy::Kod, "0000099");
        d.NastavMapiGroup(qmr::TJejichDef::kBrana);
        // Choosing the gateway item is allowed here, but mode 0 is what gets written.
        ASSERT_TRUE(d.Potvrd());
    }
    EXPECT_TRUE(zpravy.empty());
    const qmr::IniFile f(s.apConf);
    EXPECT_EQ(f.ReadSection("Firma"),
              (std::vector<std::string>{"Nazev1", "Nazev2", "Ulice", "PSC", "Obec", "Osoba", "Mail", "MapiGroup",
                                        "Kod", "DUlice", "DPSC", "DObec", "PracDoba", "ICO", "DIC", "Telefon",
                                        "Fax"}));
    EXPECT_EQ(f.ReadString("Firma", "MapiGroup", ""), "0") << "the gateway is never stored by the dialog";
    EXPECT_EQ(f.ReadString("Firma", "DPSC", ""), "PL-30001");
    // "0000099" is cut to the five-character limit, giving "00000". "pl30001" is masked to
    // "PL-30001".
    EXPECT_EQ(f.ReadString("Firma", "Kod", ""), "00000");
    EXPECT_EQ(f.ReadString("Firma", "Osoba", "?"), "");
    EXPECT_EQ(f.ReadString("Firma", "Ulice", ""), "Długa 5");
    // Keys outside [Firma], such as SlevaQM, survive the rewrite.
    EXPECT_EQ(f.ReadInteger("Ceny", "SlevaQM", 0), 10);
    EXPECT_EQ(s.Firma.Data.Nazev1, "Drzwi Nowak");
    EXPECT_EQ(s.Firma.Data.MapiGroup, 0);
    EXPECT_EQ(s.apFirma, "Drzwi Nowak");
    // DataPath gets a trailing slash added to the configured folder.
    EXPECT_EQ(s.DataPath, dir.path().string() + "/jobs/");
}

TEST_F(PartnerDialogs, CustomerCancelAndAFailedWriteLeaveTheFile)
{
    const std::string konf = dir.write("DATA/Quilmar.cfg", kKonfigurace);
    {
        qmr::TJejichDef d(s, zpravy);
        d.Nastav(PoleFirmy::Nazev1, "X");
        d.NastavMapiGroup(0);
    }
    EXPECT_EQ(Obsah(konf), kKonfigurace);

    s.apConf = s.apData + "blocked.cfg";
    qmr::TJejichDef d(s, zpravy);
    // The blocked name is taken only after the dialog was opened, so OK fails with one error.
    // Opening a new dialog over it then throws EFileError.
    Zablokuj(s.apConf);
    EXPECT_FALSE(d.Potvrd());
    EXPECT_EQ(zpravy.count(Kind::Chyba), 1u);
    EXPECT_THROW((qmr::TJejichDef{s, zpravy}), qmr::EFileError);
}

// ---- customer list ------------------------------------------------------------------

constexpr const char *kFirmy = "[zeta]\r\nNazev1=Zeta\r\n"
                               "[Beta & Syn]\r\nKod=00042\r\nNazev1=Beta & Syn\r\nNazev2=Okna\r\nUlice=Polna 1\r\n"
                               "PSC=PL-60001\r\nObec=Poznań\r\nOsoba=Ewa Beta\r\nICO=123\r\nDIC=456\r\n"
                               "Telefon=61 100\r\nFax=61 101\r\nMail=ewa@beta.pl\r\nDUlice=Magazynowa 2\r\n"
                               "DPSC=PL-60002\r\nDObec=Luboń\r\nPracDoba=7-15\r\nRabat=12\r\n"
                               "[alfa]\r\nNazev1=Alfa\r\n"
                               "[ZETA]\r\nNazev1=duplicate\r\n";

TEST_F(PartnerDialogs, CustomerListShowsTheSortedCompaniesAndTheirDetails)
{
    // Section names are sorted ignoring case. ZETA, differing from zeta only in case, does not add
    // a row, and zeta's record (Nazev1 Zeta) is the one shown.
    dir.write("DATA/firmy.qmr", kFirmy);
    qmrtest::FakeMailClient posta;
    qmr::TVKFirmy v(s, zpravy, posta);
    EXPECT_EQ(v.Seznam(), (std::vector<std::string>{"alfa", "Beta & Syn", "zeta"}));
    // Before any choice the row is -1, OK is disabled and the detail labels are empty.
    EXPECT_EQ(v.Radek(), -1);
    EXPECT_FALSE(v.OKPovolen());
    EXPECT_EQ(v.Naz1().Text, "");
    EXPECT_EQ(v.SMail(), qmr::Stitek{});

    v.Vyber(1);
    EXPECT_EQ(v.Pomkod().Text, "Numer klienta u dostawcy: 00042");
    EXPECT_EQ(v.Naz1().Text, "Beta & Syn");
    EXPECT_EQ(v.Naz2().Text, "Okna");
    EXPECT_EQ(v.SUlice().Text, "Polna 1");
    EXPECT_EQ(v.SObec().Text, "PL-60001 Poznań");
    EXPECT_EQ(v.STelef().Text, "telefon: 61 100");
    EXPECT_EQ(v.SFax().Text, "fax:     61 101");
    // The mail label carries its caption text and, as a second value, the bare address that a
    // click opens a message to.
    EXPECT_EQ(v.SMail(), (qmr::Stitek{"e-mail:  ewa@beta.pl", "ewa@beta.pl"}));
    EXPECT_EQ(v.SOsoba().Text, "Osoba: Ewa Beta");
    EXPECT_EQ(v.DDUlice().Text, "Magazynowa 2");
    EXPECT_EQ(v.DDObec().Text, "PL-60002 Luboń");
    EXPECT_EQ(v.Rabat(), 12);
    EXPECT_EQ(v.KFirma().Data.PracDoba, "7-15");

    v.Vyber(2);
    EXPECT_EQ(v.Naz1().Text, "Zeta");
    EXPECT_EQ(v.SMail(), (qmr::Stitek{"e-mail:  ", ""}));
    // A company with no postal code or town still gets the joining space.
    EXPECT_EQ(v.SObec().Text, " ");
    // An index past the end selects the last row (2).
    v.Vyber(7);
    EXPECT_EQ(v.Radek(), 2);
}

TEST_F(PartnerDialogs, CustomerListMailLabelOpensANewMessage)
{
    // The list is read from FIRMY.qmr here as well.
    dir.write("DATA/FIRMY.qmr", kFirmy);
    qmrtest::FakeMailClient posta;
    qmr::TVKFirmy v(s, zpravy, posta);
    // Row 0 (alfa) has no address, so a click sends nothing to the mail client.
    v.Vyber(0); // no address
    v.KlikMail();
    EXPECT_TRUE(posta.zpravy.empty());
    v.Vyber(1);
    v.KlikMail();
    ASSERT_EQ(posta.zpravy.size(), 1u);
    EXPECT_EQ(posta.zpravy[0].Adresat, "ewa@beta.pl");
    EXPECT_EQ(posta.zpravy[0].Predmet, "");
    EXPECT_EQ(posta.zpravy[0].Obsah, "");
    EXPECT_EQ(posta.zpravy[0].Priloha, "");
    EXPECT_TRUE(zpravy.empty());
    // When the mail client refuses the message, one error with kMailNepredan is shown.
    posta.prevezme = false;
    v.KlikMail();
    ASSERT_EQ(zpravy.count(Kind::Chyba), 1u);
    EXPECT_EQ(zpravy.last().text, qmr::kMailNepredan);
}

TEST_F(PartnerDialogs, CustomerListOkMakesTheChosenCompanyTheDealersCompany)
{
    const std::string konf = dir.write("DATA/Quilmar.cfg", kKonfigurace);
    dir.write("DATA/FIRMY.qmr", kFirmy);
    qmrtest::FakeMailClient posta;
    {
        qmr::TVKFirmy v(s, zpravy, posta);
        // OK with no company chosen returns false and leaves the file as it was.
        EXPECT_FALSE(v.Potvrd()) << "nothing chosen: the company stays";
        EXPECT_EQ(Obsah(konf), kKonfigurace);
    }
    qmr::TVKFirmy v(s, zpravy, posta);
    v.Vyber(1);
    ASSERT_TRUE(v.OKPovolen());
    ASSERT_TRUE(v.Potvrd());
    EXPECT_TRUE(zpravy.empty());
    const qmr::IniFile f(s.apConf);
    // The chosen company is copied into [Firma] with mode 0, and its Rabat is not written. The
    // session and price settings are loaded again from the file.
    EXPECT_EQ(f.ReadString("Firma", "Nazev1", ""), "Beta & Syn");
    EXPECT_EQ(f.ReadString("Firma", "DObec", ""), "Luboń");
    EXPECT_EQ(f.ReadString("Firma", "MapiGroup", ""), "0");
    EXPECT_EQ(f.ReadString("Firma", "Kod", ""), "00042");
    EXPECT_FALSE(f.ValueExists("Firma", "Rabat"));
    EXPECT_EQ(s.Firma.Data.Osoba, "Ewa Beta");
    EXPECT_EQ(s.apFirma, "Beta & Syn");
    EXPECT_TRUE(s.Cizina) << "the price settings are reloaded";
    EXPECT_EQ(s.SCeny.CenyData.SlevaQM, 10);
}

// ---- end customer -------------------------------------------------------------------

TEST_F(PartnerDialogs, EndCustomerShowsTheSessionRecordAndOkStoresIt)
{
    s.Zakaznik.Data.Jmeno = "Anna";
    s.Zakaznik.Data.Email = "anna@example.com";
    s.Zakaznik.Data.Volna1 = "old";
    s.apVolna1 = "montaż";
    s.apVCena1 = 150;
    s.apMontaz = 300;
    {
        // The dialog starts from the session's end customer. Leaving scope without Potvrd stores
        // nothing.
        qmr::TZakazdef d(s, zpravy);
        EXPECT_EQ(d.Pole(PoleZakaznika::Jmeno).Text, "Anna");
        std::vector<std::string> popisky;
        for (const qmr::PoleEditu &p : d.Pole())
            popisky.push_back(p.Popisek + std::to_string(p.MaskaPSC ? -1 : p.MaxDelka));
        EXPECT_EQ(popisky, (std::vector<std::string>{"Imię:80", "Nazwisko:80", "Ulica:80", "Miejscowość:80",
                                                     "Kod pocztowy:8", "Tel. komórkowy:20", "Telefon:20",
                                                     "E-mail:80"}));
        EXPECT_FALSE(d.BezKlientaViditelny());
        d.Nastav(PoleZakaznika::Jmeno, "Ewa");
        // Cancelled: nothing stored.
    }
    EXPECT_EQ(s.Zakaznik.Data.Jmeno, "Anna");
    EXPECT_EQ(s.Zakaznik.Data.Volna1, "old");

    // Only the first-save purpose shows the "without customer" option.
    qmr::TZakazdef d(s, zpravy, qmr::TZakazdef::Ucel::PrvniUlozeni);
    EXPECT_TRUE(d.BezKlientaViditelny());
    d.Nastav(PoleZakaznika::Prijmeni, "Nowak");
    // On OK, "02495" becomes "02-495", the mobile number is cut to 20 digits and the e-mail is
    // trimmed. Untouched fields keep the session values, and the job's free fields and prices are
    // copied into the record.
    d.Nastav(PoleZakaznika::PSC, "02495");
    d.Nastav(PoleZakaznika::Mobil, std::string(25, '5'));
    d.Nastav(PoleZakaznika::Email, " anna.nowak@example.com ");
    EXPECT_TRUE(d.Potvrd());
    EXPECT_EQ(zpravy.count(), 0u);
    EXPECT_EQ(s.Zakaznik.Data.Jmeno, "Anna");
    EXPECT_EQ(s.Zakaznik.Data.Prijmeni, "Nowak");
    EXPECT_EQ(s.Zakaznik.Data.PSC, "02-495");
    EXPECT_EQ(s.Zakaznik.Data.Mobil, std::string(20, '5'));
    EXPECT_EQ(s.Zakaznik.Data.Email, "anna.nowak@example.com");
    EXPECT_EQ(s.Zakaznik.Data.Volna1, "montaż");
    EXPECT_EQ(s.Zakaznik.Data.VCena1, 150);
    EXPECT_EQ(s.Zakaznik.Data.ZaMontaz, 300);
}

TEST_F(PartnerDialogs, EndCustomerOkRefusesAWrongAddressOrPostalCodeAndStoresNothing)
{
    struct Pripad {
        std::string mail, psc;
        bool prijat;
        std::string ulozenyKod; // as stored when accepted
        std::string hlaska;     // the start of the message when refused
    };
    // Each row gives the e-mail, the postal code, whether OK accepts them, the code as stored, and
    // the start of the refusal message. Postal codes are accepted as two digits, a hyphen and
    // three digits (the hyphen may be added), or as two letters with five digits. Anything else is
    // refused and nothing is stored.
    const Pripad pripady[] = {
        {"", "", true, "", ""},
        {"jan@firma.com.pl", "02-495", true, "02-495", ""},
        {"", " 02495 ", true, "02-495", ""},
        {"", "pl-00950", true, "PL-00950", ""},
        {"", "PL00950", true, "PL-00950", ""},
        {"jan@firma", "", false, "", "Nieprawidłowy adres e-mail: jan@firma"},
        {"jan kowalski@firma.pl", "", false, "", "Nieprawidłowy adres e-mail: "},
        {"", "02-4950", false, "", "Nieprawidłowy kod pocztowy: 02-4950"},
        {"", "024-95", false, "", "Nieprawidłowy kod pocztowy: "},
        {"", "-02495", false, "", "Nieprawidłowy kod pocztowy: "},
        {"", "P-02495", false, "", "Nieprawidłowy kod pocztowy: "},
        {"", "02 495", false, "", "Nieprawidłowy kod pocztowy: "},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.mail + "|" + p.psc);
        s.Zakaznik.Data = {};
        s.Zakaznik.Data.Jmeno = "Jan";
        zpravy.clear();
        qmr::TZakazdef d(s, zpravy);
        d.Nastav(PoleZakaznika::Prijmeni, "Kowalski");
        d.Nastav(PoleZakaznika::Email, p.mail);
        d.Nastav(PoleZakaznika::PSC, p.psc);
        EXPECT_EQ(d.Potvrd(), p.prijat);
        if (p.prijat) {
            EXPECT_EQ(zpravy.count(), 0u);
            EXPECT_EQ(s.Zakaznik.Data.Prijmeni, "Kowalski");
            EXPECT_EQ(s.Zakaznik.Data.PSC, p.ulozenyKod);
        } else {
            ASSERT_EQ(zpravy.count(), 1u);
            // rfind at position 0 checks that the message starts with the expected text.
            EXPECT_EQ(zpravy.calls()[0].text.rfind(p.hlaska, 0), 0u) << zpravy.calls()[0].text;
            EXPECT_EQ(s.Zakaznik.Data.Prijmeni, "") << "nothing stored";
        }
    }
}

TEST_F(PartnerDialogs, EndCustomerOfTheBookIsEditedWithoutTouchingTheJob)
{
    s.Zakaznik.Data.Jmeno = "Anna";
    qmr::TZakazData z;
    z.Prijmeni = "Wiśniewska";
    // The dialog edits the given book record, not the session's, so the session's Jmeno never
    // shows.
    qmr::TZakazdef d(s, zpravy, z);
    EXPECT_EQ(d.Pole(PoleZakaznika::Jmeno).Text, "");
    EXPECT_EQ(d.Pole(PoleZakaznika::Prijmeni).Text, "Wiśniewska");
    qmr::TZakazData zKnihy;
    zKnihy.Jmeno = "Maria";
    zKnihy.Email = "maria@example.com";
    d.Prevezmi(zKnihy); // "Wybierz z listy..." takes every field
    EXPECT_EQ(d.Pole(PoleZakaznika::Prijmeni).Text, "");
    EXPECT_TRUE(d.Potvrd());
    EXPECT_EQ(d.Data().Email, "maria@example.com");
    // OK puts the result in Data() and leaves the session's end customer untouched.
    EXPECT_EQ(s.Zakaznik.Data.Jmeno, "Anna");
}

} // namespace
