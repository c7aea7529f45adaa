/*
 * Registers the `list` subcommand and runs it. PridejList binds the options into a shared
 * VolbyList, and the returned callback passes it to SpustList after parsing. SpustList first
 * checks the --csv value and the --status text. It then loads the program through
 * Kontext::Program, checks that FOLDER is a directory and builds the rows with SestavSeznam.
 * ZobrazeneRadky chooses the rows and their order, the --customer words narrow that index list,
 * and the rows are written as JSON lines or CSV. Usage errors go through k.Pouziti, while a
 * missing folder or an exception returns 1.
 */
#include "cli/CliList.h"

#include "joblist/SeznamZakazek.h"
#include "core/Session.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>

namespace qmr::cli {

namespace fs = std::filesystem;

namespace {

// The one value of --csv besides the bare flag that SpustList accepts; it selects
// FormaCsv::Tabulkova.
constexpr const char *kCsvTabulka = "excel";

struct VolbyList {
    std::string csv; // empty: JSON lines; "true" (bare --csv): machine CSV; kCsvTabulka
    bool podslozky = false;
    std::string slozka;
    std::string stav;     // --status: only the jobs of this status
    std::string zakaznik; // --customer: only the jobs whose customer has every word of it
};

int SpustList(const VolbyList &v, Kontext &k)
{
    // The value is checked before anything is loaded, so an unknown form such as --csv=xml ends as
    // a usage error with no other work done.
    if (!v.csv.empty() && v.csv != "true" && v.csv != kCsvTabulka)
        return k.Pouziti("list: --csv takes no value or =excel, not " + v.csv);
    std::optional<StavZakazky> stav;
    // The assignment inside the condition runs only when --status was given. An empty optional
    // therefore means no status filter for ZobrazeneRadky, and a text StavZTextu rejects is a
    // usage error.
    if (!v.stav.empty() && !(stav = StavZTextu(v.stav)))
        return k.Pouziti("list: --status takes szkic, oferta-wyslana, przyjeta, odrzucona, zamowiona or wygasla, "
                         "not " + v.stav);
    std::string exe;
    {
        // The session lives only inside this block; only exe is used afterwards. A nonzero result
        // of k.Program is returned as the exit status.
        Session s;
        if (const int kod = k.Program(exe, s))
            return kod;
    }
    std::error_code ec;
    // The error_code overload makes a missing or unreadable path yield false instead of throwing,
    // and both are reported as no such folder.
    if (!fs::is_directory(v.slozka, ec)) {
        k.err << kProgramName << ": " << v.slozka << ": no such folder\n";
        return 1;
    }
    try {
        const std::vector<RadekZakazky> radky = SestavSeznam(exe, v.slozka, v.podslozky, k.clock);
        // The result is a list of indices into radky, and the rows themselves are never moved. The
        // customer filter and both writers therefore work on this index list.
        std::vector<std::size_t> poradi = ZobrazeneRadky(radky, "", stav, Sloupec::Soubor, true);
        if (!v.zakaznik.empty())
            std::erase_if(poradi, [&](std::size_t i) {
                // A row without Zakazka (a file that is no job) has no customer, so any --customer
                // text drops it. A job stays only when ObsahujeSlova finds the words of the text
                // in Odberatel.
                return !radky[i].Zakazka || !ObsahujeSlova(radky[i].Odberatel, v.zakaznik);
            });
        // An empty csv means the flag was not given, so the output is one JSON object per line.
        if (v.csv.empty())
            k.out << JsonSeznamu(radky, poradi);
        else
            k.out << CsvSeznamu(radky, poradi, v.csv == kCsvTabulka ? FormaCsv::Tabulkova : FormaCsv::Strojova);
    } catch (const std::exception &e) {
        // An exception from building or writing the list is reported with its text and ends the
        // run with 1.
        k.err << kProgramName << ": " << e.what() << '\n';
        return 1;
    }
    k.out.flush();
    return 0;
}

} // namespace

Prikaz PridejList(CLI::App &app, Kontext &k)
{
    // The options live in a shared_ptr so that CLI11 can write into them while parsing and the
    // callback can still read them after PridejList has returned.
    auto v = std::make_shared<VolbyList>();
    CLI::App *c = app.add_subcommand("list", "lists the job files of a folder as the job list window shows them");
    // A bare --csv stores "true" in the string, and --csv=excel stores the text. An empty
    // type_name keeps the help line free of a type.
    c->add_flag("--csv", v->csv,
                "the same as CSV for scripts (keys as `price --csv`); --csv=excel: the job list\n"
                "window's export for a spreadsheet (Polish captions, \";\", decimal commas, UTF-8 BOM)")
        ->type_name("");
    c->add_flag("-r,--recursive", v->podslozky, "the subfolders too");
    c->add_option("--status", v->stav,
                  "only the jobs of this status: szkic, oferta-wyslana, przyjeta, odrzucona, zamowiona, wygasla")
        ->type_name("S");
    c->add_option("--customer", v->zakaznik, "only the jobs whose customer contains every word of TEXT")
        ->type_name("TEXT");
    c->add_option("FOLDER", v->slozka, "the folder of the job files")->required()->type_name("");
    c->footer("Every file of FOLDER sorted by name: job files opened and priced as by `price`, with\n"
              "number, dates, customer, type, description, quantity, price now, price when saved and\n"
              "the difference and the quote's status (one JSON object per line); other files with the\n"
              "reason they are no job.\n"
              "exit status: 0 listed, 1 the folder cannot be read or no DATA/ folder, 2 usage error");
    // Kontext is captured by reference, so it must outlive the parse and the callback run.
    return {c, [v, &k] { return SpustList(*v, k); }};
}

} // namespace qmr::cli
