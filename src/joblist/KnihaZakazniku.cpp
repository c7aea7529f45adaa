/*
 * Builds the customer book from the [Zakaznik] sections of ".qms" files in a folder plus the
 * book's own file, and merges the records of one person with a union-find over shared e-mail,
 * telephone and whole-record keys. Nacti reads both sources and NactiVlastni only the own file;
 * both end in Sluc, which rebuilds klienci_, so any index into it is only good until the next
 * read. Every change goes through Zmen, which compares the own file's fingerprint with the disk
 * before writing. TKlienci keeps the search text, the shown indices and the selected row, and
 * rebuilds them with Zobraz after each command.
 */
#include "joblist/KnihaZakazniku.h"

#include "core/Errors.h"
#include "core/Funkce.h"
#include "core/IniFile.h"
#include "jobfiles/UZapis.h"
#include "joblist/SeznamZakazek.h"
#include "partners/UZakazdef.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <utility>

namespace qmr {

namespace fs = std::filesystem;

namespace {

// Written as Klient1, Klient2...; reading takes every section whatever its name.
constexpr const char *kSekceKlienta = "Klient";
// The own file: a few hundred bytes per customer; anything far beyond is refused.
constexpr IniFile::Limits kLimityKnihy{std::int64_t(8) << 20, 50'000, 500'000};

// Only A–Z are lowered and other bytes stay as they are, so ".QMS" gives ".qms" but letters
// outside ASCII still compare exactly.
std::string MalaAscii(std::string t)
{
    for (char &c : t)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return t;
}

std::string Mail(const TZakazData &d) { return MalaAscii(Trim(d.Email)); }

// The whole record without regard to case and outer blanks: the same record twice.
std::u32string CelyZaznam(const TZakazData &d)
{
    // The U+001F after each field keeps field boundaries apart: ("ab", "c") and ("a", "bc") give
    // different texts. Sluc uses this as the "z:" key and Odeber uses it to match records.
    std::u32string t;
    for (const std::string *p : {&d.Jmeno, &d.Prijmeni, &d.Ulice, &d.Mesto, &d.PSC, &d.Mobil, &d.Telefon, &d.Email})
        t += MalaPismena(Trim(*p)) + U'\x1f';
    return t;
}

// The blank fields of cil taken from z.
void Dopln(TZakazData &cil, const TZakazData &z)
{
    // Called with the newest record first, so each blank field takes its value from the newest
    // record that has one.
    for (auto clen : {&TZakazData::Jmeno, &TZakazData::Prijmeni, &TZakazData::Ulice, &TZakazData::Mesto,
                      &TZakazData::PSC, &TZakazData::Mobil, &TZakazData::Telefon, &TZakazData::Email})
        if (Empty(cil.*clen))
            cil.*clen = z.*clen;
}

std::vector<TZakazData> CtiVlastni(const std::string &cesta, std::string &razitko)
{
    // Taken before the read, so a write that lands in between leaves the fingerprint older than
    // the content, and Zmen asks instead of overwriting.
    razitko = RazitkoSouboru(cesta);
    std::vector<TZakazData> v;
    const IniFile f(cesta, kLimityKnihy);
    for (const std::string &sekce : f.ReadSections()) {
        TZakazData d;
        NactiZakaznika(f, d, sekce);
        // A section without a customer is dropped, so it disappears at the next write.
        if (MaZakaznika(d))
            v.push_back(std::move(d));
    }
    return v;
}

void ZapisVlastni(const std::string &cesta, const std::vector<TZakazData> &v)
{
    // A new file starts as UTF-8 (with its mark), so that every letter of a name is kept
    // and the file reads the same on any desk.
    std::error_code ec;
    // An existing file keeps its encoding; only a missing one starts with the UTF-8 mark.
    if (!fs::exists(cesta, ec))
        WriteFileAtomically(cesta, "\xEF\xBB\xBF");
    IniFile f(cesta, kLimityKnihy);
    // Erasing and writing collect in memory until UpdateFile, so the file is replaced once.
    f.SetAutoFlush(false);
    // Every section goes, whatever its name, and the records are renumbered from 1 in vector
    // order; a section name is not a lasting identity.
    for (const std::string &s : f.ReadSections())
        f.EraseSection(s);
    for (std::size_t i = 0; i < v.size(); ++i)
        ZapisZakaznika(f, v[i], kSekceKlienta + std::to_string(i + 1));
    f.UpdateFile();
}

// Merges records that belong together (union by shared keys).
struct Sjednoceni {
    std::vector<std::size_t> rodic;
    explicit Sjednoceni(std::size_t n) : rodic(n) { std::iota(rodic.begin(), rodic.end(), 0); }
    std::size_t Koren(std::size_t i)
    {
        // Path halving: each step points i at its grandparent. With parents 0←1←2, Koren(2) sets
        // rodic[2] to 0.
        while (rodic[i] != i)
            i = rodic[i] = rodic[rodic[i]];
        return i;
    }
    void Spoj(std::size_t a, std::size_t b) { rodic[Koren(a)] = Koren(b); }
};

} // namespace

std::string NormalizujTelefon(const std::string &t)
{
    std::string c;
    for (char z : t)
        if (z >= '0' && z <= '9')
            c += z;
    // "+48 600-100-200" gives the digits "48600100200": eleven digits starting with "48", so
    // "600100200". "0048 600 100 200" loses "00" first and ends the same. "12345" gives empty.
    if (c.rfind("00", 0) == 0)
        c.erase(0, 2);
    if (c.size() == 11 && c.rfind("48", 0) == 0)
        c.erase(0, 2);
    return c.size() >= 6 ? c : std::string();
}

bool ZakazkaKlienta(const RadekZakazky &r, const KlientKnihy &k)
{
    // Only a lexical comparison: "a/./b.qms" equals "a/b.qms", but links and letter case are not
    // resolved.
    const fs::path p = fs::path(r.Cesta).lexically_normal();
    return std::any_of(k.Zakazky.begin(), k.Zakazky.end(),
                       [&](const std::string &z) { return fs::path(z).lexically_normal() == p; });
}

KnihaZakazniku::KnihaZakazniku(std::string slozka) : slozka_(std::move(slozka)) {}

std::string KnihaZakazniku::Soubor() const { return (fs::path(slozka_) / kSouborKnihy).string(); }

void KnihaZakazniku::Nacti()
{
    zeZakazek_.clear();
    // A job folder that does not exist yet has no jobs (the own file is read all the same).
    std::error_code ec;
    // An error counts as a missing folder, so the own file is still read.
    const bool slozka = fs::exists(slozka_, ec);
    for (const std::string &cesta : slozka ? SouboryVeSlozce(slozka_, false) : std::vector<std::string>{}) {
        if (MalaAscii(fs::path(cesta).extension().string()) != ".qms")
            continue;
        try {
            const IniFile f(cesta, kLimityZakazky);
            if (!f.SectionExists(kSekceZakaznika))
                continue;
            Zaznam z;
            NactiZakaznika(f, z.Data, kSekceZakaznika);
            if (!MaZakaznika(z.Data))
                continue;
            z.Cesta = cesta;
            std::error_code ec;
            // Only compared between job files, so the clock's unit does not matter; on error the
            // overload gives the clock's minimum, which sorts the file as oldest.
            z.Cas = fs::last_write_time(cesta, ec).time_since_epoch().count();
            zeZakazek_.push_back(std::move(z));
        } catch (const std::exception &) {
            // A job file that cannot be read has no customer to show.
        }
    }
    NactiVlastni();
}

void KnihaZakazniku::NactiVlastni()
{
    vlastni_ = CtiVlastni(Soubor(), razitko_);
    Sluc();
}

void KnihaZakazniku::Sluc()
{
    // Newest job first, then the own file's records in their order.
    std::vector<Zaznam> vse = zeZakazek_;
    // Equal times keep the folder order. The own records follow with an empty path, which marks
    // them as own in the loop below.
    std::stable_sort(vse.begin(), vse.end(), [](const Zaznam &a, const Zaznam &b) { return a.Cas > b.Cas; });
    for (const TZakazData &d : vlastni_)
        vse.push_back({d, {}, 0});

    Sjednoceni u(vse.size());
    std::map<std::u32string, std::size_t> klice;
    // The first record with a key claims it and each later one joins its group. Joins are
    // transitive: if record 1 shares a telephone with 0 and record 2 shares an e-mail with 1, all
    // three are one customer.
    const auto klic = [&](std::size_t i, std::u32string k) {
        const auto [it, novy] = klice.emplace(std::move(k), i);
        if (!novy)
            u.Spoj(i, it->second);
    };
    for (std::size_t i = 0; i < vse.size(); ++i) {
        const TZakazData &d = vse[i].Data;
        if (const std::string m = Mail(d); !m.empty())
            klic(i, U"m:" + Znaky(m));
        for (const std::string *t : {&d.Mobil, &d.Telefon})
            if (const std::string n = NormalizujTelefon(*t); !n.empty())
                klic(i, U"t:" + Znaky(n));
        // Added for every record, so identical records merge even without an e-mail or telephone.
        klic(i, U"z:" + CelyZaznam(d));
    }

    klienci_.clear();
    std::map<std::size_t, std::size_t> skupiny; // root -> customer
    for (std::size_t i = 0; i < vse.size(); ++i) {
        // Groups are numbered in the order of their first member, which is the newest record
        // because vse is sorted; so each Zapisy is newest first.
        const auto [it, novy] = skupiny.emplace(u.Koren(i), klienci_.size());
        if (novy)
            klienci_.emplace_back();
        KlientKnihy &k = klienci_[it->second];
        const Zaznam &z = vse[i];
        k.Zapisy.push_back(z.Data);
        if (z.Cesta.empty())
            k.Vlastni = true;
        else
            k.Zakazky.push_back(z.Cesta);
    }
    for (KlientKnihy &k : klienci_) {
        k.Data = k.Zapisy.front();
        for (const TZakazData &z : k.Zapisy)
            Dopln(k.Data, z);
        std::sort(k.Zakazky.begin(), k.Zakazky.end());
        k.Zakazky.erase(std::unique(k.Zakazky.begin(), k.Zakazky.end()), k.Zakazky.end());
    }
    // Compared by code point, not by a language's collation; ties keep the newest-first group
    // order.
    std::stable_sort(klienci_.begin(), klienci_.end(), [](const KlientKnihy &a, const KlientKnihy &b) {
        const std::u32string x = MalaPismena(Trim(a.Data.Prijmeni) + " " + Trim(a.Data.Jmeno));
        const std::u32string y = MalaPismena(Trim(b.Data.Prijmeni) + " " + Trim(b.Data.Jmeno));
        return x < y;
    });
}

std::vector<std::size_t> KnihaZakazniku::Hledej(const std::string &text) const
{
    std::vector<std::u32string> slova;
    {
        const std::u32string t = MalaPismena(text);
        std::u32string slovo;
        // The appended space flushes the last word. Empty text gives no words, and all_of then
        // matches every customer.
        for (char32_t c : t + U' ') {
            if (c == U' ' || c == U'\t') {
                if (!slovo.empty())
                    slova.push_back(std::move(slovo));
                slovo.clear();
            } else {
                slovo += c;
            }
        }
    }
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < klienci_.size(); ++i) {
        std::u32string kde;
        // The words are searched in every merged record, not only the shown spelling; street and
        // postcode are left out.
        for (const TZakazData &d : klienci_[i].Zapisy) {
            for (const std::string *p : {&d.Jmeno, &d.Prijmeni, &d.Mesto, &d.Email, &d.Mobil, &d.Telefon})
                kde += MalaPismena(*p) + U'\x1f';
            for (const std::string *p : {&d.Mobil, &d.Telefon})
                kde += Znaky(NormalizujTelefon(*p)) + U'\x1f';
        }
        const bool ano = std::all_of(slova.begin(), slova.end(), [&](const std::u32string &s) {
            if (kde.find(s) != std::u32string::npos)
                return true;
            // "600 100" or "600-100" typed as one word: its digits in a number.
            std::u32string cislice;
            // "600-100" gives "600100", which is found inside the normalized "600100200". A letter
            // makes the word fail, and "600 100" is two words anyway.
            for (char32_t c : s)
                if (c >= U'0' && c <= U'9')
                    cislice += c;
                else if (c != U'-' && c != U'+' && c != U'/' && c != U'(' && c != U')')
                    return false;
            if (cislice.empty())
                return false;
            const std::string cislo = NormalizujTelefon(std::string(cislice.begin(), cislice.end()));
            return kde.find(cislice) != std::u32string::npos ||
                   (!cislo.empty() && kde.find(Znaky(cislo)) != std::u32string::npos);
        });
        if (ano)
            out.push_back(i);
    }
    return out;
}

