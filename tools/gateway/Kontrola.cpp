/*
 * Checks a gateway request whose head has been parsed. Zkontroluj takes the path, query, header
 * lines and body and fills a Zprava with the kind, recipient address, decoded attachments, decoded
 * texts and raw JSON. It returns an empty string when every check passes, else one line naming the
 * first fault. The checks run path, method, query, gateway header lines, body, and stop at the
 * first error, so z may hold partial data afterwards. KontrolaSurovychRadku checks the same
 * gateway lines in the raw head, where spelling, blanks and order are still visible, and Pozadavek
 * renders the request line with those lines in a fixed order.
 */
#include "Kontrola.h"

#include "core/Funkce.h"
#include "core/TextCodec.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace qmrbrana {

namespace {

using nlohmann::ordered_json;

// The gateway's header lines in the order the client sends them.
constexpr const char *kHlavicky[] = {"verze", "subverze", "zakaznik", "jazyk"};
// The four text members of the body: decoded into Texty in this order, and with ".txt" appended
// they are names an attachment may not take.
constexpr const char *kTexty[] = {"predmetEmail", "textEmail", "predmetPotvrzeni", "textPotvrzeni"};

// ASCII comparison without case; strings of different lengths are never equal.
bool StejneBezVelikosti(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Standard alphabet, "=" padding, no line breaks or blanks.
bool JeBase64(const std::string &s)
{
    // Example: "QQ==" passes; "Q=Q=" fails because a letter follows an '='; "Q===" fails with
    // three; the empty string passes, so callers needing content test for it.
    if (s.size() % 4 != 0)
        return false;
    std::size_t rovnitka = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = s[i];
        if (c == '=') {
            ++rovnitka;
            continue;
        }
        // Once an '=' has been seen only further '=' may follow.
        if (rovnitka > 0 || !(std::isalnum(c) || c == '+' || c == '/'))
            return false;
    }
    return rovnitka <= 2;
}

// Percent-decoding of a query value; false for a broken escape.
bool Dekoduj(const std::string &s, std::string &v)
{
    v.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            v += s[i];
            continue;
        }
        // A '%' needs two more bytes: "a%4" fails, "a%41" gives "aA"; '+' is kept as it is.
        if (i + 2 >= s.size())
            return false;
        const int a = qmr::HexDigit(s[i + 1]), b = qmr::HexDigit(s[i + 2]);
        if (a < 0 || b < 0)
            return false;
        // Any byte can result, %00 included; JeAdresa afterwards refuses controls.
        v += static_cast<char>(a * 16 + b);
        i += 2;
    }
    return true;
}

// local@domain.tld without blanks, with one "@".
bool JeAdresa(const std::string &a)
{
    const std::size_t at = a.find('@');
    // The '@' must exist, must not be first and must be the only one.
    if (at == 0 || at == std::string::npos || a.find('@', at + 1) != std::string::npos)
        return false;
    const std::string domena = a.substr(at + 1);
    const std::size_t tecka = domena.find('.');
    if (tecka == 0 || tecka == std::string::npos || domena.back() == '.')
        return false;
    // Everything up to the blank, DEL and '&' are refused anywhere in the address.
    return std::none_of(a.begin(), a.end(), [](unsigned char c) { return c <= ' ' || c == '&' || c == 0x7F; });
}

