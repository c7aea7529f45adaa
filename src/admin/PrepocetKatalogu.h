#pragma once
// The price recalculation of the whole catalogue, all or nothing, with a backup to go
// back to. Used by the recalculation dialog and by `quilmar-cli recalc`.
//
// A run first copies the five catalogue files into a new backup folder under DATA/
// ("zaloha-YYYYMMDD-HHMMSS"), then prepares every new file beside them in a working
// folder, and only then puts the five in place, each with one atomic rename. When putting
// one in place fails, the files already replaced get their old content back, so the
// catalogue is either all old or all new. A restore puts the files of the latest backup
// in place the same way.
#include "admin/UKoef.h"

#include <functional>
#include <string>
#include <vector>

namespace qmr {

// Prefix of the backup folders in the data folder.
inline constexpr const char *kZalohaPrefix = "zaloha-";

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
struct ZkouskyPrepoctu {
    std::function<void(const std::string &)> PredNahrazenim;
    std::function<void(const std::string &)> PredUmistenim;
};

// Recalculates the catalogue files of DataDir (ending in '/') by coefficient k and
// rounding rule z. Returns the backup folder. A missing file is left out. Throws
// EFileError when the backup, the preparation or the putting in place fails; the
// catalogue files are then as they were (a failed preparation leaves no backup).
std::string PrepoctiKatalog(const std::string &DataDir, Koeficient k, int z, const PrubehPrepoctu &Prubeh = {},
                            const ZkouskyPrepoctu &Zkousky = {});

// The latest backup folder of DataDir (full path), empty when there is none.
std::string PosledniZaloha(const std::string &DataDir);

// Puts the catalogue files of the latest backup in place, all or nothing. Returns the
// backup folder; throws EFileError when there is none or a file cannot be replaced.
std::string ObnovZalohu(const std::string &DataDir, const ZkouskyPrepoctu &Zkousky = {});

// Messages.
inline constexpr const char *kZadnaZaloha = "Brak kopii zapasowej cennika w ";

} // namespace qmr
