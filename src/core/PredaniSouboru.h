#pragma once
// The lines a second start sends to the running program, and the one escape both they and
// the recent-files list use for paths.
//
// A second start of the program with a file connects to the running one and sends
// "open <path>\n" (the path escaped) before "activate\n"; the running window opens the
// file after its unsaved-work question. Escaped paths hold no newline, no '|' and nothing
// outside printable ASCII, so they survive line protocols, INI values and code pages.
#include <optional>
#include <string>

namespace qmr {

inline constexpr const char *kZpravaAktivovat = "activate\n";
inline constexpr const char *kZpravaOdpoved = "ok\n";

// '%', '|', control characters, blanks and every byte outside printable ASCII as %XX.
std::string ZakodujCestu(const std::string &cesta);
// The reverse; nothing for a malformed escape or a path with a NUL byte.
std::optional<std::string> DekodujCestu(const std::string &kod);

// "open " + escaped path + "\n".
std::string ZpravaOtevrit(const std::string &cesta);
// The path of an "open" line (with or without its "\n"); nothing for any other line or
// an empty path.
std::optional<std::string> CestaZeZpravy(const std::string &radek);

} // namespace qmr
