#pragma once
// Pieces shared by the quote form (TNabidka) and the order form (TObjed): the message
// they hand to the order gateway, where the focus goes when the number field is left,
// and the note lines as the memo holds them.
#include "core/Funkce.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace qmr {

// A message for the order gateway (kind 3 a quote, 2 an order).
struct ZpravaBrany {
    int Typ = 3;
    std::string Adresat;
    std::string Predmet;
    std::string Obsah;
    std::string PredmetPotvr;
    std::string ObsahPotvr;
    std::string Priloha;  // job file (orders)
    std::string Priloha2; // the dealer's own attachment
    std::string NazevRysu;
    int TypZakazky = 0;
};

// Where the focus goes when the number field is left (Uloz: the order form's button
// that saves the job file for manual sending).
enum class CilFokusu { Jinam, Tisk, Mail, Uloz };

// Lines joined by '\n', as the memo shows them.
inline std::string SpojRadkyMemo(const std::vector<std::string> &radky)
{
    std::string t;
    for (std::size_t i = 0; i < radky.size(); ++i)
        t += (i ? "\n" : "") + radky[i];
    return t;
}

} // namespace qmr
