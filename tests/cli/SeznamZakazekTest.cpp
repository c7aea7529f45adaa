// The job list of a folder: every column of every row, the rows of files that are no
// jobs, the filter, the order, the figures after a price rise, and `quilmar-cli list`.
#include "cli/ZakazkyFixture.h"

#include "cli/CliApp.h"
#include "cli/CliPrice.h"
#include "joblist/SeznamZakazek.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace {

using namespace jobtest;
using qmr::RadekZakazky;
using qmr::Sloupec;

// Formats an amount the way the list cells do, trimmed, so expected cells can be built from
// session prices.
std::string Castka(qmr::Currency c) { return qmr::Trim(qmr::MyCurrStr(c, 0)); }

class SeznamTest : public SlozkaZakazek {
protected:
    // Builds the list for the fixture's folder with the given number of worker threads.
    std::vector<RadekZakazky> Sestav(unsigned vlaken = 2)
    {
        return qmr::SestavSeznam(Program(), Slozka(), false, hodiny, nullptr, vlaken);
    }
    // The text of every column in Sloupec order, so one comparison checks a whole row.
    std::vector<std::string> Radek(const RadekZakazky &r)
    {
        std::vector<std::string> t;
        for (int c = 0; c < qmr::kPocetSloupcu; ++c)
            t.push_back(qmr::TextBunky(r, static_cast<Sloupec>(c)));
        return t;
    }
    // Maps display indices to file names.
    std::vector<std::string> Soubory(const std::vector<RadekZakazky> &radky, const std::vector<std::size_t> &ix)
    {
        std::vector<std::string> t;
        for (std::size_t i : ix)
            t.push_back(radky[i].Soubor);
        return t;
    }
};

TEST_F(SeznamTest, EveryColumnOfEveryRow)
{
    // Four jobs, one broken .qms and one text note, in file-name order.
    const std::vector<RadekZakazky> radky = Sestav();
    ASSERT_EQ(radky.size(), 6u);
    const qmr::Session &v = relace["a-vypln.qms"];
    const qmr::Session &p = relace["b-prekryv.qms"];
    const qmr::Session &d = relace["c-doplnky.qms"];
    ASSERT_FALSE(v.SJmenoV.empty());
    const std::string nyni = "05.03.2024";
    using R = std::vector<std::string>;
    // Nothing was repriced, so the price now equals the saved price and the difference is "0,00".
    EXPECT_EQ(Radek(radky[0]), (R{"a-vypln.qms", "OF-9", nyni, "02.04.2024", "Łódzkie Drzwi", "Wypełnienie",
                                  qmr::Trim(v.SJmenoV), "2", Castka(v.Cena.nKonecna), Castka(v.Cena.nKonecna), "0,00", "Szkic"}));
    EXPECT_EQ(Radek(radky[1]), (R{"b-prekryv.qms", "OF-10", nyni, "09.04.2024", "Okna Nowak",
                                  "Nakładkowe jednostronne", qmr::Trim(p.SJmenoV), "1", Castka(p.Cena.nKonecna),
                                  Castka(p.Cena.nKonecna), "0,00", "Szkic"}));
    EXPECT_EQ(Radek(radky[2]), (R{"c-doplnky.qms", "2026/041", nyni, "20.03.2024", "Okna Nowak", "Akcesoria",
                                  "2 x Číslo, 1 x Klepadlo", "1", Castka(d.Cena.nKonecna), Castka(d.Cena.nKonecna), "0,00", "Szkic"}));
    // An old file: priced, nothing saved to compare with.
    EXPECT_EQ(Radek(radky[3]), (R{"d-stara.qms", "OF-9", nyni, "02.04.2024", "Łódzkie Drzwi", "Wypełnienie",
                                  qmr::Trim(v.SJmenoV), "2", Castka(v.Cena.nKonecna), "", "", "Szkic"}));
    // Files that are no jobs: listed with the reason.
    EXPECT_FALSE(radky[4].Zakazka);
    // A file that is not a job fills only the file name and, in the type column, the reason.
    EXPECT_EQ(Radek(radky[4]), (R{"e-zly.qms", "", "", "", "", "to nie jest plik zlecenia", "", "", "", "", "", ""}));
    EXPECT_FALSE(radky[5].Zakazka);
    EXPECT_EQ(radky[5].Duvod, "inny rodzaj pliku (nie .qms ani .qmr)");
    EXPECT_FALSE(radky[5].CenaNyni);

    for (const RadekZakazky &r : radky)
        EXPECT_EQ(r.Cesta, Job(r.Soubor));
    // Non-zero prices keep the equal-price checks above from passing on two zeros.
    EXPECT_FALSE(v.Cena.nKonecna.IsZero());
    EXPECT_FALSE(d.Cena.nKonecna.IsZero());
}