template <class F> bool KnihaZakazniku::Zmen(Messages &m, F &&zmena)
{
    // Yes writes the change onto this desk's copy and No onto the records read from disk. Any
    // other answer, including the IDCANCEL of RecordingMessages, rereads and writes nothing;
    // MB_DEFBUTTON3 makes Cancel the default.
    std::vector<TZakazData> nove = vlastni_;
    if (RazitkoSouboru(Soubor()) != razitko_) {
        const int odpoved = m.Hlaska("Quilmar", kZmenenJinde, MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON3);
        if (odpoved != IDYES && odpoved != IDNO) {
            NactiVlastni();
            return false;
        }
        if (odpoved == IDNO) {
            std::string razitko;
            nove = CtiVlastni(Soubor(), razitko);
        }
    }
    zmena(nove);
    ZapisVlastni(Soubor(), nove);
    // Rereading refreshes razitko_, so the next change does not ask about this desk's own write.
    NactiVlastni();
    return true;
}

bool KnihaZakazniku::Pridej(const TZakazData &d, Messages &m)
{
    return Zmen(m, [&](std::vector<TZakazData> &v) { v.push_back(d); });
}

bool KnihaZakazniku::Odeber(std::size_t i, Messages &m)
{
    if (i >= klienci_.size())
        return false;
    // Copied because Zmen rebuilds klienci_. Every own record equal to any record of the customer
    // is removed, duplicates included; job files are untouched, so a customer with jobs stays
    // listed.
    const std::vector<TZakazData> zapisy = klienci_[i].Zapisy;
    return Zmen(m, [&](std::vector<TZakazData> &v) {
        std::erase_if(v, [&](const TZakazData &d) {
            return std::any_of(zapisy.begin(), zapisy.end(),
                               [&](const TZakazData &z) { return CelyZaznam(z) == CelyZaznam(d); });
        });
    });
}

