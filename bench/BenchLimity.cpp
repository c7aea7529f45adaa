// Input limits: how large the largest plausible catalogue is against the INI limits, what
// parsing it costs, and how fast files over the limits are refused.
//   benchlimity
#include "MedianReporter.h"
#include "VelkyKatalog.h"

#include "core/Errors.h"
#include "jobfiles/UZapis.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>

namespace {

using qmrbench::VelkyKatalog;

const VelkyKatalog *gVelky = nullptr;

std::string Vyplne() { return gVelky->Koren() + "DATA/vyplne.qmr"; }

// The infill catalogue of 500 types with every key the price tool knows, parsed whole.
void BM_ParseInfillCatalogue500(benchmark::State &state)
{
    for (auto _ : state) {
        qmr::IniFile f(Vyplne());
        benchmark::DoNotOptimize(f.ReadSections().size());
    }
    const auto bytes = std::filesystem::file_size(Vyplne());
    qmr::IniFile f(Vyplne());
    std::size_t lines = 0;
    for (const auto &s : f.ReadSections())
        lines += 1 + f.ReadSection(s).size();
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["sections"] = static_cast<double>(f.ReadSections().size());
    state.counters["lines"] = static_cast<double>(lines);
}

// A job file of 50 MB (sparse) and one within the size limit full of tiny sections.
void BM_RefuseOversizedJob(benchmark::State &state)
{
    const std::string velky = gVelky->Koren() + "velky.qms";
    {
        std::ofstream(velky) << "[Objednavka]\r\nTyp=1\r\n";
        std::filesystem::resize_file(velky, 50u << 20);
    }
    for (auto _ : state) {
        try {
            qmr::NactiDataPrijme(velky);
        } catch (const qmr::EFileError &) {
        }
    }
}

void BM_RefuseJobOfTinySections(benchmark::State &state)
{
    const std::string mnoho = gVelky->Koren() + "mnoho.qms";
    {
        std::ofstream o(mnoho);
        for (int i = 0; i < 250'000; ++i)
            o << "[a]\n"; // 1 MB minus a little
    }
    for (auto _ : state) {
        try {
            qmr::NactiDataPrijme(mnoho);
        } catch (const qmr::EFileError &) {
        }
    }
}

BENCHMARK(BM_ParseInfillCatalogue500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RefuseOversizedJob)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RefuseJobOfTinySections)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    VelkyKatalog velky;
    gVelky = &velky;
    qmrbench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
