// Opening and pricing saved jobs on the large generated catalogue: one job read, described
// and priced in a warm session (NactiData + Nazvi + Ocen, the parsed files reused), the
// same through the command line's per-file path (a fresh session each time), and a folder
// of 1,000 job files priced by `quilmar-cli price`, in process and as the real binary; the
// price recalculation of the large catalogue and `quilmar-cli quote --pdf` for one job.
#include "admin/PrepocetKatalogu.h"
#include "cli/CliPrice.h"
#include "core/Clock.h"
#include "core/Session.h"
#include "jobfiles/UZapis.h"
#include "pricing/UOcen.h"

#include "TisicZakazek.h"
#include "VelkyKatalog.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <streambuf>
#include <system_error>
#include <string>
#include <vector>

using namespace qmr;
namespace fs = std::filesystem;

namespace {

constexpr int kZakazek = 1000;

const qmrbench::VelkyKatalog *gVelky = nullptr;
std::vector<std::string> gZakazky; // the job files, in jobs/ of the large program folder

// Swallows the output.
class NulovyBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

void BM_NactiDataNazviOcen_Large(benchmark::State &state)
{
    const SystemClock hodiny;
    RecordingMessages zpravy;
    Session s;
    qmrbench::Konfiguruj(s, gVelky->Koren());
    const std::string &job = gZakazky.at(kZakazek / 2);
    if (!NactiData(s, job, zpravy, hodiny)) { // warm
        state.SkipWithError("job refused");
        return;
    }
    Nazvi(s);
    s.Cena = Ocen(s);
    const auto parsovano = [&] {
        return s.Soubory.Get(s.apData + kVyplne).ParseCount() + s.Soubory.Get(s.apData + kBarvy).ParseCount() +
               s.Soubory.Get(s.apData + kDoplnky).ParseCount() + s.Soubory.Get(s.apConf).ParseCount();
    };
    const auto predtim = parsovano();
    for (auto _ : state) {
        zpravy.Clear();
        NactiData(s, job, zpravy, hodiny);
        Nazvi(s);
        s.Cena = Ocen(s);
        benchmark::DoNotOptimize(s.Cena.nKonecna);
    }
    state.counters["parses"] = static_cast<double>(parsovano() - predtim);
    if (s.Cena.nKonecna.IsZero())
        state.SkipWithError("the job priced at 0");
}

// The command line's path for one file: fresh session, the main window's loading of the
// settings and partners, then the reader and the pricing.
void BM_JobPricer_Large(benchmark::State &state)
{
    const SystemClock hodiny;
    JobPricer cenik(gVelky->Koren() + "quilmar-cli", hodiny);
    const std::string &job = gZakazky.at(kZakazek / 2);
    if (cenik.Price(job).status != FileStatus::Accepted) { // warm
        state.SkipWithError("job refused");
        return;
    }
    for (auto _ : state) {
        const FileResult r = cenik.Price(job);
        benchmark::DoNotOptimize(r.session->Cena.nKonecna);
    }
}

std::vector<std::string> Argumenty()
{
    std::vector<std::string> a{"--root", gVelky->Koren(), "price"};
    a.insert(a.end(), gZakazky.begin(), gZakazky.end());
    return a;
}

void BM_CliPrice1000_InProcess(benchmark::State &state)
{
    const SystemClock hodiny;
    const auto args = Argumenty();
    NulovyBuffer nic;
    std::ostream out(&nic);
    std::ostream err(&nic);
    for (auto _ : state) {
        if (cli::RunCli(args, out, err, std::string(), hodiny) != 0)
            state.SkipWithError("quilmar-cli price failed");
    }
    state.counters["files"] = kZakazek;
}

std::string Uvozovky(const std::string &t)
{
    std::string q(1, '\'');
    for (char c : t) {
        if (c == '\'')
            q.append("'\\''");
        else
            q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

std::string PrikazBinarky()
{
    std::string c = Uvozovky(QMR_CLI_PATH);
    for (const std::string &a : Argumenty()) {
        c.push_back(' ');
        c.append(Uvozovky(a));
    }
    c.append(" > /dev/null");
    return c;
}

void BM_CliPrice1000_Binary(benchmark::State &state)
{
    const std::string prikaz = PrikazBinarky();
    for (auto _ : state) {
        if (std::system(prikaz.c_str()) != 0)
            state.SkipWithError("quilmar-cli price failed");
    }
    state.counters["files"] = kZakazek;
}

// The price recalculation of the whole large catalogue: backup, preparation and the
// putting in place of every file (target under 1 s).
void BM_PrepoctiKatalog_Large(benchmark::State &state)
{
    const std::string data = gVelky->Koren() + "DATA/";
    for (auto _ : state) {
        const std::string zaloha = PrepoctiKatalog(data, kKoefJedna, kNa1);
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(zaloha, ec);
        state.ResumeTiming();
    }
}

// `quilmar-cli quote --pdf` for the demonstration job as the real binary, start-up
// included (target under 300 ms wall).
void BM_CliQuotePdf_Binary(benchmark::State &state)
{
    if (!fs::exists(fs::path(QMR_PROGRAM_DIR) / "DATA" / "vyplne.qmr")) {
        state.SkipWithError("the demo catalogue is not built");
        return;
    }
    const std::string pdf = (fs::temp_directory_path() / "qmr-bench-quote.pdf").string();
    const std::string prikaz = Uvozovky(QMR_CLI_PATH) + " quote " +
                               Uvozovky(std::string(QMR_SOURCE_DIR) + "/tools/demo-jobs/demo.qms") + " --pdf " +
                               Uvozovky(pdf) + " --root " + Uvozovky(QMR_PROGRAM_DIR);
    for (auto _ : state) {
        if (std::system(prikaz.c_str()) != 0)
            state.SkipWithError("quilmar-cli quote failed");
    }
    std::error_code ec;
    fs::remove(pdf, ec);
}

BENCHMARK(BM_NactiDataNazviOcen_Large)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_JobPricer_Large)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CliPrice1000_InProcess)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_CliPrice1000_Binary)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrepoctiKatalog_Large)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CliQuotePdf_Binary)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

