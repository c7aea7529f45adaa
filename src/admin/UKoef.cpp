/*
 * Recalculates the prices in one catalogue file and backs the coefficient dialog. A key table per
 * file kind, chosen by the file name, marks each key as a code, an enciphered price to multiply,
 * or a value to copy. NovaSekce turns one section into its new key list from that table.
 * PrepoctiSoubor reads every section first and then rewrites the file in one batch. CtiKoef parses
 * the typed coefficient, Prepocti applies it with the chosen rounding, and the dialog methods
 * check their input, run PrepoctiKatalog or ObnovZalohu and refresh the session's catalogue.
 */
#include "admin/UKoef.h"

#include "admin/PrepocetKatalogu.h"

#include "catalogues/CatalogueKeys.h"
#include "catalogues/Katalog.h"
#include "core/Funkce.h"
#include "core/TSifraSoubor.h"
#include "core/TextCodec.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace qmr {

namespace fs = std::filesystem;

namespace {

// Folds only the ASCII letters a to z. Every other byte, including multi-byte UTF-8, is kept,
// which is enough to match names against the ASCII tables below.
std::string VelkaAscii(std::string_view s)
{
    std::string r(s);
    for (char &c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return r;
}

// ---- What the tool knows of each file ------------------------------------------------------

enum class Druh {
    Kod,  // string, written trimmed
    Cena, // enciphered price, multiplied
    Opis, // copied as stored; a missing one is written with Vychozi unless that is 0
};

struct Klic {
    std::string Jmeno; // the name written
    Druh D = Druh::Opis;
    int Vychozi = 0;
    std::string Sirka; // muntins: the width key that must not be 0 for this key to be written
};

enum class Soubor { Barvy, Doplnky, Mrizky, Vitraze, Vyplne, Jiny };

// Only the part after the last '/' or '\' counts, compared without case, so "data/barvy.qmr" gives
// Barvy. Any other name gives Jiny, whose key table is empty, so every key of such a file goes
// through the fallback loop in NovaSekce.
Soubor DruhSouboru(const std::string &nazev)
{
    const auto p = nazev.find_last_of("/\\");
    const std::string n = VelkaAscii(p == std::string::npos ? nazev : nazev.substr(p + 1));
    if (n == "BARVY.QMR")
        return Soubor::Barvy;
    if (n == "DOPLNKY.QMR")
        return Soubor::Doplnky;
    if (n == "MRIZKY.QMR")
        return Soubor::Mrizky;
    if (n == "VITRAZE.QMR")
        return Soubor::Vitraze;
    if (n == "VYPLNE.QMR")
        return Soubor::Vyplne;
    return Soubor::Jiny;
}

// Appends one entry per name, all with the same kind and default and no width key.
void Pridej(std::vector<Klic> &v, Druh d, std::initializer_list<const char *> jmena, int vychozi = 0)
{
    for (const char *j : jmena)
        v.push_back({j, d, vychozi, {}});
}

std::vector<Klic> KliceBarev()
{
    std::vector<Klic> v;
    Pridej(v, Druh::Kod, {"Kod"});
    Pridej(v, Druh::Cena, {"BF1S1", "BF1S2", "BF2S1", "BF2S2", "BF3S1", "BF3S2", "PHPL1", "VHPL1", "PRDEKOR",
                           "PRDVOJBARVA1", "PRDVOJBARVA2"});
    // Net set-up prices are not purchase prices: copied unchanged.
    Pridej(v, Druh::Opis, {"NetPS1", "NetPS2"});
    Pridej(v, Druh::Opis, {"DREVO", "ALABS", "OBJDNI", "MaxVF1", "MaxVF2", "MaxSF1", "MaxSF2"});
    Pridej(v, Druh::Opis, {"DYHA", "HLINIK", "DDEKOR", "ELOX", "Beton", "PROHPL", "JenomHPL", "FixRal", "KAMEN"});
    return v;
}

std::vector<Klic> KliceDoplnku()
{
    std::vector<Klic> v;
    Pridej(v, Druh::Kod, {"Kod"});
    Pridej(v, Druh::Cena, {"Cena", "Montaz", "CenaDR"});
    Pridej(v, Druh::Opis, {"Neukazat", "MaDistanci", "AutoMontaz", "CenaNetto", "BezTloustky", "LimitTl"});
    Pridej(v, Druh::Opis, {"MaxTloust"}, 99);
    return v;
}

std::vector<Klic> KliceMrizek()
{
    std::vector<Klic> v;
    Pridej(v, Druh::Kod, {"Kod"});
    // There are six groups of three widths. Each width key is followed by its two prices, and all
    // three are gated by that width key, e.g. SirkaS11, CS1S1F1, CS1S1F2; the width key is
    // therefore gated by itself.
    for (int g = 1; g <= 6; ++g)
        for (int s = 1; s <= 3; ++s) {
            const std::string sirka = "SirkaS" + std::to_string(g) + std::to_string(s);
            const std::string cena = "CS" + std::to_string(g) + "S" + std::to_string(s) + "F";
            v.push_back({sirka, Druh::Opis, 0, sirka});
            v.push_back({cena + "1", Druh::Cena, 0, sirka});
            v.push_back({cena + "2", Druh::Cena, 0, sirka});
        }
    return v;
}

std::vector<Klic> KliceVitrazi()
{
    std::vector<Klic> v;
    Pridej(v, Druh::Kod, {"Kod"});
    Pridej(v, Druh::Opis, {"VitrPis"});
    // This gives twelve prices, CF1S1 to CF1S6 and then CF2S1 to CF2S6.
    for (int f = 1; f <= 2; ++f)
        for (int z = 1; z <= 6; ++z)
            v.push_back({"CF" + std::to_string(f) + "S" + std::to_string(z), Druh::Cena, 0, {}});
    return v;
}

std::vector<Klic> KliceVyplni()
{
    std::vector<Klic> v;
    Pridej(v, Druh::Kod, {"Kod"});
    Pridej(v, Druh::Opis, {"FixFormat"});
    Pridej(v, Druh::Opis, {"Special", "Hlinik", "Dyha", "Glas", "Pulpanel", "Dvojbarva", "Zetkova", "Enkova",
                           "Rameckova", "Excentr", "AsymH", "PravaV", "AsymP", "JednoZask", "AkcniV", "ZesGratis",
                           "SklGratis", "RadaK", "RMSTF1S1"});
    for (const char *p : {"ZH", "ZV"})
        for (int n = 1; n <= 6; ++n)
            v.push_back({p + std::to_string(n) + "neg", Druh::Opis, 0, {}});
    Pridej(v, Druh::Opis, {"Pozic"}, 1);
    Pridej(v, Druh::Opis, {"PomerH", "PomerP"}, 100);
    Pridej(v, Druh::Opis, {"MaxVyskaF1"}, 2200);
    Pridej(v, Druh::Opis, {"MaxSirkaF1"}, 1000);
    Pridej(v, Druh::Opis,
           {"MinVyskaF1",   "MinSirkaF1",   "MaxVyskaF2",   "MaxSirkaF2",   "MinVyskaF2",   "MinSirkaF2",
            "HraSirkaF1",   "HraSirkaF2",   "HraVyskaF1",   "HraVyskaF2",   "MinVyskaF2R2", "MinSirkaF2R2",
            "HraVyskaF2R2", "HraSirkaF2R2", "MinVyskaF2P1", "MinSirkaF2P1", "HraVyskaF2P1", "HraSirkaF2P1",
            "MinVyskaF2P2", "MinSirkaF2P2", "HraVyskaF2P2", "HraSirkaF2P2", "KMaxVyskaF2",  "KMaxSirkaF2",
            "KMinVyskaF2",  "KMinSirkaF2",  "OZMPocet",     "OZM1",         "OZM2",         "OZM3",
            "HPasek",       "VPasek"});
    for (const char *p : {"ZH", "ZV"})
        for (const char *q : {"val", "rel"})
            for (int n = 1; n <= 6; ++n)
                v.push_back({p + std::to_string(n) + q, Druh::Opis, 0, {}});

    // Appends prices named prefix + "F" + f + "S" + z for z from odZ to doZ. For example,
    // cena("TR", 1, 1, 6) gives TRF1S1 to TRF1S6, and odZ greater than doZ adds nothing.
    const auto cena = [&](const std::string &prefix, int f, int odZ, int doZ) {
        for (int z = odZ; z <= doZ; ++z)
            v.push_back({prefix + "F" + std::to_string(f) + "S" + std::to_string(z), Druh::Cena, 0, {}});
    };
    Pridej(v, Druh::Cena, {"KCF2ABS"});
    for (const char *p : {"ZC", "TP", "TV", "ZS5", "ZS", "ZSV", "CC"})
        for (int f = 1; f <= 2; ++f)
            cena(p, f, 0, 6);
    // B prices have S0 and S3 to S6 but no S1 or S2.
    for (int f = 1; f <= 2; ++f) {
        cena("B", f, 0, 0);
        cena("B", f, 3, 6);
    }
    for (const char *p : {"BM", "PS", "SSM", "SSO", "VS", "K1", "K3"})
        for (int f = 1; f <= 2; ++f)
            cena(p, f, 1, 6);
    cena("TR", 1, 1, 6);
    cena("TR", 2, 0, 6);
    Pridej(v, Druh::Cena, {"ZSF1E1", "ZSF1E2", "ZSF2E1", "ZSF2E2"});
    Pridej(v, Druh::Cena, {"FMF1S1", "FFF1S1", "RMF1S1", "RM2F1S1", "RMAF1S1", "RMA2F1S1", "OPF1S1", "OP2F1S1",
                           "ODF1S1", "OD2F1S1", "HLF1S1"});
    return v;
}

// The tables are built once, on first use, as function-local statics and are shared by reference.
// Jiny gets the empty table.
const std::vector<Klic> &Klice(Soubor s)
{
    static const std::vector<Klic> barvy = KliceBarev(), doplnky = KliceDoplnku(), mrizky = KliceMrizek(),
                                   vitraze = KliceVitrazi(), vyplne = KliceVyplni(), zadne;
    switch (s) {
    case Soubor::Barvy: return barvy;
    case Soubor::Doplnky: return doplnky;
    case Soubor::Mrizky: return mrizky;
    case Soubor::Vitraze: return vitraze;
    case Soubor::Vyplne: return vyplne;
    case Soubor::Jiny: break;
    }
    return zadne;
}

// ---- One section -----------------------------------------------------------------------------

using Zapisy = std::vector<std::pair<std::string, std::string>>; // name, value as written

// Reads the enciphered price, recalculates it and enciphers the result. An empty string tells the
// caller to leave the key out, which also drops a price that recalculates to 0.
std::string Cena(const TSifraSoubor &f, const std::string &sekce, const std::string &klic, Koeficient k, int z)
{
    const int nova = Prepocti(f.ReadSifra(sekce, klic), k, z);
    return nova > 0 ? Encrypt(nova) : std::string(); // a price of 0 is not stored
}

// The result is every key/value pair the section will hold. The table's keys come first, in table
// order, followed by the section's remaining keys in their stored order.
Zapisy NovaSekce(const TSifraSoubor &f, const std::string &druh, Soubor typ, const std::string &sekce,
                 Koeficient k, int z)
{
    // The keys the section has: folded name -> stored name, first occurrence.
    std::map<std::string, std::string> ma;
    // emplace keeps the first spelling when the same key is stored twice in different case.
    const std::vector<std::string> klice = f.ReadSection(sekce);
    for (const std::string &kl : klice)
        ma.emplace(VelkaAscii(kl), kl);

    Zapisy out;
    std::set<std::string> znamy;
    for (const Klic &kl : Klice(typ)) {
        const std::string velky = VelkaAscii(kl.Jmeno);
        znamy.insert(velky);
        // When the width reads as 0 or is absent, the key is dropped, and this includes the width
        // key itself.
        if (!kl.Sirka.empty() && f.ReadInteger(sekce, kl.Sirka, 0) == 0)
            continue;
        // Presence is tested on the folded name, while the reads below use the table's spelling.
        const bool je = ma.count(velky) > 0;
        std::string hodnota;
        switch (kl.D) {
        case Druh::Kod:
            // A missing code is written only for stained glass, where it defaults to the trimmed
            // section name; in the other files the key is simply left out.
            if (je)
                hodnota = Trim(f.ReadString(sekce, kl.Jmeno, ""));
            else if (typ == Soubor::Vitraze)
                hodnota = Trim(sekce); // the code of a stained glass defaults to its name
            else
                continue;
            out.emplace_back(kl.Jmeno, hodnota);
            continue;
        case Druh::Cena:
            // A missing price leaves hodnota empty, so nothing is written for it.
            if (je)
                hodnota = Cena(f, sekce, kl.Jmeno, k, z);
            break;
        case Druh::Opis:
            // Copied as stored, so that every reader, whatever default it has for an
            // unreadable or zero value, sees the same as before.
            if (je)
                out.emplace_back(kl.Jmeno, f.ReadString(sekce, kl.Jmeno, ""));
            else if (kl.Vychozi != 0)
                out.emplace_back(kl.Jmeno, std::to_string(kl.Vychozi));
            continue;
        }
        // Only prices reach this point.
        if (!hodnota.empty())
            out.emplace_back(kl.Jmeno, hodnota);
    }

    // Keys the tool has no rule for stay as they are (enciphered prices multiplied).
    std::set<std::string> videne;
    // Skips the keys covered by the table and any later copy of a key already seen. Repeats are
    // detected with text::FoldCase, while znamy uses VelkaAscii.
    for (const std::string &kl : klice) {
        if (znamy.count(VelkaAscii(kl)) || !videne.insert(text::FoldCase(kl)).second)
            continue;
        // JeSifrovany decides, from the file name and the key, whether a key without a rule holds
        // an enciphered price.
        if (JeSifrovany(druh, kl)) {
            const std::string h = Cena(f, sekce, kl, k, z);
            if (!h.empty())
                out.emplace_back(kl, h);
        } else {
            out.emplace_back(kl, f.ReadString(sekce, kl, ""));
        }
    }
    return out;
}

// Batch made public: the whole file is rewritten in memory and stored in one atomic write;
// a failure drops the changes instead of writing them later.
class PrepisovanySoubor : public TSifraSoubor {
public:
    using TSifraSoubor::TSifraSoubor;
    using IniFile::Batch;
};

} // namespace

// Accepts one digit, optionally followed by a comma and at most five more digits, after removing
// spaces and underscores. For example, "1,25" gives kKoefJedna + 2·kKoefJedna/10 +
// 5·kKoefJedna/100. "1," alone is read as 1, while a point instead of the comma is rejected.
std::optional<Koeficient> CtiKoef(const std::string &Text)
{
    std::string t;
    for (char c : Text)
        if (c != ' ' && c != '_')
            t += c;
    // An empty entry or a leading sign fails here.
    if (t.empty() || t[0] < '0' || t[0] > '9')
        return std::nullopt;
    Koeficient k = (t[0] - '0') * kKoefJedna;
    if (t.size() > 1) {
        if (t[1] != ',' || t.size() > 7)
            return std::nullopt;
        Koeficient rad = kKoefJedna / 10;
        for (std::size_t i = 2; i < t.size(); ++i, rad /= 10) {
            if (t[i] < '0' || t[i] > '9')
                return std::nullopt;
            k += (t[i] - '0') * rad;
        }
    }
    // Rejects zero, e.g. "0" or "0,000".
    if (k <= 0)
        return std::nullopt;
    return k;
}

// Works in fixed point: x is price × k, and x/kKoefJedna is the exact product. Negative prices and
// coefficients count as 0, and the result is capped at INT_MAX. With k = 1 and kNa5, a price of
// 101 gives (101 + 4.99)/5 = 21.19, truncated to 21, so 105; a price of 100 gives 20.99, truncated
// to 20, so it stays 100.
int Prepocti(int Cena, Koeficient k, int Zaokrouhleni)
{
    // The product is taken in 64 bits so that price × coefficient cannot overflow int.
    const std::int64_t x = static_cast<std::int64_t>(std::max(Cena, 0)) * std::max<Koeficient>(k, 0);
    std::int64_t r;
    switch (Zaokrouhleni) {
    case kNa5: // trunc((x + 4.99) / 5) * 5
        r = (x + 499 * kKoefJedna / 100) / (5 * kKoefJedna) * 5;
        break;
    case kNa10: // trunc((x + 9.99) / 10) * 10
        r = (x + 999 * kKoefJedna / 100) / (10 * kKoefJedna) * 10;
        break;
    default: { // round(x), halves to even
        r = x / kKoefJedna;
        const std::int64_t zbytek = x % kKoefJedna;
        // A remainder of exactly one half rounds to the even neighbour: 2.5 becomes 2 and 3.5
        // becomes 4.
        if (2 * zbytek > kKoefJedna || (2 * zbytek == kKoefJedna && r % 2 != 0))
            ++r;
        break;
    }
    }
    return static_cast<int>(std::min<std::int64_t>(r, INT_MAX));
}

// Progress is reported as (0, total) before any change and then once per listed section, duplicate
// copies included, so the last call is (total, total). A file without sections is returned
// untouched.
void PrepoctiSoubor(const std::string &Cesta, const std::string &Nazev, Koeficient k, int Zaokrouhleni,
                    const std::function<void(int, int)> &Prubeh,
                    const std::function<void(const std::string &)> &PredNahrazenim)
{
    PrepisovanySoubor f(Cesta);
    if (PredNahrazenim)
        f.SetReplaceHookForTest(PredNahrazenim);
    const Soubor typ = DruhSouboru(Nazev);
    const std::vector<std::string> sekce = f.ReadSections();
    const int celkem = static_cast<int>(sekce.size());
    if (Prubeh)
        Prubeh(0, celkem);
    if (sekce.empty())
        return;

    // Everything is read before the first change. A name listed twice is one item to the
    // readers (the first copy): its copies are erased and the first one written back.
    struct Nova {
        std::string Jmeno;
        int Kopii = 0;
        Zapisy Klice;
    };
    std::vector<Nova> nove;
    std::map<std::string, std::size_t> podleJmena;
    std::vector<int> poradi; // per listed section: the index into nove, -1 for a later copy
    for (const std::string &s : sekce) {
        // Sections are matched with text::FoldCase. The first copy's spelling and content are
        // used; a later copy only raises Kopii and takes a -1 slot, so the progress count still
        // includes it.
        const auto [it, novy] = podleJmena.emplace(text::FoldCase(s), nove.size());
        if (novy) {
            nove.push_back({s, 1, NovaSekce(f, Nazev, typ, s, k, Zaokrouhleni)});
            poradi.push_back(static_cast<int>(it->second));
        } else {
            ++nove[it->second].Kopii;
            poradi.push_back(-1);
        }
    }

    // Inside the batch nothing is read from f. All values come from nove, because erasing sections
    // would change what later reads return.
    f.Batch([&] {
        int hotovo = 0;
        for (int i : poradi) {
            if (i >= 0) {
                const Nova &n = nove[static_cast<std::size_t>(i)];
                // The section is erased once per copy counted, and then written back once.
                for (int c = 0; c < n.Kopii; ++c)
                    f.EraseSection(n.Jmeno);
                // Erased sections come back at the end of the file: in file order the
                // order of the items stays.
                for (const auto &[klic, hodnota] : n.Klice)
                    f.IniFile::WriteString(n.Jmeno, klic, hodnota);
            }
            if (Prubeh)
                Prubeh(++hotovo, celkem);
        }
    });
}

// ---- The dialog ------------------------------------------------------------------------------

void TFKoef::ObnovKatalog()
{
    // The session's copies of the files notice the new content at once.
    for (const char *nazev : kSoubory)
        Katalog(s_, nazev).Refresh();
}

// Restore is offered only while no run is in progress and a complete backup exists.
bool TFKoef::ObnovButtonPovoleny() const { return !probiha_ && !PosledniZaloha(s_.apData).empty(); }

// Returns true only after a confirmed restore that succeeded. Nothing is done while a run is in
// progress or when no complete backup exists.
bool TFKoef::ObnovButtonClick()
{
    if (probiha_)
        return false;
    const std::string zaloha = PosledniZaloha(s_.apData);
    if (zaloha.empty())
        return false;
    // When the returned path ends in a separator, parent_path followed by filename yields the
    // backup folder's own name.
    const std::string jmeno = fs::path(zaloha).parent_path().filename().string();
    if (!m_.AnoNe(kQuilmar, kObnovDotaz + jmeno + "?"))
        return false;
    // The test seams are passed through without a Krok. The session's catalogue is refreshed only
    // after ObnovZalohu has returned.
    const bool ok = RunCommand(m_, [&] {
        ObnovZalohu(s_.apData, {hook_, umisteni_, {}});
        prepocteno_ = true;
        ObnovKatalog();
    });
    if (ok)
        m_.Hlaska(kQuilmar, kObnoveno + jmeno, MB_OK | MB_ICONINFORMATION);
    return ok;
}

// The selected index is passed unchanged as the rounding rule, so the order of these items must
// agree with kNa5 and kNa10.
TFKoef::TFKoef(Session &s, Messages &m) : s_(s), m_(m)
{
    zaokrouhlit_.Polozky = {"na 1 Kč matematicky", "na 5 Kč nahoru", "na 10 Kč nahoru"};
    zaokrouhlit_.Index = 0;
    zaokrouhlit_.Viditelny = true;
    zaokrouhlit_.Povoleny = true;
}

// The typed password is stored cut by SubStr to kHesloDelka before it is compared with kHeslo.
void TFKoef::setHeslo(const std::string &t) { heslo_ = SubStr(t, 1, kHesloDelka); }

// An index outside the list is ignored.
void TFKoef::VyberZaokrouhleni(int i)
{
    if (i >= 0 && i < static_cast<int>(zaokrouhlit_.Polozky.size()))
        zaokrouhlit_.Index = i;
}

// Each check failure returns before any state changes. Once the run starts, the buttons are
// disabled and Obnov is called after every visible change. Whatever the outcome, the idle state is
// restored with konecButton_ enabled, but preButton_ stays off, so the dialog allows one run only.
bool TFKoef::PreButtonClick(const std::function<void()> &Obnov)
{
    if (!preButton_ || probiha_)
        return false;
    if (heslo_ != kHeslo) {
        m_.Chyba(kChybaNadpis, kChybaHesla);
        return false;
    }
    const std::optional<Koeficient> k = CtiKoef(koef_);
    if (!k) {
        m_.Chyba(kChybaNadpis, kChybaKoef);
        return false;
    }
    const auto obnov = [&] {
        if (Obnov)
            Obnov();
    };
    // The rounding is read once, before the run starts.
    const int z = zaokrouhlit_.Index;

    probiha_ = true;
    preButton_ = konecButton_ = false;
    barva_ = Barva::Lime;
    obnov();
    // Only files 0 to 3 change the colour when prepared. The colour after the last file is set
    // when the run ends.
    static constexpr Barva kPo[5] = {Barva::Green, Barva::Teal, Barva::Aqua, Barva::Blue, Barva::Blue};
    PrubehPrepoctu prubeh;
    prubeh.Sekce = [&](int i, int hotovo, int celkem) {
        // On each file's first call (hotovo 0), the file shown is resolved without case inside the
        // data folder.
        if (hotovo == 0)
            iniSoubor_ = ResolveNoCase(s_.apData + kSoubory[i]);
        pruh_ = {true, celkem, hotovo};
        obnov();
    };
    prubeh.Pripraven = [&](int i) {
        if (i < 4) {
            barva_ = kPo[i];
            obnov();
        }
    };
    const bool ok = RunCommand(m_, [&] {
        PrepoctiKatalog(s_.apData, *k, z, prubeh, {hook_, umisteni_, {}});
        prepocteno_ = true;
        ObnovKatalog();
    });
    // This reset runs even when RunCommand reports a failure.
    iniSoubor_.clear();
    pruh_ = {};
    konecButton_ = true;
    barva_ = Barva::InfoBk;
    probiha_ = false;
    obnov();
    return ok;
}

} // namespace qmr