TEST_F(SeznamTest, PriceNowIsThePriceCommandsFinalPrice)
{
    ZdrazVyplnA1();
    // Built with a single thread here, so the two-thread build below can be compared against it.
    const std::vector<RadekZakazky> radky = Sestav(1);
    // Each row's price now must be exactly the final price the price command computes for the same
    // file.
    qmr::JobPricer cenik(Program(), hodiny);
    for (const RadekZakazky &r : radky) {
        if (!r.Zakazka)
            continue;
        const qmr::FileResult f = cenik.Price(r.Cesta);
        ASSERT_TRUE(r.CenaNyni);
        EXPECT_EQ(*r.CenaNyni, f.session->Cena.nKonecna) << r.Soubor;
    }
    // The rise shows as a difference on the infill jobs only.
    const qmr::Currency bylo = relace["a-vypln.qms"].Cena.nKonecna;
    ASSERT_TRUE(radky[0].Rozdil());
    EXPECT_GT(*radky[0].CenaNyni, bylo);
    EXPECT_EQ(*radky[0].Rozdil(), *radky[0].CenaNyni - bylo);
    EXPECT_EQ(qmr::TextBunky(radky[0], Sloupec::Rozdil), Castka(*radky[0].CenaNyni - bylo));
    // After the rise the overlay job also differs, while the accessories job's difference is zero.
    EXPECT_FALSE(radky[1].Rozdil()->IsZero());
    EXPECT_TRUE(radky[2].Rozdil()->IsZero());
    // One thread or two: the same rows.
    const std::vector<RadekZakazky> dve = Sestav(2);
    // Row by row, the CSV of the one-thread build must equal that of the two-thread build.
    for (std::size_t i = 0; i < radky.size(); ++i)
        EXPECT_EQ(qmr::CsvSeznamu(radky, {i}), qmr::CsvSeznamu(dve, {i}));
}

