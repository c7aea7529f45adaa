#pragma once
// `quilmar-cli recalc`: the price recalculation of the catalogue without a display, by the
// logic of the recalculation dialog (access code, coefficient, rounding rule, backup, all
// or nothing), and the restore of the latest backup.
//
//   recalc --coef 1,041 [--rounding 0|1|2] --code CODE [--root DIR]
//   recalc --restore [--root DIR]
//
// A line per catalogue file on standard error while it is prepared; the backup folder (or
// the one restored: the latest complete one) on standard output, and the incomplete
// backups passed over on standard error. Exit status: 0 done; 1 a wrong code, a
// coefficient that is no number, zero or negative (the dialog's messages), a catalogue
// file that is missing or cannot be written (the catalogue stays as it was) or no
// complete backup to restore; 2 a usage error.
#include "cli/CliApp.h"

namespace qmr::cli {

Prikaz PridejRecalc(CLI::App &app, Kontext &k);

} // namespace qmr::cli
