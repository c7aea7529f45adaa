/*
 * Builds, filters, sorts and exports the list of job files in a folder. SouboryVeSlozce gathers
 * the entries, and SestavSeznam prices them on several threads through Radek into one RadekZakazky
 * per file; a file that is no job still gets a row, carrying its reason. The later functions never
 * reorder that vector: ZobrazeneRadky, SeradIndexy, NejnovejsiVerze and VerzeRadku work on vectors
 * of indices into it. CsvSeznamu, JsonSeznamu and SouhrnRadku read rows through those indices.
 * TextBunky and SloupceCsv are the two ways a row becomes text, one for the window and filter and
 * one for export.
 */
#include "joblist/SeznamZakazek.h"

#include "core/Clock.h"
#include "core/DateCore.h"
#include "core/Errors.h"
#include "core/Funkce.h"
#include "core/IniFile.h"
#include "core/TextCodec.h"
#include "jobfiles/KliceObjednavky.h"
#include "jobfiles/StavZapis.h"
#include "joblist/JobPricer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <filesystem>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace qmr {

namespace fs = std::filesystem;

namespace {

// Reasons a row is no priced job, shown in the Typ cell and exported as the note or reason;
// kNelzeCist and kNelzeOcenit get the pricer's error text appended.
constexpr const char *kNeniZakazka = "to nie jest plik zlecenia";
constexpr const char *kJineRozsireni = "inny rodzaj pliku (nie .qms ani .qmr)";
constexpr const char *kNelzeCist = "nie można odczytać pliku: ";
constexpr const char *kNelzeOcenit = "nie można wycenić: ";
constexpr const char *kMrtvyOdkaz = "dowiązanie do pliku, którego nie ma";
constexpr const char *kFifo = "to nie jest zwykły plik (kolejka FIFO)";
constexpr const char *kNeniSoubor = "to nie jest zwykły plik";

// Why an entry is no file to open (a FIFO would block the reader); empty for a file.
std::string NeniSouborem(const std::string &cesta)
{
    // With the error-code overload a failed lookup yields a non-regular status instead of
    // throwing, so the entry falls through to one of the reasons below.
    std::error_code ec;
    const fs::file_status st = fs::status(cesta, ec);
    if (fs::is_regular_file(st))
        return {};
    // Only a dangling link takes this branch: status follows the link and finds nothing, while
    // symlink_status still sees the link itself.
    if (!fs::exists(st) && fs::is_symlink(fs::symlink_status(cesta, ec)))
        return kMrtvyOdkaz;
    // Every other non-regular entry (sockets, devices, entries whose status could not be read)
    // gets the general reason.
    return fs::is_fifo(st) ? kFifo : kNeniSoubor;
}

// A file name for the JSON output: valid UTF-8 as it is; otherwise every byte that is no
// part of a valid character as "\xNN" and a backslash as "\\" (the row says so), so
// that two such names never print alike.
std::string CitelneJmeno(const std::string &jmeno, bool &escapovano)
{
    // A valid name comes back untouched with the flag cleared, backslashes included; only an
    // invalid name is rewritten.
    escapovano = !text::IsValidUtf8(jmeno);
    if (!escapovano)
        return jmeno;
    std::string t;
    for (std::size_t i = 0; i < jmeno.size();) {
        std::size_t delka = 0;
        // Tries the shortest run of 1 to 4 bytes at i that is valid UTF-8 on its own. A two-byte
        // "ł" stops at n = 2, while a lone 0xFF never validates, so delka stays 0 and the byte is
        // escaped.
        for (std::size_t n = 1; n <= 4 && i + n <= jmeno.size() && !delka; ++n)
            if (text::IsValidUtf8(std::string_view(jmeno).substr(i, n)))
                delka = n;
        // Backslashes are doubled in escaped names so that a name really containing the text
        // "\xFF" prints differently from one holding the raw byte.
        if (delka == 1 && jmeno[i] == '\\') {
            t += "\\\\";
        } else if (delka) {
            t.append(jmeno, i, delka);
        } else {
            char b[5];
            std::snprintf(b, sizeof b, "\\x%02X", static_cast<unsigned char>(jmeno[i]));
            t += b;
            // One byte consumed, so the next byte starts a fresh attempt; without this the loop
            // would not advance.
            delka = 1;
        }
        i += delka;
    }
    return t;
}

// Type captions of job rows, chosen in Radek from TypZakazky and the overlay settings.
constexpr const char *kTypVypln = "Wypełnienie";
constexpr const char *kTypPrekryv1 = "Nakładkowe jednostronne";
constexpr const char *kTypPrekryv2 = "Nakładkowe dwustronne";
constexpr const char *kTypDoplnky = "Akcesoria";

// Lowers ASCII letters only, enough for file extensions; other bytes are left alone.
std::string MalaAscii(std::string t)
{
    for (char &c : t)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return t;
}

// Case-insensitive: "OF-7.QMS" counts as a job file.
bool PriponaZakazky(const fs::path &p)
{
    const std::string e = MalaAscii(p.extension().string());
    return e == ".qms" || e == ".qmr";
}

// Lower case of the Latin letters (ASCII, Latin-1 and Latin Extended-A: the Polish and
// Czech letters) of a UTF-8 text; other characters unchanged.
std::u32string Slozene(const std::string &t) { return MalaPismena(t); }

// A zero day count means no date and shows as an empty cell, matching the 0 that RadekZakazky uses
// for Vystaveni and Dodani.
std::string Datum(double d) { return d != 0 ? FormatDate(d) : std::string(); }

// Empty or unparsable text yields 0, the no-date value, so a bad date leaves the cell blank
// without failing the row.
double DatumZTextu(const std::string &t)
{
    double d = 0;
    return !Empty(t) && TryParseDate(t, d) ? d : 0;
}

// Castka uses the window's amount format and Castka2 the two-decimal machine form; both give an
// empty string when there is no amount.
std::string Castka(const std::optional<Currency> &c) { return c ? Trim(MyCurrStr(*c, 0)) : std::string(); }
std::string Castka2(const std::optional<Currency> &c) { return c ? Amount2(*c) : std::string(); }

// The accessories of a job in one line: "2 x Klamka, 1 x Kołatka".
std::string TextDoplnku(const Session &s)
{
    std::string t;
    // A slot with a negative item index or an empty code is unused and is skipped, so no stray
    // separator appears.
    for (const TODoplnek *slot : SlotyDoplnku(s)) {
        const TDDoplnek &d = slot->DDoplnek;
        if (d.Polozka < 0 || Empty(d.Kod))
            continue;
        if (!t.empty())
            t += ", ";
        t += std::to_string(d.PocetKs) + " x " + Trim(d.Nazev);
    }
    return t;
}

// The fields the job reader leaves out: the dates as written, the customer.
void PoleZeSouboru(const std::string &cesta, RadekZakazky &r)
{
    // Reads the job file a second time as an INI file for the fields the pricer's session does not
    // give.
    const IniFile f(cesta);
    r.Vystaveni = DatumZTextu(f.ReadString(kSekceObjednavky, KlicObjednavky(PoleObjednavky::Vystaveni), ""));
    r.Dodani = DatumZTextu(f.ReadString(kSekceObjednavky, KlicObjednavky(PoleObjednavky::Dodani), ""));
    // Given name and surname are trimmed and joined, so "Jan" plus an empty surname becomes "Jan".
    // When both are empty, the customer company's first name line is used instead.
    const std::string jmeno =
        Trim(Trim(f.ReadString("Zakaznik", "ZJmeno", "")) + " " + Trim(f.ReadString("Zakaznik", "ZPrijmeni", "")));
    r.Odberatel = !jmeno.empty() ? jmeno : Trim(f.ReadString("Firma", "Nazev1", ""));
    r.Ulozene = NactiUlozeneCeny(f);
}

// The order of checks matters: the entry kind comes first so a FIFO is never opened, then the
// extension, then pricing. Each failure returns early with Zakazka false and only Cesta, Soubor
// and Duvod set.
RadekZakazky Radek(JobPricer &cenik, const std::string &cesta, const std::string &soubor, double dnes)
{
    RadekZakazky r;
    r.Cesta = cesta;
    r.Soubor = soubor;
    if (std::string proc = NeniSouborem(cesta); !proc.empty()) {
        r.Duvod = std::move(proc);
        return r;
    }
    if (!PriponaZakazky(fs::path(cesta))) {
        r.Duvod = kJineRozsireni;
        return r;
    }
    // The pricer owns the catalogue it prices with; the session in v is used only after an
    // Accepted status.
    FileResult v = cenik.Price(cesta);
    switch (v.status) {
    case FileStatus::Accepted:
        break;
    case FileStatus::Rejected:
        r.Duvod = kNeniZakazka;
        return r;
    case FileStatus::Unreadable:
        r.Duvod = kNelzeCist + v.error;
        return r;
    case FileStatus::Failed:
        r.Duvod = kNelzeOcenit + v.error;
        return r;
    }
    // Only Accepted reaches here; each other listed status has returned above.
    const Session &s = *v.session;
    r.Zakazka = true;
    r.Cislo = s.apCislo;
    r.Pocet = s.apPocet;
    // TypZakazky 2 is accessories whatever the overlay flags say; otherwise SPrekryv 2 means
    // two-sided and any other value one-sided.
    if (s.TypZakazky == 2)
        r.Typ = kTypDoplnky;
    else if (s.SPrekryvna)
        r.Typ = s.SPrekryv == 2 ? kTypPrekryv2 : kTypPrekryv1;
    else
        r.Typ = kTypVypln;
    // TypZakazky 1 takes the trimmed SJmenoV; any other value takes the accessory line.
    r.Popis = s.TypZakazky == 1 ? Trim(s.SJmenoV) : TextDoplnku(s);
    const UlozeneCeny ted = UlozeneCenySession(s, 0);
    r.CenaNyni = ted.Konecna;
    r.Mena = ted.Mena;
    r.Stav = s.apStav;
    // The shown status and the expiry flag are judged against dnes, the day passed in by
    // SestavSeznam.
    r.StavDnes = StavZobrazeny(s.apStav, dnes);
    r.BrzyVyprsi = BrzyVyprsi(s.apStav, dnes);
    try {
        // If reading throws partway, the fields set before the throw stay and the rest keep their
        // defaults.
        PoleZeSouboru(cesta, r);
    } catch (const std::exception &) {
        // The job was read a moment ago; a file that vanished since keeps its priced row.
    }
    return r;
}

// Natural order of texts: runs of digits by value, the rest without regard to case.
int PorovnejPrirozene(const std::string &a, const std::string &b)
{
    // Both texts are case-folded first, so "of-9" and "OF-9" tie.
    const std::u32string x = Slozene(a), y = Slozene(b);
    std::size_t i = 0, j = 0;
    const auto cislice = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    while (i < x.size() && j < y.size()) {
        // Leading zeros are skipped, then the longer run of digits is the larger number; runs of
        // equal length are compared digit by digit, with no integer conversion and so no overflow.
        // "OF-9" against "OF-10": after "of-" the runs "9" and "10" differ in length, so the
        // result is -1. "007" ties with "7".
        if (cislice(x[i]) && cislice(y[j])) {
            std::size_t i2 = i, j2 = j;
            while (i2 < x.size() && x[i2] == U'0')
                ++i2;
            while (j2 < y.size() && y[j2] == U'0')
                ++j2;
            std::size_t ie = i2, je = j2;
            while (ie < x.size() && cislice(x[ie]))
                ++ie;
            while (je < y.size() && cislice(y[je]))
                ++je;
            if (ie - i2 != je - j2)
                return ie - i2 < je - j2 ? -1 : 1;
            for (std::size_t k = 0; k < ie - i2; ++k)
                if (x[i2 + k] != y[j2 + k])
                    return x[i2 + k] < y[j2 + k] ? -1 : 1;
            i = ie;
            j = je;
            continue;
        }
        if (x[i] != y[j])
            return x[i] < y[j] ? -1 : 1;
        ++i;
        ++j;
    }
    // When one text is a prefix of the other, the shorter comes first: "OF" before "OF-1".
    if (i < x.size())
        return 1;
    if (j < y.size())
        return -1;
    return 0;
}

// An empty optional sorts before any value, and two empties tie.
template <class T> int PorovnejVolitelne(const std::optional<T> &a, const std::optional<T> &b)
{
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    return *a < *b ? -1 : (*b < *a ? 1 : 0);
}

// Dates and quantity compare by value, so an undated row (0) comes first. Amounts compare as
// optionals, and every other column uses the natural order of its cell text.
int Porovnej(const RadekZakazky &a, const RadekZakazky &b, Sloupec c)
{
    const auto cislo = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (c) {
    case Sloupec::Vystaveni:
        return cislo(a.Vystaveni, b.Vystaveni);
    case Sloupec::Dodani:
        return cislo(a.Dodani, b.Dodani);
    case Sloupec::Pocet:
        return cislo(a.Pocet, b.Pocet);
    case Sloupec::CenaNyni:
        return PorovnejVolitelne(a.CenaNyni, b.CenaNyni);
    case Sloupec::CenaUlozena: {
        // A saved price compares by its final amount; a row without saved prices has none and
        // sorts first.
        const auto ua = a.Ulozene ? std::optional<Currency>(a.Ulozene->Konecna) : std::nullopt;
        const auto ub = b.Ulozene ? std::optional<Currency>(b.Ulozene->Konecna) : std::nullopt;
        return PorovnejVolitelne(ua, ub);
    }
    case Sloupec::Rozdil:
        return PorovnejVolitelne(a.Rozdil(), b.Rozdil());
    default:
        return PorovnejPrirozene(TextBunky(a, c), TextBunky(b, c));
    }
}

} // namespace