// Every word must occur somewhere in the row, case aside. "of-1" matches "OF-10" but not "OF-9",
// and the reason text and the description are searchable too.
TEST_F(SeznamTest, FilterMatchesEveryWordInAnyTextColumnWithoutRegardToCase)
{
    const std::vector<RadekZakazky> radky = Sestav();
    using S = std::vector<std::string>;
    const struct {
        const char *filtr;
        S soubory;
    } pripady[] = {
        {"", {"a-vypln.qms", "b-prekryv.qms", "c-doplnky.qms", "d-stara.qms", "e-zly.qms", "f-notatka.txt"}},
        {"ŁÓDZKIE", {"a-vypln.qms", "d-stara.qms"}},
        {"nowak akcesoria", {"c-doplnky.qms"}},
        {"  of-1  ", {"b-prekryv.qms"}},
        {"09.04", {"b-prekryv.qms"}},
        {"nie jest", {"e-zly.qms"}},
        {"číslo", {"c-doplnky.qms"}},
        {"nic takiego", {}},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(Soubory(radky, qmr::ZobrazeneRadky(radky, p.filtr, Sloupec::Soubor, true)), p.soubory) << p.filtr;
}

TEST_F(SeznamTest, SortsNumbersNaturallyAndAmountsByValue)
{
    ZdrazVyplnA1();
    const std::vector<RadekZakazky> radky = Sestav();
    using S = std::vector<std::string>;
    // Texts: "OF-9" before "OF-10", rows without a number first, ties by file name.
    EXPECT_EQ(Soubory(radky, qmr::ZobrazeneRadky(radky, "", Sloupec::Cislo, true)),
              (S{"e-zly.qms", "f-notatka.txt", "c-doplnky.qms", "a-vypln.qms", "d-stara.qms", "b-prekryv.qms"}));
    // Differences by value, descending: files without one last.
    const std::vector<std::size_t> ix = qmr::ZobrazeneRadky(radky, "", Sloupec::Rozdil, false);
    ASSERT_EQ(ix.size(), 6u);
    EXPECT_EQ(radky[ix[2]].Soubor, "c-doplnky.qms");
    for (std::size_t k = 3; k < 6; ++k)
        EXPECT_FALSE(radky[ix[k]].Rozdil()) << k;
    for (std::size_t k = 0; k + 1 < 3; ++k)
        EXPECT_GE(*radky[ix[k]].Rozdil(), *radky[ix[k + 1]].Rozdil());
    // Dates by value.
    EXPECT_EQ(Soubory(radky, qmr::ZobrazeneRadky(radky, "okna", Sloupec::Dodani, true)),
              (S{"c-doplnky.qms", "b-prekryv.qms"}));

    // The summary counts four jobs and two other files, and adds up the four current prices.
    const qmr::Souhrn s = qmr::SouhrnRadku(radky, qmr::ZobrazeneRadky(radky, "", Sloupec::Soubor, true));
    EXPECT_EQ(s.Zakazek, 4u);
    EXPECT_EQ(s.Jinych, 2u);
    EXPECT_EQ(s.Soucet, *radky[0].CenaNyni + *radky[1].CenaNyni + *radky[2].CenaNyni + *radky[3].CenaNyni);
    EXPECT_EQ(qmr::TextSouhrnu(s), "Zleceń: 4, suma: " + Castka(s.Soucet) + " (pliki innych typów: 2)");
}

TEST_F(SeznamTest, CommandLineListPrintsTheWindowsCsvAndJsonLines)
{
    ZdrazVyplnA1();
    const std::vector<RadekZakazky> radky = Sestav();
    std::ostringstream out, err;
    // The machine CSV of every row in file-name order, beginning with the English header.
    ASSERT_EQ(qmr::cli::RunCli({"--root", dir.path().string(), "list", "--csv", Slozka()}, out, err, "", hodiny), 0)
        << err.str();
    EXPECT_EQ(out.str(), qmr::CsvSeznamu(radky, qmr::ZobrazeneRadky(radky, "", Sloupec::Soubor, true)));
    std::istringstream csv(out.str());
    std::string hlavicka, prvni;
    std::getline(csv, hlavicka);
    std::getline(csv, prvni);
    EXPECT_EQ(hlavicka, "file,number,made,delivery,customer,type,description,quantity,price_now,price_saved,"
                        "difference,currency,saved_at,note,status");
    EXPECT_EQ(prvni.rfind("a-vypln.qms,OF-9,05.03.2024,02.04.2024,Łódzkie Drzwi,Wypełnienie,", 0), 0u) << prvni;

    out.str("");
    // With no format option, each line is one JSON object. Amounts are ToFixed4 strings, a job
    // with no saved figures has no price_saved member, and a file that is not a job carries job
    // false with its reason.
    ASSERT_EQ(qmr::cli::RunCli({"--root", dir.path().string(), "list", Slozka()}, out, err, "", hodiny), 0);
    std::istringstream json(out.str());
    std::vector<nlohmann::ordered_json> j;
    for (std::string l; std::getline(json, l);)
        j.push_back(nlohmann::ordered_json::parse(l));
    ASSERT_EQ(j.size(), 6u);
    EXPECT_EQ(j[0]["number"], "OF-9");
    EXPECT_EQ(j[0]["price_now"], radky[0].CenaNyni->ToFixed4());
    EXPECT_EQ(j[0]["price_saved"], relace["a-vypln.qms"].Cena.nKonecna.ToFixed4());
    EXPECT_EQ(j[0]["difference"], radky[0].Rozdil()->ToFixed4());
    EXPECT_EQ(j[3].contains("price_saved"), false);
    EXPECT_EQ(j[4]["job"], false);
    EXPECT_EQ(j[4]["reason"], "to nie jest plik zlecenia");

    // Usage and folder errors.
    EXPECT_EQ(qmr::cli::RunCli({"--root", dir.path().string(), "list"}, out, err, "", hodiny), 2);
    EXPECT_EQ(qmr::cli::RunCli({"--root", dir.path().string(), "list", "--xyz", Slozka()}, out, err, "", hodiny), 2);
    EXPECT_EQ(qmr::cli::RunCli({"--root", dir.path().string(), "list", Slozka() + "/brak"}, out, err, "", hodiny), 1);
}

// Splits the spreadsheet form into its rows and fields (";" between fields, quoted fields
// with doubled quotes, CRLF line ends); the byte-order mark is left to the caller.
std::vector<std::vector<std::string>> Tabulka(const std::string &csv)
{
    // Starts with one row of one empty field, so every character can be appended to back().back()
    // without checks.
    std::vector<std::vector<std::string>> radky(1, std::vector<std::string>(1));
    bool uvozovky = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (uvozovky) {
            // Inside quotes, a doubled quote gives one quote, and ++i skips its second half.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"')
                radky.back().back() += csv[++i];
            else if (c == '"')
                uvozovky = false;
            else
                radky.back().back() += c;
        } else if (c == '"') {
            uvozovky = true;
        } else if (c == ';') {
            radky.back().emplace_back();
        } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            ++i;
            radky.emplace_back(1);
        } else {
            radky.back().back() += c;
        }
    }
    // The CRLF after the last row leaves one empty row behind, which is dropped.
    if (radky.back() == std::vector<std::string>(1))
        radky.pop_back();
    return radky;
}