// ---- The window's logic ---------------------------------------------------------------------

TKlienci::TKlienci(const std::string &slozka, Messages &m, bool Vyber) : kniha_(slozka), m_(m), vyber_(Vyber)
{
    // A failure is reported and the book stays empty; Zobraz then shows all customers.
    RunCommand(m_, [this] { kniha_.Nacti(); });
    Zobraz(nullptr);
}

void TKlienci::Zobraz(const TZakazData *drzet)
{
    zobrazene_ = kniha_.Hledej(text_);
    // The first shown row is selected by default and is replaced when drzet matches a shown
    // customer.
    radek_ = zobrazene_.empty() ? -1 : 0;
    if (!drzet)
        return;
    for (std::size_t r = 0; r < zobrazene_.size(); ++r)
        for (const TZakazData &z : kniha_.Klienci()[zobrazene_[r]].Zapisy)
            if (StejnyZakaznik(z, *drzet)) {
                radek_ = static_cast<int>(r);
                return;
            }
}

void TKlienci::Hledej(const std::string &text)
{
    const KlientKnihy *k = Vybrany();
    // The record is copied before Zobraz changes zobrazene_.
    const TZakazData drzet = k ? k->Zapisy.front() : TZakazData{};
    text_ = text;
    Zobraz(k ? &drzet : nullptr);
}

