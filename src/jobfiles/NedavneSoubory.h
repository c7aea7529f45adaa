#pragma once
// The recently opened or saved job files, newest first, for the File menu. Kept in the
// configuration file's [Volby] section under kKlicNedavne as one value: the escaped paths
// (core/PredaniSouboru.h) separated by '|'. Files that no longer exist are dropped.
// Beside it, under kKlicSlozkaZlecen, the folder the job list ("Zlecenia") showed last.
#include <string>
#include <vector>

namespace qmr {

struct Session;

inline constexpr std::size_t kPocetNedavnych = 8;
inline constexpr const char *kKlicNedavne = "OstatniePliki";

// The list as stored, without files that no longer exist, at most kPocetNedavnych; none
// when the settings file cannot be read.
std::vector<std::string> NactiNedavne(const Session &s);

// Puts cesta first (once), drops missing files, keeps kPocetNedavnych and writes the list.
// The list is a convenience: a configuration file that cannot be written leaves it as it
// was and is not reported (the save or open that called this has succeeded).
void ZapamatujNedavny(Session &s, const std::string &cesta);

inline constexpr const char *kKlicSlozkaZlecen = "FolderZlecen";

// The job list's folder as stored; empty when none is stored or it is no longer a folder.
std::string NactiSlozkuZlecen(const Session &s);

// The dealer's job folder: the job list's folder as stored, else the folder of the jobs
// (DataPath), without a trailing '/'. The job list and the customer book show it.
std::string SlozkaZakazek(const Session &s);

// Stores the job list's folder (empty: forgets it). Like the list above, a configuration
// file that cannot be written is not reported.
void ZapamatujSlozkuZlecen(Session &s, const std::string &slozka);

} // namespace qmr