// The Sloupec ordinal indexes the CSV columns directly except for Stav, which maps to the last CSV
// column. CenaNyni (8) gives "Cena teraz", Rozdil (10) gives "Różnica", and Stav gives "Status".
const char *NazevSloupce(Sloupec c)
{
    return SloupceCsv()[c == Sloupec::Stav ? kPocetSloupcuCsv - 1 : static_cast<int>(c)].Nazev;
}

// A price of 110.00 now against 100.00 saved gives 10.00, and a lower price now gives a negative
// difference.
std::optional<Currency> RadekZakazky::Rozdil() const
{
    if (!CenaNyni || !Ulozene)
        return std::nullopt;
    return *CenaNyni - Ulozene->Konecna;
}

// Compares the window-formatted difference with the text "0,00", so a difference that formats as
// zero counts as no change.
bool RadekZakazky::CenaSeZmenila() const
{
    const std::optional<Currency> r = Rozdil();
    return r && Castka(r) != "0,00";
}

std::vector<std::string> SouboryVeSlozce(const std::string &slozka, bool podslozky)
{
    std::vector<std::string> soubory;
    std::error_code ec;
    // Names starting with '.' are skipped. Because is_directory with an error code returns false
    // on failure, an entry whose type cannot be read is still listed.
    const auto pridej = [&](const fs::directory_entry &e) {
        const std::string jmeno = e.path().filename().string();
        // Every entry but folders: what cannot be opened (a FIFO, a link to nothing) is
        // listed with its reason rather than left out without a word.
        std::error_code ec2;
        if (!jmeno.empty() && jmeno[0] != '.' && !e.is_directory(ec2))
            soubory.push_back(e.path().string());
    };
    // Throws only when the folder itself cannot be opened.
    const auto chyba = [&] { throw EFileError("Nie można odczytać folderu \"" + slozka + "\". " + ec.message()); };
    if (podslozky) {
        // Subfolders that cannot be entered are passed over rather than ending the walk.
        fs::recursive_directory_iterator it(slozka, fs::directory_options::skip_permission_denied, ec);
        if (ec)
            chyba();
        for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
            // An error during the walk stops it, keeping the entries already gathered instead of
            // throwing.
            if (ec)
                break;
            // Hidden folders are skipped as a whole.
            if (it->path().filename().string().rfind('.', 0) == 0) {
                std::error_code ec2;
                if (it->is_directory(ec2))
                    it.disable_recursion_pending();
                continue;
            }
            pridej(*it);
        }
    } else {
        fs::directory_iterator it(slozka, ec);
        if (ec)
            chyba();
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec)
                break;
            pridej(*it);
        }
    }
    // Paths are sorted by their bytes. Since all of them share the folder prefix, this is the
    // order below the folder, and it is the order the rows keep.
    std::sort(soubory.begin(), soubory.end());
    return soubory;
}