TEST_F(SeznamTest, SpreadsheetFormHasPolishCaptionsSemicolonsAndDecimalCommas)
{
    ZdrazVyplnA1();
    const std::vector<RadekZakazky> radky = Sestav();
    const std::vector<std::size_t> vse = qmr::ZobrazeneRadky(radky, "", Sloupec::Soubor, true);
    const std::string csv = qmr::CsvSeznamu(radky, vse, qmr::FormaCsv::Tabulkova);
    // The spreadsheet form opens with the byte-order mark; the parser gets the text after its
    // three bytes.
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
    const auto t = Tabulka(csv.substr(3));
    // One header row plus one row per list row.
    ASSERT_EQ(t.size(), radky.size() + 1);
    EXPECT_EQ(t[0], (std::vector<std::string>{"Plik", "Numer", "Data wystawienia", "Termin dostawy", "Klient",
                                              "Rodzaj", "Opis", "Ilość", "Cena teraz", "Cena przy zapisie",
                                              "Różnica", "Waluta", "Data zapisu", "Uwagi", "Status"}));

    // The same values as the machine form: amounts with a decimal comma, the rest alike.
    const auto d = [](const qmr::Currency &c) {
        std::string a = qmr::Amount2(c);
        a[a.size() - 3] = ',';
        return a;
    };
    const RadekZakazky &a = radky[0];
    ASSERT_TRUE(a.Rozdil() && a.Ulozene);
    EXPECT_EQ(t[1], (std::vector<std::string>{"a-vypln.qms", "OF-9", "05.03.2024", "02.04.2024", "Łódzkie Drzwi",
                                              "Wypełnienie", a.Popis, "2", d(*a.CenaNyni), d(a.Ulozene->Konecna),
                                              d(*a.Rozdil()), a.Mena, "05.03.2024 00:00", "", "Szkic"}));
    // Here the reason stands in the second-to-last column and the type and status are empty,
    // unlike in the list cells.
    EXPECT_EQ(t[5], (std::vector<std::string>{"e-zly.qms", "", "", "", "", "", "", "", "", "", "", "", "",
                                              "to nie jest plik zlecenia", ""}));
    // Every line ends with CRLF, none with a bare LF.
    EXPECT_EQ(csv.find("\n"), csv.find("\r\n") + 1);
    std::size_t lf = 0;
    // Every LF has a CR before it, and the count equals the rows plus the header, so no field here
    // holds a line break.
    for (std::size_t i = 0; (i = csv.find('\n', i)) != std::string::npos; ++i, ++lf)
        EXPECT_EQ(csv[i - 1], '\r') << i;
    EXPECT_EQ(lf, radky.size() + 1);

    // The command line writes the same, and the machine form stays what it was.
    std::ostringstream out, err;
    ASSERT_EQ(qmr::cli::RunCli({"--root", dir.path().string(), "list", "--csv=excel", Slozka()}, out, err, "", hodiny),
              0)
        << err.str();
    EXPECT_EQ(out.str(), csv);
    out.str("");
    ASSERT_EQ(qmr::cli::RunCli({"--root", dir.path().string(), "list", "--csv", Slozka()}, out, err, "", hodiny), 0);
    EXPECT_EQ(out.str(), qmr::CsvSeznamu(radky, vse));
    out.str("");
    err.str("");
    // An unknown CSV form is a usage error that names the option and prints nothing on stdout.
    EXPECT_EQ(qmr::cli::RunCli({"--root", dir.path().string(), "list", "--csv=xls", Slozka()}, out, err, "", hodiny),
              2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("--csv"), std::string::npos) << err.str();
}

