#pragma once
// The status of a job's quote, from the first save to the order: what the dealer did with
// it and when. It is the dealer's own record, kept in a section of the job file proper and
// never in anything sent or mailed. "Wygasła" is never stored: it is what a sent quote
// shows once its validity has passed.
#include <optional>
#include <string>
#include <vector>

namespace qmr {

enum class StavZakazky { Szkic = 0, OfertaWyslana = 1, Przyjeta = 2, Odrzucona = 3, Zamowiona = 4, Wygasla = 5 };

// How the order went out.
enum class CestaObjednavky { Mail = 0, Brana = 1 };

struct StavOferty {
    StavZakazky Stav = StavZakazky::Szkic;
    double Odeslana = 0;  // when the quote was last printed, saved as PDF or mailed (0: never)
    int Platnost = 0;     // its validity in days then (0: no validity given)
    double Rozhodnuta = 0; // when the dealer set "Przyjęta" or "Odrzucona"
    double Objednana = 0;  // when the order was mailed or posted
    CestaObjednavky Cesta = CestaObjednavky::Mail;
    bool operator==(const StavOferty &) const = default;
};

// The captions, byte for byte.
inline constexpr const char *kStavSzkic = "Szkic";
inline constexpr const char *kStavOfertaWyslana = "Oferta wysłana";
inline constexpr const char *kStavPrzyjeta = "Przyjęta";
inline constexpr const char *kStavOdrzucona = "Odrzucona";
inline constexpr const char *kStavZamowiona = "Zamówiona";
inline constexpr const char *kStavWygasla = "Wygasła";

// Every kind in the order of the job list's filter.
inline constexpr StavZakazky kVsechnyStavy[] = {StavZakazky::Szkic,     StavZakazky::OfertaWyslana,
                                                StavZakazky::Przyjeta,  StavZakazky::Odrzucona,
                                                StavZakazky::Zamowiona, StavZakazky::Wygasla};

const char *TextStavu(StavZakazky s);
// The kind from its caption or its plain-letter form ("oferta-wyslana", "przyjeta", any
// case); nothing for an unknown text.
std::optional<StavZakazky> StavZTextu(const std::string &t);

// The last day on which a sent quote is valid: the day it went out plus its validity. None
// when the status is not "Oferta wysłana" or the quote gave no validity.
std::optional<double> KonecPlatnosti(const StavOferty &s);

// The status shown on day dnes: "Wygasła" for a sent quote whose last valid day is past.
StavZakazky StavZobrazeny(const StavOferty &s, double dnes);

// A sent quote still valid on dnes whose last valid day is at most dni days ahead.
bool BrzyVyprsi(const StavOferty &s, double dnes, int dni = 7);

// Whether the quote still waits for the customer's answer (sent and not expired).
bool OtevrenaNabidka(const StavOferty &s, double dnes);

} // namespace qmr