// A name that is the same file on every system and safe to show in one line: letters
// (any beyond ASCII too), digits, blanks inside, and a few marks; no controls, no path.
bool JeBezpecnyNazev(const std::string &nazev)
{
    // The size is counted in bytes; a leading or trailing dot or blank is refused before single
    // characters are looked at.
    if (nazev.empty() || nazev.size() > 200 || !qmr::text::IsValidUtf8(nazev) || nazev.front() == '.' ||
        nazev.front() == ' ' || nazev.back() == ' ' || nazev.back() == '.')
        return false;
    for (std::size_t i = 0; i < nazev.size(); ++i) {
        const unsigned char c = nazev[i];
        if (c < 0x80) {
            // Slashes, backslashes, colons, quotes, wildcards and the like are not in the list and
            // so are refused.
            if (!std::isalnum(c) && std::string_view(" .-_()+,@&!'~#=[]").find(static_cast<char>(c)) == std::string_view::npos)
                return false;
            continue;
        }
        // C1 controls (U+0080..U+009F, "\xC2\x80".."\xC2\x9F"), the no-break space
        // U+00A0, and the line and paragraph separators U+2028, U+2029.
        if (c == 0xC2 && i + 1 < nazev.size() && static_cast<unsigned char>(nazev[i + 1]) <= 0xA0)
            return false;
        if (nazev.compare(i, 3, "\xE2\x80\xA8") == 0 || nazev.compare(i, 3, "\xE2\x80\xA9") == 0)
            return false;
    }
    return true;
}

// Counts the values of a JSON text without building it, and stops at the first beyond
// the limit: a body of a million members costs no more than its reading.
class PocetHodnot : public nlohmann::json_sax<ordered_json> {
public:
    // True while the count stays within kMaxHodnotJson; after a stopped parse it tells a too-large
    // body from a syntax error.
    bool Dost() const { return pocet_ <= kMaxHodnotJson; }
    // Each scalar and each start of an object or array counts as one value; keys and closing
    // brackets count nothing, so "[1,2]" is three values.
    bool null() override { return Dalsi(); }
    bool boolean(bool) override { return Dalsi(); }
    bool number_integer(number_integer_t) override { return Dalsi(); }
    bool number_unsigned(number_unsigned_t) override { return Dalsi(); }
    bool number_float(number_float_t, const string_t &) override { return Dalsi(); }
    bool string(string_t &) override { return Dalsi(); }
    bool binary(binary_t &) override { return Dalsi(); }
    bool start_object(std::size_t) override { return Dalsi(); }
    bool key(string_t &) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return Dalsi(); }
    bool end_array() override { return true; }
    // A syntax error stops the parse too, with Dost still true.
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }

private:
    // Returning false stops sax_parse at the first value beyond the limit.
    bool Dalsi() { return ++pocet_ <= kMaxHodnotJson; }
    std::size_t pocet_ = 0;
};

// Keys in the order the ordered_json keeps, that of the text, so member order can be compared.
std::vector<std::string> Klice(const ordered_json &o)
{
    std::vector<std::string> v;
    for (auto it = o.begin(); it != o.end(); ++it)
        v.push_back(it.key());
    return v;
}

// Joined with commas for messages: {"a","b"} gives "a,b".
std::string Spoj(const std::vector<std::string> &v)
{
    std::string s;
    for (const std::string &x : v)
        s += (s.empty() ? "" : ",") + x;
    return s;
}

std::string KontrolaHlavicek(const Radky &hlavicky, bool post)
{
    // Each gateway name must be found exactly once without case and then be spelled exactly as
    // listed, in lower case.
    for (const char *jmeno : kHlavicky) {
        std::vector<const std::pair<std::string, std::string> *> nalezene;
        for (const auto &h : hlavicky)
            if (StejneBezVelikosti(h.first, jmeno))
                nalezene.push_back(&h);
        if (nalezene.empty())
            return std::string("header line ") + jmeno + " missing";
        if (nalezene.size() > 1)
            return std::string("header line ") + jmeno + " sent more than once";
        if (nalezene[0]->first != jmeno)
            return "header name " + nalezene[0]->first + " is not spelled " + jmeno;
    }
    // Lookup by exact name, enough once the loop above has proved every name present once and
    // spelled so.
    auto hodnota = [&](const char *jmeno) {
        for (const auto &h : hlavicky)
            if (h.first == jmeno)
                return h.second;
        return std::string();
    };
    const std::string verze = hodnota("verze");
    // Non-empty and only digits and dots, as in "2.1".
    if (verze.empty() || !std::all_of(verze.begin(), verze.end(), [](unsigned char c) { return std::isdigit(c) || c == '.'; }))
        return "header line verze:" + verze + " is no version";
    if (hodnota("subverze") != "PL")
        return "header line subverze:" + hodnota("subverze") + " is not subverze:PL";
    const std::string kod = hodnota("zakaznik");
    // Five bytes, none of them a blank or a control.
    if (kod.size() != 5 || std::any_of(kod.begin(), kod.end(), [](unsigned char c) { return c <= ' '; }))
        return "header line zakaznik:" + kod + " is no customer number of five characters";
    if (hodnota("jazyk") != "4")
        return "header line jazyk:" + hodnota("jazyk") + " is not jazyk:4";
    if (post) {
        const auto ct = std::find_if(hlavicky.begin(), hlavicky.end(),
                                     [](const auto &h) { return StejneBezVelikosti(h.first, "Content-Type"); });
        // Only this exact value passes; "application/json; charset=utf-8" is refused.
        if (ct == hlavicky.end() || ct->second != "application/json")
            return "Content-Type is not application/json";
    }
    return {};
}

