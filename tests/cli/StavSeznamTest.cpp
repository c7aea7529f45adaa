// The quotes' status in the job list and on the command line: the status column (as shown
// on the list's day), the filter by status, the quotes about to expire, the sum of the
// open quotes; `quilmar-cli list --status/--customer` and `quilmar-cli status`.
#include "cli/ZakazkyFixture.h"

#include "cli/CliApp.h"
#include "core/DateCore.h"
#include "jobfiles/StavZapis.h"
#include "joblist/SeznamZakazek.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using namespace jobtest;
using qmr::RadekZakazky;
using qmr::Sloupec;
using qmr::StavOferty;
using qmr::StavZakazky;

// Days of 2024 as the date serials the status records store; a whole number is midnight, so Den(3,
// 1) + 0.5 is noon of 01.03.
double Den(int m, int d) { return qmr::EncodeDate(2024, m, d); }

// Adds status records to the fixture's saved jobs. Only vypln, prekryv and doplnky get one, so
// d-stara keeps none: the base fixture copied it from vypln before this constructor runs.
class StavSeznamTest : public SlozkaZakazek {
protected:
    StavSeznamTest()
    {
        // Today is 05.03.2024. Sent on 01.03 for 7 days: valid until 08.03, within a week.
        Nastav(vypln, {StavZakazky::OfertaWyslana, Den(3, 1) + 0.5, 7});
        // Sent on 01.02 for 14 days: expired.
        Nastav(prekryv, {StavZakazky::OfertaWyslana, Den(2, 1), 14});
        // Accepted: sent on 20.02 for 30 days, and the fourth field is the decision day, 25.02.
        Nastav(doplnky, {StavZakazky::Przyjeta, Den(2, 20), 30, Den(2, 25)});
    }
    // Writes the file only through the status helper; with auto flush off, the file is written
    // once, by UpdateFile.
    static void Nastav(const std::string &cesta, const StavOferty &s)
    {
        qmr::IniFile f(cesta);
        f.SetAutoFlush(false);
        qmr::ZapisStav(f, s);
        f.UpdateFile();
    }
    // Builds the rows with the fixture clock, so each row's status for the day and its
    // about-to-expire flag follow what hodiny is set to when this is called.
    std::vector<RadekZakazky> Sestav() { return qmr::SestavSeznam(Program(), Slozka(), false, hodiny, nullptr, 2); }
    // Turns row indexes into file names in the given order, so the checks also hold the order in
    // which the list shows the rows.
    std::vector<std::string> Soubory(const std::vector<RadekZakazky> &radky, const std::vector<std::size_t> &ix)
    {
        std::vector<std::string> t;
        for (std::size_t i : ix)
            t.push_back(radky[i].Soubor);
        return t;
    }
    // Both streams are emptied first so each check sees only this run. --root points the command
    // at the temporary program folder, and the return value is the exit code.
    int Cli(std::vector<std::string> args)
    {
        out.str("");
        err.str("");
        args.insert(args.begin(), {"--root", dir.path().string()});
        return qmr::cli::RunCli(args, out, err, "", hodiny);
    }
    std::ostringstream out, err;
};

using V = std::vector<std::string>;

