#pragma once
// The gateway's reading of an HTTP/1.x request head: strict, so that no two readers of the
// same bytes can see two different requests (no folded lines, no blanks before a colon, no
// second Content-Length, no chunked bodies), and bounded in size.
#include "Kontrola.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qmrbrana {

inline constexpr std::size_t kMaxHlava = 64 * 1024;        // request line and header lines
inline constexpr std::size_t kMaxRadkuHlavy = 100;         // header lines
inline constexpr std::size_t kMaxTelo = 64 * 1024 * 1024;  // body

struct HttpHlava {
    std::string Metoda;
    std::string Cil;      // path and query as sent
    Radky Hlavicky;       // name as sent, value without the blanks around it
    std::string Surova;   // request line and header lines, CRLF-separated, without the empty line
    std::size_t DelkaTela = 0;
};

// Status 0: the head is good; else the HTTP status to answer and the reason in one line.
struct Verdikt {
    int Status = 0;
    std::string Duvod;
    explicit operator bool() const { return Status == 0; }
};

// Where the head ends in what has come so far: the offset just after the empty line, or 0
// while it has not come yet.
std::size_t KonecHlavy(std::string_view prijato);

// Reads a complete head (the bytes up to KonecHlavy). A body longer than maxTelo is 413.
Verdikt CtiHlavu(std::string_view hlava, std::size_t maxTelo, HttpHlava &h);

} // namespace qmrbrana
