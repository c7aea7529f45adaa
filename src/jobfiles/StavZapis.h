#pragma once
// The quote's status in the job file: its section of the job file proper (".qms"), the
// events that change it, and the content fingerprint that tells a changed job from the
// one whose quote went out. Attachments (".qmr") and everything sent never carry it.
#include "core/Session.h"
#include "core/StavZakazky.h"

#include <string>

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

// The status line of a job: its caption, for a sent quote its date and the last valid
// day, for a decision its date, for an order its date and how the send ended.
std::string PopisStavu(const Session &s, double dnes);

} // namespace qmr
