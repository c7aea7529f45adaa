#pragma once
// A script in place of xdg-email that writes its arguments (one per NUL-ended item) to a
// file and refuses what the real script refuses before it looks for a mail client: an
// unknown option, an option without its text, a missing attachment, and a recipient
// that is neither "mailto:..." nor holds "@".
#include "support/TestPaths.h"

#include <filesystem>
#include <string>

namespace qmrtest {

// Writes the script into dir as "xdg-email"; it records into Argumenty and ends with kod
// when it accepts the arguments. Returns its path.
inline std::string FakeXdgEmail(const TempDir &dir, const std::string &Argumenty, int kod)
{
    const std::string cesta = dir.write("xdg-email", "#!/bin/sh\n"
                                                     "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" +
                                                         Argumenty +
                                                         "'\n"
                                                         "while [ $# -gt 0 ]; do\n"
                                                         "  p=\"$1\"; shift\n"
                                                         "  case \"$p\" in\n"
                                                         "    --utf8) ;;\n"
                                                         "    --to|--cc|--bcc|--subject|--body|--attach)\n"
                                                         "      [ -n \"$1\" ] || exit 1\n"
                                                         "      [ \"$p\" != --attach ] || [ -f \"$1\" ] || exit 2\n"
                                                         "      shift ;;\n"
                                                         "    -*) exit 1 ;;\n"
                                                         "    mailto:*|*@*) ;;\n"
                                                         "    *) exit 1 ;;\n"
                                                         "  esac\n"
                                                         "done\n"
                                                         "exit " +
                                                         std::to_string(kod) + "\n");
    std::filesystem::permissions(cesta, std::filesystem::perms::owner_all);
    return cesta;
}

} // namespace qmrtest
