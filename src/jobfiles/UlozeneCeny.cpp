/*
 * Carries a saved job's price figures through its INI file. UlozeneCenySession takes the final and
 * purchase price, currency and save time from the session, and ZapisUlozeneCeny writes them into
 * section kSekceZapis as four-decimal text and a date with seconds. NactiUlozeneCeny reads them
 * back through CastkaZTextu and DatumCasZTextu, giving nothing when a figure is missing or
 * malformed. UkladaCeny tells which paths carry them.
 */
#include "jobfiles/UlozeneCeny.h"

#include "core/DateCore.h"
#include "core/IniFile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

namespace qmr {

namespace {

constexpr const char *kKonecna = "Konecna";
constexpr const char *kNakup = "Nakup";
constexpr const char *kMena = "Mena";
constexpr const char *kUlozeno = "Ulozeno";

// Rounds the day fraction to whole seconds, e.g. 0.75 gives 64800 s, 18:00:00. A fraction that
// rounds up to 86400 is held at 23:59:59, so the day never shows 24:00:00.
void Rozloz(double Kdy, int &h, int &mi, int &se)
{
    const double zlomek = std::fabs(Kdy - std::trunc(Kdy));
    int sekundy = static_cast<int>(std::lround(zlomek * 86400.0));
    if (sekundy >= 86400)
        sekundy = 86399;
    h = sekundy / 3600;
    mi = sekundy / 60 % 60;
    se = sekundy % 60;
}

} // namespace

UlozeneCeny UlozeneCenySession(const Session &s, double Kdy)
{
    UlozeneCeny c;
    c.Konecna = s.Cena.nKonecna;
    c.Nakup = s.Cena.nPoSleve1;
    // The final price is the purchase price in the purchase view, else the sale price.
    c.Mena = s.SCeny.CenyData.Zobrazit == 1 ? s.Cena.cMenaObj : s.Cena.cMenaNab;
    c.Ulozeno = Kdy;
    return c;
}

void ZapisUlozeneCeny(IniFile &f, const UlozeneCeny &c)
{
    f.WriteString(kSekceZapis, kKonecna, c.Konecna.ToFixed4());
    f.WriteString(kSekceZapis, kNakup, c.Nakup.ToFixed4());
    f.WriteString(kSekceZapis, kMena, c.Mena);
    f.WriteString(kSekceZapis, kUlozeno, DatumCasSekundy(c.Ulozeno));
}

std::optional<UlozeneCeny> NactiUlozeneCeny(const IniFile &f)
{
    if (!f.SectionExists(kSekceZapis))
        return std::nullopt;
    // Both amounts and the time must parse; the currency may be absent and is then empty.
    const auto konecna = CastkaZTextu(f.ReadString(kSekceZapis, kKonecna, ""));
    const auto nakup = CastkaZTextu(f.ReadString(kSekceZapis, kNakup, ""));
    const auto kdy = DatumCasZTextu(f.ReadString(kSekceZapis, kUlozeno, ""));
    if (!konecna || !nakup || !kdy)
        return std::nullopt;
    UlozeneCeny c;
    c.Konecna = *konecna;
    c.Nakup = *nakup;
    c.Mena = f.ReadString(kSekceZapis, kMena, "");
    c.Ulozeno = *kdy;
    return c;
}

std::optional<UlozeneCeny> NactiUlozeneCeny(const std::string &Cesta)
{
    std::error_code ec;
    // An empty path, a missing file or anything but a regular file gives nothing, and a file that
    // fails to parse is caught below with the same result.
    if (Cesta.empty() || !std::filesystem::is_regular_file(Cesta, ec))
        return std::nullopt;
    try {
        const IniFile f(Cesta);
        return NactiUlozeneCeny(f);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool UkladaCeny(const std::string &Cesta)
{
    // Only a dot after the last slash counts, so "a.b/job" has no extension. The extension is
    // lower-cased in ASCII, so "JOB.QMS" is accepted.
    const auto lomitko = Cesta.find_last_of('/');
    const auto tecka = Cesta.find_last_of('.');
    if (tecka == std::string::npos || (lomitko != std::string::npos && tecka < lomitko))
        return false;
    std::string p = Cesta.substr(tecka);
    for (char &c : p)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return p == ".qms";
}

std::optional<Currency> CastkaZTextu(const std::string &Text)
{
    // [-]digits[.digits], at most four decimals.
    std::size_t i = 0;
    const bool zaporna = !Text.empty() && Text[0] == '-';
    if (zaporna)
        ++i;
    std::int64_t cele = 0;
    int cislic = 0;
    for (; i < Text.size() && Text[i] >= '0' && Text[i] <= '9'; ++i, ++cislic) {
        // Refuses a digit that could push cele past the maximum divided by Scale, so cele * Scale
        // below cannot overflow.
        if (cele > (std::numeric_limits<std::int64_t>::max() / Currency::Scale - 9) / 10)
            return std::nullopt;
        cele = cele * 10 + (Text[i] - '0');
    }
    // Rejects "", "-" and ".5"; at least one digit must precede the point.
    if (cislic == 0)
        return std::nullopt;
    std::int64_t zlomek = 0;
    int desetin = 0;
    if (i < Text.size() && Text[i] == '.') {
        for (++i; i < Text.size() && Text[i] >= '0' && Text[i] <= '9'; ++i) {
            // A fifth decimal refuses the text rather than rounding it.
            if (++desetin > 4)
                return std::nullopt;
            zlomek = zlomek * 10 + (Text[i] - '0');
        }
    }
    // Trailing text such as "12.5x" is refused; "1." is still read as 1.
    if (i != Text.size())
        return std::nullopt;
    // Pads the decimals to ten-thousandths: "12.5" gives zlomek 5000.
    for (int k = desetin; k < 4; ++k)
        zlomek *= 10;
    const std::int64_t raw = cele * Currency::Scale + zlomek;
    return Currency::FromRaw(zaporna ? -raw : raw);
}

std::string DatumCasSekundy(double Kdy)
{
    int h = 0, mi = 0, se = 0;
    Rozloz(Kdy, h, mi, se);
    char cas[48];
    std::snprintf(cas, sizeof cas, " %02d:%02d:%02d", h, mi, se);
    return FormatDate(Kdy) + cas;
}

std::optional<double> DatumCasZTextu(const std::string &t)
{
    int d = 0, m = 0, y = 0, h = 0, mi = 0, se = 0;
    char konec = 0;
    const int n = std::sscanf(t.c_str(), "%2d.%2d.%4d %2d:%2d:%2d%c", &d, &m, &y, &h, &mi, &se, &konec);
    // Fewer than three fields is no date; seven means text after the seconds. A date alone reads
    // as midnight.
    if (n < 3 || n == 7 || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59)
        return std::nullopt;
    double den = 0;
    if (!TryEncodeDate(y, m, d, den))
        return std::nullopt;
    // Adds the time as a fraction of a day, e.g. 12:00:00 adds 0.5.
    return den + (h * 3600 + mi * 60 + se) / 86400.0;
}

// Shows minutes only; seconds are dropped, not rounded, so 10:29:59 shows 10:29.
std::string DatumCas(double Kdy)
{
    int h = 0, mi = 0, se = 0;
    Rozloz(Kdy, h, mi, se);
    char cas[48];
    std::snprintf(cas, sizeof cas, " %02d:%02d", h, mi);
    return FormatDate(Kdy) + cas;
}

} // namespace qmr
