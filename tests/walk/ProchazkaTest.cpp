// Random dealers' days through the main window's controller. A fixed set of seeds runs
// in the suite; the environment runs more or one again:
//   WALK_SEED=S [WALK_STEPS=i,j,...]  the walk of seed S (only the commands listed)
//   WALK_COUNT=N                       N walks from seed 1000000 on
//   WALK_SECONDS=S                     walks from seed 1000000 on for S seconds
//   WALK_FROM=S                        with WALK_COUNT or WALK_SECONDS: from seed S on
//   WALK_SKIP_CHECKS=a,b               failures of these checks are passed over
//   WALK_SURVEY=1                      the fixed seeds, every one, unshrunk: a line per
//                                      failing seed with its check and message
// A failing walk is shrunk and printed with the commands and answers that still fail.
#include "walk/Prochazka.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace qmrtest::prochazka;

namespace {

const char *Env(const char *jmeno)
{
    const char *v = std::getenv(jmeno);
    return v && *v ? v : nullptr;
}

// Runs one walk; a failure is shrunk and reported. True when it passed.
bool Projdi(const Prochazka &p)
{
    const Vysledek v = Spust(p);
    if (!v.selhani)
        return true;
    const Prochazka kratka = Zkrat(p, *v.selhani);
    Vysledek vk = Spust(kratka);
    if (!vk.selhani) // should not happen: the shrinking keeps only failing walks
        vk = v;
    ADD_FAILURE() << "shrunk from " << p.kroky.size() << " commands\n" << Popis(kratka, vk);
    return false;
}

// The walk of a seed, only the commands of WALK_STEPS when it is given.
Prochazka Vybrana(std::uint64_t seme)
{
    Prochazka p = Vytvor(seme);
    if (const char *kroky = Env("WALK_STEPS")) {
        std::vector<Krok> vybrane;
        std::istringstream in(kroky);
        std::string i;
        while (std::getline(in, i, ','))
            for (const Krok &k : p.kroky)
                if (std::to_string(k.index) == i)
                    vybrane.push_back(k);
        p.kroky = vybrane;
    }
    return p;
}

// Fixed seeds that still fail on faults not mended yet, each with the fault it shows. They
// stay out of the suite's run until their fault is mended; WALK_SURVEY lists every failing
// seed, so a mend shows which of them pass again.
const std::map<std::uint64_t, const char *> &ZnameChyby()
{
    // None at present: every fault the fixed seeds found is mended.
    static const std::map<std::uint64_t, const char *> chyby = {
    };
    return chyby;
}

// Seeds of the suite, in blocks that CTest can run side by side. A block stops after its
// third failing walk: each failure is shrunk, which takes many runs.
void Bloky(std::uint64_t od, std::uint64_t pocet)
{
    if (Env("WALK_SEED") || Env("WALK_COUNT") || Env("WALK_SECONDS"))
        GTEST_SKIP() << "the fixed seeds are not run while a walk is chosen from the environment";
    if (Env("WALK_SURVEY")) {
        for (std::uint64_t s = od; s < od + pocet; ++s)
            if (const Vysledek v = Spust(Vytvor(s)); v.selhani)
                std::printf("survey: seed %llu fails \"%s\": %s\n", static_cast<unsigned long long>(s),
                            v.selhani->kontrola.c_str(), v.selhani->zprava.c_str());
        return;
    }
    int selhalo = 0;
    for (std::uint64_t s = od; s < od + pocet && selhalo < 3; ++s)
        if (!ZnameChyby().count(s))
            selhalo += !Projdi(Vytvor(s));
}

} // namespace

// 200 walks in eight blocks of 25 seeds.
TEST(Prochazka, SeedsFrom1) { Bloky(1, 25); }
TEST(Prochazka, SeedsFrom26) { Bloky(26, 25); }
TEST(Prochazka, SeedsFrom51) { Bloky(51, 25); }
TEST(Prochazka, SeedsFrom76) { Bloky(76, 25); }
TEST(Prochazka, SeedsFrom101) { Bloky(101, 25); }
TEST(Prochazka, SeedsFrom126) { Bloky(126, 25); }
TEST(Prochazka, SeedsFrom151) { Bloky(151, 25); }
TEST(Prochazka, SeedsFrom176) { Bloky(176, 25); }

// WALK_SEED, WALK_COUNT, WALK_SECONDS.
TEST(Prochazka, FromTheEnvironment)
{
    if (const char *s = Env("WALK_SEED")) {
        const Prochazka p = Vybrana(std::strtoull(s, nullptr, 10));
        const Vysledek v = Spust(p);
        std::cout << Popis(p, v);
        if (v.selhani)
            Projdi(p);
        return;
    }
    const char *pocet = Env("WALK_COUNT");
    const char *sekundy = Env("WALK_SECONDS");
    if (!pocet && !sekundy)
        GTEST_SKIP() << "set WALK_SEED, WALK_COUNT or WALK_SECONDS";
    const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(sekundy ? std::atol(sekundy) : 0);
    const long n = pocet ? std::atol(pocet) : -1;
    long hotovo = 0, selhalo = 0;
    const char *od = Env("WALK_FROM");
    for (std::uint64_t s = od ? std::strtoull(od, nullptr, 10) : 1000000;; ++s) {
        if (n >= 0 && hotovo >= n)
            break;
        if (sekundy && std::chrono::steady_clock::now() >= konec)
            break;
        selhalo += !Projdi(Vytvor(s));
        ++hotovo;
    }
    std::cout << hotovo << " walks, " << selhalo << " failed\n";
}
