#pragma once
// `quilmar-cli quote JOB --pdf OUT` and `quilmar-cli order JOB --pdf OUT`: the page the
// print command of the quote or order form prints, as an A4 PDF file, without a display.
// The job is opened as the program opens it (as `price` does); the form is created on it
// and given the values of the options (each one the form's own default when left out),
// the number field is left towards the print button and the form prints: the same page
// description and paint code as the form's print command. Qt GUI paints on the offscreen
// platform, set inside the program.
//
// Exit status as for `price`: 0 the PDF was written; 3 the file is no job file; 1 the job
// cannot be read or priced, the form refused to print (its message, e.g. a blank number),
// or the PDF cannot be written; 2 a usage error.
#include "cli/CliApp.h"
#include "documents/TiskStrana.h"
#include "documents/TiskZFormulare.h"

#include <optional>

namespace qmr {
class Messages;
class QtPictureStore;
} // namespace qmr

namespace qmr::cli {

enum class Doklad { Nabidka, Objednavka };

Prikaz PridejQuote(CLI::App &app, Kontext &k);
Prikaz PridejOrder(CLI::App &app, Kontext &k);

// The page of the quote or order for the opened job in s with the drawings in o; nothing
// when the form refused (its messages in m).
std::optional<StranaTisku> StranaDokladu(Doklad d, Session &s, Messages &m, const Clock &h, const PoleFormulare &p,
                                         const QtPictureStore &o);

} // namespace qmr::cli
