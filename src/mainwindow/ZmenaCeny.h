#pragma once
// The notice the main window shows when a reopened job would cost something else today
// than when it was saved (a new price list, a price recalculation).
#include "core/Currency.h"
#include "jobfiles/UlozeneCeny.h"

#include <optional>
#include <string>

namespace qmr {

// "Cena zmieniła się od zapisania zlecenia (dd.mm.rrrr): było X, jest Y." with the amounts
// in the price panel's format; empty when the job has no saved figures or the final
// price shows the same.
std::string TextZmenyCeny(const std::optional<UlozeneCeny> &ulozene, Currency ted);

} // namespace qmr
