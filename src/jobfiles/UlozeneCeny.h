#pragma once
// The figures the dealer saw when a job file proper (".qms") was saved, kept in a section
// of their own, so that a list of jobs and a reopened job can tell whether today's
// catalogue prices the job differently. They are the dealer's own: attachments (".qmr")
// and everything sent to the supplier or mailed never carry them. The job reader does
// not look at the section.
#include "core/Currency.h"
#include "core/Session.h"

#include <optional>
#include <string>

namespace qmr {

class IniFile;

// The section and its keys.
inline constexpr const char *kSekceZapis = "Zapis";

struct UlozeneCeny {
    Currency Konecna;  // final price as the price panel showed it
    Currency Nakup;    // purchase price after the supplier discount
    std::string Mena;  // currency of the final price
    double Ulozeno = 0; // date and time of saving (day count with the time as fraction)
};

// The figures of the session as the price panel shows them now.
UlozeneCeny UlozeneCenySession(const Session &s, double Kdy);

// Writes the section (after the job's own sections).
void ZapisUlozeneCeny(IniFile &f, const UlozeneCeny &c);

// The section of an open job file; nothing when the file has none or its amounts are
// unreadable.
std::optional<UlozeneCeny> NactiUlozeneCeny(const IniFile &f);
// The same from a file path (a missing or unreadable file gives nothing).
std::optional<UlozeneCeny> NactiUlozeneCeny(const std::string &Cesta);

// Whether a job written to this path is a job file proper that keeps the figures
// (extension ".qms", any case).
bool UkladaCeny(const std::string &Cesta);

// "1234.5600" (the form written) back to an amount; nothing for other text.
std::optional<Currency> CastkaZTextu(const std::string &Text);

// "dd.mm.yyyy hh:mm" of a day count with time.
std::string DatumCas(double Kdy);
// "dd.mm.yyyy hh:mm:ss" of a day count with time (as stored in job files).
std::string DatumCasSekundy(double Kdy);
// "dd.mm.yyyy hh:mm:ss" (or without the time, or without the seconds) back to a day count
// with time; nothing for other text.
std::optional<double> DatumCasZTextu(const std::string &t);

} // namespace qmr
