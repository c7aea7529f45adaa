/*
 * Keeps a job's sends in the job file's send section as a count plus numbered Kdy/Vysledek keys.
 * KliceOdeslani names the keys once and runs with Zapisovac to write and with Ctenar to read, so
 * both sides walk the same keys. ZaznamenejOdeslani appends to the session's list, trims it and
 * rewrites the section in place through PrepisSekci. When the file cannot take it at once,
 * PrepisSekci marks the job edited instead.
 */
#include "jobfiles/Odeslani.h"

#include "core/Errors.h"
#include "core/IniFile.h"
#include "jobfiles/UZapis.h"
#include "jobfiles/UlozeneCeny.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace qmr {

namespace {

constexpr const char *kPocet = "Pocet";

// The keys of send n ("1", "2", ...): the one list the writer and the reader walk.
template <class P, class O> void KliceOdeslani(P &p, O &o, const std::string &n)
{
    p.Cas("Kdy" + n, o.Kdy);
    p.Vysledek("Vysledek" + n, o.Vysledek);
}

class Zapisovac {
public:
    explicit Zapisovac(IniFile &f) : f_(f) {}
    void Cas(const std::string &k, double v) { f_.WriteString(kSekceOdeslani, k, DatumCasSekundy(v)); }
    void Vysledek(const std::string &k, VysledekOdeslani v)
    {
        f_.WriteString(kSekceOdeslani, k, std::to_string(static_cast<int>(v)));
    }

private:
    IniFile &f_;
};

class Ctenar {
public:
    explicit Ctenar(const IniFile &f) : f_(f) {}
    void Cas(const std::string &k, double &v)
    {
        const std::optional<double> t = DatumCasZTextu(f_.ReadString(kSekceOdeslani, k, ""));
        // Validity rests on the time key only, so NactiOdeslani drops a send whose time does not
        // parse.
        platne_ = t.has_value();
        v = t.value_or(0);
    }
    // An unknown value reads as unknown outcome: the safe side when deciding to send again.
    void Vysledek(const std::string &k, VysledekOdeslani &v) const
    {
        const int x = f_.ReadInteger(kSekceOdeslani, k, static_cast<int>(VysledekOdeslani::Nevime));
        // Only 0 to 2 map to enum values; anything else, such as 7 or -1, becomes Nevime.
        v = x >= 0 && x <= 2 ? static_cast<VysledekOdeslani>(x) : VysledekOdeslani::Nevime;
    }
    bool Platne() const { return platne_; }

private:
    const IniFile &f_;
    bool platne_ = false;
};

bool JeSoubor(const std::string &Cesta)
{
    std::error_code ec;
    return !Cesta.empty() && std::filesystem::is_regular_file(Cesta, ec);
}

} // namespace

void ZapisOdeslani(IniFile &f, const std::vector<OdeslaniZakazky> &v)
{
    // With an empty list nothing is written, so after PrepisSekci's erase the section is gone.
    if (v.empty())
        return;
    Zapisovac z(f);
    f.WriteString(kSekceOdeslani, kPocet, std::to_string(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i)
        KliceOdeslani(z, v[i], std::to_string(i + 1));
}

std::vector<OdeslaniZakazky> NactiOdeslani(const IniFile &f)
{
    std::vector<OdeslaniZakazky> v;
    // The count is capped at kMaxOdeslani, so a large stored count cannot read further keys; a
    // missing count reads as 0 and gives an empty list.
    const int pocet = std::min(f.ReadInteger(kSekceOdeslani, kPocet, 0), kMaxOdeslani);
    for (int i = 1; i <= pocet; ++i) {
        Ctenar c(f);
        OdeslaniZakazky o;
        KliceOdeslani(c, o, std::to_string(i));
        if (c.Platne())
            v.push_back(o);
    }
    return v;
}

void ZaznamenejOdeslani(Session &s, const OdeslaniZakazky &o)
{
    s.apOdeslani.push_back(o);
    if (s.apOdeslani.size() > std::size_t(kMaxOdeslani))
        s.apOdeslani.erase(s.apOdeslani.begin(),
                           s.apOdeslani.end() - static_cast<std::ptrdiff_t>(kMaxOdeslani));
    PrepisSekci(s, kSekceOdeslani, [&](IniFile &f) { ZapisOdeslani(f, s.apOdeslani); });
}

void PrepisSekci(Session &s, const char *sekce, const std::function<void(IniFile &)> &zapis)
{
    // Only a job file proper that is there and still a job file takes the record at once.
    if (!UkladaCeny(s.apPath) || !JeSoubor(s.apPath) || !NactiDataPrijme(s.apPath)) {
        // Marking the job edited leaves the record to the next normal save.
        s.apEdited = true;
        return;
    }
    try {
        // A file another desk changed since it was opened keeps that warning for the next save.
        const bool jakByl = RazitkoSouboru(s.apPath) == s.apRazitko;
        IniFile f(s.apPath, kLimityZakazky);
        f.SetAutoFlush(false);
        // Erasing first keeps the keys of a longer earlier list from lingering after the rewrite.
        f.EraseSection(sekce);
        zapis(f);
        f.UpdateFile();
        if (jakByl)
            s.apRazitko = RazitkoSouboru(s.apPath);
    } catch (const std::exception &) {
        s.apEdited = true;
    }
}

const OdeslaniZakazky *PosledniOdeslani(const Session &s)
{
    // Searches from the newest and skips sends marked Nedoruceno, so an unknown outcome still
    // counts as the last send.
    for (auto i = s.apOdeslani.rbegin(); i != s.apOdeslani.rend(); ++i)
        if (i->Vysledek != VysledekOdeslani::Nedoruceno)
            return &*i;
    return nullptr;
}

} // namespace qmr