std::string KontrolaDotazu(const std::string &druh, const std::string &dotaz, Zprava &z)
{
    // An ORDER query must begin with these two flags and the sender key, an OFFER query with
    // "email="; what follows is the address alone.
    const std::string zacatek =
        druh == "ORDER" ? "zaslatQMR=true&poslatPotvrzeni=true&emailOdesilatel=" : std::string("email=");
    if (dotaz.compare(0, zacatek.size(), zacatek) != 0)
        return "query is not " + zacatek + "<address>";
    const std::string surova = dotaz.substr(zacatek.size());
    // A raw '&', '=' or '#' after the prefix would be another key or a fragment; an encoded '&' is
    // decoded and then refused by JeAdresa.
    if (surova.find_first_of("&=#") != std::string::npos)
        return "query has more than the expected keys";
    if (!Dekoduj(surova, z.Adresat) || !JeAdresa(z.Adresat))
        return "query address " + surova + " is no e-mail address";
    return {};
}

// The attachment objects: members in their order, kinds 1, 9, 3 each at most once and in
// this order, the job file in every order and in no quote, names fit for a file.
std::string KontrolaPriloh(const std::string &druh, const ordered_json &prilohy, Zprava &z)
{
    if (!prilohy.is_array() || prilohy.empty())
        return "prilohy is not a non-empty array";
    // Kinds must follow this order, each at most once: find searches from just past the last kind
    // seen. For kinds 1, 3 dalsi becomes 1, then 3; for 3, 1 the search for 1 starts at the end
    // and fails, as a repeated kind does.
    const std::vector<int> poradi = {1, 9, 3};
    std::size_t dalsi = 0;
    for (const ordered_json &p : prilohy) {
        if (!p.is_object() || !p.contains("typPrilohy") || !p["typPrilohy"].is_number_integer())
            return "an attachment without a numeric typPrilohy";
        const int typ = p["typPrilohy"].get<int>();
        const auto kde = std::find(poradi.begin() + static_cast<long>(dalsi), poradi.end(), typ);
        if (kde == poradi.end())
            return "attachment kind " + std::to_string(typ) + " unknown, repeated or out of order";
        dalsi = static_cast<std::size_t>(kde - poradi.begin()) + 1;
        // Exactly these members in this order and nothing else; kind 3 has its name first.
        const std::vector<std::string> ocekavane = typ == 3
            ? std::vector<std::string>{"nazevPrilohy", "typPrilohy", "priloha"}
            : std::vector<std::string>{"typPrilohy", "priloha", "nazevPrilohy"};
        if (Klice(p) != ocekavane)
            return "attachment " + std::to_string(typ) + " has members " + Spoj(Klice(p)) + ", expected " +
                   Spoj(ocekavane);
        if (!p["priloha"].is_string() || !p["nazevPrilohy"].is_string())
            return "attachment " + std::to_string(typ) + " has a member that is no string";
        const std::string data = p["priloha"].get<std::string>();
        if (data.empty() || !JeBase64(data))
            return "attachment " + std::to_string(typ) + " is no base64";
        const std::string nazev = p["nazevPrilohy"].get<std::string>();
        if (!JeBezpecnyNazev(nazev))
            return "attachment " + std::to_string(typ) + " has no usable name";
        // Names must differ from every earlier attachment's and from the reserved names below.
        for (const Priloha &jina : z.Prilohy)
            if (jina.Nazev == nazev)
                return "two attachments named " + nazev;
        for (const char *t : kTexty)
            if (nazev == std::string(t) + ".txt")
                return "attachment name " + nazev + " is taken";
        if (nazev == "message.json" || nazev == "request.txt")
            return "attachment name " + nazev + " is taken";
        // Stored decoded, in the order sent.
        z.Prilohy.push_back({typ, nazev, qmr::String64ToBytes(data)});
    }
    // With the order enforced above, an attachment of kind 1 can only be the first.
    const bool sPrilohouZakazky = !z.Prilohy.empty() && z.Prilohy.front().Typ == 1;
    if (druh == "ORDER" && !sPrilohouZakazky)
        return "an order without its job file (attachment 1)";
    if (druh == "OFFER" && std::any_of(z.Prilohy.begin(), z.Prilohy.end(), [](const Priloha &p) { return p.Typ != 3; }))
        return "a quote carries only the drawing (attachment 3)";
    return {};
}