std::vector<RadekZakazky> SestavSeznam(const std::string &executablePath, const std::string &slozka,
                                       bool podslozky, const Clock &hodiny, PrubehSeznamu *prubeh, unsigned vlaken)
{
    const std::vector<std::string> soubory = SouboryVeSlozce(slozka, podslozky);
    const fs::path koren(slozka);
    // The rows are sized up front so each worker writes only its own index. hotove is a
    // vector<char> rather than vector<bool>, so neighbouring flags are separate objects and
    // threads writing them do not touch shared storage.
    std::vector<RadekZakazky> radky(soubory.size());
    std::vector<char> hotove(soubory.size(), 0);
    if (prubeh) {
        prubeh->Celkem = soubory.size();
        prubeh->Hotovo = 0;
    }
    // hardware_concurrency may report 0, hence the floor of 1. With vlaken 0 on 8 cores and 3
    // files, min(8, 3) gives 3 workers; with no files, 1.
    if (vlaken == 0)
        vlaken = std::max(1u, std::thread::hardware_concurrency());
    vlaken = static_cast<unsigned>(std::min<std::size_t>(vlaken, std::max<std::size_t>(1, soubory.size())));

    // Each thread prices with its own pricer (its own parsed catalogue) and takes the next
    // file until none is left.
    std::atomic<std::size_t> dalsi{0};
    // Each worker claims the next index from the atomic counter, so every file is priced exactly
    // once. Cancellation is checked before each claim, so a file already being priced is finished.
    const auto prace = [&] {
        JobPricer cenik(executablePath, hodiny);
        for (;;) {
            if (prubeh && prubeh->Zrusit)
                return;
            const std::size_t i = dalsi++;
            if (i >= soubory.size())
                return;
            std::error_code ec;
            // Gives the path below the folder, such as "2026/OF-8.qms"; when lexically_relative
            // cannot relate the paths it returns empty, and the bare file name is used.
            fs::path rel = fs::path(soubory[i]).lexically_relative(koren);
            if (rel.empty())
                rel = fs::path(soubory[i]).filename();
            radky[i] = Radek(cenik, soubory[i], rel.string(), hodiny.Today());
            hotove[i] = 1;
            if (prubeh)
                ++prubeh->Hotovo;
        }
    };
    std::vector<std::thread> vlakna;
    // Starts at 1 because the calling thread runs one worker itself; vlaken 1 starts no thread.
    for (unsigned k = 1; k < vlaken; ++k)
        vlakna.emplace_back(prace);
    prace();
    // Joining every thread before radky and hotove are read makes the workers' writes visible
    // here.
    for (std::thread &t : vlakna)
        t.join();

    // After a cancel, unpriced rows are dropped and the finished ones keep their relative order.
    if (prubeh && prubeh->Zrusit) {
        std::vector<RadekZakazky> hotovo;
        for (std::size_t i = 0; i < radky.size(); ++i)
            if (hotove[i])
                hotovo.push_back(std::move(radky[i]));
        return hotovo;
    }
    return radky;
}

