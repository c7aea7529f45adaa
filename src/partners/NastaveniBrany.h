#pragma once
// Where the supplier's order gateway lives and how long its requests may take: section
// [Brana] of the configuration file, beside the dealer's company whose communication mode
// chooses the gateway. Nothing leaves the machine until an address is set: without one the
// gateway is the loopback address on port 5001.
//
//   [Brana]
//   Adresa=https://brana.example.pl        http:// or https://, host, optional :port
//   CA=/etc/quilmar/dostawca-ca.pem         optional CA file of a private authority
//   CasStatus=10                            seconds for the whole status request
//   CasOdeslani=60                          seconds for the whole post
#include <cstddef>
#include <optional>
#include <string>

namespace qmr {

struct Session;

inline constexpr const char *kSekceBrany = "Brana";
inline constexpr const char *kKlicAdresa = "Adresa";
inline constexpr const char *kKlicCA = "CA";
inline constexpr const char *kKlicCasStatus = "CasStatus";
inline constexpr const char *kKlicCasOdeslani = "CasOdeslani";

inline constexpr int kPortBrany = 5001;
inline constexpr const char *kVychoziAdresaBrany = "http://127.0.0.1:5001";

// The parts of a gateway address.
struct AdresaBrany {
    bool Tls = false; // https
    std::string Host; // a name, an IPv4 address, or an IPv6 address in brackets
    int Port = kPortBrany;
};

// "http://host[:port]" or "https://host[:port]", blanks around it and one closing "/"
// allowed, the scheme in any case; anything else (a path, a query, a user name, a port
// outside 1..65535, characters no host name has) gives nothing.
std::optional<AdresaBrany> RozeberAdresuBrany(const std::string &Adresa);

// The request settings of the gateway client.
struct NastaveniBrany {
    bool Tls = false;
    std::string Host = "127.0.0.1";
    int Port = kPortBrany;
    // A CA file trusted besides the system's store (a supplier with a private authority).
    std::string CaSoubor;
    long CasSpojeniMs = 10000; // connecting, at most
    long CasStatusMs = 10000;  // the whole status request
    long CasOdeslaniMs = 60000; // the whole post
    // A longer answer is a failed request (the answers the client relies on are a few bytes).
    std::size_t MaxOdpoved = 1024 * 1024;
};

// The stored address text, or the loopback default when the key is absent or blank.
std::string NactiAdresuBrany(const Session &s);
// The settings from [Brana]. An address that is no gateway address gives a blank host,
// so that every request fails and is reported as unreachable. A relative CA path is taken
// from the data folder; a missing or non-positive time-out keeps its default.
NastaveniBrany NactiNastaveniBrany(const Session &s);
// Writes the address (trimmed) to [Brana]; throws EFileError when the file cannot be written.
void ZapisAdresuBrany(const Session &s, const std::string &Adresa);

} // namespace qmr
