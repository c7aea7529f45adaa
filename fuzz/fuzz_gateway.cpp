// Any bytes as a request to the local gateway: the head as its server reads it (strictly),
// then the request through the gateway's checks; and the same bytes as the JSON body of an
// otherwise valid order. Whatever is taken must be what the server promises: a method, a
// path, no line break in a header, a body within its limit, attachment names fit for a file.
#include "Http.h"
#include "Kontrola.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

bool BezRidicich(const std::string &s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

void Zprava(const std::string &metoda, const std::string &cil, const qmrbrana::Radky &hlavicky,
            const std::string &telo)
{
    qmrbrana::Zprava z;
    const std::string chyba = qmrbrana::Zkontroluj(metoda, cil, hlavicky, telo, z);
    if (!chyba.empty() || z.Druh == "STATUS")
        return;
    Check(z.Json == telo);
    Check(z.Texty.size() == 4);
    for (const qmrbrana::Priloha &p : z.Prilohy)
        Check(!p.Nazev.empty() && p.Nazev.front() != '.' && p.Nazev.find('/') == std::string::npos &&
              p.Nazev.find('\\') == std::string::npos && BezRidicich(p.Nazev));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view vstup(reinterpret_cast<const char *>(data), size);

    const std::size_t konec = qmrbrana::KonecHlavy(vstup);
    Check(konec <= size);
    if (konec > 0) {
        qmrbrana::HttpHlava h;
        const qmrbrana::Verdikt v = qmrbrana::CtiHlavu(vstup.substr(0, konec), 1 << 20, h);
        Check(v.Status == 0 || (v.Status >= 400 && v.Status < 600 && !v.Duvod.empty()));
        if (v) {
            Check(!h.Metoda.empty() && !h.Cil.empty() && h.Cil.front() == '/');
            Check(h.DelkaTela <= (1u << 20));
            for (const auto &[jmeno, hodnota] : h.Hlavicky)
                Check(!jmeno.empty() && hodnota.find_first_of("\r\n") == std::string::npos);
            const std::string telo(vstup.substr(konec, h.DelkaTela));
            Zprava(h.Metoda, h.Cil, h.Hlavicky, telo);
            (void)qmrbrana::KontrolaSurovychRadku(h.Surova);
        }
    }

    static const qmrbrana::Radky kHlavicky = {{"verze", "5.2"},
                                              {"subverze", "PL"},
                                              {"zakaznik", "04711"},
                                              {"jazyk", "4"},
                                              {"Content-Type", "application/json"}};
    Zprava("POST", "/apiqmr/1.0.0/ORDER?zaslatQMR=true&poslatPotvrzeni=true&emailOdesilatel=a@b.pl", kHlavicky,
           std::string(vstup));
    Zprava("POST", "/apiqmr/1.0.0/OFFER?email=a@b.pl", kHlavicky, std::string(vstup));
    return 0;
}
