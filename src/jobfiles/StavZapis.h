#pragma once
// The quote's status in the job file: its section of the job file proper (".qms"), the
// events that change it, and the content fingerprint that tells a changed job from the
// one whose quote went out. Attachments (".qmr") and everything sent never carry it.
#include "core/Session.h"
#include "core/StavZakazky.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qmr {

class IniFile;

inline constexpr const char *kSekceStavu = "Stav";

// Writes the section; nothing for a plain draft, so that a job whose quote never went out
// is written as before.
void ZapisStav(IniFile &f, const StavOferty &s);
// The status of an open job file; a file without the section is a draft. Values out of
// range read as a draft, unreadable times as never.
StavOferty NactiStav(const IniFile &f);

// Sets the session's status and keeps it: in the job's saved file at once (only the
// status section is rewritten) when the job has one, otherwise by marking the job edited.
// Never throws: a file that cannot be written leaves the job marked edited.
void ZaznamenejStav(Session &s, const StavOferty &novy);

// The events. Each keeps the status through ZaznamenejStav and remembers the job's
// content as it was then (apStavObsah), so that a later save can tell whether it changed.
// The quote was printed, saved as PDF or mailed on kdy, with its validity in days. An
// accepted or ordered job whose content is unchanged stays so (a copy for the records).
void NabidkaOdeslana(Session &s, double kdy, int platnost);
// The dealer's decision: Przyjeta or Odrzucona (anything else is ignored).
void RozhodnutiZakaznika(Session &s, StavZakazky stav, double kdy);
// The order went out by mail (handed to the mail client) or through the gateway (the
// outcome is the gateway's record of the send).
void ObjednavkaOdeslana(Session &s, double kdy, CestaObjednavky cesta);

// The status a job file proper takes when the session is written: a job whose content
// differs from the one its status belongs to is a draft again (a job read and not yet
// refreshed, whose content is not taken yet: when it is marked edited).
StavOferty StavKUlozeni(const Session &s);
// After the job was written as a job file proper, or read and refreshed: its content is
// the one the status belongs to.
void StavPoUlozeni(Session &s);

// A save of this job would change a quote that went out: its status says it was sent
// and the content differs from the one sent.
bool ZmenaOdeslane(const Session &s);

// The next version of the job saved in cesta with the number cislo: "OF-7" in "OF-7.qms"
// gives "OF-7-2" in "OF-7-2.qms", a version "OF-7-2" (whose original "OF-7.qms" is beside
// it) gives "OF-7-3"; a version whose file is there already is passed over. The number
// keeps within its 15 characters (the base is cut).
struct VerzeZakazky {
    std::string Cislo;
    std::string Cesta;
};
VerzeZakazky DalsiVerze(const std::string &cislo, const std::string &cesta);
// "X-N" with N of 2 and more: X and N (a version of X when X is a job too); else nothing.
std::optional<std::pair<std::string, int>> CisloVerze(const std::string &cislo);

// The question before saving a changed sent quote.
std::string OtazkaVerze(const Session &s, const std::string &novaCislo);

// The decision on a job file that is not open (the job list, the command line): rewrites
// only its status section. False when the file is no job file proper; throws EFileError
// when it cannot be read or written.
bool RozhodnutiVSouboru(const std::string &cesta, StavZakazky stav, double kdy);

// The status line of a job on day dnes: its caption, for a sent quote its date and the
// last valid day, for a decision its date, for an order its date and how it went out (for
// the gateway how the last send ended, from the job's record of the sends).
std::string PopisStavu(const StavOferty &st, const std::vector<OdeslaniZakazky> &odeslani, double dnes);
std::string PopisStavu(const Session &s, double dnes);

} // namespace qmr
