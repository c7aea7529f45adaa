/*
 * Keeps a quote's status in the "Stav" section of a job file and moves it through its events. One
 * key list, KliceStavu, is walked by Zapisovac to write and by Ctenar to read, so both sides
 * always agree on the keys. Each event builds the new status, stores the job's content fingerprint
 * in apStavObsah and rewrites only the status section through PrepisSekci. When the job is saved,
 * StavKUlozeni compares that fingerprint with the current content, and a job that changed becomes
 * a draft again. The file also works out the next version's number and path, writes a decision
 * into a file that is not open, and composes the status line.
 */
#include "jobfiles/StavZapis.h"

#include "core/DateCore.h"
#include "core/Funkce.h"
#include "core/IniFile.h"
#include "jobfiles/Odeslani.h"
#include "jobfiles/UZapis.h"
#include "jobfiles/UlozeneCeny.h"

#include <cmath>
#include <filesystem>
#include <optional>

namespace qmr {

namespace {

// The keys of the section: the one list the writer and the reader walk.
template <class P, class S> void KliceStavu(P &p, S &s)
{
    p.Druh("Stav", s.Stav);
    p.Cas("Odeslana", s.Odeslana);
    // The range is used only by the reader: a stored value outside 0..9999 reads as 0.
    p.Cislo("Platnost", s.Platnost, 0, 9999);
    p.Cas("Rozhodnuta", s.Rozhodnuta);
    p.Cas("Objednana", s.Objednana);
    p.Cesta("Cesta", s.Cesta);
}

class Zapisovac {
public:
    explicit Zapisovac(IniFile &f) : f_(f) {}
    void Druh(const char *k, StavZakazky v) { Text(k, std::to_string(static_cast<int>(v))); }
    // A zero time means never and is written empty; the reader turns empty back into 0.
    void Cas(const char *k, double v) { Text(k, v == 0 ? std::string() : DatumCasSekundy(v)); }
    void Cislo(const char *k, int v, int, int) { Text(k, std::to_string(v)); }
    void Cesta(const char *k, CestaObjednavky v) { Text(k, std::to_string(static_cast<int>(v))); }

private:
    void Text(const char *k, const std::string &v) { f_.WriteString(kSekceStavu, k, v); }
    IniFile &f_;
};

class Ctenar {
public:
    explicit Ctenar(const IniFile &f) : f_(f) {}
    // "Wygasła" is shown, never kept: a stored one, like any unknown value, reads as a draft.
    void Druh(const char *k, StavZakazky &v) const
    {
        const int x = f_.ReadInteger(kSekceStavu, k, 0);
        // Only 0..Zamowiona are accepted, so a stored 99 or -1 reads as Szkic.
        v = x >= 0 && x <= static_cast<int>(StavZakazky::Zamowiona) ? static_cast<StavZakazky>(x)
                                                                    : StavZakazky::Szkic;
    }
    void Cas(const char *k, double &v) const
    {
        v = DatumCasZTextu(f_.ReadString(kSekceStavu, k, "")).value_or(0);
    }
    void Cislo(const char *k, int &v, int lo, int hi) const
    {
        const int x = f_.ReadInteger(kSekceStavu, k, 0);
        v = x >= lo && x <= hi ? x : 0;
    }
    void Cesta(const char *k, CestaObjednavky &v) const
    {
        // Only 1 reads as the gateway; a missing key (0) or any other number reads as mail.
        v = f_.ReadInteger(kSekceStavu, k, 0) == 1 ? CestaObjednavky::Brana : CestaObjednavky::Mail;
    }

private:
    const IniFile &f_;
};

} // namespace

void ZapisStav(IniFile &f, const StavOferty &s)
{
    // A default status writes no keys at all, not even Stav.
    if (s == StavOferty{})
        return;
    Zapisovac z(f);
    KliceStavu(z, s);
}

StavOferty NactiStav(const IniFile &f)
{
    StavOferty s;
    Ctenar c(f);
    KliceStavu(c, s);
    return s;
}

void ZaznamenejStav(Session &s, const StavOferty &novy)
{
    s.apStav = novy;
    PrepisSekci(s, kSekceStavu, [&](IniFile &f) { ZapisStav(f, s.apStav); });
}

namespace {

void Zaznamenej(Session &s, const StavOferty &novy)
{
    // The content is fingerprinted together with the event, so StavKUlozeni and ZmenaOdeslane can
    // later tell whether the job changed since then.
    s.apStavObsah = OtiskObsahu(s);
    ZaznamenejStav(s, novy);
}

bool Rozhodnuti(StavZakazky stav) { return stav == StavZakazky::Przyjeta || stav == StavZakazky::Odrzucona; }

} // namespace

void NabidkaOdeslana(Session &s, double kdy, int platnost)
{
    // A reprinted accepted or ordered job with unchanged content keeps its status. Otherwise a
    // fresh status replaces the old one, which clears Rozhodnuta, Objednana and Cesta.
    const bool konecny = s.apStav.Stav == StavZakazky::Przyjeta || s.apStav.Stav == StavZakazky::Zamowiona;
    if (konecny && OtiskObsahu(s) == s.apStavObsah)
        return;
    StavOferty n;
    n.Stav = StavZakazky::OfertaWyslana;
    n.Odeslana = kdy;
    n.Platnost = platnost;
    Zaznamenej(s, n);
}

void RozhodnutiZakaznika(Session &s, StavZakazky stav, double kdy)
{
    if (!Rozhodnuti(stav))
        return;
    // Starting from the current status keeps the sent date and validity beside the decision.
    StavOferty n = s.apStav;
    n.Stav = stav;
    n.Rozhodnuta = kdy;
    Zaznamenej(s, n);
}

void ObjednavkaOdeslana(Session &s, double kdy, CestaObjednavky cesta)
{
    // The order overwrites Stav whatever it was before, but keeps the earlier dates.
    StavOferty n = s.apStav;
    n.Stav = StavZakazky::Zamowiona;
    n.Objednana = kdy;
    n.Cesta = cesta;
    Zaznamenej(s, n);
}

StavOferty StavKUlozeni(const Session &s)
{
    if (s.apStav == StavOferty{})
        return {};
    // A job read and not refreshed yet: changed only when marked so.
    if (s.apStavObsah.empty())
        return s.apEdited ? StavOferty{} : s.apStav;
    // Any content difference since the status was recorded saves the job as a draft.
    return OtiskObsahu(s) != s.apStavObsah ? StavOferty{} : s.apStav;
}

void StavPoUlozeni(Session &s) { s.apStavObsah = OtiskObsahu(s); }

bool ZmenaOdeslane(const Session &s)
{
    // An ordered job whose sent date is 0 never counts as a changed sent quote.
    return s.apStav.Stav != StavZakazky::Szkic && s.apStav.Odeslana != 0 && OtiskObsahu(s) != s.apStavObsah;
}

namespace {

constexpr std::size_t kMaxCislo = 15; // characters of the number's field
constexpr const char *kPriponaZakazky = ".qms";

} // namespace

std::optional<std::pair<std::string, int>> CisloVerze(const std::string &t)
{
    const auto p = t.find_last_of('-');
    // The base must be non-empty and the suffix one to three characters: "-2" and "OF-7-" fail,
    // and so does "OF-1234".
    if (p == std::string::npos || p == 0 || p + 1 == t.size() || t.size() - p > 4)
        return std::nullopt;
    int n = 0;
    for (std::size_t i = p + 1; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
        n = n * 10 + (t[i] - '0');
    }
    // A suffix of 0 or 1, as in "OF-1", is no version; "OF-7-3" gives ("OF-7", 3).
    if (n < 2)
        return std::nullopt;
    return std::pair{t.substr(0, p), n};
}

namespace {

// The base cut so that base + suffix keeps within the number's characters.
std::string SVerzi(const std::string &zaklad, const std::string &pripona)
{
    std::u32string z = Znaky(zaklad);
    // Counted in decoded characters: with the suffix "-2" the base keeps at most 13, and a suffix
    // of 15 or more leaves no base.
    const std::size_t misto = kMaxCislo > pripona.size() ? kMaxCislo - pripona.size() : 0;
    if (z.size() > misto)
        z.resize(misto);
    std::string t;
    for (char32_t c : z)
        t += CharToUtf8(c);
    return t + pripona;
}

} // namespace

VerzeZakazky DalsiVerze(const std::string &cislo, const std::string &cesta)
{
    namespace fs = std::filesystem;
    const fs::path soubor(cesta);
    const fs::path slozka = soubor.parent_path();
    std::string kmen = soubor.stem().string();
    std::string zaklad = cislo;
    int n = 1;
    // A version is the file of a base whose own file is beside it.
    if (const auto v = CisloVerze(kmen); v && fs::exists(slozka / (v->first + kPriponaZakazky))) {
        kmen = v->first;
        n = v->second;
        // The number drops its suffix only when that suffix matches the file's; any other number
        // is used whole as the base.
        if (const auto c = CisloVerze(cislo); c && c->second == n)
            zaklad = c->first;
    }
    for (;;) {
        // A base (n 1) tries "-2" first and version 3 tries "-4"; each name whose file exists is
        // passed over.
        const std::string pripona = "-" + std::to_string(++n);
        const fs::path nova = slozka / (kmen + pripona + kPriponaZakazky);
        if (!fs::exists(nova))
            return {SVerzi(zaklad, pripona), nova.string()};
    }
}

std::string OtazkaVerze(const Session &s, const std::string &novaCislo)
{
    return "Oferta " + s.apCislo + " została wysłana klientowi dnia " + FormatDate(s.apStav.Odeslana) +
           " Zapisać zmiany jako nową wersję " + novaCislo + "?";
}

bool RozhodnutiVSouboru(const std::string &cesta, StavZakazky stav, double kdy)
{
    // Only a decision is written, only to a file that keeps prices, and only when it reads as a
    // job of type 1 or 2.
    if (!Rozhodnuti(stav) || !UkladaCeny(cesta) || !NactiDataPrijme(cesta))
        return false;
    IniFile f(cesta, kLimityZakazky);
    // The erase and the write happen in memory and reach the disk once, in UpdateFile.
    f.SetAutoFlush(false);
    StavOferty n = NactiStav(f);
    n.Stav = stav;
    n.Rozhodnuta = kdy;
    // The old section is emptied first, so none of its keys stays beside the new ones.
    f.EraseSection(kSekceStavu);
    ZapisStav(f, n);
    f.UpdateFile();
    return true;
}

std::string PopisStavu(const Session &s, double dnes) { return PopisStavu(s.apStav, s.apOdeslani, dnes); }

std::string PopisStavu(const StavOferty &st, const std::vector<OdeslaniZakazky> &odeslani, double dnes)
{
    // The caption follows the shown status (a sent quote can show as Wygasla on day dnes), while
    // the dates come from the stored status.
    const StavZakazky z = StavZobrazeny(st, dnes);
    std::string t = TextStavu(z);
    switch (z) {
    case StavZakazky::OfertaWyslana:
    case StavZakazky::Wygasla:
        if (st.Odeslana != 0)
            t += " " + FormatDate(st.Odeslana);
        if (const std::optional<double> konec = KonecPlatnosti(st))
            t += ", ważna do " + FormatDate(*konec);
        break;
    case StavZakazky::Przyjeta:
    case StavZakazky::Odrzucona:
        if (st.Rozhodnuta != 0)
            t += " " + FormatDate(st.Rozhodnuta);
        break;
    case StavZakazky::Zamowiona:
        if (st.Objednana != 0)
            t += " " + FormatDate(st.Objednana);
        t += st.Cesta == CestaObjednavky::Mail ? ", przekazana do programu pocztowego" : ", przez bramkę: ";
        if (st.Cesta == CestaObjednavky::Brana) {
            const OdeslaniZakazky *o = odeslani.empty() ? nullptr : &odeslani.back();
            // Only a last send with the result Doruceno reads as delivered; no record, or any
            // other outcome, reads as unknown.
            t += o && o->Vysledek == VysledekOdeslani::Doruceno ? "dostarczona"
                                                                : "nie wiadomo, czy dostawca ją otrzymał";
        }
        break;
    case StavZakazky::Szkic:
        break;
    }
    return t;
}

} // namespace qmr