using Reporter = qmrbench::MedianReporter;

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qmrbench::VelkyKatalog velky;
    gVelky = &velky;
    gZakazky = qmrbench::ZapisZakazky(velky.Koren(), kZakazek);
    std::printf("program folder %s, %d job files in jobs/\n", velky.Koren().c_str(), kZakazek);
    // QMR_BENCH_KEEP=DIR keeps a copy of the program folder with the jobs in DIR, for
    // timing the binary from the shell: quilmar-cli --root DIR price DIR/jobs/*.qms
    if (const char *kopie = std::getenv("QMR_BENCH_KEEP"); kopie && *kopie) {
        std::error_code ec;
        fs::copy(velky.Koren(), kopie, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        std::printf("copy of the program folder in %s%s\n", kopie, ec ? (": " + ec.message()).c_str() : "");
    }
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto &m = reporter.medianSekund;
    const auto vypis = [&](const char *jmeno, const char *text, double nasobek, const char *jednotka) {
        const auto it = m.find(jmeno);
        if (it != m.end())
            std::printf("%s: %.2f %s\n", text, it->second * nasobek, jednotka);
    };
    vypis("BM_NactiDataNazviOcen_Large", "open + price one job, warm, median (target < 1 ms)", 1e3, "ms");
    vypis("BM_JobPricer_Large", "one file through the command line's path, median", 1e3, "ms");
    vypis("BM_CliPrice1000_InProcess", "1,000 files, price function, median (target < 2 s)", 1.0, "s");
    vypis("BM_CliPrice1000_Binary", "1,000 files, quilmar-cli binary, median (target < 2 s)", 1.0, "s");
    vypis("BM_PrepoctiKatalog_Large", "price recalculation of the catalogue, median (target < 1 s)", 1.0, "s");
    vypis("BM_CliQuotePdf_Binary", "quilmar-cli quote --pdf, one job, wall, median (target < 300 ms)", 1e3, "ms");
    return 0;
}
