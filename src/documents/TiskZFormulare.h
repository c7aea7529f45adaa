#pragma once
// The quote and order forms driven without a window, as the command line prints them: the
// form is created on the opened job as the program opens it, the given values are typed
// into its fields, the number field is left towards the print button and the print
// command runs. What comes out is what the print command hands to the printed quote or
// order, so the page is the one the form prints.
#include "documents/TiskObjednavky.h"
#include "documents/UNabidka.h"

#include <optional>
#include <string>

namespace qmr {

class Clock;
class Messages;

// The values typed into the form; an empty one leaves the form's own.
struct PoleFormulare {
    std::optional<std::string> Cislo;  // number
    std::optional<std::string> Termin; // delivery date as typed ("dd.mm.yyyy")
    std::optional<std::string> Podpis; // signature
    std::optional<int> Pocet;          // quantity
    std::optional<int> Doprava;        // transport: 0 without, 1 with
    std::optional<int> Platnost;       // quote: validity in days
    std::optional<int> Verze;          // quote: 0 simple, 1 full
};

// The content of the printed quote; nothing when the form refused to print (its messages
// went to m, e.g. a blank number or a delivery date that is no date).
std::optional<DataNabidky> TiskNabidkyZFormulare(Session &s, Messages &m, const Clock &h, const PoleFormulare &p);

// The content of the printed order, the same way (the order form also refuses a delivery
// date that is no working day, without a message).
std::optional<DataObjednavky> TiskObjednavkyZFormulare(Session &s, Messages &m, const Clock &h,
                                                       const PoleFormulare &p);

} // namespace qmr
