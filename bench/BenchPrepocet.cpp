// The price recalculation of the large generated catalogue (backup, preparation and the
// putting in place of every file; target under 1 s), and `quilmar-cli quote --pdf` for the
// demonstration job as the real binary, start-up included (target under 300 ms wall).
#include "admin/PrepocetKatalogu.h"

#include "VelkyKatalog.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

using namespace qmr;
namespace fs = std::filesystem;

namespace {

// Points at the catalogue that main builds on its own stack. It is set before any benchmark runs
// and stays valid until main returns.
const qmrbench::VelkyKatalog *gVelky = nullptr;

void BM_PrepoctiKatalog_Large(benchmark::State &state)
{
    const std::string data = gVelky->Koren() + "DATA/";
    for (auto _ : state) {
        // PrepoctiKatalog returns the path of the backup it made. Timing is paused while that
        // backup is removed, so only the recalculation is counted and backups do not pile up over
        // the five repetitions.
        const std::string zaloha = PrepoctiKatalog(data, 100000, kNa1);
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(zaloha, ec);
        state.ResumeTiming();
    }
}

void BM_CliQuotePdf_Binary(benchmark::State &state)
{
    const std::string pdf = (fs::temp_directory_path() / "qmr-bench-quote.pdf").string();
    // Each path is wrapped in single quotes, so spaces in a path survive the shell that
    // std::system starts.
    const std::string prikaz = std::string("'") + QMR_CLI_PATH + "' quote '" + QMR_SOURCE_DIR +
                               "/tools/demo-jobs/demo.qms' --pdf '" + pdf + "' --root '" + QMR_PROGRAM_DIR + "'";
    if (!fs::exists(fs::path(QMR_PROGRAM_DIR) / "DATA" / "vyplne.qmr")) {
        state.SkipWithError("the demo catalogue is not built");
        return;
    }
    for (auto _ : state) {
        // A non-zero exit status marks the run as failed, but the loop still goes on.
        if (std::system(prikaz.c_str()) != 0)
            state.SkipWithError("quilmar-cli quote failed");
    }
    std::error_code ec;
    fs::remove(pdf, ec);
}

// Each run is long, so one iteration per repetition is enough. The reporter keeps the median of
// the repetitions.
BENCHMARK(BM_PrepoctiKatalog_Large)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CliQuotePdf_Binary)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

using Reporter = qmrbench::MedianReporter;

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // An argument the library does not know ends the program with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qmrbench::VelkyKatalog velky;
    gVelky = &velky;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto &m = reporter.medianSekund;
    // vypis prints only names that the reporter recorded. A median of 0.42 s prints as 420 ms
    // against the given limit.
    const auto vypis = [&](const char *jmeno, const char *text, double mez) {
        const auto it = m.find(jmeno);
        if (it != m.end())
            std::printf("%s: %.0f ms (target under %.0f ms)\n", text, it->second * 1000, mez);
    };
    vypis("BM_PrepoctiKatalog_Large", "recalculation of the large catalogue", 1000);
    vypis("BM_CliQuotePdf_Binary", "quilmar-cli quote --pdf, one job, wall", 300);
    return 0;
}
