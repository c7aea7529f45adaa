/*
 * Reads the job number from an order's job file and remembers, under one mutex, the folder where
 * each pair of customer and job number was first stored. A later order of the same pair gets back
 * a repeat remark instead of an empty string.
 */
#include "Opakovani.h"

#include <algorithm>
#include <cctype>

namespace qmrbrana {

namespace {

std::string Orez(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::string Mala(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

} // namespace

std::string CisloZakazky(const Zprava &z)
{
    for (const Priloha &p : z.Prilohy) {
        if (p.Typ != 1)
            continue;
        // The first "Cislo" of the first [Objednavka], names compared without case.
        bool vSekci = false;
        std::size_t i = 0;
        while (i < p.Obsah.size()) {
            std::size_t e = p.Obsah.find('\n', i);
            if (e == std::string::npos)
                e = p.Obsah.size();
            const std::string radek = Orez(p.Obsah.substr(i, e - i));
            // Setting i past e also ends the loop when the last line has no newline.
            i = e + 1;
            if (!radek.empty() && radek.front() == '[') {
                // A second section header ends the search, so a Cislo in a later section is never
                // returned.
                if (vSekci)
                    break;
                vSekci = Mala(radek) == "[objednavka]";
            } else if (vSekci) {
                const auto rovno = radek.find('=');
                // For the line " cislo = 42 " the name trims to "cislo" and the value to "42".
                if (rovno != std::string::npos && Mala(Orez(radek.substr(0, rovno))) == "cislo")
                    return Orez(radek.substr(rovno + 1));
            }
        }
        // Only the first job file is searched; any later attachment of type 1 is not read.
        return {};
    }
    return {};
}

std::string Opakovani::Zaznamenej(const std::string &zakaznik, const std::string &cislo, const std::string &slozka)
{
    // An order without a job number is never recorded, so it is never reported as a repeat.
    if (cislo.empty())
        return {};
    std::lock_guard<std::mutex> l(mutex_);
    // emplace leaves an existing entry as it is, so the folder of the first order stays the one
    // reported.
    const auto [it, novy] = prvni_.emplace(std::make_pair(zakaznik, cislo), slozka);
    if (novy)
        return {};
    return "repeat: order " + cislo + " of customer " + zakaznik + " was stored before in " + it->second;
}

} // namespace qmrbrana