std::string TextBunky(const RadekZakazky &r, Sloupec c)
{
    switch (c) {
    case Sloupec::Soubor: return r.Soubor;
    case Sloupec::Cislo: return r.Cislo;
    case Sloupec::Vystaveni: return Datum(r.Vystaveni);
    case Sloupec::Dodani: return Datum(r.Dodani);
    case Sloupec::Odberatel: return r.Odberatel;
    // For a non-job row the Typ cell shows its reason, so the reason is visible and filterable.
    case Sloupec::Typ: return r.Zakazka ? r.Typ : r.Duvod;
    case Sloupec::Popis: return r.Popis;
    case Sloupec::Pocet: return r.Zakazka ? std::to_string(r.Pocet) : std::string();
    case Sloupec::CenaNyni: return Castka(r.CenaNyni);
    case Sloupec::CenaUlozena: return r.Ulozene ? Castka(r.Ulozene->Konecna) : std::string();
    case Sloupec::Rozdil: return Castka(r.Rozdil());
    case Sloupec::Stav: return r.Zakazka ? TextStavu(r.StavDnes) : std::string();
    }
    return {};
}

bool OdpovidaFiltru(const RadekZakazky &r, const std::string &filtr)
{
    std::string text;
    // Only the text columns are searched: quantity, amounts and status are not. Cells are joined
    // with newlines between them.
    for (Sloupec c : {Sloupec::Soubor, Sloupec::Cislo, Sloupec::Vystaveni, Sloupec::Dodani, Sloupec::Odberatel,
                      Sloupec::Typ, Sloupec::Popis}) {
        text += TextBunky(r, c);
        text += '\n';
    }
    return ObsahujeSlova(text, filtr);
}

