#pragma once
// Items of the panel that the catalogue does not have. A job names its items by code and
// the reader looks every code up again; when the supplier has dropped an item, the lookup
// leaves its name "?????" and its prices 0. Such a panel must not pass for a complete
// one: the reader tells the dealer on opening, the main window keeps a line about it as
// long as the items stay in the panel, and the command line reports them as warnings.
// (An unknown infill type has its own message on opening and leaves the panel without a
// type; it is warned about with the rest in VarovaniCeny.)
#include "core/Session.h"

#include <string>
#include <vector>

namespace qmr {

struct NeznamaPolozka {
    std::string Druh; // kind, as the dealer reads it: "kolor", "szkło", "akcesorium", "witraż", "kratka"
    std::string Kod;
    bool operator==(const NeznamaPolozka &) const = default;
};

// Every item of the panel whose code the catalogue lookup did not find, in the order of
// the summary: colours (outer, second outer, inner, frame colours), glass panes,
// stained glass, muntin, accessory slots.
std::vector<NeznamaPolozka> NeznamePolozky(const Session &s);

// "Brak w katalogu: kolor X, szkło Y"; empty for an empty list.
std::string TextNeznamych(const std::vector<NeznamaPolozka> &p);

inline constexpr const char *kBezNastaveniCen = "Brak ustawień cen: VAT 0 %";

// What makes the price of the panel incomplete or doubtful, one text each: the missing
// price settings (kBezNastaveniCen), an infill type the catalogue does not have ("Brak w
// katalogu: wypełnienie X"), the other items it does not have. Empty when the price is
// complete. The window shows them in its red line, the command line as warnings.
std::vector<std::string> VarovaniCeny(const Session &s);

} // namespace qmr