TEST(SeznamCsv, SpreadsheetFieldsAreQuotedAndKeptFromBeingFormulas)
{
    // Each case gives a customer and a price, with the spreadsheet and machine forms expected for
    // both.
    const struct {
        const char *odberatel; // a text column
        std::int64_t cena;     // an amount column, in ten-thousandths
        const char *csvOdberatel;
        const char *csvCena;
        const char *strojOdberatel; // the machine form
    } pripady[] = {
        {"Okna Nowak", 12345678, "Okna Nowak", "1234,57", "Okna Nowak"},
        {"Okna; \"Nowak\"", -125000, "\"Okna; \"\"Nowak\"\"\"", "-12,50", "\"Okna; \"\"Nowak\"\"\""},
        {"Nowak, syn", 0, "Nowak, syn", "0,00", "\"Nowak, syn\""},
        {"=HYPERLINK(\"x\")", 5000, "\"'=HYPERLINK(\"\"x\"\")\"", "0,50", "\"=HYPERLINK(\"\"x\"\")\""},
        {"+48 12 000", 5000, "'+48 12 000", "0,50", "+48 12 000"},
        {"-7", 5000, "'-7", "0,50", "-7"},
        {"@SUMA", 5000, "'@SUMA", "0,50", "@SUMA"},
        {"dwa\nwiersze", 5000, "\"dwa\nwiersze\"", "0,50", "\"dwa\nwiersze\""},
    };
    for (const auto &p : pripady) {
        // Only these fields are set; the rest print empty, the quantity prints "0" and the status
        // "Szkic".
        RadekZakazky r;
        r.Soubor = "x.qms";
        r.Zakazka = true;
        r.Typ = "Wypełnienie";
        r.Odberatel = p.odberatel;
        r.CenaNyni = qmr::Currency::FromRaw(p.cena);
        const std::string tab = qmr::CsvSeznamu({r}, {0}, qmr::FormaCsv::Tabulkova);
        // Skips the header line.
        const std::string radek = tab.substr(tab.find("\r\n") + 2);
        EXPECT_EQ(radek, std::string("x.qms;;;;") + p.csvOdberatel + ";Wypełnienie;;0;" + p.csvCena + ";;;;;;Szkic\r\n")
            << p.odberatel;
        const std::string stroj = qmr::CsvSeznamu({r}, {0});
        // The machine form prints the same amount with a decimal point.
        const std::string cena = std::string(p.csvCena).replace(std::string(p.csvCena).find(','), 1, ".");
        EXPECT_EQ(stroj.substr(stroj.find('\n') + 1),
                  std::string("x.qms,,,,") + p.strojOdberatel + ",Wypełnienie,,0," + cena + ",,,,,,Szkic\n")
            << p.odberatel;
    }
}