bool ObsahujeSlova(const std::string &obsah, const std::string &filtr)
{
    // Words are split on spaces and tabs and matched as substrings after case folding, so "ok 12"
    // matches "Okno 12x". An empty or blank filter matches every text.
    const std::u32string f = Slozene(filtr);
    const std::u32string text = Slozene(obsah);
    // Every word of the filter somewhere in the text.
    std::size_t i = 0;
    while (i < f.size()) {
        while (i < f.size() && (f[i] == U' ' || f[i] == U'\t'))
            ++i;
        std::size_t k = i;
        while (k < f.size() && f[k] != U' ' && f[k] != U'\t')
            ++k;
        if (k > i && text.find(f.substr(i, k - i)) == std::u32string::npos)
            return false;
        i = k;
    }
    return true;
}

void SeradIndexy(const std::vector<RadekZakazky> &radky, std::vector<std::size_t> &indexy, Sloupec c,
                 bool vzestupne)
{
    // stable_sort keeps the input order for full ties. A tie on any column other than Soubor is
    // broken by the file name in ascending order, even when sorting descending.
    std::stable_sort(indexy.begin(), indexy.end(), [&](std::size_t a, std::size_t b) {
        int v = Porovnej(radky[a], radky[b], c);
        if (v == 0 && c != Sloupec::Soubor)
            return PorovnejPrirozene(radky[a].Soubor, radky[b].Soubor) < 0;
        return vzestupne ? v < 0 : v > 0;
    });
}

