// The end customer in the job files of every kind, and the customer book over a folder of
// jobs: two spellings of one person shown as one, the search as the user types, the
// book's own file shared by two desks, and the job list filtered to a customer's jobs.
#include "cli/ZakazkyFixture.h"

#include "joblist/KnihaZakazniku.h"
#include "joblist/SeznamZakazek.h"
#include "partners/UZakazdef.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {

using namespace jobtest;
using qmr::KlientKnihy;
using qmr::TZakazData;

// Builds a customer record with a fixed street and postal code. Only the name, town and the three
// contact fields vary, and the book matches and searches on those.
TZakazData Klient(const std::string &jmeno, const std::string &prijmeni, const std::string &mesto,
                  const std::string &mobil, const std::string &telefon, const std::string &mail)
{
    TZakazData z;
    z.Jmeno = jmeno;
    z.Prijmeni = prijmeni;
    z.Ulice = "ul. Długa 1";
    z.Mesto = mesto;
    z.PSC = "02-495";
    z.Mobil = mobil;
    z.Telefon = telefon;
    z.Email = mail;
    return z;
}

class KnihaTest : public SlozkaZakazek {
protected:
    // An accessories-only job for customer z, saved as jmeno with the given age in minutes.
    std::string Zakazka(const std::string &jmeno, const TZakazData &z, int stariMinut)
    {
        // Type 2 with one accessory gives an accessories-only job. Its number is the file name up
        // to the first dot, so "g-anna1.qms" becomes "g-anna1".
        const std::string cesta = Ulozena(jmeno, [&](qmr::Session &x) {
            x.TypZakazky = 2;
            Doplnek(x, 1, "Klepadlo", 1);
            x.apCislo = jmeno.substr(0, jmeno.find('.'));
            x.Zakaznik.Data = z;
        });
        namespace fs = std::filesystem;
        // Sets the file's modification time back by the given minutes. That age is what makes one
        // job newer than another when the book merges spellings.
        fs::last_write_time(cesta, fs::file_time_type::clock::now() - std::chrono::minutes(stariMinut));
        return cesta;
    }

    // Searches each customer's records (Zapisy), not only the merged Data, so a customer can be
    // found by any of its spellings. The pointer points into Klienci() and must be looked up again
    // after the book changes.
    const KlientKnihy *Najdi(const qmr::KnihaZakazniku &k, const std::string &prijmeni)
    {
        for (const KlientKnihy &c : k.Klienci())
            for (const TZakazData &z : c.Zapisy)
                if (z.Prijmeni == prijmeni)
                    return &c;
        return nullptr;
    }
};

TEST_F(KnihaTest, EndCustomerIsWrittenAndReadBackInEveryJobKind)
{
    const TZakazData z = Klient("Zofia", "Żak", "Zgierz", "600 100 200", "42 716 00 00", "zofia@example.pl");
    // The fixture's infill, overlay and accessories-only jobs, saved again with a customer.
    for (const std::string jmeno : {"a-vypln.qms", "b-prekryv.qms", "c-doplnky.qms"}) {
        SCOPED_TRACE(jmeno);
        // A copy, so the fixture's session stays as it was saved.
        qmr::Session x = relace[jmeno];
        x.Zakaznik.Data = z;
        // The "k-" prefix lets the list check below pick out the three files that now carry a
        // customer.
        const std::string cesta = Uloz(x, "k-" + jmeno);
        qmr::Session y;
        Pripravit(y);
        ASSERT_TRUE(qmr::NactiData(y, cesta, zpravy, hodiny));
        EXPECT_TRUE(qmr::StejnyZakaznik(y.Zakaznik.Data, z));
        EXPECT_EQ(y.TypZakazky, x.TypZakazky);
        EXPECT_EQ(y.SPrekryvna, x.SPrekryvna);
        EXPECT_EQ(y.SPrekryv, x.SPrekryv);
    }

    // Every job, with or without a customer, prices now as it was saved; the customer
    // stands in the list's customer column.
    const std::vector<qmr::RadekZakazky> radky = qmr::SestavSeznam(Program(), Slozka(), false, hodiny, nullptr, 2);
    int sZakaznikem = 0;
    for (const qmr::RadekZakazky &r : radky) {
        // Skips rows that are not jobs, and jobs with no saved figures to compare against.
        if (!r.Zakazka || !r.Ulozene)
            continue;
        SCOPED_TRACE(r.Soubor);
        // Adding the customer section must not change the price: the repriced total still equals
        // the saved one.
        EXPECT_FALSE(r.CenaSeZmenila());
        if (r.Soubor.rfind("k-", 0) == 0) {
            EXPECT_EQ(r.Odberatel, "Zofia Żak");
            ++sZakaznikem;
        } else {
            EXPECT_NE(r.Odberatel, "Zofia Żak");
        }
    }
    EXPECT_EQ(sZakaznikem, 3);
}

