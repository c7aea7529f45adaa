#include "cli/CliList.h"

#include "cli/SeznamZakazek.h"
#include "core/Clock.h"
#include "core/Session.h"

#include <exception>
#include <filesystem>
#include <ostream>
#include <system_error>

namespace qmr::cli {

namespace fs = std::filesystem;

namespace {

constexpr const char *kProgram = "quilmar-cli";

constexpr const char *kListUsage =
    "usage: quilmar-cli [--root DIR] list [--csv] [--recursive] FOLDER\n"
    "\n"
    "list         every file of FOLDER sorted by name: job files opened and priced as by\n"
    "             `price`, with number, dates, customer, type, description, quantity, price\n"
    "             now, price when saved and the difference (one JSON object per line);\n"
    "             other files with the reason they are no job\n"
    "--csv        the same as CSV (the export of the job list window)\n"
    "--recursive  the subfolders too\n";

} // namespace

bool IsListCommand(const std::vector<std::string> &args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--root") {
            ++i;
            continue;
        }
        if (args[i].rfind("--root=", 0) == 0)
            continue;
        return args[i] == "list";
    }
    return false;
}

int RunList(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
            const std::string &executablePath, const Clock &clock)
{
    const auto usage = [&](const std::string &why) {
        err << kProgram << ": " << why << '\n' << kListUsage;
        return 2;
    };
    std::string root;
    bool csv = false, podslozky = false;
    std::vector<std::string> slozky;
    bool zaPrikazem = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (!zaPrikazem) {
            if (a == "--root") {
                if (i + 1 >= args.size())
                    return usage("--root needs a folder");
                root = args[++i];
            } else if (a.rfind("--root=", 0) == 0) {
                root = a.substr(7);
            } else if (a == "list") {
                zaPrikazem = true;
            }
            continue;
        }
        if (a == "--help" || a == "-h") {
            out << kListUsage;
            return 0;
        }
        if (a == "--csv")
            csv = true;
        else if (a == "--recursive" || a == "-r")
            podslozky = true;
        else if (a.size() > 1 && a[0] == '-')
            return usage("unknown option " + a);
        else
            slozky.push_back(a);
    }
    if (slozky.size() != 1)
        return usage("list needs one folder");

    std::string exe = executablePath.empty() ? ExecutablePath() : executablePath;
    if (!root.empty()) {
        std::error_code ec;
        if (!fs::is_directory(root, ec))
            return usage("--root: no such folder " + root);
        exe = (fs::path(root) / kProgram).string();
    }
    {
        Session s;
        InitSession(s, exe);
        std::error_code ec;
        if (!fs::is_directory(s.apData, ec)) {
            err << kProgram << ": no DATA/ folder in " << s.apCesta << '\n';
            return 1;
        }
    }
    std::error_code ec;
    if (!fs::is_directory(slozky[0], ec)) {
        err << kProgram << ": " << slozky[0] << ": no such folder\n";
        return 1;
    }
    try {
        const std::vector<RadekZakazky> radky = SestavSeznam(exe, slozky[0], podslozky, clock);
        const std::vector<std::size_t> poradi = ZobrazeneRadky(radky, "", Sloupec::Soubor, true);
        out << (csv ? CsvSeznamu(radky, poradi) : JsonSeznamu(radky, poradi));
    } catch (const std::exception &e) {
        err << kProgram << ": " << e.what() << '\n';
        return 1;
    }
    out.flush();
    return 0;
}

int RunList(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    const SystemClock hodiny;
    return RunList(args, out, err, std::string(), hodiny);
}

} // namespace qmr::cli