std::vector<std::size_t> ZobrazeneRadky(const std::vector<RadekZakazky> &radky, const std::string &filtr,
                                        Sloupec c, bool vzestupne)
{
    // Same as the overload below with no status restriction.
    return ZobrazeneRadky(radky, filtr, std::nullopt, c, vzestupne);
}

std::vector<std::size_t> ZobrazeneRadky(const std::vector<RadekZakazky> &radky, const std::string &filtr,
                                        std::optional<StavZakazky> stav, Sloupec c, bool vzestupne)
{
    std::vector<std::size_t> indexy;
    for (std::size_t i = 0; i < radky.size(); ++i)
        if ((!stav || (radky[i].Zakazka && radky[i].StavDnes == *stav)) && OdpovidaFiltru(radky[i], filtr))
            indexy.push_back(i);
    SeradIndexy(radky, indexy, c, vzestupne);
    return indexy;
}

namespace {

// The numbers of the shown jobs.
std::unordered_set<std::string> CislaZakazek(const std::vector<RadekZakazky> &radky,
                                             const std::vector<std::size_t> &indexy)
{
    std::unordered_set<std::string> c;
    for (std::size_t i : indexy)
        if (radky[i].Zakazka && !radky[i].Cislo.empty())
            c.insert(radky[i].Cislo);
    return c;
}

// The quote a job number is a version of and its version (1 for the original): "OF-7-3"
// is a version of "OF-7" when a job "OF-7" is shown too.
std::pair<std::string, int> Verze(const std::string &cislo, const std::unordered_set<std::string> &cisla)
{
    if (const auto v = CisloVerze(cislo); v && cisla.count(v->first))
        return *v;
    return {cislo, 1};
}

} // namespace

std::vector<std::size_t> NejnovejsiVerze(const std::vector<RadekZakazky> &radky,
                                         const std::vector<std::size_t> &indexy)
{
    // Works in two passes: first the highest version per base number, then the indices whose
    // version reaches it. Rows that are no job or have no number are always kept, and two files
    // with the same newest number are both kept.
    const std::unordered_set<std::string> cisla = CislaZakazek(radky, indexy);
    std::unordered_map<std::string, int> nejnovejsi;
    for (const std::string &c : cisla) {
        const auto [koren, n] = Verze(c, cisla);
        int &m = nejnovejsi[koren];
        m = std::max(m, n);
    }
    std::vector<std::size_t> out;
    for (std::size_t i : indexy) {
        const RadekZakazky &r = radky[i];
        if (r.Zakazka && !r.Cislo.empty()) {
            const auto [koren, n] = Verze(r.Cislo, cisla);
            if (n < nejnovejsi[koren])
                continue;
        }
        out.push_back(i);
    }
    return out;
}