TEST_F(KnihaTest, JobWithoutTheSectionReadsAsBeforeAndClearsTheCustomerShownBefore)
{
    // The old job of the fixture has no [Zakaznik]; a session that showed a customer
    // before takes none from it, whether the record is in use or not.
    for (bool zapnuto : {true, false}) {
        qmr::Session y;
        Pripravit(y);
        y.apZakaznik = zapnuto;
        ASSERT_TRUE(qmr::NactiData(y, stara, zpravy, hodiny));
        // Loading a job without the section leaves no customer, whether or not the session had the
        // customer record turned on.
        EXPECT_FALSE(qmr::MaZakaznika(y));
        EXPECT_EQ(y.apCislo, "OF-9");
    }
    qmr::Session y;
    Pripravit(y);
    // A customer is filled in before loading; loading the fixture's infill job must clear it.
    y.Zakaznik.Data = Klient("Jan", "Kowalski", "Łódź", "", "", "");
    ASSERT_TRUE(qmr::NactiData(y, vypln, zpravy, hodiny));
    EXPECT_FALSE(qmr::MaZakaznika(y.Zakaznik.Data));
}

TEST_F(KnihaTest, TwoSpellingsOfOnePersonAreOneCustomerWithTheirJobsTogether)
{
    const std::string a1 =
        Zakazka("g-anna1.qms", Klient("Anna", "Nowak", "Warszawa", "", "", "Anna.Nowak@example.pl"), 30);
    // a2 matches a1 only through the mail address, which differs in case and in a leading space.
    const std::string a2 =
        Zakazka("g-anna2.qms", Klient("Anna", "Nowak-Kowalska", "", "", "", " anna.nowak@EXAMPLE.pl"), 10);
    const std::string j1 = Zakazka("g-jan1.qms", Klient("Jan", "Kowalski", "Łódź", "+48 600-100-200", "", ""), 5);
    // j2 matches j1 only through the number: "600100200" against "+48 600-100-200". Its first
    // name, surname and town are all spelled differently.
    const std::string j2 = Zakazka("g-jan2.qms", Klient("J.", "Kowalsky", "Lodz", "", "600100200", ""), 50);
    // Same name, different person: no shared address or number.
    const std::string j3 = Zakazka("g-jan3.qms", Klient("Jan", "Kowalski", "Kraków", "501 000 000", "", ""), 5);

    // Reads the customers found in the folder's jobs together with the book's own file.
    qmr::KnihaZakazniku kniha(Slozka());
    kniha.Nacti();
    ASSERT_TRUE(kniha.Pridej(Klient("Piotr", "Zieliński", "Gdańsk", "", "", "piotr@example.pl"), zpravy));
    // Its number, "0048 600 100 200", is the j1/j2 number again, so this entry joins that customer
    // instead of making a new one.
    ASSERT_TRUE(kniha.Pridej(Klient("jan", "kowalski", "", "0048 600 100 200", "", "jan@example.pl"), zpravy));
    EXPECT_TRUE(zpravy.empty());

    // A second book read from disk proves that Pridej wrote the own file. The four customers are
    // the a1/a2 person, the j1/j2 person with its own entry, j3, and the book-only entry.
    qmr::KnihaZakazniku druhe(Slozka()); // what another desk reads
    druhe.Nacti();
    ASSERT_EQ(druhe.Klienci().size(), 4u);
    const KlientKnihy *anna = Najdi(druhe, "Nowak");
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(anna->Zakazky, (std::vector<std::string>{a1, a2}));
    // a2 is 10 minutes old and a1 is 30, so a2's surname wins, while the town that a2 left blank
    // comes from a1.
    EXPECT_EQ(anna->Data.Prijmeni, "Nowak-Kowalska") << "the newest job's spelling";
    EXPECT_EQ(anna->Data.Mesto, "Warszawa") << "blank fields filled from the older record";
    EXPECT_FALSE(anna->Vlastni);
    const KlientKnihy *jan = Najdi(druhe, "Kowalsky");
    ASSERT_NE(jan, nullptr);
    EXPECT_EQ(jan->Zakazky, (std::vector<std::string>{j1, j2}));
    // Three records: the two jobs and the own entry.
    EXPECT_EQ(jan->Zapisy.size(), 3u);
    EXPECT_EQ(jan->Data.Email, "jan@example.pl");
    EXPECT_TRUE(jan->Vlastni);
    // j3 shares a surname with j1, so it is found by its job list instead.
    const KlientKnihy *jan3 = nullptr;
    for (const KlientKnihy &k : druhe.Klienci())
        if (k.Zakazky == std::vector<std::string>{j3})
            jan3 = &k;
    ASSERT_NE(jan3, nullptr);
    const KlientKnihy *piotr = Najdi(druhe, "Zieliński");
    ASSERT_NE(piotr, nullptr);
    EXPECT_TRUE(piotr->Zakazky.empty());
    EXPECT_TRUE(piotr->Vlastni);

    // The job list shows only the customer's jobs.
    const std::vector<qmr::RadekZakazky> radky = qmr::SestavSeznam(Program(), Slozka(), false, hodiny, nullptr, 2);
    std::vector<std::string> jeho;
    for (const qmr::RadekZakazky &r : radky)
        if (qmr::ZakazkaKlienta(r, *jan))
            jeho.push_back(r.Cesta);
    EXPECT_EQ(jeho, (std::vector<std::string>{j1, j2}));

    // Removing Jan from the book keeps his jobs (and so Jan); Piotr goes.
    const auto index = [&](const KlientKnihy *k) { return static_cast<std::size_t>(k - druhe.Klienci().data()); };
    ASSERT_TRUE(druhe.Odeber(index(piotr), zpravy));
    // Removing the earlier entry shifted the vector, so the pointer is found again before its
    // index is taken.
    jan = Najdi(druhe, "Kowalsky");
    // Removing a customer who has jobs drops only the own entry; the customer stays, built from
    // the jobs, with Vlastni false.
    ASSERT_TRUE(druhe.Odeber(index(jan), zpravy));
    EXPECT_EQ(druhe.Klienci().size(), 3u);
    EXPECT_EQ(Najdi(druhe, "Zieliński"), nullptr);
    jan = Najdi(druhe, "Kowalsky");
    ASSERT_NE(jan, nullptr);
    EXPECT_FALSE(jan->Vlastni);
    EXPECT_EQ(jan->Zakazky.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(j1));
}

