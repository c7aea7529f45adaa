/*
 * Splits a received HTTP/1.x request head off the incoming bytes and parses it strictly into an
 * HttpHlava. KonecHlavy runs on the bytes received so far and gives a nonzero offset once the
 * empty line has come. CtiHlavu takes the bytes up to that offset and checks, in order, the line
 * endings, the request line and each header line. It records the body length from Content-Length
 * and returns a Verdikt whose status is the HTTP error to answer. It stops at the first fault.
 */
#include "Http.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace qmrbrana {

namespace {

// Letters, digits and the listed marks: the characters a method and a header name may consist of.
bool JeTchar(unsigned char c)
{
    return std::isalnum(c) || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

// ASCII comparison without case, as header names are matched; strings of different lengths are
// never equal.
bool StejneBezVelikosti(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Header lines that define the message: a second one would let two readers see two
// different requests in the same bytes.
constexpr const char *kJedinecne[] = {"Content-Length", "Transfer-Encoding", "Content-Type", "Host", "Expect"};

Verdikt Chyba(int status, std::string duvod) { return {status, std::move(duvod)}; }

} // namespace

std::size_t KonecHlavy(std::string_view prijato)
{
    // A line feed followed by an empty line: CRLF or a bare LF, which CtiHlavu refuses.
    for (std::size_t i = prijato.find('\n'); i != std::string_view::npos; i = prijato.find('\n', i + 1)) {
        // Example: for "GET / HTTP/1.1\r\n\r\n" the first LF is at 15 and bytes 16 and 17 are CR
        // LF, so the result is 18, the whole input.
        if (i + 1 < prijato.size() && prijato[i + 1] == '\n')
            return i + 2;
        if (i + 2 < prijato.size() && prijato[i + 1] == '\r' && prijato[i + 2] == '\n')
            return i + 3;
    }
    // Zero cannot be a real end, since a line feed and the empty line always come before it.
    return 0;
}

Verdikt CtiHlavu(std::string_view hlava, std::size_t maxTelo, HttpHlava &h)
{
    // Cleared first so nothing from an earlier request survives; after an error h keeps whatever
    // was filled before the fault.
    h = {};
    if (hlava.size() > kMaxHlava)
        return Chyba(431, "request head longer than " + std::to_string(kMaxHlava) + " bytes");
    // Every line ends in CRLF; a CR or LF elsewhere is a different line to another reader.
    if (hlava.size() < 4 || hlava.substr(hlava.size() - 4) != "\r\n\r\n")
        return Chyba(400, "request head does not end with an empty line");
    // Dropping only the last CRLF leaves every line, the last header line included, ending in
    // CRLF, which dalsiRadek relies on.
    std::string_view radky = hlava.substr(0, hlava.size() - 2);
    for (std::size_t i = 0; i < radky.size(); ++i) {
        const bool cr = radky[i] == '\r', lf = radky[i] == '\n';
        // Each CR must be followed by LF and each LF preceded by CR, so no later step meets a lone
        // CR or LF.
        if ((cr && (i + 1 >= radky.size() || radky[i + 1] != '\n')) || (lf && (i == 0 || radky[i - 1] != '\r')))
            return Chyba(400, "a line of the request head does not end in CRLF");
    }
    h.Surova = std::string(radky.substr(0, radky.size() - 2));

    std::size_t od = 0;
    // find always succeeds because every line of radky ends in CRLF; after the last line od equals
    // radky.size(), which ends the header loop.
    auto dalsiRadek = [&]() {
        const std::size_t e = radky.find("\r\n", od);
        const std::string_view r = radky.substr(od, e - od);
        od = e + 2;
        return r;
    };

    // METHOD SP target SP HTTP/1.x
    const std::string_view prvni = dalsiRadek();
    const std::size_t m1 = prvni.find(' ');
    const std::size_t m2 = m1 == std::string_view::npos ? m1 : prvni.find(' ', m1 + 1);
    // Exactly two spaces: "GET /a HTTP/1.1" gives m1 3 and m2 6; a missing or third space is a
    // 400.
    if (m2 == std::string_view::npos || prvni.find(' ', m2 + 1) != std::string_view::npos)
        return Chyba(400, "request line is not METHOD target HTTP/1.1");
    const std::string_view metoda = prvni.substr(0, m1), cil = prvni.substr(m1 + 1, m2 - m1 - 1),
                           verze = prvni.substr(m2 + 1);
    if (metoda.empty() || !std::all_of(metoda.begin(), metoda.end(), JeTchar))
        return Chyba(400, "request line has no method");
    // Only a path is taken: it starts with '/', and spaces, controls, DEL and bytes above 0x7E are
    // refused.
    if (cil.empty() || cil.front() != '/' ||
        !std::all_of(cil.begin(), cil.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; }))
        return Chyba(400, "request target is no path of visible characters");
    if (verze != "HTTP/1.1" && verze != "HTTP/1.0") {
        // A well-formed but other HTTP version gets 505, anything else 400.
        if (verze.substr(0, 5) == "HTTP/")
            return Chyba(505, "HTTP version not supported");
        return Chyba(400, "request line is not METHOD target HTTP/1.1");
    }
    h.Metoda = metoda;
    h.Cil = cil;

    bool delka = false;
    while (od < radky.size()) {
        const std::string_view r = dalsiRadek();
        // Checked before storing, so the 101st header line is the one refused with 431.
        if (h.Hlavicky.size() >= kMaxRadkuHlavy)
            return Chyba(431, "more than " + std::to_string(kMaxRadkuHlavy) + " header lines");
        if (r.empty())
            return Chyba(400, "an empty line inside the request head");
        if (r.front() == ' ' || r.front() == '\t')
            return Chyba(400, "a folded header line");
        const std::size_t dvojtecka = r.find(':');
        // A blank before the colon fails the token check below, so "Host :" is refused.
        if (dvojtecka == std::string_view::npos || dvojtecka == 0)
            return Chyba(400, "a header line without a name and a colon");
        const std::string_view jmeno = r.substr(0, dvojtecka);
        if (!std::all_of(jmeno.begin(), jmeno.end(), JeTchar))
            return Chyba(400, "a header name with a character that is no token character");
        std::string_view hodnota = r.substr(dvojtecka + 1);
        // CR and LF are already excluded; this refuses the remaining controls and DEL, tab being
        // allowed.
        if (std::any_of(hodnota.begin(), hodnota.end(),
                        [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }))
            return Chyba(400, "header line " + std::string(jmeno) + " has a control character");
        while (!hodnota.empty() && (hodnota.front() == ' ' || hodnota.front() == '\t'))
            hodnota.remove_prefix(1);
        while (!hodnota.empty() && (hodnota.back() == ' ' || hodnota.back() == '\t'))
            hodnota.remove_suffix(1);
        // Compared with the lines stored so far and without case, so "Host" followed by "host" is
        // refused.
        for (const char *j : kJedinecne)
            if (StejneBezVelikosti(jmeno, j) &&
                std::any_of(h.Hlavicky.begin(), h.Hlavicky.end(),
                            [&](const auto &p) { return StejneBezVelikosti(p.first, j); }))
                return Chyba(400, std::string("header line ") + j + " sent more than once");
        // Every Transfer-Encoding is refused, so a body is framed by Content-Length alone.
        if (StejneBezVelikosti(jmeno, "Transfer-Encoding"))
            return Chyba(400, "Transfer-Encoding is not taken; the body goes with Content-Length");
        if (StejneBezVelikosti(jmeno, "Expect") && !StejneBezVelikosti(hodnota, "100-continue"))
            return Chyba(417, "Expect takes only 100-continue");
        if (StejneBezVelikosti(jmeno, "Content-Length")) {
            // At most 18 digits keeps the value below 10^18, so stoull cannot overflow; signs and
            // blanks inside are refused.
            if (hodnota.empty() || hodnota.size() > 18 ||
                !std::all_of(hodnota.begin(), hodnota.end(), [](unsigned char c) { return std::isdigit(c); }))
                return Chyba(400, "Content-Length is no number");
            h.DelkaTela = std::stoull(std::string(hodnota));
            delka = true;
            if (h.DelkaTela > maxTelo)
                return Chyba(413, "body longer than " + std::to_string(maxTelo) + " bytes");
        }
        h.Hlavicky.emplace_back(std::string(jmeno), std::string(hodnota));
    }
    // Other methods may come without Content-Length; DelkaTela then stays 0.
    if (!delka && (h.Metoda == "POST" || h.Metoda == "PUT" || h.Metoda == "PATCH"))
        return Chyba(411, "a body needs Content-Length");
    // Status 0, which Verdikt reads as true.
    return {};
}

} // namespace qmrbrana