std::string KontrolaJson(const std::string &druh, const std::string &telo, Zprava &z)
{
    PocetHodnot pocet;
    // The counting pass runs first so a huge body is refused without building it; a pass stopped
    // by a syntax error within the limit falls through to parse, which throws and yields "body is
    // no JSON".
    if (!ordered_json::sax_parse(telo, &pocet) && !pocet.Dost())
        return "body has more than " + std::to_string(kMaxHodnotJson) + " JSON values, more than a message has";
    ordered_json j;
    try {
        j = ordered_json::parse(telo);
    } catch (const std::exception &) {
        return "body is no JSON";
    }
    if (!j.is_object())
        return "body is no JSON object";
    // Exactly the four texts in their order, optionally preceded by prilohy; an extra, missing or
    // reordered member fails.
    std::vector<std::string> ocekavane(std::begin(kTexty), std::end(kTexty));
    if (j.contains("prilohy"))
        ocekavane.insert(ocekavane.begin(), "prilohy");
    if (Klice(j) != ocekavane)
        return "members " + Spoj(Klice(j)) + ", expected " + Spoj(ocekavane);
    if (j.contains("prilohy")) {
        const std::string chyba = KontrolaPriloh(druh, j["prilohy"], z);
        if (!chyba.empty())
            return chyba;
    } else if (druh == "ORDER") {
        return "an order without its job file (attachment 1)";
    }
    for (const char *t : kTexty) {
        // Each text must be base64 that decodes to valid UTF-8; an empty string passes as an empty
        // text.
        if (!j[t].is_string() || !JeBase64(j[t].get<std::string>()))
            return std::string(t) + " is no base64 string";
        std::string text = qmr::String64ToBytes(j[t].get<std::string>());
        if (!qmr::text::IsValidUtf8(text))
            return std::string(t) + " is no UTF-8 text";
        z.Texty.emplace_back(t, std::move(text));
    }
    // Compares the JSON strings, that is the base64 forms, not the decoded texts.
    if (druh == "OFFER" && (j["predmetPotvrzeni"] != j["predmetEmail"] || j["textPotvrzeni"] != j["textEmail"]))
        return "a quote's confirmation does not repeat its subject and text";
    // The raw body is kept only once every check has passed.
    z.Json = telo;
    return {};
}

} // namespace

