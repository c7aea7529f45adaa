#pragma once
#include "core/Session.h"

namespace qmr {

// The decor-colour rule, applied by the dimensions and colour dialogs after they are
// confirmed: sound damping without the reinforced 10 mm infill is dropped; then, outside
// the aluminium, AL/ABS, HPL, wood, AL/wood and glass families, a decor outer colour (or
// a decor second outer colour of a two-colour infill) forces the PUR reinforcement 10 mm
// (7) when no reinforcement is chosen yet, and without one a reinforcement 7 is dropped.
// Forcing sets ProselVyztuze, dropping clears it.
void VnutTPR(Session &s);

} // namespace qmr
