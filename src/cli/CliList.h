#pragma once
// `quilmar-cli [--root DIR] list [--csv] [--recursive] FOLDER`: the list of the job files
// of a folder as the "Zlecenia" window shows it (cli/SeznamZakazek.h), sorted by file
// name: one JSON object per file and line, or with --csv the window's CSV export.
// Files that are no job files are listed with the reason. Exit status: 0 listed, 1 the
// folder cannot be read or the program folder has no "DATA/" folder, 2 a usage error.
#include <iosfwd>
#include <string>
#include <vector>

namespace qmr {
class Clock;
}

namespace qmr::cli {

// Whether the command line (without the program name) asks for the list command.
bool IsListCommand(const std::vector<std::string> &args);

int RunList(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
            const std::string &executablePath, const Clock &clock);
// The same with the running executable's path and the system clock.
int RunList(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace qmr::cli
