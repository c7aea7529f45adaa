#pragma once
// `quilmar-cli status JOB [--set przyjeta|odrzucona]`: the status line of a job file's
// quote ("Oferta wysłana 05.03.2024, ważna do 19.03.2024"); with --set the customer's
// answer is kept in the job file first (only its status section is rewritten). Exit
// status: 0 done, 1 no job file or one that cannot be read or written, 2 a usage error.
#include "cli/CliApp.h"

namespace qmr::cli {

Prikaz PridejStatus(CLI::App &app, Kontext &k);

} // namespace qmr::cli
