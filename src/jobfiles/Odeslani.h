#pragma once
// The sends of a job's order through the supplier's gateway: when each went out and how it
// ended, kept in a section of the job file proper (".qms") so that a reopened job still
// knows it was sent. The record is the dealer's own: attachments (".qmr") and everything
// sent to the supplier or mailed never carry it.
#include "core/Session.h"

#include <functional>
#include <string>
#include <vector>

namespace qmr {

class IniFile;

inline constexpr const char *kSekceOdeslani = "Odeslani";
// More sends than this keep only the latest ones.
inline constexpr int kMaxOdeslani = 100;

// Writes the section (nothing for an empty list).
void ZapisOdeslani(IniFile &f, const std::vector<OdeslaniZakazky> &v);
// The sends of an open job file, oldest first; entries with an unreadable time are left out.
std::vector<OdeslaniZakazky> NactiOdeslani(const IniFile &f);

// Rewrites only the section sekce of the session's saved job file with zapis, at once,
// when the job has a job file proper that is still there; otherwise, or when the file
// cannot be written, marks the job edited so that it is saved with the rest. Never throws.
void PrepisSekci(Session &s, const char *sekce, const std::function<void(IniFile &)> &zapis);

// Adds a send to the session's job and keeps it: in the job's saved file at once (only
// its own section is rewritten) when the job has one, otherwise by marking the job edited
// so that it is saved with the rest. Never throws: a file that cannot be written leaves
// the job marked edited.
void ZaznamenejOdeslani(Session &s, const OdeslaniZakazky &o);

// The latest send that reached the supplier or may have (Doruceno or Nevime); null when
// the order has not gone out yet.
const OdeslaniZakazky *PosledniOdeslani(const Session &s);

} // namespace qmr
