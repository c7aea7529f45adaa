#pragma once
// Job files: one configured panel with its quote/order data in an INI file (".qms"), the
// same format as an order attachment (".qmr"); the writer, the reader and the file
// commands open, save, save as and the unsaved-changes question.
//
// A job file stores codes and choices only. The reader looks every item up again in the
// current catalogue, so a reopened job is priced with today's catalogue.
#include "core/IniFile.h"
#include "core/Session.h"
#include "jobfiles/FileDialogs.h"

#include <functional>
#include <string>

namespace qmr {

class Clock;
class Messages;

// File dialog filters.
inline constexpr const char *kFiltrZakazek = "Pliki Quilmar|*.qms"; // job files
inline constexpr const char *kFiltrPriloh = "Quilmar|*.qmr";        // attachment files

// The question before a file that changed on disk since it was read here is overwritten
// (another desk saved it): Yes replaces it, No keeps it, Cancel writes nothing.
inline constexpr const char *kZmenenJinde = "Plik został zmieniony przez inny program. Zastąpić go?";

// The end-customer dialog the first save of a new job shows: IDOK stored, IDNO saved
// without a customer ("Bez klienta"), IDCANCEL nothing saved.
using ZakaznikDialog = std::function<int(Session &)>;

// Writes the session to the job file Jmeno. A name with the extension ".qmr" (any case)
// and LSoubor false is the order attachment: Jmeno becomes apPriloha and that file is
// written, apEdited stays. Otherwise Jmeno itself is written as a job file and apEdited
// and apNovaZakazka are cleared. The end customer goes into the dealer's own job files
// (".qms") only, and only when there is one, so a job without a customer is written as
// before. The old content is replaced as a whole in one atomic write. Throws EFileError
// when the file cannot be written (the file is then as it was).
void FileZapis(Session &s, std::string &Jmeno, bool LSoubor, const Clock &Hodiny);

// What a job file may hold: a real one has a few KB in about six sections and 250 lines
// (notes included); anything far beyond is refused before it can take time or memory.
inline constexpr IniFile::Limits kLimityZakazky{std::int64_t(1) << 20, 1'000, 20'000};

// Reads the job file S into the session and looks its items up in the catalogue. A file
// that is no job file (no [Objednavka] "Typ" of 1 or 2, also a missing file or anything
// but a regular file) is refused with an error message and leaves the session exactly
// as it was; the result is then false. A job file that exists but cannot be read (no
// permission, over kLimityZakazky) and a catalogue file that cannot be read throw
// EFileError with the reason; the former leaves the session as it was. Items whose code
// the catalogue does not have are listed in one message (BrakWKatalogu.h). Any content
// is read without harm: values outside their range are brought into it, unreadable
// dates read as today.
bool NactiData(Session &s, const std::string &S, Messages &Zpravy, const Clock &Hodiny);

// Whether NactiData would accept the file (a regular file with [Objednavka] "Typ" 1 or 2).
bool NactiDataPrijme(const std::string &S);

// A fingerprint of what the job's quote shows: the job's own sections as FileZapis writes
// them (number, delivery date, pieces, transport, signature, end customer, panel,
// accessories, notes), without the issue date, the dealer's company and the figures.
std::string OtiskObsahu(const Session &s);

// A fingerprint of the file's content (size and hash); empty when it cannot be read.
std::string RazitkoSouboru(const std::string &Cesta);

// The path with its extension replaced by Pripona (".qms"); added when it has none.
std::string ZmenPriponu(const std::string &Cesta, const std::string &Pripona);

// The job-file component of the main window and the quote and order forms: the commands
// over the file dialogs. Results: 6 done (continue), 2 cancelled.
class TZapis {
public:
    TZapis(Session &s, Messages &Zpravy, const Clock &Hodiny, FileDialogs &Dialogy);

    // The end-customer dialog of the first save of a new job (none: not asked).
    ZakaznikDialog Zakaznik;
    // Called with the path after a job file was read (NactiData accepted it) and after the
    // job was saved.
    std::function<void(const std::string &)> PoNacteni;
    std::function<void(const std::string &)> PoUlozeni;

    void FileZapis(std::string &Jmeno, bool LSoubor);
    bool NactiData(const std::string &S);

    // Unsaved changes: without changes (apEdited false) 6. Otherwise the user is asked
    // whether to save: Yes saves through Ulozit (6, or 2 when its dialog is cancelled),
    // No gives 6, Cancel 2.
    int TestZapisu();

    // Asks TestZapisu, then the open dialog (DataPath + "Nowy plik.qms" in DataPath).
    // A chosen existing job file replaces the panel; a file that is no job file is
    // refused by NactiData and changes nothing; cancelling changes nothing.
    void FileOpen();

    // A file named from outside (a second start, the recent-files list): when it exists,
    // asks TestZapisu, then opens it as FileOpen opens a chosen file. True when the panel
    // was replaced.
    bool OtevriSoubor(const std::string &cesta);

    // Saves a job opened or saved before to its path without a dialog; a new job (or one
    // whose name was changed by the forms) through the save dialog, with ".qms" forced.
    // The first save of a new job without a customer asks for one first (Zakaznik);
    // cancelling it saves nothing (2).
    // When the file changed on disk since it was opened or saved here (another desk saved
    // it), asks first: Yes overwrites, No saves under another name (UlozitJako), Cancel
    // writes nothing (2).
    int Ulozit();

    // Always through the save dialog; lMail saves an attachment file (".qmr"). A job file
    // of a new job asks for the customer as Ulozit does.
    int UlozitJako(bool lMail);

private:
    // The first save of a new job without a customer: the customer dialog. False when it
    // was cancelled (nothing is saved).
    bool ZeptejSeNaZakaznika();
    // The open of a chosen file (FileOpen after its dialog, OtevriSoubor).
    bool Otevri(const std::string &volba);

    Session &s_;
    Messages &zpravy_;
    const Clock &hodiny_;
    FileDialogs &dialogy_;
};

} // namespace qmr