TEST_F(StavSeznamTest, TheListShowsFiltersAndSumsTheQuotesByTheirStatus)
{
    const std::vector<RadekZakazky> radky = Sestav();
    // One row per file in the folder: the four jobs, the refused type 3 file and the text note.
    ASSERT_EQ(radky.size(), 6u);
    V texty;
    for (const RadekZakazky &r : radky)
        texty.push_back(qmr::TextBunky(r, Sloupec::Stav));
    // b-prekryv's file still says sent, but 01.02 plus 14 days is 15.02, before today, so the list
    // shows it expired. d-stara has no status and shows as a draft, and the two non-job files show
    // nothing.
    EXPECT_EQ(texty, (V{"Oferta wysłana", "Wygasła", "Przyjęta", "Szkic", "", ""}));
    EXPECT_STREQ(qmr::NazevSloupce(Sloupec::Stav), "Status");
    EXPECT_STREQ(qmr::NazevSloupce(Sloupec::Rozdil), "Różnica");
    std::vector<bool> brzy;
    for (const RadekZakazky &r : radky)
        brzy.push_back(r.BrzyVyprsi);
    // Only a-vypln is close to its end, valid until 08.03, three days after today; the expired
    // quote is not flagged.
    EXPECT_EQ(brzy, (std::vector<bool>{true, false, false, false, false, false}));

    // A missing status means no filter, which keeps the non-job files too. The status compared is
    // the one for the list's day, so Wygasla finds b-prekryv.
    struct Pripad {
        std::optional<StavZakazky> stav;
        V soubory;
    } const pripady[] = {
        {std::nullopt, {"a-vypln.qms", "b-prekryv.qms", "c-doplnky.qms", "d-stara.qms", "e-zly.qms", "f-notatka.txt"}},
        {StavZakazky::OfertaWyslana, {"a-vypln.qms"}},
        {StavZakazky::Wygasla, {"b-prekryv.qms"}},
        {StavZakazky::Szkic, {"d-stara.qms"}},
        {StavZakazky::Zamowiona, {}},
    };
    // Rows are sorted by file name, ascending; the status name goes into a failing check's
    // message.
    for (const Pripad &p : pripady)
        EXPECT_EQ(Soubory(radky, qmr::ZobrazeneRadky(radky, "", p.stav, Sloupec::Soubor, true)), p.soubory)
            << (p.stav ? qmr::TextStavu(*p.stav) : "all");
    // With the text filter together.
    EXPECT_EQ(Soubory(radky, qmr::ZobrazeneRadky(radky, "okna", StavZakazky::Przyjeta, Sloupec::Soubor, true)),
              V{"c-doplnky.qms"});

    // Only the sent quote still valid is open; the expired one is not.
    const std::vector<std::size_t> vse = qmr::ZobrazeneRadky(radky, "", Sloupec::Soubor, true);
    const qmr::Souhrn s = qmr::SouhrnRadku(radky, vse);
    EXPECT_EQ(s.Otevrenych, 1u);
    EXPECT_EQ(s.SoucetOtevrenych, *radky[0].CenaNyni);
    const std::string castka = qmr::Trim(qmr::MyCurrStr(*radky[0].CenaNyni, 0));
    // The four jobs count as orders; the refused file and the note are the two files of other
    // types. Only the open quote adds to the second sum.
    EXPECT_EQ(qmr::TextSouhrnu(s), "Zleceń: 4, suma: " + qmr::Trim(qmr::MyCurrStr(s.Soucet, 0)) +
                                       " (pliki innych typów: 2); otwarte oferty: 1, suma: " + castka);

    // A week later the first quote has expired too.
    hodiny.Set(2024, 3, 9);
    // The rows must be built again, because a row's status for the day is fixed when it is built.
    const std::vector<RadekZakazky> pozdeji = Sestav();
    EXPECT_EQ(pozdeji[0].StavDnes, StavZakazky::Wygasla);
    EXPECT_FALSE(pozdeji[0].BrzyVyprsi);
}

