#pragma once
// The list of the dealer's saved jobs in a folder ("Zlecenia" window, `quilmar-cli list`):
// one row per file with the job's number, dates, customer, type, description, quantity,
// the price now (opened and priced exactly as `quilmar-cli price` does it, with today's
// catalogue and settings), the price saved with the job and the difference. Files that
// are no job files are rows too, marked with the reason.
//
// Toolkit-free: the window shows these rows, filters and sorts them with the functions
// here and exports the same CSV as the command line.
#include "core/Currency.h"
#include "core/StavZakazky.h"
#include "jobfiles/UlozeneCeny.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qmr {

class Clock;

// The columns, in the order shown: the first columns of the CSV (SloupceCsv), in the
// same order, but for the status, which came later and is the CSV's last column.
enum class Sloupec {
    Soubor,
    Cislo,
    Vystaveni,
    Dodani,
    Odberatel,
    Typ,
    Popis,
    Pocet,
    CenaNyni,
    CenaUlozena,
    Rozdil,
    Stav,
};
inline constexpr int kPocetSloupcu = 12;

// Column captions of the window (the CSV's Polish captions).
const char *NazevSloupce(Sloupec c);

struct RadekZakazky {
    std::string Cesta;  // full path
    std::string Soubor; // path below the listed folder ("OF-7.qms", "2026/OF-8.qms")
    bool Zakazka = false; // a job file, read and priced
    std::string Duvod;    // why the file is not listed as a job (Zakazka false)

    std::string Cislo;
    double Vystaveni = 0; // day counts; 0 when the file has no readable date
    double Dodani = 0;
    std::string Odberatel; // end customer, else the customer company
    std::string Typ;
    std::string Popis; // the infill description or the accessories
    int Pocet = 0;
    std::optional<Currency> CenaNyni;
    std::string Mena;
    std::optional<UlozeneCeny> Ulozene;
    // The quote's status as saved, and as shown on the day the list was built.
    StavOferty Stav;
    StavZakazky StavDnes = StavZakazky::Szkic;
    // A sent quote whose validity ends within seven days of that day.
    bool BrzyVyprsi = false;

    // Price now minus price saved (nothing without both).
    std::optional<Currency> Rozdil() const;
    // Whether the difference shows (at least a cent).
    bool CenaSeZmenila() const;
};

// The entries of a folder that are no folders (not hidden; with podslozky the subfolders
// too), sorted by their path below the folder: regular files, and what cannot be opened
// (a FIFO, a link to nothing), which the list shows with its reason. Throws EFileError when the folder cannot be read.
std::vector<std::string> SouboryVeSlozce(const std::string &slozka, bool podslozky);

// Progress of a list being built; the window polls it and may ask it to stop.
struct PrubehSeznamu {
    std::atomic<std::size_t> Hotovo{0};
    std::atomic<std::size_t> Celkem{0};
    std::atomic<bool> Zrusit{false};
};

// Reads and prices every file of the folder, the independent jobs in parallel (vlaken 0:
// one thread per core). executablePath names the program folder as for `quilmar-cli
// price`. The rows come in the order of SouboryVeSlozce; a stopped build returns the
// rows finished so far. Throws EFileError when the folder cannot be read.
std::vector<RadekZakazky> SestavSeznam(const std::string &executablePath, const std::string &slozka,
                                       bool podslozky, const Clock &hodiny, PrubehSeznamu *prubeh = nullptr,
                                       unsigned vlaken = 0);

// The text of a cell as the window shows it (amounts in the price panel's format, dates
// "dd.mm.yyyy").
std::string TextBunky(const RadekZakazky &r, Sloupec c);

// Whether the row matches the filter: every word of it occurs in one of the text
// columns (file, number, dates, customer, type, description), without regard to case.
bool OdpovidaFiltru(const RadekZakazky &r, const std::string &filtr);
// Whether every word of filtr occurs in text, without regard to case.
bool ObsahujeSlova(const std::string &text, const std::string &filtr);

