#pragma once
// A dealer's day as a test: a seeded sequence of the main window's commands run through
// the controller (RizeniVolby) without a window, every dialog answered by a dealer who
// picks at random among what that dialog's own logic class offers at that moment (or
// cancels, or clears). After every command the job on screen is checked against the
// same job saved and opened in a fresh program. A failing walk is shrunk to the shortest
// sequence that still fails the same check and printed with its seed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qmrtest::prochazka {

// The window's commands a walk uses.
enum class Prikaz {
    Start,
    Barvy,
    BarvaRamu1,
    BarvaRamu2,
    Rozmer,
    Vyztuz,
    Vitraz,
    Dekory,
    Mrizky,
    Doplnky,
    Poznamky,
    Otevrit,
    Ulozit,
    UlozitJako,
    Nabidka,
    Objednavka,
    Prepocet,
    Novy,
};
const char *Jmeno(Prikaz p);

// The catalogue a walk runs over.
enum class Katalog {
    Demo,       // the demo catalogue of the program folder
    Generovany, // the demo folder with the small job catalogue in place of its items
};

// One command; its seed decides every answer given during it.
struct Krok {
    Prikaz prikaz;
    std::uint64_t seme;
    int index = 0; // its place in the walk as generated (kept when the walk is shrunk)
};

struct Prochazka {
    std::uint64_t seme = 0;
    Katalog katalog = Katalog::Demo;
    std::vector<Krok> kroky;
};

// The walk of a seed: 20 to 60 commands, Start first; odd seeds run over the generated
// catalogue.
Prochazka Vytvor(std::uint64_t seme);

// A check that failed: after which command (0-based index into the walk's steps; -1 the
// window's creation), which check and why.
struct Selhani {
    int krok = -1;
    std::string kontrola; // the check's short name
    std::string zprava;
};

// What one run did: the answers given during each command (one text per command) and the
// first check that failed, if any.
struct Vysledek {
    std::vector<std::string> odpovedi;
    std::optional<Selhani> selhani;
};

// Runs the walk (all of it, or up to the first failure).
Vysledek Spust(const Prochazka &p);

// The shortest walk (by removing commands) that still fails the same check; p must fail.
Prochazka Zkrat(const Prochazka &p, const Selhani &puvodni);

// The report of a failing walk: seed, catalogue, the commands with their answers, the
// check and its message, and how to replay it.
std::string Popis(const Prochazka &p, const Vysledek &v);

// The indices (into Vytvor(seme).kroky) a shrunk walk kept, for WALK_STEPS.
std::string Indexy(const Prochazka &puvodni, const Prochazka &zkracena);

} // namespace qmrtest::prochazka
