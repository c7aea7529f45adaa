/*
 * Escapes paths as %XX and builds and parses the "open" line that a second start sends.
 * ZpravaOtevrit escapes the path with ZakodujCestu and frames it. CestaZeZpravy drops the newline
 * and prefix, then undoes the escape with DekodujCestu.
 */
#include "core/PredaniSouboru.h"

#include "core/Funkce.h"

namespace qmr {

namespace {

constexpr char kOtevrit[] = "open ";

} // namespace

std::string ZakodujCestu(const std::string &cesta)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(cesta.size());
    for (const char ch : cesta) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes up to the blank (0x20) and from DEL (0x7f) up are escaped, and so are '%' and '|'.
        // A space becomes "%20" and '%' becomes "%25", so every '%' left in the output starts an
        // escape.
        if (c <= 0x20 || c >= 0x7f || c == '%' || c == '|') {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        } else {
            out += ch;
        }
    }
    return out;
}

std::optional<std::string> DekodujCestu(const std::string &kod)
{
    std::string out;
    out.reserve(kod.size());
    for (std::size_t i = 0; i < kod.size(); ++i) {
        if (kod[i] != '%') {
            out += kod[i];
            continue;
        }
        // A '%' needs two characters after it: in "a%4", i=1 and i+2=3 reaches the size 3, so it
        // is rejected.
        if (i + 2 >= kod.size())
            return std::nullopt;
        const int hi = HexDigit(kod[i + 1]), lo = HexDigit(kod[i + 2]);
        // A negative HexDigit result rejects the escape. "%00" is refused because it would put a
        // NUL into the path.
        if (hi < 0 || lo < 0 || (hi == 0 && lo == 0))
            return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

std::string ZpravaOtevrit(const std::string &cesta) { return kOtevrit + ZakodujCestu(cesta) + "\n"; }

std::optional<std::string> CestaZeZpravy(const std::string &radek)
{
    std::string r = radek;
    if (!r.empty() && r.back() == '\n')
        r.pop_back();
    // rfind at position 0 matches only a line that starts with the prefix.
    if (r.rfind(kOtevrit, 0) != 0)
        return std::nullopt;
    // sizeof kOtevrit - 1 is 5, the length of "open " without its terminating NUL.
    std::optional<std::string> cesta = DekodujCestu(r.substr(sizeof kOtevrit - 1));
    if (!cesta || cesta->empty())
        return std::nullopt;
    return cesta;
}

} // namespace qmr
