// The local gateway's checks of a request: a valid order with its three attachments, and
// bodies of countless JSON members, which must be refused at the cost of reading them.
//   benchbrana
#include "MedianReporter.h"

#include "Http.h"
#include "Kontrola.h"
#include "core/Funkce.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const qmrbrana::Radky kHlavicky = {
    {"verze", "5.2"}, {"subverze", "PL"}, {"zakaznik", "04711"}, {"jazyk", "4"}, {"Content-Type", "application/json"}};
const std::string kCil = "/apiqmr/1.0.0/ORDER?zaslatQMR=true&poslatPotvrzeni=true&emailOdesilatel=a@b.pl";

std::string Objednavka()
{
    const std::string uloha = qmr::StringTo64(std::string(20000, 'u'));
    const std::string rys = qmr::StringTo64(std::string(200000, 'r'));
    const std::string t = qmr::StringTo64("Zamówienie 17/2024");
    return "{\"prilohy\":[{\"typPrilohy\":1,\"priloha\":\"" + uloha + "\",\"nazevPrilohy\":\"QMRobj\"},"
           "{\"nazevPrilohy\":\"AB12\",\"typPrilohy\":3,\"priloha\":\"" + rys + "\"}],"
           "\"predmetEmail\":\"" + t + "\",\"textEmail\":\"" + t + "\",\"predmetPotvrzeni\":\"" + t +
           "\",\"textPotvrzeni\":\"" + t + "\"}";
}

// A whole order: the head read as the server reads it, then the message checked.
void BM_CheckOrder(benchmark::State &state)
{
    const std::string telo = Objednavka();
    const std::string hlava = "POST " + kCil + " HTTP/1.1\r\nHost: 127.0.0.1:5001\r\nverze:5.2\r\nsubverze:PL\r\n"
                              "zakaznik:04711\r\njazyk:4\r\nContent-Type: application/json\r\nContent-Length: " +
                              std::to_string(telo.size()) + "\r\n\r\n";
    for (auto _ : state) {
        qmrbrana::HttpHlava h;
        benchmark::DoNotOptimize(qmrbrana::CtiHlavu(hlava, qmrbrana::kMaxTelo, h).Status);
        qmrbrana::Zprava z;
        benchmark::DoNotOptimize(qmrbrana::Zkontroluj("POST", kCil, kHlavicky, telo, z));
    }
    state.counters["body_bytes"] = static_cast<double>(telo.size());
}

// A body of N members {"k0":0,...}: refused.
void BM_RefuseCountlessMembers(benchmark::State &state)
{
    std::string telo = "{";
    for (long i = 0; i < state.range(0); ++i)
        telo += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    telo += "}";
    for (auto _ : state) {
        qmrbrana::Zprava z;
        benchmark::DoNotOptimize(qmrbrana::Zkontroluj("POST", kCil, kHlavicky, telo, z));
    }
    state.counters["body_bytes"] = static_cast<double>(telo.size());
}

BENCHMARK(BM_CheckOrder)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RefuseCountlessMembers)
    ->Arg(80000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    qmrbench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
