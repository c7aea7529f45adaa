/*
 * Builds the CLI11 command line from the registered commands, parses it and runs the chosen
 * command. Commands get the streams, the clock and the program folder through Kontext. RunCli sets
 * up the global options, calls each Registrace in turn, and keeps the finished help as the usage
 * text. It maps parse outcomes to exit status: help and version give 0, and usage errors give 2
 * through Pouziti. A command then calls Kontext::Program, which resolves the path with Exe, sets
 * up the session and finishes a pending recalculation before any catalogue read.
 */
#include "cli/CliApp.h"

#include "admin/PrepocetKatalogu.h"
#include "core/Constants.h"
#include "core/IniFile.h"
#include "core/SlozkaProgramu.h"
#include "core/Session.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <ostream>
#include <system_error>

namespace qmr::cli {

namespace fs = std::filesystem;

int Kontext::Pouziti(const std::string &proc) const
{
    if (!proc.empty())
        err << kProgramName << ": " << proc << '\n';
    err << pouziti;
    return 2;
}

int Kontext::Program(std::string &exe, Session &s) const
{
    // Exe runs first, so a bad --root is reported as a usage error before the session is set up.
    if (const int kod = Exe(exe))
        return kod;
    InitSession(s, exe);
    std::error_code ec;
    // The error_code overload makes an unreadable path count as a missing folder instead of
    // throwing.
    if (!fs::is_directory(s.apData, ec)) {
        err << kProgramName << ": no DATA/ folder in " << s.apCesta << '\n';
        return 1;
    }
    // A recalculation a killed process left half done is finished before anything reads
    // the catalogue.
    try {
        const Dokonceni d = DokonciPrepocet(s.apData);
        // A message from the recalculation is only reported; only an exception makes the exit
        // status 1.
        if (!d.Zprava.empty())
            err << kProgramName << ": " << d.Zprava << '\n';
    } catch (const std::exception &e) {
        err << kProgramName << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

int Kontext::Exe(std::string &exe) const
{
    // A path given to RunCli wins over the running executable's own path.
    exe = exe_.empty() ? ExecutablePath() : exe_;
    if (!maRoot)
        exe = CestaProCteni(exe, ProstrediProcesu()); // an installed program: the dealer's folder
    // A given --root is used as it stands, without the redirection above.
    if (maRoot) {
        std::string r = root;
        if (r.empty())
            return Pouziti("--root needs a folder");
        std::error_code ec;
        if (!fs::is_directory(r, ec))
            return Pouziti("--root: no such folder " + r);
        while (r.size() > 1 && r.back() == '/')
            r.pop_back();
        // "/opt/q//" becomes "/opt/q/quilmar-cli", and a root of "/" gives "/quilmar-cli" rather
        // than "//quilmar-cli". The made-up executable inside the folder lets the session take the
        // folder itself as the program folder.
        exe = (r == "/" ? std::string() : r) + "/" + kProgramName;
    }
    if (exe.empty()) {
        err << kProgramName << ": cannot tell the program folder; give --root DIR\n";
        return 1;
    }
    return 0;
}

namespace {

// The help of every command: "usage:" in lower case, commands called commands.
std::shared_ptr<CLI::Formatter> Format()
{
    auto f = std::make_shared<CLI::Formatter>();
    f->label("Usage", "usage");
    f->label("SUBCOMMAND", "COMMAND");
    f->label("Subcommands", "Commands");
    f->label("Positionals", "Arguments");
    f->column_width(24);
    return f;
}

} // namespace

int RunCli(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
           const std::string &executablePath, const Clock &clock, const std::vector<Registrace> &prikazy)
{
    Kontext k(out, err, executablePath, clock);
    CLI::App app("The command line of the door infill configurator: prices job files, writes quotes and\n"
                 "orders as PDF files and recalculates the catalogue's prices.",
                 kProgramName);
    app.formatter(Format());
    app.require_subcommand(1);
    app.set_help_flag("-h,--help", "print this help and exit (COMMAND --help: the command's own)");
    bool verze = false;
    app.add_flag("--version", verze, "print the version and exit");
    // The each callback sets maRoot whenever the option appears, even with an empty value, which
    // Exe then rejects with status 2.
    app.add_option("--root", k.root, "the program folder that holds DATA/ (default: the executable's folder; for\n"
                   "the installed program the user's program folder, ~/.local/share/quilmar/,\n"
                   "once the program has started, else the installed one)")
        ->type_name("DIR")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
        ->each([&k](const std::string &) { k.maRoot = true; });

    std::vector<Prikaz> registrovane;
    for (Registrace r : prikazy) {
        // Each registration adds its own subcommand to app and binds its options there.
        Prikaz p = r(app, k);
        // Options of the whole program may follow the command.
        p.App->fallthrough();
        p.App->formatter(Format());
        registrovane.push_back(std::move(p));
    }
    app.footer("exit status: 0 done, 1 a file could not be read, priced or written,\n"
               "             2 usage error, 3 a file is no job file (refused),\n"
               "             4 a job names items the catalogue does not have (price)");
    // The help is taken after every command is registered, so the usage lists all of them.
    k.pouziti = app.help();

    // CLI11 takes the arguments last to first.
    std::vector<std::string> obracene(args.rbegin(), args.rend());
    try {
        // --version alone, before the demand for a command.
        if (args.size() == 1 && args[0] == "--version") {
            out << kProgramName << ' ' << kVerze << '\n';
            return 0;
        }
        app.parse(obracene);
    } catch (const CLI::CallForHelp &) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp &) {
        out << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError &e) {
        // If the line fails to parse but --version was seen, the version is still printed with
        // status 0.
        if (verze) {
            out << kProgramName << ' ' << kVerze << '\n';
            return 0;
        }
        std::string proc = e.what();
        // CLI11's message for a missing subcommand is replaced by "no command".
        if (proc == "A subcommand is required")
            proc = "no command";
        return k.Pouziti(proc);
    }
    // --version takes precedence over a command given with it, and the command does not run.
    if (verze) {
        out << kProgramName << ' ' << kVerze << '\n';
        return 0;
    }
    // Only the first parsed command runs, and its result is the exit status.
    for (const Prikaz &p : registrovane)
        if (p.App->parsed())
            return p.Spust();
    return k.Pouziti("no command");
}

} // namespace qmr::cli
