/*
 * Implements the `status` subcommand. SpustStatus can record the customer's answer in the job
 * file, then reads the job's status and sending data back and prints PopisStavu's one line for
 * today. PridejStatus binds JOB and --set into a shared VolbyStatus, which the callback passes on
 * after parsing.
 */
#include "cli/CliStatus.h"

#include "core/Clock.h"
#include "core/IniFile.h"
#include "core/StavZakazky.h"
#include "jobfiles/Odeslani.h"
#include "jobfiles/StavZapis.h"
#include "jobfiles/UZapis.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <memory>
#include <optional>
#include <ostream>

namespace qmr::cli {

namespace {

struct VolbyStatus {
    std::string soubor;
    std::string nastav; // empty: only print
};

int SpustStatus(const VolbyStatus &v, Kontext &k)
{
    std::optional<StavZakazky> novy;
    if (!v.nastav.empty()) {
        novy = StavZTextu(v.nastav);
        // Both an unknown text (nullopt) and any other valid status fail this comparison, so --set
        // accepts only these two answers.
        if (novy != StavZakazky::Przyjeta && novy != StavZakazky::Odrzucona)
            return k.Pouziti("status: --set takes przyjeta or odrzucona, not " + v.nastav);
    }
    try {
        // The job check runs first, so a file that is no job returns 1 before anything is written.
        if (!NactiDataPrijme(v.soubor)) {
            k.err << kProgramName << ": " << v.soubor << ": not a job file\n";
            return 1;
        }
        // Writing happens before reading, so the printed line already shows the new answer. A
        // false result means the file cannot keep a status.
        if (novy && !RozhodnutiVSouboru(v.soubor, *novy, k.clock.Now())) {
            k.err << kProgramName << ": " << v.soubor << ": only a job file (.qms) keeps a status\n";
            return 1;
        }
        // The file is read after any write; the line is built from its stored status and sending
        // data.
        const IniFile f(v.soubor, kLimityZakazky);
        k.out << PopisStavu(NactiStav(f), NactiOdeslani(f), k.clock.Today()) << '\n';
    } catch (const std::exception &e) {
        k.err << kProgramName << ": " << e.what() << '\n';
        return 1;
    }
    k.out.flush();
    return 0;
}

} // namespace

Prikaz PridejStatus(CLI::App &app, Kontext &k)
{
    auto v = std::make_shared<VolbyStatus>();
    CLI::App *c = app.add_subcommand("status", "prints or sets the status of a job's quote");
    c->add_option("--set", v->nastav, "the customer's answer: przyjeta (accepted) or odrzucona (refused)")
        ->type_name("ANSWER");
    c->add_option("JOB", v->soubor, "the job file")->required()->type_name("");
    c->footer("Prints one line: the status (Szkic, Oferta wysłana, Przyjęta, Odrzucona, Zamówiona,\n"
              "Wygasła) with its dates; --set keeps the answer in the job file first.\n"
              "exit status: 0 done, 1 no job file or it cannot be read or written, 2 usage error");
    return {c, [v, &k] { return SpustStatus(*v, k); }};
}

} // namespace qmr::cli