std::vector<std::string> VerzeRadku(const std::vector<RadekZakazky> &radky, const std::vector<std::size_t> &indexy,
                                    std::size_t radek)
{
    const RadekZakazky &r = radky[radek];
    if (!r.Zakazka || r.Cislo.empty())
        return {};
    const std::unordered_set<std::string> cisla = CislaZakazek(radky, indexy);
    const std::string koren = Verze(r.Cislo, cisla).first;
    std::vector<std::pair<int, std::string>> v;
    for (const std::string &c : cisla)
        if (const auto [k, n] = Verze(c, cisla); k == koren)
            v.emplace_back(n, c);
    // A base number with a single shown version means the row has no versions to list.
    if (v.size() < 2)
        return {};
    // Sorted by version number and then by text, so the original (version 1) comes first.
    std::sort(v.begin(), v.end());
    std::vector<std::string> out;
    for (const auto &p : v)
        out.push_back(p.second);
    return out;
}

namespace {

// The spreadsheet form of a machine value.
std::string ProTabulku(const std::string &hodnota, DruhCsv druh)
{
    switch (druh) {
    case DruhCsv::Castka: {
        std::string t = hodnota;
        // Decimal point to comma for the Polish spreadsheet: "1234.50" becomes "1234,50".
        std::replace(t.begin(), t.end(), '.', ',');
        return t;
    }
    case DruhCsv::Text:
        // A spreadsheet would evaluate "=...", "+...", "-...", "@...": kept as text.
        if (!hodnota.empty() && std::string_view("=+-@\t\r").find(hodnota.front()) != std::string_view::npos)
            return "'" + hodnota;
        return hodnota;
    case DruhCsv::Datum:
    case DruhCsv::Pocet:
        return hodnota;
    }
    return hodnota;
}

} // namespace

const std::array<SloupecCsv, kPocetSloupcuCsv> &SloupceCsv()
{
    using R = const RadekZakazky &;
    // Built once on first use. The order here is the CSV column order, and NazevSloupce indexes it
    // by Sloupec ordinal.
    static const std::array<SloupecCsv, kPocetSloupcuCsv> sloupce{{
        {"file", "Plik", DruhCsv::Text, [](R r) { return r.Soubor; }},
        {"number", "Numer", DruhCsv::Text, [](R r) { return r.Cislo; }},
        {"made", "Data wystawienia", DruhCsv::Datum, [](R r) { return Datum(r.Vystaveni); }},
        {"delivery", "Termin dostawy", DruhCsv::Datum, [](R r) { return Datum(r.Dodani); }},
        {"customer", "Klient", DruhCsv::Text, [](R r) { return r.Odberatel; }},
        {"type", "Rodzaj", DruhCsv::Text, [](R r) { return r.Zakazka ? r.Typ : std::string(); }},
        {"description", "Opis", DruhCsv::Text, [](R r) { return r.Popis; }},
        {"quantity", "Ilość", DruhCsv::Pocet,
         [](R r) { return r.Zakazka ? std::to_string(r.Pocet) : std::string(); }},
        {"price_now", "Cena teraz", DruhCsv::Castka, [](R r) { return Castka2(r.CenaNyni); }},
        {"price_saved", "Cena przy zapisie", DruhCsv::Castka,
         [](R r) { return r.Ulozene ? Amount2(r.Ulozene->Konecna) : std::string(); }},
        {"difference", "Różnica", DruhCsv::Castka, [](R r) { return Castka2(r.Rozdil()); }},
        {"currency", "Waluta", DruhCsv::Text, [](R r) { return r.Mena; }},
        {"saved_at", "Data zapisu", DruhCsv::Datum,
         [](R r) { return r.Ulozene ? DatumCas(r.Ulozene->Ulozeno) : std::string(); }},
        {"note", "Uwagi", DruhCsv::Text, [](R r) { return r.Duvod; }},
        {"status", "Status", DruhCsv::Text,
         [](R r) { return r.Zakazka ? std::string(TextStavu(r.StavDnes)) : std::string(); }},
    }};
    return sloupce;
}