TEST_F(StavSeznamTest, CommandLineListPrintsTheStatusAndFiltersByStatusAndCustomer)
{
    // list writes one JSON object per line.
    ASSERT_EQ(Cli({"list", Slozka()}), 0) << err.str();
    std::istringstream json(out.str());
    V stavy;
    for (std::string l; std::getline(json, l);) {
        // ordered_json keeps the keys in the order written, which the check that "file" comes
        // first needs.
        const auto j = nlohmann::ordered_json::parse(l);
        // Non-job lines have no status key and give "-".
        stavy.push_back(j.value("status", "-"));
        if (j["job"] == true)
            EXPECT_EQ(j.items().begin().key(), "file");
    }
    EXPECT_EQ(stavy, (V{"Oferta wysłana", "Wygasła", "Przyjęta", "Szkic", "-", "-"}));
    // In CSV the status is the last column, so both the header and a-vypln's row end with it.
    ASSERT_EQ(Cli({"list", "--csv", Slozka()}), 0);
    EXPECT_NE(out.str().find(",status\n"), std::string::npos);
    EXPECT_NE(out.str().find(",Oferta wysłana\n"), std::string::npos) << out.str();

    // A status is accepted as a slug, with its diacritics and capitals, or in plain lowercase. The
    // customer matches a part of the company name whatever the case of Polish letters, and d-stara
    // matches because it holds a-vypln's company. With both options, only rows matching each are
    // kept.
    struct Pripad {
        V volby;
        V soubory;
    } const pripady[] = {
        {{"--status", "oferta-wyslana"}, {"a-vypln.qms"}},
        {{"--status", "Wygasła"}, {"b-prekryv.qms"}},
        {{"--status", "przyjeta"}, {"c-doplnky.qms"}},
        {{"--customer", "okna"}, {"b-prekryv.qms", "c-doplnky.qms"}},
        {{"--customer", "ŁÓDZKIE drzwi"}, {"a-vypln.qms", "d-stara.qms"}},
        {{"--customer", "okna", "--status", "wygasla"}, {"b-prekryv.qms"}},
        {{"--customer", "nikt"}, {}},
    };
    for (const Pripad &p : pripady) {
        V args{"list"};
        args.insert(args.end(), p.volby.begin(), p.volby.end());
        args.push_back(Slozka());
        ASSERT_EQ(Cli(args), 0) << err.str();
        V soubory;
        std::istringstream radky(out.str());
        for (std::string l; std::getline(radky, l);)
            soubory.push_back(nlohmann::json::parse(l)["file"]);
        EXPECT_EQ(soubory, p.soubory) << ::testing::PrintToString(p.volby);
    }
    // A part of a status name is rejected as wrong use, with exit code 2 and a message naming the
    // option.
    EXPECT_EQ(Cli({"list", "--status", "wyslana", Slozka()}), 2);
    EXPECT_NE(err.str().find("--status"), std::string::npos);
}

TEST_F(StavSeznamTest, CommandLineStatusPrintsAndSetsTheAnswerInTheFileAlone)
{
    // Valid until is the sent day plus the 7 days of validity.
    ASSERT_EQ(Cli({"status", vypln}), 0) << err.str();
    EXPECT_EQ(out.str(), "Oferta wysłana 01.03.2024, ważna do 08.03.2024\n");
    // 01.02 plus 14 days gives 15.02. The word is the status for today, although the file says
    // sent.
    ASSERT_EQ(Cli({"status", prekryv}), 0);
    EXPECT_EQ(out.str(), "Wygasła 01.02.2024, ważna do 15.02.2024\n");
    ASSERT_EQ(Cli({"status", stara}), 0);
    EXPECT_EQ(out.str(), "Szkic\n");

    // Kept to show that setting an answer leaves the part before the status section unchanged.
    const std::string pred = qmrtest::TempDir::read(vypln);
    // The decision time comes from the clock, so it is fixed here to be checked to the second.
    hodiny.SetTime(11, 20);
    ASSERT_EQ(Cli({"status", vypln, "--set", "przyjeta"}), 0) << err.str();
    EXPECT_EQ(out.str(), "Przyjęta 05.03.2024\n");
    const std::string po = qmrtest::TempDir::read(vypln);
    EXPECT_EQ(po.substr(0, po.find("[Stav]")), pred.substr(0, pred.find("[Stav]")));
    const StavOferty s = qmr::NactiStav(qmr::IniFile(vypln));
    EXPECT_EQ(s.Stav, StavZakazky::Przyjeta);
    EXPECT_EQ(qmr::DatumCasSekundy(s.Rozhodnuta), "05.03.2024 11:20:00");
    EXPECT_EQ(s.Platnost, 7) << "the sent quote's data stay";
    // --set may also come before the file, and a second answer replaces the first.
    ASSERT_EQ(Cli({"status", "--set", "odrzucona", vypln}), 0);
    EXPECT_EQ(out.str(), "Odrzucona 05.03.2024\n");

    // Errors: no answer the dealer gives, no job file, an attachment, a missing file.
    const std::string priloha = Job("objednavka.qmr");
    // A .qmr file with a job's content; no status may be written into it.
    SlozkaZakazek::Zapis(priloha, qmrtest::TempDir::read(stara));
    // Exit code 2 marks wrong use: zamowiona, which is no answer of the dealer, an unknown word,
    // or no file. Code 1 marks a file that holds no job the command can take: the refused file,
    // the note, a missing file and the attachment.
    struct Pripad {
        V args;
        int kod;
    } const pripady[] = {
        {{"status", vypln, "--set", "zamowiona"}, 2},
        {{"status", vypln, "--set", "tak"}, 2},
        {{"status"}, 2},
        {{"status", zly}, 1},
        {{"status", jiny}, 1},
        {{"status", Job("brak.qms")}, 1},
        {{"status", priloha, "--set", "przyjeta"}, 1},
    };
    for (const Pripad &p : pripady) {
        EXPECT_EQ(Cli(p.args), p.kod) << ::testing::PrintToString(p.args);
        EXPECT_FALSE(err.str().empty());
    }
    // None of the failing runs changed a-vypln's last answer.
    EXPECT_EQ(qmr::NactiStav(qmr::IniFile(vypln)).Stav, StavZakazky::Odrzucona);
    EXPECT_EQ(qmrtest::TempDir::read(priloha).find("[Stav]"), std::string::npos);
}

