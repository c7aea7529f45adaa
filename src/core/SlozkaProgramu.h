#pragma once
// Which program folder a run uses.
//
// A program run from its build or unpacked folder keeps DATA/ and the picture folders
// beside its executable. An installed program (bin/quilmar with share/quilmar/ beside
// bin/) cannot write there: it works in a per-user program folder,
// $XDG_DATA_HOME/quilmar/ (default ~/.local/share/quilmar/), seeded from the installed
// folder. The seed remembers what it wrote (kSeznamSemene, one "hash<TAB>path" line per
// file), so a later start restores missing or emptied files and brings files the dealer
// never changed up to a newer installed version, but never touches a file the dealer
// changed (the configuration Quilmar.cfg, a catalogue the supplier sent).
#include <string>
#include <vector>

namespace qmr {

struct Session;

inline constexpr const char *kSlozkaInstalace = "../share/quilmar/"; // from the executable's folder
inline constexpr const char *kSeznamSemene = ".quilmar-seed";

struct SlozkaProgramu {
    std::string Cesta;     // the program folder to use (apCesta), ending with '/'
    std::string Instalace; // the installed folder it is seeded from; empty: not installed
    bool Instalovany() const { return !Instalace.empty(); }
};

// The environment the choice depends on (the variables of the same names).
struct ProstrediUzivatele {
    std::string XdgDataHome;
    std::string Home;
};
ProstrediUzivatele ProstrediProcesu();

// exeSlozka: the executable's folder (ending with '/'). A folder with DATA/ beside the
// executable is used as it is; otherwise, when kSlozkaInstalace has DATA/, the per-user
// folder is chosen. Neither: the executable's folder (the start reports what is missing).
SlozkaProgramu UrciSlozkuProgramu(const std::string &exeSlozka, const ProstrediUzivatele &env);

struct VysledekSemene {
    std::vector<std::string> Nove;      // written: missing, empty or never changed and outdated
    std::vector<std::string> Ponechane; // kept: changed by the dealer
    std::string Chyba;                  // the folder could not be written (empty: fine)
};

// Brings the per-user folder up from the installed one by the rules above. Every copy is
// written to a temporary name and renamed. Files of the per-user folder that are not in
// the installed one are left alone.
VysledekSemene NaplnSlozku(const std::string &instalace, const std::string &cil);

// For a program that only reads the catalogue (the command line): the executable path
// moved into the folder whose DATA/ it should read: the per-user folder once the program
// has seeded it, else the installed folder. Unchanged for a program that is not installed.
std::string CestaProCteni(const std::string &exePath, const ProstrediUzivatele &env);

// The start of an installed program: chooses the folder, seeds it, and points the
// session's paths (apCesta, apData, apConf, apPriloha) at it; dokumenty (the user's
// documents folder, may be empty; created when missing) becomes the default folder of
// job files. Returns the
// seed's result (empty for a program that is not installed).
VysledekSemene PouzijSlozkuProgramu(Session &s, const std::string &exeSlozka, const ProstrediUzivatele &env,
                                    const std::string &dokumenty);

} // namespace qmr
