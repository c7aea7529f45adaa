#pragma once
// The command line of quilmar-cli: one CLI11 application with a subcommand per command.
// Each command lives in a file of its own and registers itself by one function that
// adds its subcommand, binds its options and returns what runs it after parsing; the
// table of these functions is in Prikazy.cpp (one line per command).
//
// Options of the whole program (--root DIR) may stand before or after the command.
// Exit status of a usage error (unknown command or option, missing argument): 2, with
// the message and the usage on standard error; --help (of the program or of a command)
// and --version print to standard output and give 0.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}
namespace qmr {
class Clock;
struct Session;
}

namespace qmr::cli {

inline constexpr const char *kProgramName = "quilmar-cli";

// What every command gets: the streams, the clock and the program folder.
class Kontext {
public:
    Kontext(std::ostream &out, std::ostream &err, std::string executablePath, const Clock &clock)
        : out(out), err(err), clock(clock), exe_(std::move(executablePath))
    {
    }

    std::ostream &out;
    std::ostream &err;
    const Clock &clock;
    std::string root; // --root DIR as given
    bool maRoot = false;

    // The executable's path the session's paths are built from: beside --root DIR when
    // given, else the running executable. 0 with exe set, else the exit status after the
    // message (2 for a --root that names no folder, 1 when the folder cannot be told).
    int Exe(std::string &exe) const;
    // Exe, then a session set up from it (its paths only) whose program folder must hold
    // "DATA/": 0, or the exit status after the message (1 for a folder without it). A
    // recalculation left half done is finished first (said on standard error; 1 when it
    // cannot be).
    int Program(std::string &exe, Session &s) const;
    // A usage error of a command after parsing: the message, the usage, status 2.
    int Pouziti(const std::string &proc) const;

    std::string pouziti; // the usage text printed with a usage error

private:
    std::string exe_;
};

// A registered command: its subcommand and what runs it once the line is parsed.
struct Prikaz {
    CLI::App *App = nullptr;
    std::function<int()> Spust;
};
using Registrace = Prikaz (*)(CLI::App &app, Kontext &k);

// The commands of this build (Prikazy.cpp).
std::vector<Registrace> Prikazy();

// The whole command line without the program name, with the given commands.
// executablePath names the default program folder (its folder); an empty one means the
// running executable's path.
int RunCli(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
           const std::string &executablePath, const Clock &clock, const std::vector<Registrace> &prikazy);
// The same with the commands of this build (Prikazy.cpp).
int RunCli(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
           const std::string &executablePath, const Clock &clock);
// The same with the running executable's path and the system clock.
int RunCli(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace qmr::cli