TEST_F(KnihaTest, SearchAsYouTypeOverNameTownTelephoneAndMail)
{
    Zakazka("h-1.qms", Klient("Anna", "Nowak", "Warszawa", "", "22 555 66 77", "anna@example.pl"), 1);
    qmr::KnihaZakazniku kniha(Slozka());
    kniha.Nacti();
    kniha.Pridej(Klient("Łucja", "Żółkiewska", "Łódź", "+48 600-100-200", "", "lucja@poczta.example"), zpravy);
    kniha.Pridej(Klient("Jan", "Kowalski", "Zgierz", "", "", ""), zpravy);
    // Maps Hledej's indices to surnames, in the order Hledej returns them.
    const auto nazvy = [&](const std::string &text) {
        std::vector<std::string> t;
        for (std::size_t i : kniha.Hledej(text))
            t.push_back(kniha.Klienci()[i].Data.Prijmeni);
        return t;
    };
    using V = std::vector<std::string>;
    // Empty text returns every customer, in the order shown.
    EXPECT_EQ(nazvy(""), (V{"Kowalski", "Nowak", "Żółkiewska"}));
    // Matching ignores case, Polish capitals included. Telephone text matches on digits alone, so
    // spaces, dashes and "+48" don't matter, and "5556677" finds "22 555 66 77". Every word must
    // match the same customer. Spaces around the text are dropped, so "ja" finds both "Jan" and
    // "Łucja".
    const std::pair<const char *, V> pripady[] = {
        {"nowak", {"Nowak"}},
        {"ŻÓŁK", {"Żółkiewska"}},
        {"łódź", {"Żółkiewska"}},
        {"zgierz", {"Kowalski"}},
        {"600100", {"Żółkiewska"}},
        {"600-100-200", {"Żółkiewska"}},
        {"+48600100200", {"Żółkiewska"}},
        {"5556677", {"Nowak"}},
        {"example.pl", {"Nowak"}},
        {"anna warszawa", {"Nowak"}},
        {"anna łódź", {}},
        {"  ja ", {"Kowalski", "Żółkiewska"}},
    };
    for (const auto &[text, cekane] : pripady)
        EXPECT_EQ(nazvy(text), cekane) << text;
}

