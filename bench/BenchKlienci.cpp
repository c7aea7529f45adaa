// The customer book of a folder of 1,000 job files with customers (every third person
// under a second spelling) and 200 customers entered without a job: reading and merging
// it ("Klienci", Ctrl+K) and one search as the user types.
#include "joblist/KnihaZakazniku.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace qmr;

namespace {

namespace fs = std::filesystem;

// The folder gets 1,000 job files, each naming one customer, plus 200 customers who appear only in
// the book file.
constexpr int kZakazek = 1000;
constexpr int kBezZakazky = 200;

// The temporary folder is set by Przygotuj and removed at the end of main, after every benchmark
// has run.
std::string gSlozka;

// The file is opened in binary mode and truncated, so the CRLF line ends are written exactly as
// given and an earlier file of the same name is replaced.
void Zapis(const std::string &cesta, const std::string &text)
{
    std::ofstream out(cesta, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string Sekce(const std::string &nazev, int i, bool jinak)
{
    const std::string n = std::to_string(i);
    return "[" + nazev + "]\r\nZJmeno=" + (jinak ? "J. " : "Jan ") + n + "\r\nZPrijmeni=Kowalski-" + n +
           "\r\nZUlice=ul. Długa " + n + "\r\nZMesto=Łódź\r\nZPSC=90-001\r\nZMobil=+48 600 " + n +
           "\r\nZTelefon=\r\nZEmail=" + (jinak ? "JAN" : "jan") + n + "@example.pl\r\n";
}

void Przygotuj()
{
    gSlozka = (fs::temp_directory_path() / ("qmr-klienci-" + std::to_string(::getpid()))).string();
    fs::create_directories(gSlozka);
    for (int i = 0; i < kZakazek; ++i) {
        // For i=2, osoba is 1 and jinak is true, so jobs 1 and 2 hold person 1 under two
        // spellings. The same holds for jobs 4 and 5.
        const int osoba = i % 3 == 2 ? i - 1 : i; // every third job: the person of the job before
        Zapis(gSlozka + "/OF-" + std::to_string(i) + ".qms",
              "[Objednavka]\r\nTyp=2\r\nCislo=OF-" + std::to_string(i) + "\r\n" +
                  Sekce("Zakaznik", osoba, i % 3 == 2) + "[Vypln]\r\nDoplnek1=klamka\r\n");
    }
    // The book file starts with a UTF-8 byte order mark. Its sections Klient1 to Klient200 hold
    // persons 1000 to 1199, so none of them matches a job's person.
    std::string vlastni = "\xEF\xBB\xBF";
    for (int i = 0; i < kBezZakazky; ++i)
        vlastni += Sekce("Klient" + std::to_string(i + 1), kZakazek + i, false);
    Zapis(gSlozka + "/" + kSouborKnihy, vlastni);
}

void NactiKnihu(benchmark::State &state)
{
    std::size_t klientu = 0;
    for (auto _ : state) {
        // A new book is built and read on every iteration, so each timed pass reads the whole
        // folder.
        KnihaZakazniku k(gSlozka);
        k.Nacti();
        klientu = k.Klienci().size();
    }
    state.counters["customers"] = static_cast<double>(klientu);
}
BENCHMARK(NactiKnihu)->Unit(benchmark::kMillisecond)->UseRealTime();

// The book is read once, outside the timed loop, so only Hledej is measured.
void HledejVKnize(benchmark::State &state)
{
    KnihaZakazniku k(gSlozka);
    k.Nacti();
    std::size_t nalezeno = 0;
    for (auto _ : state)
        nalezeno = k.Hledej("łódź 600 12").size();
    state.counters["found"] = static_cast<double>(nalezeno);
}
BENCHMARK(HledejVKnize)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Przygotuj();
    qmrbench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::error_code ec;
    // The error code makes the folder's removal fail quietly instead of throwing.
    fs::remove_all(gSlozka, ec);
    return 0;
}
