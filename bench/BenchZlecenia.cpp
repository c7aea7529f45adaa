// The job list of a folder of 1,000 job files on the large generated catalogue: every
// file read, priced and turned into a row ("Zlecenia" window, `quilmar-cli list`), on one
// thread and on one per core, and the memory the finished list takes.
#include "joblist/SeznamZakazek.h"
#include "core/Clock.h"

#include "TisicZakazek.h"
#include "VelkyKatalog.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace qmr;

namespace {

constexpr int kZakazek = 1000;

const qmrbench::VelkyKatalog *gVelky = nullptr;

// Resident memory of the process in bytes.
double Rezidentni()
{
    std::ifstream f("/proc/self/statm");
    long velikost = 0, rezidentni = 0;
    f >> velikost >> rezidentni;
    return static_cast<double>(rezidentni) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Bytes the rows hold (the row records and their texts).
double VelikostRadku(const std::vector<RadekZakazky> &radky)
{
    double b = static_cast<double>(radky.capacity() * sizeof(RadekZakazky));
    for (const RadekZakazky &r : radky)
        for (const std::string *t : {&r.Cesta, &r.Soubor, &r.Duvod, &r.Cislo, &r.Odberatel, &r.Typ, &r.Popis, &r.Mena})
            b += t->capacity() > 15 ? static_cast<double>(t->capacity() + 1) : 0.0;
    return b;
}

void Zlecenia1000(benchmark::State &state, unsigned vlaken)
{
    const SystemClock hodiny;
    const std::string exe = gVelky->Koren() + "quilmar";
    const std::string slozka = gVelky->Koren() + "jobs";
    double pred = 0, po = 0, radky = 0;
    for (auto _ : state) {
        pred = Rezidentni();
        const std::vector<RadekZakazky> seznam = SestavSeznam(exe, slozka, false, hodiny, nullptr, vlaken);
        po = Rezidentni();
        radky = VelikostRadku(seznam);
        if (seznam.size() != static_cast<std::size_t>(kZakazek) || !seznam.front().Zakazka)
            state.SkipWithError("the list is not complete");
        benchmark::DoNotOptimize(seznam.data());
    }
    state.counters["files"] = kZakazek;
    state.counters["rows_KiB"] = radky / 1024.0;
    state.counters["rss_growth_KiB"] = (po - pred) / 1024.0;
}

void BM_Zlecenia1000_OneThread(benchmark::State &state) { Zlecenia1000(state, 1); }
// One thread per core (the window's and the command line's setting).
void BM_Zlecenia1000_PerCore(benchmark::State &state) { Zlecenia1000(state, 0); }

BENCHMARK(BM_Zlecenia1000_OneThread)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Zlecenia1000_PerCore)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qmrbench::VelkyKatalog velky;
    gVelky = &velky;
    qmrbench::ZapisZakazky(velky.Koren(), kZakazek);
    std::printf("program folder %s, %d job files in jobs/\n", velky.Koren().c_str(), kZakazek);
    qmrbench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto &[jmeno, sekund] : reporter.medianSekund)
        std::printf("%s: list of 1,000 job files built and priced, median %.3f s (target < 0.5 s, %u cores)\n",
                    jmeno.c_str(), sekund, std::thread::hardware_concurrency());
    return 0;
}