std::string TKlienci::Bunka(std::size_t radek, int sloupec) const
{
    if (radek >= zobrazene_.size())
        return {};
    const KlientKnihy &k = kniha_.Klienci()[zobrazene_[radek]];
    const TZakazData &d = k.Data;
    switch (sloupec) {
    case 0: {
        const std::string p = Trim(d.Prijmeni), j = Trim(d.Jmeno);
        return p.empty() ? j : (j.empty() ? p : p + " " + j);
    }
    case 1:
        return Trim(d.Mesto);
    case 2: {
        const std::string mob = Trim(d.Mobil), tel = Trim(d.Telefon);
        // A landline equal to the mobile after normalization is shown once. Two numbers with fewer
        // than six digits both normalize to empty, so only the mobile is shown.
        return mob.empty() ? tel : (tel.empty() || NormalizujTelefon(tel) == NormalizujTelefon(mob) ? mob : mob + ", " + tel);
    }
    case 3:
        return Trim(d.Email);
    case 4:
        return std::to_string(k.Zakazky.size());
    default:
        return {};
    }
}

void TKlienci::Vyber(int radek) { radek_ = radek >= 0 && radek < static_cast<int>(zobrazene_.size()) ? radek : -1; }

const KlientKnihy *TKlienci::Vybrany() const
{
    // Relies on radek_ being -1 or a shown row, as Vyber and Zobraz keep it.
    return radek_ < 0 ? nullptr : &kniha_.Klienci()[zobrazene_[static_cast<std::size_t>(radek_)]];
}

bool TKlienci::Pridej(const TZakazData &d)
{
    bool zapsano = false;
    RunCommand(m_, [&] { zapsano = kniha_.Pridej(d, m_); });
    // The new customer is shown even when the search would hide it.
    if (zapsano)
        text_.clear();
    Zobraz(zapsano ? &d : nullptr);
    return zapsano;
}

bool TKlienci::Odeber()
{
    if (!OdeberPovolen() || m_.Hlaska(kTitulek, kOdebratDotaz, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    bool zapsano = false;
    // Taken before the command, because Zobraz moves the selection to the first row afterwards.
    const std::size_t i = zobrazene_[static_cast<std::size_t>(radek_)];
    RunCommand(m_, [&] { zapsano = kniha_.Odeber(i, m_); });
    Zobraz(nullptr);
    return zapsano;
}

void TKlienci::Obnov()
{
    const KlientKnihy *k = Vybrany();
    // Nacti rebuilds klienci_, so the selected customer is copied first and k is only tested for
    // null afterwards.
    const TZakazData drzet = k ? k->Zapisy.front() : TZakazData{};
    RunCommand(m_, [this] { kniha_.Nacti(); });
    Zobraz(k ? &drzet : nullptr);
}

} // namespace qmr
