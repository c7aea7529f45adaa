#pragma once
// Printing the order and the quote: the page of the printout (documents/TiskObjednavky.h,
// documents/TiskNabidky.h) with the session's drawings, on the application's printer
// after its printer dialog (copies, printer, page range), in the print preview window
// (from which the dealer prints, through the same printer dialog, or saves a PDF file),
// or straight into a PDF file (for a mail attachment) without a dialog.
#include "documents/TiskNabidky.h"
#include "documents/TiskObjednavky.h"

#include <functional>
#include <string>

class QWidget;

namespace qmr {

class Clock;
class Messages;
class QtPictureStore;
class Tiskarna;

// Where the printout goes.
struct CilTisku {
    bool Pdf = false;        // write the PDF file Soubor instead of printing
    std::string Soubor;      // the PDF file
    QWidget *Rodic = nullptr; // parent of the printer dialog and the preview
    bool Nahled = false;     // the print preview window instead of the printer dialog
    // Called when the preview saved the page as PDF.
    std::function<void()> PoZapisuPdf;
};

// The printed order. Printing asks the printer dialog first; cancelling it prints
// nothing and is silent. Returns true when the page was printed or written; a printer or
// file that cannot be written is reported through Zpravy ("Quilmar") and gives false.
// Obrazky holds the session's drawings for the miniature (nullptr: none). The preview
// returns when its window closes: true.
bool TiskniObjednavku(const Session &s, Messages &Zpravy, Tiskarna &Tisk, const QtPictureStore *Obrazky,
                      const Clock &Hodiny, const DataObjednavky &Data, const CilTisku &Cil = {});

// The printed quote, the same way.
bool TiskniNabidku(const Session &s, Messages &Zpravy, Tiskarna &Tisk, const QtPictureStore *Obrazky,
                   const Clock &Hodiny, const DataNabidky &Data, const CilTisku &Cil = {});

// The quote as a PDF file in Slozka (created when missing), named by its number
// ("Oferta_<number>.pdf", characters other than letters, digits, '-' and '_' as '_').
// Returns the file; empty when it could not be written (reported through Zpravy).
std::string UlozNabidkuPdf(const Session &s, Messages &Zpravy, const QtPictureStore *Obrazky, const Clock &Hodiny,
                           const DataNabidky &Data, const std::string &Slozka);

// The program's own folder of the quotes handed to the mail client (kept after the
// hand-over: a mail client may read the file later): "oferty" in the user's data folder
// of the program.
std::string SlozkaNabidek();

// Messages and captions.
inline constexpr const char *kTiskNelze = "Nie można drukować: ";
inline constexpr const char *kPdfNelze = "Nie można zapisać pliku: ";
inline constexpr const char *kZapisPdf = "Zapisz jako PDF";
inline constexpr const char *kFiltrPdf = "Pliki PDF|*.pdf";

} // namespace qmr