TEST_F(KnihaTest, OwnFileChangedByAnotherDeskIsAskedAbout)
{
    // Both desks read the same own file before either writes.
    qmr::KnihaZakazniku a(Slozka()), b(Slozka());
    a.Nacti();
    b.Nacti();
    ASSERT_TRUE(a.Pridej(Klient("Ewa", "Wiśniewska", "Łódź", "", "", ""), zpravy));
    EXPECT_TRUE(zpravy.empty()) << "the first desk's change finds the file as read";

    // The second desk still shows the book without Ewa. Cancel: nothing written, the book
    // read again.
    zpravy.Answer(qmr::IDCANCEL);
    // The question comes once and is cancelled. The book is not written and is read again, so it
    // holds only what the other desk wrote.
    EXPECT_FALSE(b.Pridej(Klient("Olga", "Kamińska", "", "", "", ""), zpravy));
    ASSERT_EQ(zpravy.count(), 1u);
    EXPECT_EQ(zpravy.last().text, qmr::kZmenenJinde);
    EXPECT_EQ(b.Klienci().size(), 1u);
    EXPECT_EQ(b.Klienci()[0].Data.Prijmeni, "Wiśniewska");

    // No: the change is added to the book on disk.
    a.Nacti();
    ASSERT_TRUE(a.Pridej(Klient("Irena", "Mazur", "", "", "", ""), zpravy));
    zpravy.clear();
    zpravy.Answer(qmr::IDNO);
    // After No, this desk's addition is merged into the book on disk, which makes three customers.
    EXPECT_TRUE(b.Pridej(Klient("Olga", "Kamińska", "", "", "", ""), zpravy));
    EXPECT_EQ(zpravy.count(), 1u);
    EXPECT_EQ(b.Klienci().size(), 3u);

    // Yes: this desk's book replaces the file.
    a.Nacti();
    ASSERT_TRUE(a.Pridej(Klient("Ola", "Lis", "", "", "", ""), zpravy));
    zpravy.clear();
    zpravy.Answer(qmr::IDYES);
    qmr::KnihaZakazniku c(Slozka());
    c.Nacti();
    ASSERT_TRUE(a.Pridej(Klient("Zenon", "Wróbel", "", "", "", ""), zpravy)); // c is behind now
    EXPECT_TRUE(c.Pridej(Klient("Adam", "Nowicki", "", "", "", ""), zpravy));
    std::vector<std::string> v;
    qmr::KnihaZakazniku d(Slozka());
    d.Nacti();
    for (const KlientKnihy &k : d.Klienci())
        v.push_back(k.Data.Prijmeni);
    EXPECT_EQ(v, (std::vector<std::string>{"Kamińska", "Lis", "Mazur", "Nowicki", "Wiśniewska"}))
        << "Wróbel of the other desk is replaced";

    // The own file is UTF-8 (with its mark), hidden from the job list.
    const std::string bajty = qmrtest::TempDir::read(d.Soubor());
    EXPECT_EQ(bajty.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(bajty.find("Wiśniewska"), std::string::npos);
    // Listing the folder's files never returns the book's own file.
    for (const std::string &f : qmr::SouboryVeSlozce(Slozka(), false))
        EXPECT_NE(std::filesystem::path(f).filename(), qmr::kSouborKnihy);
}

TEST_F(KnihaTest, WindowLogicKeepsTheSelectionWhileSearchingAndSelectsANewCustomer)
{
    Zakazka("i-1.qms", Klient("Anna", "Nowak", "Warszawa", "", "", "anna@example.pl"), 1);
    Zakazka("i-2.qms", Klient("Jan", "Kowalski", "Łódź", "", "", ""), 1);
    // The window logic over the folder, asking its questions through zpravy.
    qmr::TKlienci k(Slozka(), zpravy);
    ASSERT_EQ(k.Zobrazene().size(), 2u);
    // Cells are addressed by row and column. Column 0 is surname then first name, column 3 is the
    // mail address and column 4 is the job count.
    EXPECT_EQ(k.Bunka(0, 0), "Kowalski Jan");
    EXPECT_EQ(k.Bunka(1, 3), "anna@example.pl");
    EXPECT_EQ(k.Bunka(1, 4), "1");
    k.Vyber(1);
    // "a" still shows the selected customer, so the selection stays.
    k.Hledej("a");
    EXPECT_EQ(k.Vybrany()->Data.Prijmeni, "Nowak") << "still shown: still selected";
    EXPECT_FALSE(k.OdeberPovolen()) << "a customer of jobs stays in the book";
    EXPECT_TRUE(k.ZakazkyPovoleny());
    // The selected customer is filtered out and the only row shown becomes the selection.
    k.Hledej("łódź");
    EXPECT_EQ(k.Vybrany()->Data.Prijmeni, "Kowalski");
    k.Hledej("nikt");
    EXPECT_EQ(k.Vybrany(), nullptr);
    EXPECT_FALSE(k.NovaOfertaPovolena());

    // Adding a customer clears the search text and selects the new one. A book-only customer can
    // be removed and has no jobs to open.
    ASSERT_TRUE(k.Pridej(Klient("Ewa", "Lis", "", "", "", "")));
    EXPECT_EQ(k.Text(), "");
    ASSERT_NE(k.Vybrany(), nullptr);
    EXPECT_EQ(k.Vybrany()->Data.Prijmeni, "Lis");
    EXPECT_TRUE(k.OdeberPovolen());
    EXPECT_FALSE(k.ZakazkyPovoleny());
    // The removal asks for confirmation; Yes lets it go.
    zpravy.Answer(qmr::IDYES);
    EXPECT_TRUE(k.Odeber());
    EXPECT_EQ(k.Zobrazene().size(), 2u);
}

} // namespace
