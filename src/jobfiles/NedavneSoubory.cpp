/*
 * Reads and writes the recent-files list and the job-list folder in the [Volby] section of
 * s.apConf. Precti splits the stored value at '|' and decodes each part. NactiNedavne filters that
 * to existing, distinct files up to the limit. ZapamatujNedavny prepends a normalised path to that
 * filtered list and writes it back through Zapis, which writes only a changed value.
 */
#include "jobfiles/NedavneSoubory.h"

#include "core/Errors.h"
#include "core/IniFile.h"
#include "core/PredaniSouboru.h"
#include "core/Session.h"

#include <algorithm>
#include <filesystem>

namespace qmr {

namespace {

constexpr const char *kSekce = "Volby";

bool JeSoubor(const std::string &cesta)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(cesta, ec);
}

std::vector<std::string> Precti(const Session &s)
{
    std::vector<std::string> out;
    if (s.apConf.empty())
        return out;
    // The list is a convenience: a settings file that cannot be read (reported where the
    // settings are loaded) gives none rather than ending the menu or the program.
    std::string hodnota;
    try {
        hodnota = IniFile(s.apConf).ReadString(kSekce, kKlicNedavne, "");
    } catch (const QmrError &) {
        return out;
    }
    std::size_t od = 0;
    // The loop also runs with od equal to the size, so an empty value or a trailing '|' yields an
    // empty part, which bar > od skips. Parts that fail to decode are dropped.
    while (od <= hodnota.size()) {
        const std::size_t bar = std::min(hodnota.find('|', od), hodnota.size());
        if (bar > od)
            if (std::optional<std::string> c = DekodujCestu(hodnota.substr(od, bar - od)))
                out.push_back(*c);
        od = bar + 1;
    }
    return out;
}

// Writes one value of [Volby] when it differs; a file that cannot be written is left.
void Zapis(const Session &s, const char *klic, const std::string &hodnota)
{
    try {
        IniFile f(s.apConf);
        if (f.ReadString(kSekce, klic, "") != hodnota)
            f.WriteString(kSekce, klic, hodnota);
    } catch (const EFileError &) {
        // Not worth failing the command that succeeded.
    }
}

} // namespace

std::vector<std::string> NactiNedavne(const Session &s)
{
    std::vector<std::string> out;
    for (std::string &c : Precti(s))
        if (out.size() < kPocetNedavnych && JeSoubor(c) && std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(std::move(c));
    return out;
}

void ZapamatujNedavny(Session &s, const std::string &cesta)
{
    if (s.apConf.empty() || cesta.empty())
        return;
    std::error_code ec;
    const std::filesystem::path abs = std::filesystem::absolute(cesta, ec);
    // When no absolute path can be made, the path is stored as given. Otherwise "a/../b.qms"
    // becomes the absolute, normalised path, so one file is not listed twice under two spellings.
    const std::string plna = ec ? cesta : abs.lexically_normal().string();
    std::vector<std::string> seznam{plna};
    for (std::string &c : NactiNedavne(s))
        if (c != plna && seznam.size() < kPocetNedavnych)
            seznam.push_back(std::move(c));
    std::string hodnota;
    for (const std::string &c : seznam)
        hodnota += (hodnota.empty() ? "" : "|") + ZakodujCestu(c);
    Zapis(s, kKlicNedavne, hodnota);
}

std::string SlozkaZakazek(const Session &s)
{
    std::string slozka = NactiSlozkuZlecen(s);
    if (slozka.empty())
        slozka = s.DataPath;
    // Trailing slashes are cut, but a lone "/" stays.
    while (slozka.size() > 1 && slozka.back() == '/')
        slozka.pop_back();
    return slozka;
}

std::string NactiSlozkuZlecen(const Session &s)
{
    if (s.apConf.empty())
        return {};
    const std::optional<std::string> slozka =
        DekodujCestu(IniFile(s.apConf).ReadString(kSekce, kKlicSlozkaZlecen, ""));
    std::error_code ec;
    if (!slozka || slozka->empty() || !std::filesystem::is_directory(*slozka, ec))
        return {};
    return *slozka;
}

void ZapamatujSlozkuZlecen(Session &s, const std::string &slozka)
{
    if (!s.apConf.empty())
        Zapis(s, kKlicSlozkaZlecen, slozka.empty() ? std::string() : ZakodujCestu(slozka));
}

} // namespace qmr
