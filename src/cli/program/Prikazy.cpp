// The commands of quilmar-cli, one line each. The PDF commands paint through Qt GUI and
// are part of the build only where Qt is (QUILMAR_CLI_PDF).
#include "cli/CliApp.h"
#include "cli/CliList.h"
#include "cli/CliPrice.h"
#include "cli/CliRecalc.h"
#include "cli/CliStatus.h"
#ifdef QUILMAR_CLI_PDF
#include "cli/pdf/CliDoklad.h"
#endif

#include "core/Clock.h"

namespace qmr::cli {

std::vector<Registrace> Prikazy()
{
    return {
        PridejPrice,
        PridejRecalc,
        PridejList,
        PridejStatus,
#ifdef QUILMAR_CLI_PDF
        PridejQuote,
        PridejOrder,
#endif
    };
}

int RunCli(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
           const std::string &executablePath, const Clock &clock)
{
    return RunCli(args, out, err, executablePath, clock, Prikazy());
}

int RunCli(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    const SystemClock hodiny;
    return RunCli(args, out, err, std::string(), hodiny);
}

} // namespace qmr::cli