// Orders row indices by a column (numbers and dates by value, texts naturally: "OF-9"
// before "OF-10"; rows without a value first), ties by file name.
void SeradIndexy(const std::vector<RadekZakazky> &radky, std::vector<std::size_t> &indexy, Sloupec c,
                 bool vzestupne);

// The rows to show: those matching the filter, sorted.
std::vector<std::size_t> ZobrazeneRadky(const std::vector<RadekZakazky> &radky, const std::string &filtr,
                                        Sloupec c, bool vzestupne);
// The same, only the job rows of a status (as shown: "Wygasła" for an expired quote) when
// one is given.
std::vector<std::size_t> ZobrazeneRadky(const std::vector<RadekZakazky> &radky, const std::string &filtr,
                                        std::optional<StavZakazky> stav, Sloupec c, bool vzestupne);

// Of the shown jobs numbered X, X-2, X-3, ... (the versions of one quote) only the newest:
// the indices without the older versions, in their order.
std::vector<std::size_t> NejnovejsiVerze(const std::vector<RadekZakazky> &radky,
                                         const std::vector<std::size_t> &indexy);
// The numbers of the versions the row stands for (empty for a job without versions).
std::vector<std::string> VerzeRadku(const std::vector<RadekZakazky> &radky, const std::vector<std::size_t> &indexy,
                                    std::size_t radek);

// The two CSV forms of the list. Strojova, for scripts: the conventions of `quilmar-cli
// price --csv` (English keys in the header, "," between fields, amounts with two decimals
// and a full stop, LF line ends). Tabulkova, for a Polish spreadsheet to open directly:
// UTF-8 with a byte-order mark, Polish captions, ";" between fields, decimal commas, CRLF
// line ends, and a text that a spreadsheet would take for a formula (starting with "=",
// "+", "-", "@") preceded by "'".
enum class FormaCsv { Strojova, Tabulkova };

// How a CSV column's value is written in the two forms.
enum class DruhCsv {
    Text,   // as is; guarded against formulas in the spreadsheet form
    Datum,  // "dd.mm.yyyy" (with " hh:mm" for a time) in both forms
    Pocet,  // a whole number
    Castka, // two decimals: "1234.50" or "1234,50"
};

// One column of the CSV: the machine key, the Polish caption and the value as the
// machine form writes it.
struct SloupecCsv {
    const char *Klic;
    const char *Nazev;
    DruhCsv Druh;
    std::string (*Hodnota)(const RadekZakazky &r);
};
inline constexpr int kPocetSloupcuCsv = 15;
// The columns of both forms, in their order.
const std::array<SloupecCsv, kPocetSloupcuCsv> &SloupceCsv();

// CSV of the given rows in the given order, in the given form, with a header row.
std::string CsvSeznamu(const std::vector<RadekZakazky> &radky, const std::vector<std::size_t> &indexy,
                       FormaCsv forma = FormaCsv::Strojova);
// One JSON object per row and line. A file name that is no valid UTF-8 is printed with
// its stray bytes as "\xNN" (and backslashes doubled) and "file_escaped": true.
std::string JsonSeznamu(const std::vector<RadekZakazky> &radky, const std::vector<std::size_t> &indexy);

// Count and sum of the shown prices now; of them the open quotes (sent, not expired).
struct Souhrn {
    std::size_t Zakazek = 0;
    std::size_t Jinych = 0;
    Currency Soucet;
    std::size_t Otevrenych = 0;
    Currency SoucetOtevrenych;
};
Souhrn SouhrnRadku(const std::vector<RadekZakazky> &radky, const std::vector<std::size_t> &indexy);
// "Zleceń: 12, suma: 12 345,00 (pliki innych typów: 2)", with open quotes
// "Zleceń: 12, suma: 12 345,00; otwarte oferty: 3, suma: 2 345,00".
std::string TextSouhrnu(const Souhrn &s);

} // namespace qmr