TEST_F(SeznamTest, PriceCommandAddsTheSavedFiguresAndTheDifference)
{
    ZdrazVyplnA1();
    qmr::JobPricer cenik(Program(), hodiny);
    // The infill job was saved with its figures, so the result has them to compare against.
    const qmr::FileResult r = cenik.Price(vypln);
    ASSERT_TRUE(r.saved);
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(qmr::cli::JsonLine(r));
    const qmr::Session &bylo = relace["a-vypln.qms"];
    EXPECT_EQ(j["saved_final_price"], bylo.Cena.nKonecna.ToFixed4());
    EXPECT_EQ(j["saved_purchase_price"], bylo.Cena.nPoSleve1.ToFixed4());
    EXPECT_EQ(j["saved_currency"], bylo.Cena.cMenaNab);
    EXPECT_EQ(j["saved_at"], "05.03.2024 00:00");
    // The difference is the price now minus the saved final price.
    EXPECT_EQ(j["difference"], (r.session->Cena.nKonecna - bylo.Cena.nKonecna).ToFixed4());
    const std::string konec = qmr::Amount2(bylo.Cena.nKonecna) + "," + bylo.Cena.cMenaNab + "," +
                              qmr::Amount2(r.session->Cena.nKonecna - bylo.Cena.nKonecna);
    // The CSV row ends with the saved final price, its currency and the difference.
    EXPECT_EQ(qmr::cli::CsvRow(r).substr(qmr::cli::CsvRow(r).size() - konec.size()), konec);

    // A job without them: no such members, empty CSV fields.
    const qmr::FileResult s = cenik.Price(stara);
    EXPECT_FALSE(s.saved);
    EXPECT_FALSE(nlohmann::ordered_json::parse(qmr::cli::JsonLine(s)).contains("saved_final_price"));
    // With no saved figures, the last three CSV fields are empty.
    EXPECT_EQ(qmr::cli::CsvRow(s).substr(qmr::cli::CsvRow(s).size() - 3), ",,,");
}

} // namespace

namespace {

// What the list once left out without a word (a FIFO, a link to nothing) is a row with its
// reason; a name that is no UTF-8 prints with its bytes escaped instead of as U+FFFD.
TEST_F(SeznamTest, EntriesThatCannotBeOpenedAndNamesThatAreNoUtf8)
{
    const std::string slozka = Slozka() + "/";
    // A FIFO and a link to a missing file, both named .qms, must each come out as a row with its
    // reason.
    ASSERT_EQ(::mkfifo((slozka + "roura.qms").c_str(), 0600), 0);
    std::filesystem::create_symlink(slozka + "nikde.qms", slozka + "odkaz.qms");
    const std::string latin2 = std::string("z") + char(0xB3) + "o.txt"; // "zło" in ISO 8859-2
    // Differs from the previous name in one byte only, so the two escaped names must stay
    // distinct.
    const std::string latin2b = std::string("z") + char(0xB4) + "o.txt";
    dir.write("jobs/" + latin2, "x");
    dir.write("jobs/" + latin2b, "x");
    // Its text is the same as the escaped form of the first name; only the file_escaped flag tells
    // the two rows apart.
    dir.write("jobs/z\\xB3o.txt", "x"); // a valid name that looks like an escape

    std::ostringstream out, err;
    ASSERT_EQ(qmr::cli::RunCli({"--root", dir.path().string(), "list", Slozka()}, out, err, "", hodiny), 0)
        << err.str();
    std::map<std::string, nlohmann::ordered_json> podle;
    std::istringstream json(out.str());
    for (std::string l; std::getline(json, l);) {
        const auto j = nlohmann::ordered_json::parse(l);
        // The suffix separates escaped names from literal ones; a failed emplace means two rows
        // printed alike.
        const std::string klic = j["file"].get<std::string>() + (j.value("file_escaped", false) ? " (escaped)" : "");
        EXPECT_TRUE(podle.emplace(klic, j).second) << "two rows print alike: " << l;
    }
    struct Pripad {
        std::string soubor, duvod;
        bool escapovano;
    };
    const Pripad pripady[] = {
        {"roura.qms", "to nie jest zwykły plik (kolejka FIFO)", false},
        {"odkaz.qms", "dowiązanie do pliku, którego nie ma", false},
        {"z\\xB3o.txt", "inny rodzaj pliku (nie .qms ani .qmr)", true},
        {"z\\xB4o.txt", "inny rodzaj pliku (nie .qms ani .qmr)", true},
        {"z\\xB3o.txt", "inny rodzaj pliku (nie .qms ani .qmr)", false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.soubor);
        const std::string klic = p.soubor + (p.escapovano ? " (escaped)" : "");
        // Each expected row appears exactly once.
        ASSERT_EQ(podle.count(klic), 1u) << out.str();
        const auto &j = podle[klic];
        EXPECT_EQ(j["job"], false);
        EXPECT_EQ(j["reason"], p.duvod);
    }
    // The bytes of the replacement character appear nowhere in the output.
    EXPECT_EQ(out.str().find("\xEF\xBF\xBD"), std::string::npos) << "U+FFFD in the output";
}

} // namespace
