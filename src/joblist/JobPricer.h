#pragma once
// Opens job files as the program does when it is started with one (a fresh session with
// the price settings, preferences, supplier and customer company loaded, then the
// job-file reader), describes and prices them. Shared by the command line's `price`,
// `list` and PDF commands and by the "Zlecenia" window's job list, so that all of them
// give the same figures. Toolkit-free.
#include "core/CatalogueFiles.h"
#include "core/Currency.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "jobfiles/UlozeneCeny.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qmr {

class Clock;

// Records every message box as [caption, text] and answers without asking anybody: OK for
// a box with an OK button only, otherwise the negative answer (No, Cancel, Abort), so a
// question never leads to a save or another action.
class RecordingMessages : public Messages {
public:
    int Hlaska(const std::string &Nadpis, const std::string &Text, unsigned Flags) override;
    const std::vector<std::pair<std::string, std::string>> &Zaznam() const { return zaznam_; }
    void Clear() { zaznam_.clear(); }

private:
    std::vector<std::pair<std::string, std::string>> zaznam_;
};

// Outcome of one job file.
enum class FileStatus {
    Accepted,   // read and priced
    Rejected,   // refused by the job-file reader (its message is recorded)
    Unreadable, // missing, not a regular file or cannot be opened
    Failed,     // read, but the description or pricing raised an error (recorded)
};

struct FileResult {
    std::string file; // as given
    FileStatus status = FileStatus::Unreadable;
    std::string error; // the reason of Unreadable / Failed
    std::vector<std::pair<std::string, std::string>> messages;
    std::vector<std::string> warnings; // of an accepted file (Varovani)
    std::unique_ptr<Session> session; // the priced session (Accepted; else the state reached)
    std::optional<UlozeneCeny> saved;  // the figures saved with the job (Accepted, when it has them)
};

// Opens and prices job files one after another against one program folder. Every file
// gets a fresh session; the parsed catalogue and configuration files are kept between
// files (each is re-read when it changes on disk).
class JobPricer {
public:
    // executablePath: the program's executable in the program folder (the paths are set
    // up from it as at start-up: DATA/ beside it).
    JobPricer(std::string executablePath, const Clock &clock);

    FileResult Price(const std::string &file);

    // The program folder and data folder the sessions use.
    const std::string &ProgramDir() const { return programDir_; }
    const std::string &DataDir() const { return dataDir_; }

private:
    std::string exe_;
    std::string programDir_;
    std::string dataDir_;
    const Clock &clock_;
    CatalogueFiles cache_;
};

// What makes the price of a priced session incomplete (VarovaniCeny): missing price
// settings, the items the catalogue does not have ("Brak w katalogu: kolor X, szkło Y");
// empty when nothing is missing.
std::vector<std::string> Varovani(const Session &s);

// ---- The figures as the outputs write them (the price command's CSV, the job list) ----

// A CSV field, quoted when it holds the separator, a quote or a line break.
std::string CsvField(const std::string &text, char separator = ',');
// An amount with two decimals and a full stop, rounded half to even ("5.50", "-0.13").
std::string Amount2(Currency c);

} // namespace qmr