std::string CsvSeznamu(const std::vector<RadekZakazky> &radky, const std::vector<std::size_t> &indexy,
                       FormaCsv forma)
{
    const bool tabulka = forma == FormaCsv::Tabulkova;
    const char oddelovac = tabulka ? ';' : ',';
    const char *konec = tabulka ? "\r\n" : "\n";
    // Only the spreadsheet form starts with the byte-order mark the header describes; the machine
    // form starts empty.
    std::string t = tabulka ? "\xEF\xBB\xBF" : "";
    // Writes one line: for each column, pole picks the cell text, and each field passes through
    // CsvField with the form's separator.
    const auto radek = [&](auto pole) {
        for (int c = 0; c < kPocetSloupcuCsv; ++c) {
            if (c > 0)
                t += oddelovac;
            t += CsvField(pole(SloupceCsv()[c]), oddelovac);
        }
        t += konec;
    };
    // The header row uses Polish captions in the spreadsheet form and machine keys in the other.
    radek([&](const SloupecCsv &s) { return std::string(tabulka ? s.Nazev : s.Klic); });
    for (std::size_t i : indexy)
        radek([&](const SloupecCsv &s) {
            const std::string h = s.Hodnota(radky[i]);
            return tabulka ? ProTabulku(h, s.Druh) : h;
        });
    return t;
}

std::string JsonSeznamu(const std::vector<RadekZakazky> &radky, const std::vector<std::size_t> &indexy)
{
    using nlohmann::ordered_json;
    std::string t;
    for (std::size_t i : indexy) {
        const RadekZakazky &r = radky[i];
        ordered_json j;
        bool escapovano = false;
        j["file"] = CitelneJmeno(r.Soubor, escapovano);
        if (escapovano)
            j["file_escaped"] = true;
        j["job"] = r.Zakazka;
        // A non-job row carries only file, job and reason.
        if (!r.Zakazka) {
            j["reason"] = r.Duvod;
        } else {
            j["number"] = r.Cislo;
            j["made"] = Datum(r.Vystaveni);
            j["delivery"] = Datum(r.Dodani);
            j["customer"] = r.Odberatel;
            j["type"] = r.Typ;
            j["description"] = r.Popis;
            j["quantity"] = r.Pocet;
            // Amounts are written as four-decimal text; price_now is an empty string when there is
            // no price.
            j["price_now"] = r.CenaNyni ? r.CenaNyni->ToFixed4() : std::string();
            j["currency"] = r.Mena;
            // The saved-price keys appear only when the file holds saved prices.
            if (r.Ulozene) {
                j["price_saved"] = r.Ulozene->Konecna.ToFixed4();
                j["difference"] = r.Rozdil() ? r.Rozdil()->ToFixed4() : std::string();
                j["saved_at"] = DatumCas(r.Ulozene->Ulozeno);
            }
            j["status"] = TextStavu(r.StavDnes);
        }
        // dump(-1) writes compact single-line JSON. The replace handler substitutes U+FFFD for
        // invalid UTF-8 in other fields instead of throwing.
        t += j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
        t += '\n';
    }
    return t;
}

Souhrn SouhrnRadku(const std::vector<RadekZakazky> &radky, const std::vector<std::size_t> &indexy)
{
    Souhrn s;
    for (std::size_t i : indexy) {
        const RadekZakazky &r = radky[i];
        // A non-job row counts in Jinych only. The sums take only rows that have a price now, and
        // open quotes are those whose shown status is OfertaWyslana.
        if (!r.Zakazka) {
            ++s.Jinych;
            continue;
        }
        ++s.Zakazek;
        if (r.CenaNyni)
            s.Soucet += *r.CenaNyni;
        if (r.StavDnes == StavZakazky::OfertaWyslana) {
            ++s.Otevrenych;
            if (r.CenaNyni)
                s.SoucetOtevrenych += *r.CenaNyni;
        }
    }
    return s;
}

std::string TextSouhrnu(const Souhrn &s)
{
    std::string t = "Zleceń: " + std::to_string(s.Zakazek) + ", suma: " + Trim(MyCurrStr(s.Soucet, 0));
    // The other-files part appears only when there are such files, and the open-quote part only
    // when there are open quotes.
    if (s.Jinych > 0)
        t += " (pliki innych typów: " + std::to_string(s.Jinych) + ")";
    if (s.Otevrenych > 0)
        t += "; otwarte oferty: " + std::to_string(s.Otevrenych) + ", suma: " + Trim(MyCurrStr(s.SoucetOtevrenych, 0));
    return t;
}

} // namespace qmr
