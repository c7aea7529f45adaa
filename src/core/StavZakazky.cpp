/*
 * Converts a quote status to and from its caption and works out when a sent quote expires.
 * KonecPlatnosti is the base: StavZobrazeny, BrzyVyprsi and OtevrenaNabidka compare whole days
 * against it. As a result, the fractional part of a date never matters.
 */
#include "core/StavZakazky.h"

#include <cmath>

namespace qmr {

namespace {

// The plain-letter forms, in the order of the enum.
constexpr const char *kBezDiakritiky[] = {"szkic", "oferta-wyslana", "przyjeta", "odrzucona", "zamowiona", "wygasla"};

// Lowers ASCII letters only; the bytes of UTF-8 letters pass through unchanged.
std::string Mala(std::string t)
{
    for (char &c : t)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return t;
}

double Den(double d) { return std::trunc(d); }

} // namespace

const char *TextStavu(StavZakazky s)
{
    switch (s) {
    case StavZakazky::Szkic: return kStavSzkic;
    case StavZakazky::OfertaWyslana: return kStavOfertaWyslana;
    case StavZakazky::Przyjeta: return kStavPrzyjeta;
    case StavZakazky::Odrzucona: return kStavOdrzucona;
    case StavZakazky::Zamowiona: return kStavZamowiona;
    case StavZakazky::Wygasla: return kStavWygasla;
    }
    // Reached only for a value outside the enum.
    return kStavSzkic;
}

std::optional<StavZakazky> StavZTextu(const std::string &t)
{
    const std::string m = Mala(t);
    for (StavZakazky s : kVsechnyStavy) {
        // kBezDiakritiky is indexed by the enum value, so its order must follow the enum.
        if (m == Mala(TextStavu(s)) || m == kBezDiakritiky[static_cast<int>(s)])
            return s;
    }
    return std::nullopt;
}

std::optional<double> KonecPlatnosti(const StavOferty &s)
{
    if (s.Stav != StavZakazky::OfertaWyslana || s.Platnost <= 0 || s.Odeslana == 0)
        return std::nullopt;
    // e.g. sent on 45000.6 with validity 14: the last valid day is 45014, and the quote shows
    // Wygasła from 45015.
    return Den(s.Odeslana) + s.Platnost;
}

StavZakazky StavZobrazeny(const StavOferty &s, double dnes)
{
    const std::optional<double> konec = KonecPlatnosti(s);
    if (konec && Den(dnes) > *konec)
        return StavZakazky::Wygasla;
    return s.Stav;
}

bool BrzyVyprsi(const StavOferty &s, double dnes, int dni)
{
    const std::optional<double> konec = KonecPlatnosti(s);
    // With dni 7 and last day 45014: true on days 45007 through 45014.
    return konec && Den(dnes) <= *konec && *konec - Den(dnes) <= dni;
}

bool OtevrenaNabidka(const StavOferty &s, double dnes)
{
    return StavZobrazeny(s, dnes) == StavZakazky::OfertaWyslana;
}

} // namespace qmr
