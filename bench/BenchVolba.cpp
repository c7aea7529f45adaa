// What a dealer waits for after every command of the main window: the refresh (the
// model's Obnov, which describes and prices the panel) plus applying the resulting
// VolbaStav to the window's widgets, offscreen. On the demo job of the demo catalogue and
// on a panel of the large generated catalogue; three cases each: a refresh that changes
// nothing, one after the width changed (labels, price and drawing change) and one that
// switches between the panel and an empty job (nearly every control changes).
#include "catalogues/Seznamy.h"
#include "core/Session.h"
#include "gui/mainwindow/TVolba.h"
#include "jobfiles/UZapis.h"
#include "mainwindow/UVolba.h"
#include "support/FakeClock.h"
#include "support/FakeDialogy.h"
#include "support/FakeFileDialogs.h"
#include "support/FakeMessages.h"
#include "support/FakePictureStore.h"

#include "MedianReporter.h"
#include "VelkyKatalog.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

using namespace qmr;
namespace fs = std::filesystem;

namespace {

const qmrbench::VelkyKatalog *gVelky = nullptr;

// A main window over a session set up by pripravit (false: no catalogue) with fake
// platform services.
class Okno {
public:
    template <class F> explicit Okno(F pripravit)
    {
        ok_ = pripravit(s_, zpravy_);
        if (!ok_)
            return;
        okno_ = std::make_unique<TVolba>(s_, Platforma{zpravy_, soubory_, obrazky_, hodiny_, {}}, dialogy_);
        // Creating the window starts a new, empty job: the panel is set up again in it.
        ok_ = pripravit(s_, zpravy_);
        okno_->Obnov(); // warm: files parsed, first state applied
    }
    ~Okno() { okno_.reset(); }

    bool Ok() const { return ok_; }
    Session &S() { return s_; }
    TVolba &W() { return *okno_; }

private:
    Session s_;
    qmrtest::FakeMessages zpravy_;
    qmrtest::FakeFileDialogs soubory_;
    qmrtest::FakePictureStore obrazky_;
    qmrtest::FakeClock hodiny_{2024, 3, 5};
    qmrtest::FakeDialogy dialogy_;
    std::unique_ptr<TVolba> okno_;
    bool ok_ = false;
};

// The demo catalogue of the program folder with its demo job opened.
bool Demo(Session &s, Messages &zpravy)
{
    const std::string program = std::string(QMR_PROGRAM_DIR) + "/";
    const std::string job = std::string(QMR_SOURCE_DIR) + "/tools/demo-jobs/demo.qms";
    if (!fs::exists(program + "DATA/vyplne.qmr") || !fs::exists(job))
        return false;
    InitSession(s, program + "quilmar");
    SeznamyVyplni(s);
    SeznamyBarev(s);
    qmrtest::FakeClock hodiny{2024, 3, 5};
    return NactiData(s, job, zpravy, hodiny);
}

// The large catalogue with a panel that takes every pricing stage.
bool Velky(Session &s, Messages &)
{
    InitSession(s, gVelky->Koren() + "quilmar");
    SeznamyVyplni(s);
    SeznamyBarev(s);
    return qmrbench::Konfiguruj(s, gVelky->Koren());
}

template <class F> void BezZmeny(benchmark::State &state, F pripravit)
{
    Okno o(pripravit);
    if (!o.Ok()) {
        state.SkipWithError("no catalogue in the program folder (build the tools)");
        return;
    }
    for (auto _ : state)
        o.W().Obnov();
    state.counters["writes"] = benchmark::Counter(double(o.W().PocetZapisu()), benchmark::Counter::kAvgIterations);
}

template <class F> void ZmenaSirky(benchmark::State &state, F pripravit)
{
    Okno o(pripravit);
    if (!o.Ok()) {
        state.SkipWithError("no catalogue in the program folder (build the tools)");
        return;
    }
    const int sirka = o.S().SSirka;
    bool jina = false;
    const long predtim = o.W().PocetZapisu();
    for (auto _ : state) {
        jina = !jina;
        o.S().SSirka = jina ? sirka - 50 : sirka;
        o.W().Obnov();
    }
    state.counters["writes"] =
        benchmark::Counter(double(o.W().PocetZapisu() - predtim), benchmark::Counter::kAvgIterations);
}

template <class F> void PrepnutiZakazky(benchmark::State &state, F pripravit)
{
    Okno o(pripravit);
    if (!o.Ok()) {
        state.SkipWithError("no catalogue in the program folder (build the tools)");
        return;
    }
    const Session panel = o.S();
    Session prazdna = panel;
    VolbaStav st;
    VolbaZrusVse(prazdna, st);
    bool prazdnou = false;
    const long predtim = o.W().PocetZapisu();
    for (auto _ : state) {
        state.PauseTiming();
        prazdnou = !prazdnou;
        o.S() = prazdnou ? prazdna : panel;
        state.ResumeTiming();
        o.W().Obnov();
    }
    state.counters["writes"] =
        benchmark::Counter(double(o.W().PocetZapisu() - predtim), benchmark::Counter::kAvgIterations);
}

void BM_Obnov_Demo_BezZmeny(benchmark::State &st) { BezZmeny(st, Demo); }
void BM_Obnov_Demo_ZmenaSirky(benchmark::State &st) { ZmenaSirky(st, Demo); }
void BM_Obnov_Demo_PrepnutiZakazky(benchmark::State &st) { PrepnutiZakazky(st, Demo); }
void BM_Obnov_Large_BezZmeny(benchmark::State &st) { BezZmeny(st, Velky); }
void BM_Obnov_Large_ZmenaSirky(benchmark::State &st) { ZmenaSirky(st, Velky); }
void BM_Obnov_Large_PrepnutiZakazky(benchmark::State &st) { PrepnutiZakazky(st, Velky); }

#define QMR_BENCH(f) BENCHMARK(f)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)
QMR_BENCH(BM_Obnov_Demo_BezZmeny);
QMR_BENCH(BM_Obnov_Demo_ZmenaSirky);
QMR_BENCH(BM_Obnov_Demo_PrepnutiZakazky);
QMR_BENCH(BM_Obnov_Large_BezZmeny);
QMR_BENCH(BM_Obnov_Large_ZmenaSirky);
QMR_BENCH(BM_Obnov_Large_PrepnutiZakazky);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qmrbench::VelkyKatalog velky;
    gVelky = &velky;
    qmrbench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto &[jmeno, sekundy] : reporter.medianSekund)
        std::printf("%s median: %.3f ms (target < 5 ms)\n", jmeno.c_str(), sekundy * 1e3);
    return 0;
}
