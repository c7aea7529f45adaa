#pragma once
// The price recalculation of the whole catalogue, all or nothing, with a backup to go
// back to. Used by the recalculation dialog and by `quilmar-cli recalc`.
//
// A run works in a folder of its own, DATA/.prepocet-PID/: it copies the five catalogue
// files into a backup there, synced and closed by a list of its files and sizes
// (kSpisZalohy), prepares every new file beside it, and only then moves the backup to
// DATA/zaloha-YYYYMMDD-HHMMSS/ and puts the five in place, each with one atomic rename.
// Before the first rename a journal (kZurnal) names the backup and the new files; it goes
// once the last is in place. A process killed in between leaves the journal, and the
// next start (DokonciPrepocet) finishes the run or, when that cannot be done, puts the
// backup back: the catalogue is never used half old, half new. When putting one in place
// fails, the files already replaced get their old content back. A restore puts the files
// of the latest complete backup in place the same way; a backup without its list (or
// with a file that does not match it) is incomplete and never restored.
#include "admin/UKoef.h"

#include <functional>
#include <string>
#include <vector>

namespace qmr {

// Prefix of the backup folders in the data folder.
inline constexpr const char *kZalohaPrefix = "zaloha-";
// The list of a complete backup: "size<TAB>name" per file, written last.
inline constexpr const char *kSpisZalohy = "spis-zalohy";
// The journal of the files being put in place, in the data folder.
inline constexpr const char *kZurnal = ".prepocet-zurnal";
// Prefix of the working folders (followed by the process id).
inline constexpr const char *kPracovniPrefix = ".prepocet-";

struct PrubehPrepoctu {
    // Sections of file i (index into TFKoef::kSoubory) prepared so far: once with 0,
    // then after each section.
    std::function<void(int soubor, int hotovo, int celkem)> Sekce;
    // File i has been prepared.
    std::function<void(int soubor)> Pripraven;
};

// Test seams: PredNahrazenim is each prepared file's write seam (IniFile::
// SetReplaceHookForTest); PredUmistenim is called with a catalogue file's path just
// before the new content replaces it (an exception there fails the putting in place).
// Krok is called at the named points of a run: "zaloha" before each file is copied into
// the backup, "umisteno" after all files are in place and before the journal goes (a
// test ends the process there to see what the next start makes of it).
struct ZkouskyPrepoctu {
    std::function<void(const std::string &)> PredNahrazenim;
    std::function<void(const std::string &)> PredUmistenim;
    std::function<void(const std::string &krok, const std::string &soubor)> Krok;
};

// Recalculates the catalogue files of DataDir (ending in '/') by coefficient k and
// rounding rule z. Returns the backup folder. Throws EFileError, before anything is
// changed, when one of the five files is missing or not a regular file, and when the
// backup, the preparation or the putting in place fails; the catalogue files are then as
// they were (a failed preparation leaves no backup). A run left unfinished is finished
// first (DokonciPrepocet).
std::string PrepoctiKatalog(const std::string &DataDir, Koeficient k, int z, const PrubehPrepoctu &Prubeh = {},
                            const ZkouskyPrepoctu &Zkousky = {});

// The latest complete backup folder of DataDir (full path), empty when there is none.
std::string PosledniZaloha(const std::string &DataDir);
// The backup folders of DataDir that are not complete (full paths, oldest first).
std::vector<std::string> NeuplneZalohy(const std::string &DataDir);

// Puts the catalogue files of the latest complete backup in place, all or nothing.
// Returns the backup folder; throws EFileError when there is none (naming the incomplete
// ones passed over) or a file cannot be replaced.
std::string ObnovZalohu(const std::string &DataDir, const ZkouskyPrepoctu &Zkousky = {});

// What the start found of an earlier run that did not end.
struct Dokonceni {
    std::string Zprava; // what was done with a journal left behind; empty: there was none
    int Odstraneno = 0; // working folders of ended processes removed
};

// Finishes a recalculation or restore that a killed process left in the middle (kZurnal):
// puts the remaining new files in place, or, when one is gone or does not match, the
// whole backup it names; then removes the journal and the working folders of processes
// that no longer run. Throws EFileError when the catalogue cannot be set right (the
// journal then stays for the next try). Called at every start of the program and of the
// command line before the catalogue is read.
Dokonceni DokonciPrepocet(const std::string &DataDir);

// Messages.
inline constexpr const char *kZadnaZaloha = "Brak kopii zapasowej cennika w ";
inline constexpr const char *kNeuplnaZaloha = "Niekompletna kopia zapasowa pominięta: ";
inline constexpr const char *kDokoncenPrepocet = "Dokończono przerwane przeliczenie cennika (kopia zapasowa ";
inline constexpr const char *kVracenPrepocet = "Przerwane przeliczenie cennika cofnięto z kopii zapasowej ";

} // namespace qmr