TEST_F(StavSeznamTest, TheVersionsOfOneQuoteShowAsTheNewest)
{
    // OF-9 (twice: a-vypln and d-stara) with its versions OF-9-2 and OF-9-3; OF-10-2 is a
    // version of OF-10 (b-prekryv); "X-5" without a job "X" is no version.
    const std::string text = qmrtest::TempDir::read(vypln);
    // Four copies of a-vypln that differ only in the job number.
    for (auto [soubor, cislo] : {std::pair{"g-v2.qms", "OF-9-2"}, {"h-v3.qms", "OF-9-3"}, {"i-x.qms", "X-5"},
                                 {"j-p2.qms", "OF-10-2"}}) {
        std::string t = text;
        // 10 is the length of "Cislo=OF-9", the part replaced.
        t.replace(t.find("Cislo=OF-9"), 10, std::string("Cislo=") + cislo);
        SlozkaZakazek::Zapis(Job(soubor), t);
    }
    const std::vector<RadekZakazky> radky = Sestav();
    const std::vector<std::size_t> vse = qmr::ZobrazeneRadky(radky, "", Sloupec::Soubor, true);
    // The six fixture files and the four copies.
    ASSERT_EQ(vse.size(), 10u);
    // A row is dropped when a newer version of its number exists: a, d and g give way to h
    // (OF-9-3), and b to j (OF-10-2). i stays because no job X exists, and the rest have no
    // versions.
    EXPECT_EQ(Soubory(radky, qmr::NejnovejsiVerze(radky, vse)),
              (V{"c-doplnky.qms", "e-zly.qms", "f-notatka.txt", "h-v3.qms", "i-x.qms", "j-p2.qms"}));
    // Sorted by name, h-v3 is the eighth of the ten rows.
    const std::size_t v3 = vse[7];
    ASSERT_EQ(radky[v3].Soubor, "h-v3.qms");
    // The whole chain of numbers, oldest first, with OF-9 once although two files carry it.
    EXPECT_EQ(qmr::VerzeRadku(radky, vse, v3), (V{"OF-9", "OF-9-2", "OF-9-3"}));
    EXPECT_EQ(qmr::VerzeRadku(radky, vse, vse[2]), V{}) << "c-doplnky has no versions";
    // Filtered to the older version alone, it is the newest shown.
    const std::vector<std::size_t> jen = qmr::ZobrazeneRadky(radky, "g-v2", Sloupec::Soubor, true);
    // The newest is chosen among the shown rows only.
    EXPECT_EQ(Soubory(radky, qmr::NejnovejsiVerze(radky, jen)), V{"g-v2.qms"});
}

} // namespace
