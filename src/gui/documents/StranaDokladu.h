#pragma once
// The pages of the printed quote and order with the session's drawings, for every output
// alike: the printer, the print preview, a PDF file of the program and of the command
// line. Needs Qt GUI only (no widgets).
#include "documents/TiskNabidky.h"
#include "documents/TiskObjednavky.h"
#include "gui/documents/StrankaTisk.h"

namespace qmr {

class Clock;
class QtPictureStore;

// The pictures of a page: the store's drawings and picture files (none without a store).
ObrazkyStrany ObrazkyStranky(const QtPictureStore *Obrazky);

// The miniature of the panel at the page's corner, as the printouts lay it out (no
// elements for a job that is not an infill job), for the forms' own miniature.
StranaTisku MiniaturaZakazky(const Session &s, const QtPictureStore *Obrazky);

// The page of the quote or the order dated the clock's today, with the miniature sized
// by the store's drawings.
StranaTisku StranaNabidkyTisku(const Session &s, const QtPictureStore *Obrazky, const Clock &Hodiny,
                               const DataNabidky &Data);
StranaTisku StranaObjednavkyTisku(const Session &s, const QtPictureStore *Obrazky, const Clock &Hodiny,
                                  const DataObjednavky &Data);

} // namespace qmr
