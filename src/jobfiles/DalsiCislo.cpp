/*
 * Proposes the next job number. NavrhniCislo collects the numbers stored in the folder's .qms
 * files and takes the last written one as the pattern. DalsiCislo splits each number around its
 * last run of digits and keeps those whose surrounding text matches the pattern. It then
 * increments the largest digit run as a decimal string.
 */
#include "jobfiles/DalsiCislo.h"

#include "core/Funkce.h"
#include "core/IniFile.h"
#include "jobfiles/KliceObjednavky.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace qmr {

namespace {

namespace fs = std::filesystem;

struct Rozklad {
    std::string Pred, Cislice, Za; // the text around the last run of digits
};

std::optional<Rozklad> Rozloz(const std::string &t)
{
    // Only the last digit run counts: "2026/041" splits into "2026/", "041" and "".
    const auto konec = t.find_last_of("0123456789");
    if (konec == std::string::npos)
        return std::nullopt;
    std::size_t zacatek = konec;
    while (zacatek > 0 && t[zacatek - 1] >= '0' && t[zacatek - 1] <= '9')
        --zacatek;
    return Rozklad{t.substr(0, zacatek), t.substr(zacatek, konec + 1 - zacatek), t.substr(konec + 1)};
}

// a < b for digit strings by value.
bool Mensi(const std::string &a, const std::string &b)
{
    const auto bez = [](const std::string &x) {
        const auto p = x.find_first_not_of('0');
        return p == std::string::npos ? std::string() : x.substr(p);
    };
    const std::string x = bez(a), y = bez(b);
    // Leading zeros are stripped before comparing, so "041" and "41" are equal, and a longer
    // stripped string is larger: "100" beats "99".
    return x.size() != y.size() ? x.size() < y.size() : x < y;
}

std::string PlusJedna(std::string d)
{
    // Increments as text, so any length fits without overflow: "041" -> "042", "199" -> "200". All
    // nines carry out to a new leading "1": "99" -> "100".
    for (std::size_t i = d.size(); i-- > 0;) {
        if (d[i] != '9') {
            ++d[i];
            return d;
        }
        d[i] = '0';
    }
    return "1" + d;
}

} // namespace

std::string DalsiCislo(const std::vector<std::string> &cisla, const std::string &vzor)
{
    const std::optional<Rozklad> v = Rozloz(Trim(vzor));
    if (!v)
        return {};
    std::string nejvyssi = v->Cislice;
    for (const std::string &c : cisla) {
        const std::optional<Rozklad> r = Rozloz(Trim(c));
        // The comparison is strict, so among numbers equal in value the first kept (the pattern's
        // own first) keeps its zero padding.
        if (r && r->Pred == v->Pred && r->Za == v->Za && Mensi(nejvyssi, r->Cislice))
            nejvyssi = r->Cislice;
    }
    return v->Pred + PlusJedna(nejvyssi) + v->Za;
}

std::string NavrhniCislo(const std::string &slozka)
{
    std::vector<std::string> cisla;
    std::string vzor;
    fs::file_time_type posledni{};
    std::error_code ec;
    if (slozka.empty())
        return {};
    fs::directory_iterator it(slozka, ec);
    if (ec)
        return {};
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        std::error_code ec2;
        std::string pripona = it->path().extension().string();
        for (char &c : pripona)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        if (pripona != ".qms" || !it->is_regular_file(ec2))
            continue;
        try {
            const IniFile f(it->path().string());
            const std::string cislo = Trim(f.ReadString(kSekceObjednavky, KlicObjednavky(PoleObjednavky::Cislo), ""));
            if (cislo.empty() || !Rozloz(cislo))
                continue;
            cisla.push_back(cislo);
            const fs::file_time_type kdy = it->last_write_time(ec2);
            // The first numbered file becomes the pattern even when its write time cannot be read.
            // A later one replaces it only with a readable, newer time.
            if (vzor.empty() || (!ec2 && kdy > posledni)) {
                vzor = cislo;
                posledni = kdy;
            }
        } catch (const std::exception &) {
            // A file that cannot be read has no number to follow.
        }
    }
    return DalsiCislo(cisla, vzor);
}

} // namespace qmr
