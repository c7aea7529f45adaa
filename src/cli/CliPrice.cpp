/*
 * Implements the `price` subcommand and the two output formats of a priced job file. SpustPrice
 * prices each FILE with one JobPricer and reports warnings, refusals and errors on standard error.
 * With --csv it writes CsvHeader and then a CsvRow per accepted file; without it, JsonLine per
 * file. The CSV columns come from the kPoleCsv table, so the header and every row iterate the same
 * list in the same order. The exit status is derived from flags gathered over all files, so every
 * file is processed before it is chosen.
 */
#include "cli/CliPrice.h"

#include "core/Constants.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

namespace qmr::cli {

namespace fs = std::filesystem;

// ---- Output -------------------------------------------------------------------------------

std::string JsonLine(const FileResult &r)
{
    using nlohmann::ordered_json;
    // ordered_json keeps insertion order, so the keys appear exactly in the order they are set
    // below, with file first.
    ordered_json j;
    j["file"] = r.file;
    j["accepted"] = r.status == FileStatus::Accepted;
    ordered_json zpravy = ordered_json::array();
    // Each message becomes a two-element array [caption, text], in the order the reader recorded
    // them.
    for (const auto &[nadpis, text] : r.messages)
        zpravy.push_back(ordered_json::array({nadpis, text}));
    j["messages"] = std::move(zpravy);
    // Only unreadable or failed results carry an error. A refused file shows its reason in
    // messages instead.
    if (r.status == FileStatus::Unreadable || r.status == FileStatus::Failed)
        j["error"] = r.error;
    // An accepted file always has a warnings array, empty when the price is complete. Other
    // results have no such key.
    if (r.status == FileStatus::Accepted)
        j["warnings"] = r.warnings;

    // The session figures need both an accepted status and a session; otherwise the line stops at
    // the keys above.
    if (r.status == FileStatus::Accepted && r.session) {
        const Session &s = *r.session;
        j["VyplnVybrana"] = s.VyplnVybrana;
        j["RozmerVybran"] = s.RozmerVybran;
        j["BarvyVybrany"] = s.BarvyVybrany;
        j["DekoryVybrany"] = s.DekoryVybrany;
        j["VitrazVybrana"] = s.VitrazVybrana;
        j["MrizkaVybrana"] = s.MrizkaVybrana;
        j["DoplnkyVybrany"] = s.DoplnkyVybrany;
        j["STrojsklo"] = s.STrojsklo;
        j["SCtyrsklo"] = s.SCtyrsklo;
        j["TypZakazky"] = s.TypZakazky;
        j["CTloustka"] = s.CTloustka;
        j["STloustka"] = s.STloustka;
        j["SJmenoV"] = s.SJmenoV;
        j["SJmenoZ"] = s.SJmenoZ;
        j["SJmenoP"] = s.SJmenoP;
        j["SJmenoR1"] = s.SJmenoR1;
        j["SJmenoR2"] = s.SJmenoR2;
        j["SBarvaR1"] = s.SBarvaR1;
        j["SBarvaR2"] = s.SBarvaR2;
        const TVysledekCeny &c = s.Cena;
        j["cMenaObj"] = c.cMenaObj;
        j["cMenaNab"] = c.cMenaNab;
        j["nProcSlevy1"] = c.nProcSlevy1;
        j["nProcSlevy2"] = c.nProcSlevy2;
        j["nProcSlevy"] = c.nProcSlevy;
        j["nDPH"] = c.nDPH;
        // The amounts go through one table, so each is written the same way: ToFixed4 gives a
        // string with four decimals. Percentages, thicknesses and counts stay JSON numbers.
        const std::pair<const char *, Currency> castky[] = {
            {"nVypln", c.nVypln},       {"nRozmer", c.nRozmer},         {"nVyztuz", c.nVyztuz},
            {"nBarva1", c.nBarva1},     {"nBarva2", c.nBarva2},         {"nBarva12", c.nBarva12},
            {"nVitraz", c.nVitraz},     {"nDekor1", c.nDekor1},         {"nDekor2", c.nDekor2},
            {"nDekorP", c.nDekorP},     {"nDekor4", c.nDekor4},         {"nMrizka", c.nMrizka},
            {"nDoplnek1", c.nDoplnek1}, {"nDoplnek2", c.nDoplnek2},     {"nDoplnek3", c.nDoplnek3},
            {"nDoplnek4", c.nDoplnek4}, {"nMontaz1", c.nMontaz1},       {"nMontaz2", c.nMontaz2},
            {"nMontaz3", c.nMontaz3},   {"nMontaz4", c.nMontaz4},       {"nDR1", c.nDR1},
            {"nDR2", c.nDR2},           {"nDR3", c.nDR3},               {"nDR4", c.nDR4},
            {"SNetto", c.SNetto},       {"nNakupKC", c.nNakupKC},       {"nSleva1", c.nSleva1},
            {"nPoSleve1", c.nPoSleve1}, {"nProdejni", c.nProdejni},     {"nSleva2", c.nSleva2},
            {"nPoSleve2", c.nPoSleve2}, {"nPredSlevou", c.nPredSlevou}, {"nSleva", c.nSleva},
            {"nKonecna", c.nKonecna},   {"nMezisouc", c.nMezisouc},     {"nDopravaIn", c.nDopravaIn},
            {"nDopravaOut", c.nDopravaOut}, {"nabDopravaIn", c.nabDopravaIn},
        };
        for (const auto &[klic, castka] : castky)
            j[klic] = castka.ToFixed4();
        j["nPoc1"] = c.nPoc1;
        j["nPoc2"] = c.nPoc2;
        j["nPoc3"] = c.nPoc3;
        j["nPoc4"] = c.nPoc4;
        // The saved keys appear only when the job carries saved figures.
        if (r.saved) {
            j["saved_final_price"] = r.saved->Konecna.ToFixed4();
            j["saved_purchase_price"] = r.saved->Nakup.ToFixed4();
            j["saved_currency"] = r.saved->Mena;
            j["saved_at"] = DatumCas(r.saved->Ulozeno);
            // This is the price now minus the saved price. For example, nKonecna 1250 against a
            // saved 1200 gives "50.0000", and a drop gives a negative string.
            j["difference"] = (c.nKonecna - r.saved->Konecna).ToFixed4();
        }
    }
    // dump(-1) writes one line without indentation, and ensure_ascii false keeps non-ASCII text as
    // UTF-8. The replace handler substitutes U+FFFD for invalid UTF-8 bytes instead of throwing,
    // so one badly encoded description cannot lose the line.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

// The figures of a CSV row, each followed by the column naming its currency.
struct PoleCsv {
    const char *Klic;
    // A plain function pointer, which the captureless lambdas of the table convert to.
    std::string (*Hodnota)(const FileResult &r, const Session &s);
};
// The order of this table is the CSV column order after "file"; CsvHeader and CsvRow both walk it.
const PoleCsv kPoleCsv[] = {
    {"number", [](const FileResult &, const Session &s) { return s.apCislo; }},
    {"description", [](const FileResult &, const Session &s) { return s.SJmenoV; }},
    {"purchase_after_discount", [](const FileResult &, const Session &s) { return Amount2(s.Cena.nPoSleve1); }},
    {"purchase_currency", [](const FileResult &, const Session &s) { return s.Cena.cMenaObj; }},
    {"sale_after_discount", [](const FileResult &, const Session &s) { return Amount2(s.Cena.nPoSleve2); }},
    {"sale_currency", [](const FileResult &, const Session &s) { return s.Cena.cMenaNab; }},
    {"final_price", [](const FileResult &, const Session &s) { return Amount2(s.Cena.nKonecna); }},
    // The final price is the purchase price in the purchase view, else the sale price.
    {"currency", [](const FileResult &, const Session &s) { return UlozeneCenySession(s, 0).Mena; }},
    {"saved_final_price",
     [](const FileResult &r, const Session &) { return r.saved ? Amount2(r.saved->Konecna) : std::string(); }},
    {"saved_currency", [](const FileResult &r, const Session &) { return r.saved ? r.saved->Mena : std::string(); }},
    {"difference",
     [](const FileResult &r, const Session &s) {
         // The same difference as in JSON, but with two decimals through Amount2. It is empty when
         // the job has no saved figures.
         return r.saved ? Amount2(s.Cena.nKonecna - r.saved->Konecna) : std::string();
     }},
};

} // namespace

std::string CsvHeader()
{
    // The file column comes first and is not part of the table, so CsvRow writes it separately in
    // the same position.
    std::string t = "file";
    for (const PoleCsv &p : kPoleCsv)
        t += std::string(",") + p.Klic;
    return t;
}

std::string CsvRow(const FileResult &r)
{
    // A static empty Session stands in when a result has none, so every table lambda can take a
    // Session reference. It is built once on first use.
    static const Session prazdna;
    const Session &s = r.session ? *r.session : prazdna;
    // Every field, the file name included, goes through CsvField, which quotes it as the header
    // describes.
    std::string t = CsvField(r.file);
    for (const PoleCsv &p : kPoleCsv) {
        t += ',';
        t += CsvField(p.Hodnota(r, s));
    }
    return t;
}

// ---- Command line -------------------------------------------------------------------------

namespace {

struct VolbyPrice {
    bool csv = false;
    std::vector<std::string> soubory;
};

int SpustPrice(const VolbyPrice &v, Kontext &k)
{
    std::ostream &out = k.out;
    std::ostream &err = k.err;
    const bool csv = v.csv;
    const std::vector<std::string> &soubory = v.soubory;
    std::string exe;
    // A nonzero result from k.Exe (program location not found) is returned as the exit status.
    if (const int kod = k.Exe(exe))
        return kod;

    // One pricer serves all files, so the catalogue and settings of the program folder are used
    // for each FILE alike.
    JobPricer cenik(exe, k.clock);
    {
        std::error_code ec;
        // The DATA/ check runs once, before any output. Without the folder the run returns 1 and
        // prints not even the CSV header.
        if (!fs::is_directory(cenik.DataDir(), ec)) {
            err << kProgramName << ": no DATA/ folder in " << cenik.ProgramDir() << '\n';
            return 1;
        }
    }

    // With --csv the header is written even when no file turns out to be accepted.
    if (csv)
        out << CsvHeader() << '\n';
    // These flags only collect outcomes; the exit status is chosen from them after the loop.
    bool necitelny = false;
    bool odmitnuty = false;
    bool varovani = false;
    for (const std::string &f : soubory) {
        const FileResult r = cenik.Price(f);
        switch (r.status) {
        case FileStatus::Accepted:
            for (const std::string &w : r.warnings)
                err << kProgramName << ": " << f << ": " << w << '\n';
            // |= keeps the flag set once any earlier file had warnings.
            varovani |= !r.warnings.empty();
            break;
        case FileStatus::Rejected:
            odmitnuty = true;
            // A refused file's messages already name the problem, so only their texts are printed.
            for (const auto &m : r.messages)
                err << kProgramName << ": " << m.second << '\n';
            break;
        case FileStatus::Unreadable:
            necitelny = true;
            err << kProgramName << ": " << f << ": " << r.error << '\n';
            break;
        case FileStatus::Failed:
            necitelny = true;
            err << kProgramName << ": " << f << ": cannot be priced: " << r.error << '\n';
            break;
        }
        // JSON gives a line for each FILE whatever its status, while CSV writes rows only for
        // accepted files.
        if (!csv) {
            out << JsonLine(r) << '\n';
        } else if (r.status == FileStatus::Accepted) {
            // The JSON carries the messages; in CSV they go to standard error.
            for (const auto &m : r.messages)
                err << kProgramName << ": " << f << ": " << m.second << '\n';
            out << CsvRow(r) << '\n';
        }
    }
    out.flush();
    // The precedence is 1 over 3 over 4. For example, one unreadable and one refused file give 1,
    // and a refused file plus warnings elsewhere give 3.
    if (necitelny)
        return 1;
    if (odmitnuty)
        return 3;
    return varovani ? kExitWarnings : 0;
}

} // namespace

Prikaz PridejPrice(CLI::App &app, Kontext &k)
{
    auto v = std::make_shared<VolbyPrice>();
    CLI::App *c = app.add_subcommand("price", "prices job files as the program opens them: a JSON line per file");
    c->add_flag("--csv", v->csv,
                "one row per accepted file instead: file, number, description, purchase after\n"
                "discount, sale after discount, final price (two decimals), each followed by\n"
                "its currency, and the final price when saved with its currency and the difference");
    // required() makes a call without any FILE a usage error.
    c->add_option("FILE", v->soubory, "job files (.qms/.qmr)")->required()->type_name("");
    c->footer("Every job file is opened as the program does, described and priced with the catalogue\n"
              "and settings of the program folder; one JSON object per file and line (amounts as\n"
              "\"1234.5000\" strings).\n"
              "A job file saved by the program also gets the price when saved and the difference.\n"
              "exit status: 0 all files accepted, 1 a file could not be read or priced (also when\n"
              "             the catalogue or settings files cannot be read), 2 usage error, 3 a file\n"
              "             is no job file (refused), 4 a job names items the catalogue does not\n"
              "             have (priced without them: see \"warnings\" and standard error);\n"
              "             with several files the first of 1, 3, 4 in this order wins");
    return {c, [v, &k] { return SpustPrice(*v, k); }};
}

} // namespace qmr::cli
