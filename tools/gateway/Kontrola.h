#pragma once
// The checks of the local gateway: what a request must look like to be accepted, and the
// parts of an accepted message that are stored.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace qmrbrana {

inline constexpr const char *kKoren = "/apiqmr/1.0.0";
struct Priloha {
    int Typ = 0;        // 1 job file, 9 the dealer's own file, 3 drawing
    std::string Nazev;  // the file name it is stored under
    std::string Obsah;  // decoded bytes
};

struct Zprava {
    std::string Druh; // "STATUS", "ORDER" or "OFFER"
    std::string Json; // the body as received
    std::string Adresat;
    std::vector<Priloha> Prilohy;
    // predmetEmail, textEmail, predmetPotvrzeni, textPotvrzeni decoded (UTF-8), in order.
    std::vector<std::pair<std::string, std::string>> Texty;
};

using Radky = std::vector<std::pair<std::string, std::string>>;

// The request head (request line and header lines, CRLF-separated) as it came over the
// wire: each of the four gateway header lines present must read name:value exactly,
// without a blank around the colon or at the end, and they come in the order verze,
// subverze, zakaznik, jazyk. Empty when so, else the reason in one line.
std::string KontrolaSurovychRadku(const std::string &hlava);

// At most this many JSON values (members and array elements) in a body: an order has 18.
inline constexpr std::size_t kMaxHodnotJson = 64;

// Empty when the request is a valid status request, order or quote (z filled), else the
// reason in one line.
std::string Zkontroluj(const std::string &metoda, const std::string &cil, const Radky &hlavicky,
                       const std::string &telo, Zprava &z);

// The request line and the four gateway header lines, as stored beside a message.
std::string Pozadavek(const std::string &metoda, const std::string &cil, const Radky &hlavicky);

} // namespace qmrbrana
