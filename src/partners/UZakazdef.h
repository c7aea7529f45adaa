#pragma once
// The end customer's data in a job file: section [Zakaznik] (also the sections of the
// customer book's own file). The record is in use while the start-up switch apZakaznik
// is on; a job without a customer keeps every field blank and prints and mails as one
// addressed to nobody in particular.
#include "core/IniFile.h"
#include "core/PartnerData.h"
#include "core/Session.h"

#include <optional>
#include <string>

namespace qmr {

inline constexpr const char *kSekceZakaznika = "Zakaznik";

// Writes ZJmeno, ZPrijmeni, ZUlice, ZMesto, ZPSC, ZMobil, ZTelefon, ZEmail (all texts).
void ZapisZakaznika(IniFile &Soubor, const TZakazData &Data, const std::string &Sekce = kSekceZakaznika);

// Reads the eight keys back. Missing keys read as empty (the INI service drops the
// trailing blanks of the space-filled defaults the fields are given).
void NactiZakaznika(const IniFile &Soubor, TZakazData &Data, const std::string &Sekce = kSekceZakaznika);

// The dialog's OK: the eight texts are stored and Volna1, VCena1, ZaMontaz take the
// session's apVolna1, apVCena1, apMontaz.
void PotvrdZakaznika(Session &s, const TZakazData &Texty);

// Whether any of the eight texts is not blank.
bool MaZakaznika(const TZakazData &Data);
// The job has an end customer: the record is in use and not blank.
bool MaZakaznika(const Session &s);
// Whether the eight texts are the same.
bool StejnyZakaznik(const TZakazData &a, const TZakazData &b);
// Blanks the eight texts (a new job starts without a customer).
void ZrusZakaznika(TZakazData &Data);

// First name and surname, trimmed, with one blank between them.
std::string JmenoZakaznika(const TZakazData &Data);

// A postal code as dealers write it: blank stays blank; five digits with or without the
// hyphen give "02-495"; two letters and five digits (the older form, "PL-02495") give
// the letters upper-cased, a hyphen and the digits. Anything else is no postal code.
std::optional<std::string> KodPocztowy(const std::string &Text);

} // namespace qmr