std::string Zkontroluj(const std::string &metoda, const std::string &cil, const Radky &hlavicky,
                       const std::string &telo, Zprava &z)
{
    // Without '?' otaznik is npos and cesta is the whole target.
    const std::size_t otaznik = cil.find('?');
    const std::string cesta = cil.substr(0, otaznik);
    const std::string koren = kKoren;
    // After kKoren only /STATUS, /ORDER or /OFFER is taken; anything else is refused as no
    // resource below.
    if (cesta.compare(0, koren.size(), koren) != 0)
        return "path " + cesta + " is not below " + koren;
    const std::string zdroj = cesta.substr(koren.size());
    if (zdroj == "/STATUS") {
        // Druh is set before the method check, so a refused request still names its kind.
        z.Druh = "STATUS";
        if (metoda != "GET")
            return metoda + " on /STATUS, expected GET";
        // Even a bare '?' is refused; header lines are not checked for STATUS.
        if (otaznik != std::string::npos || !telo.empty())
            return "a status request has no query and no body";
        return {};
    }
    if (zdroj != "/ORDER" && zdroj != "/OFFER")
        return "no resource " + zdroj;
    z.Druh = zdroj.substr(1);
    if (metoda != "POST")
        return metoda + " on " + zdroj + ", expected POST";
    if (otaznik == std::string::npos)
        return "no query";
    // Query, gateway header lines and body are checked in this order, and only the first fault is
    // returned.
    std::string chyba = KontrolaDotazu(z.Druh, cil.substr(otaznik + 1), z);
    if (chyba.empty())
        chyba = KontrolaHlavicek(hlavicky, true);

    if (chyba.empty())
        chyba = KontrolaJson(z.Druh, telo, z);
    return chyba;
}

std::string KontrolaSurovychRadku(const std::string &hlava)
{
    // Starts at the CRLF that ends the request line; each pass steps over one CRLF and reads the
    // line after it, with blanks and spelling still as sent.
    std::size_t od = hlava.find("\r\n"); // after the request line
    int dalsi = 0;                        // index of the next gateway line expected
    // Stops when no CRLF is left or nothing follows the last one.
    while (od != std::string::npos && od + 2 < hlava.size()) {
        od += 2;
        std::size_t konec = hlava.find("\r\n", od);
        const std::string radek = hlava.substr(od, konec == std::string::npos ? std::string::npos : konec - od);
        od = konec;
        const std::size_t dvojtecka = radek.find(':');
        // A line without a colon names no header and is skipped.
        if (dvojtecka == std::string::npos)
            continue;
        std::string jmeno = radek.substr(0, dvojtecka);
        // Blanks before the colon are dropped only for matching, so "verze :1" is found and then
        // refused by the exact comparison below.
        while (!jmeno.empty() && (jmeno.back() == ' ' || jmeno.back() == '\t'))
            jmeno.pop_back();
        for (int i = 0; i < 4; ++i) {
            if (!StejneBezVelikosti(jmeno, kHlavicky[i]))
                continue;
            const std::string hodnota = radek.substr(dvojtecka + 1);
            const auto prazdny = [](char c) { return c == ' ' || c == '\t'; };
            // Example: "Verze:2" and "verze: 2" are refused, "verze:2" passes.
            if (radek.compare(0, dvojtecka, kHlavicky[i]) != 0 || hodnota.empty() || prazdny(hodnota.front()) ||
                prazdny(hodnota.back()))
                return "header line \"" + radek + "\" is not " + kHlavicky[i] + ":value without blanks";
            // dalsi counts the gateway lines seen so far, so a line out of order or repeated (a
            // second verze once dalsi is 1) is refused; other header lines may stand between them,
            // and a missing line is left to KontrolaHlavicek.
            if (i != dalsi)
                return std::string("header line ") + kHlavicky[i] + " out of order (verze, subverze, zakaznik, jazyk)";
            ++dalsi;
        }
    }
    return {};
}

std::string Pozadavek(const std::string &metoda, const std::string &cil, const Radky &hlavicky)
{
    // Lines end in LF; gateway lines follow in kHlavicky order whatever order they came in,
    // matched by exact name, and all other header lines are left out.
    std::string s = metoda + " " + cil + "\n";
    for (const char *jmeno : kHlavicky)
        for (const auto &h : hlavicky)
            if (h.first == jmeno)
                s += h.first + ":" + h.second + "\n";
    return s;
}

} // namespace qmrbrana
