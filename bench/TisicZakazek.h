#pragma once
// Job files on the large catalogue: each with its own infill type, colour and number,
// priced and saved by the program's writer (so each keeps its saved figures).
#include "VelkyKatalog.h"

#include "core/Clock.h"
#include "jobfiles/UZapis.h"
#include "pricing/UOcen.h"

#include <string>
#include <vector>

namespace qmrbench {

inline std::vector<std::string> ZapisZakazky(const std::string &koren, int pocet)
{
    std::vector<std::string> zakazky;
    const SystemClock hodiny;
    fs::create_directories(koren + "jobs");
    Session s;
    Konfiguruj(s, koren);
    const auto vyplne = Katalog(s, kVyplne).ReadSections();
    const auto barvy = Katalog(s, kBarvy).ReadSections();
    for (int i = 0; i < pocet; ++i) {
        Konfiguruj(s, koren);
        NactiVypln(s, vyplne[static_cast<std::size_t>(i) % vyplne.size()], s.SVypln.DVypln);
        NactiBarvu(s, barvy[static_cast<std::size_t>(i * 7) % barvy.size()], s.SBarva1.DBarva);
        s.apCislo = S("B-", i);
        Nazvi(s);
        s.Cena = Ocen(s);
        std::string cesta = koren + "jobs/" + S("zakazka", i) + ".qms";
        FileZapis(s, cesta, true, hodiny);
        zakazky.push_back(cesta);
    }
    return zakazky;
}

} // namespace qmrbench
