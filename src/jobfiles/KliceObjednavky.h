#pragma once
// The keys of a job file's [Objednavka] section (the job's order data), each once, in the
// order the writer writes them. The job file's writer and reader, the job list and the
// next job number all read their keys here.
#include <array>
#include <cstddef>

namespace qmr {

inline constexpr const char *kSekceObjednavky = "Objednavka";

enum class PoleObjednavky { Verze, Preklad, Cislo, Vystaveni, Dodani, Typ, Pocet, Odvoz, Podpis };
inline constexpr std::array<const char *, 9> kKliceObjednavky{
    "Verze", "Preklad", "Cislo", "Vystaveni", "Dodani", "Typ", "Pocet", "Odvoz", "Podpis",
};
constexpr const char *KlicObjednavky(PoleObjednavky p) { return kKliceObjednavky[std::size_t(p)]; }

} // namespace qmr
