/*
 * Parses, reads and writes the gateway settings in the configuration file's gateway section. The
 * address text is split into a TLS flag, a host and an optional port, using a case-insensitive
 * scheme test and host checks. NactiNastaveniBrany falls back to the default address when the key
 * is empty. It resolves a relative CA file against the data folder and turns timeouts given in
 * whole seconds into milliseconds.
 */
#include "partners/NastaveniBrany.h"

#include "core/Funkce.h"
#include "core/IniFile.h"
#include "core/Session.h"

#include <cctype>
#include <filesystem>

namespace qmr {

namespace {

bool ZacinaBezVelikosti(const std::string &s, const std::string &zacatek)
{
    if (s.size() < zacatek.size())
        return false;
    for (std::size_t i = 0; i < zacatek.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != zacatek[i])
            return false;
    return true;
}

// Letters, digits, '-' and '.' of a host name or an IPv4 address, not starting or ending
// with '.' or '-'.
bool JeJmenoHostitele(const std::string &h)
{
    // 253 is the longest allowed DNS name. A trailing '.' still passes, as in a fully qualified
    // name.
    if (h.empty() || h.size() > 253 || h.front() == '.' || h.front() == '-' || h.back() == '-')
        return false;
    for (unsigned char c : h)
        if (!std::isalnum(c) && c != '-' && c != '.')
            return false;
    return h.find("..") == std::string::npos;
}

// "[...]" holding hex digits, ':' and '.' (an IPv6 address, an embedded IPv4 part included).
bool JeIPv6(const std::string &h)
{
    // "[::]" is the shortest form accepted. The brackets stay part of the host text.
    if (h.size() < 4 || h.front() != '[' || h.back() != ']')
        return false;
    bool dvojtecka = false;
    for (std::size_t i = 1; i + 1 < h.size(); ++i) {
        const unsigned char c = h[i];
        if (c == ':')
            dvojtecka = true;
        else if (!std::isxdigit(c) && c != '.')
            return false;
    }
    return dvojtecka;
}

// A missing key, zero or a negative value keeps vychozi. A value of 30 becomes 30000.
long Milisekundy(const IniFile &f, const char *klic, long vychozi)
{
    const int s = f.ReadInteger(kSekceBrany, klic, 0);
    return s > 0 ? static_cast<long>(s) * 1000 : vychozi;
}

} // namespace

// Any scheme other than http or https gives nullopt. With no port in the text, Port keeps
// AdresaBrany's default.
std::optional<AdresaBrany> RozeberAdresuBrany(const std::string &Adresa)
{
    std::string u = Trim(Adresa);
    AdresaBrany a;
    if (ZacinaBezVelikosti(u, "https://")) {
        a.Tls = true;
        u.erase(0, 8);
    } else if (ZacinaBezVelikosti(u, "http://")) {
        u.erase(0, 7);
    } else {
        return std::nullopt;
    }
    // Only one trailing '/' is dropped. A longer path stays in the host text and fails the host
    // check, because '/' is not allowed there.
    if (!u.empty() && u.back() == '/')
        u.pop_back();

    // The port follows the last ':' outside the brackets of an IPv6 address.
    const std::size_t konecHosta = u.empty() || u.front() != '[' ? 0 : u.find(']');
    // An opening '[' without a closing ']'.
    if (konecHosta == std::string::npos)
        return std::nullopt;
    // The search starts at the ']', so colons inside an IPv6 address are never read as the port
    // separator.
    const std::size_t dvojtecka = u.find(':', konecHosta);
    std::string host = u.substr(0, dvojtecka);
    if (dvojtecka != std::string::npos) {
        const std::string port = u.substr(dvojtecka + 1);
        // At most five digits means std::stoi cannot overflow. The range check below then rejects
        // 0 and values above 65535.
        if (port.empty() || port.size() > 5)
            return std::nullopt;
        for (unsigned char c : port)
            if (!std::isdigit(c))
                return std::nullopt;
        a.Port = std::stoi(port);
        if (a.Port < 1 || a.Port > 65535)
            return std::nullopt;
    }
    if (!JeJmenoHostitele(host) && !JeIPv6(host))
        return std::nullopt;
    a.Host = std::move(host);
    return a;
}

// Returns the raw trimmed text without parsing it, so an invalid address is shown as stored.
std::string NactiAdresuBrany(const Session &s)
{
    const IniFile f(s.apConf);
    const std::string a = Trim(f.ReadString(kSekceBrany, kKlicAdresa, ""));
    return a.empty() ? std::string(kVychoziAdresaBrany) : a;
}

NastaveniBrany NactiNastaveniBrany(const Session &s)
{
    NastaveniBrany n;
    const IniFile f(s.apConf);
    std::string adresa = Trim(f.ReadString(kSekceBrany, kKlicAdresa, ""));
    if (adresa.empty())
        adresa = kVychoziAdresaBrany;
    if (const auto a = RozeberAdresuBrany(adresa)) {
        n.Tls = a->Tls;
        n.Host = a->Host;
        n.Port = a->Port;
    } else {
        // An address that cannot be parsed leaves Host empty, while Tls and Port keep their
        // defaults.
        n.Host.clear();
    }
    n.CaSoubor = Trim(f.ReadString(kSekceBrany, kKlicCA, ""));
    // A relative path such as "ca.pem" is taken inside apData.
    if (!n.CaSoubor.empty() && std::filesystem::path(n.CaSoubor).is_relative())
        n.CaSoubor = (std::filesystem::path(s.apData) / n.CaSoubor).string();
    // The struct's own values act as the defaults when the key holds no positive number of
    // seconds.
    n.CasStatusMs = Milisekundy(f, kKlicCasStatus, n.CasStatusMs);
    n.CasOdeslaniMs = Milisekundy(f, kKlicCasOdeslani, n.CasOdeslaniMs);
    return n;
}

// Stores the trimmed text without checking it; the address is only checked when
// NactiNastaveniBrany reads it.
void ZapisAdresuBrany(const Session &s, const std::string &Adresa)
{
    IniFile f(s.apConf);
    f.WriteString(kSekceBrany, kKlicAdresa, Trim(Adresa));
}

} // namespace qmr
