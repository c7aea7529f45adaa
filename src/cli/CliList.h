#pragma once
// `quilmar-cli [--root DIR] list [--csv[=excel]] [--recursive] [--status S] [--customer TEXT]
// FOLDER`: the list of the job files of a folder as the "Zlecenia" window shows it
// (joblist/SeznamZakazek.h), sorted by file name: one JSON object per file and line, with
// --csv the CSV for scripts, with --csv=excel the window's export for a spreadsheet.
// --status keeps the jobs of one status (as shown: "wygasla" for expired quotes),
// --customer those whose customer contains every word of TEXT.
// Files that are no job files are listed with the reason. Exit status: 0 listed, 1 the
// folder cannot be read or the program folder has no "DATA/" folder, 2 a usage error.
#include "cli/CliApp.h"

namespace qmr::cli {

Prikaz PridejList(CLI::App &app, Kontext &k);

} // namespace qmr::cli
