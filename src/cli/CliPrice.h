#pragma once
// The command-line front end: `quilmar-cli [--root DIR] price [--csv] FILE...` opens every
// job file as the program does when it is started with one (a fresh session with the
// price settings, preferences, supplier and customer company loaded, then the job-file
// reader), describes and prices it, and prints the figures: one JSON object per file and
// line, or with --csv one row per file under a header row.
//
// Exit status: 0 every file accepted; 3 a file was refused by the job-file reader (no job
// file, e.g. "Typ" not 1 or 2; its message goes to standard error); 1 a file could not be
// read (missing, not a regular file, unreadable) or could not be priced (an error of the
// program's own files: a settings or catalogue file that exists but cannot be read, a VAT
// rate that is no number), or the program folder has no "DATA/" folder; 2 a usage error
// (usage text on standard error); 4 (kExitWarnings) a job was priced but names items the
// catalogue does not have, its infill type among them (they count 0), or the price
// settings hold no VAT rates (VAT 0): listed in "warnings" and on standard error.
// When files fail in several ways, 1 wins over 3 and 3 over 4. Every FILE is processed
// even after a failure.
//
// JSON lines: an accepted file gives `file`, `accepted` true, `messages` (every message
// box the reader, the description and the pricing showed, as [caption, text]),
// `warnings` (texts; empty when the price is complete), the
// progress flags, thicknesses, description texts, currencies, percentages (numbers) and
// amounts (strings with four decimals and a full stop, "5.5000"); a job saved with its
// figures adds `saved_final_price`, `saved_purchase_price`, `saved_currency`, `saved_at`
// ("dd.mm.yyyy hh:mm") and `difference` (final price now minus saved). A refused or
// unreadable file still gives a line, so that the output has one line per FILE: `file`, `accepted`
// false, `messages`, and for an unreadable file `error` with the reason.
//
// CSV: header "file,number,description,purchase_after_discount,purchase_currency,
// sale_after_discount,sale_currency,final_price,currency,saved_final_price,saved_currency,
// difference": every figure followed by the currency it is in (the final price's is that
// of the figures the price panel shows: purchase or sale); the saved figures and the
// difference (final price now minus saved) empty for a job without them; and a row for every accepted file (refused and unreadable files
// give no row, only their message on standard error); amounts with two decimals and a
// full stop, rounded half to even; fields quoted when they hold a comma, a quote or a
// line break (quotes doubled).
#include "cli/CliApp.h"
#include "joblist/JobPricer.h"

#include <string>

namespace qmr::cli {

// Exit status of a run whose files were all priced, some with warnings.
inline constexpr int kExitWarnings = 4;

// The JSON line of a result (without the line break).
std::string JsonLine(const FileResult &r);

// The CSV header and a row of an accepted result (without the line break).
std::string CsvHeader();
std::string CsvRow(const FileResult &r);

// The price command (registered in Prikazy.cpp).
Prikaz PridejPrice(CLI::App &app, Kontext &k);

} // namespace qmr::cli
