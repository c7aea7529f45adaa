#pragma once
// Items of the panel that the catalogue does not have. A job names its items by code and
// the reader looks every code up again; when the supplier has dropped an item, the lookup
// leaves its name "?????" and its prices 0. Such a panel must not pass for a complete
// one: the reader tells the dealer on opening, the main window keeps a line about it as
// long as the items stay in the panel, and the command line reports them as warnings.
// (An unknown infill type has its own message and leaves the panel without a type.)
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

} // namespace qmr
