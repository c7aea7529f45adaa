#include "jobfiles/UZapis.h"

#include "jobfiles/BrakWKatalogu.h"

#include "catalogues/Katalog.h"
#include "catalogues/KodRysu.h"
#include "core/Clock.h"
#include "core/Constants.h"
#include "core/DateCore.h"
#include "core/Errors.h"
#include "core/Funkce.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/TSifraSoubor.h"
#include "jobfiles/KliceObjednavky.h"
#include "jobfiles/NedavneSoubory.h"
#include "jobfiles/Odeslani.h"
#include "jobfiles/StavZapis.h"
#include "jobfiles/UlozeneCeny.h"
#include "partners/KlicePartneru.h"
#include "partners/UJejichDef.h"
#include "partners/UZakazdef.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace qmr {

namespace {

namespace fs = std::filesystem;

constexpr const char *kFirma = "Firma";
constexpr const char *kVypln = "Vypln";
constexpr const char *kPoznamky = "Poznamky";

constexpr const char *kZlyPlik = "Zły plik  ";
constexpr const char *kUwagaVerze = "Uwaga - plik wersji ";
constexpr const char *kNeznamaVypln = "Neznámý (nebo nepovolený) typ výplně: ";
constexpr const char *kKratka = "kratka dekoracyjna";
constexpr const char *kOtazkaZmeny = "Konfiguracja została zmieniona. Zapisać zmiany?";

constexpr const char *kConnex = "cx446"; // laminated glass that is not in the glass catalogue
constexpr const char *kMadloPrmdl = "prmdl";

constexpr int kMaxPoznamek = 11; // note keys read even when one before them is missing

// Ranges of the values a job file can bring. Dimensions and positions in millimetres are
// kept within +-kMaxRozmer, so that no sum or product of two of them leaves int.
constexpr int kMaxRozmer = 9999;
constexpr int kMaxPocet = 9999;  // pieces
constexpr int kMaxZesil = 99;    // thickness increase, mm
constexpr int kMaxTloustka = 999; // sash thickness, mm
constexpr int kMaxPozic = 99;


std::string Cislo(int n) { return std::to_string(n); }

// The extension of the file name (from its last '.', after the last '/'); empty without one.
std::string Pripona(const std::string &Cesta)
{
    const auto p = Cesta.find_last_of("./");
    return p != std::string::npos && Cesta[p] == '.' ? Cesta.substr(p) : std::string();
}

std::string VelkaAscii(std::string t)
{
    for (char &c : t)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return t;
}

std::string JmenoSouboru(const std::string &Cesta)
{
    const auto p = Cesta.find_last_of('/');
    return p == std::string::npos ? Cesta : Cesta.substr(p + 1);
}

// The folder of the file, ending with '/'.
std::string SlozkaSouboru(const std::string &Cesta)
{
    std::error_code ec;
    fs::path abs = fs::absolute(fs::path(Cesta), ec);
    if (ec)
        abs = fs::path(Cesta);
    std::string slozka = abs.parent_path().string();
    if (slozka.empty() || slozka.back() != '/')
        slozka += '/';
    return slozka;
}

bool Existuje(const std::string &Cesta)
{
    std::error_code ec;
    return !Cesta.empty() && fs::exists(fs::path(Cesta), ec);
}

// A path that exists but is no regular file (a folder, a device, a pipe) is never read.
bool LzeCist(const std::string &Cesta)
{
    std::error_code ec;
    const fs::file_status st = fs::status(fs::path(Cesta), ec);
    if (ec || st.type() == fs::file_type::not_found)
        return true; // a missing file reads as empty
    return st.type() == fs::file_type::regular;
}

int Omez(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

// v when it lies in lo..hi, otherwise Jinak.
int Volba(int v, int lo, int hi, int Jinak) { return v >= lo && v <= hi ? v : Jinak; }

// A date of the job file; empty or unreadable text gives today.
double Datum(const std::string &Text, const Clock &Hodiny)
{
    if (Empty(Text))
        return Hodiny.Today();
    try {
        return MyStrToDate(Text, Hodiny);
    } catch (const EConvertError &) {
        return Hodiny.Today();
    }
}

// ---- The keys of [Vypln] --------------------------------------------------------------
//
// KliceVyplne and KliceDoplnku list the keys of a panel once, in file order, each with the
// session member it holds and the rule it is read by. The writer (Zapisovac) and the reader
// (Nacitac) both walk them, so a key is always written and read alike. Kdyz(Zapis, Cteni)
// names the condition of a group for each side: the writer leaves out what the panel does
// not use, the reader takes what the file has (its conditions see the values read before).

// How a number is read: the default for a missing key, then the value brought into lo..hi
// (Omezeny) or, outside lo..hi, replaced by jinak (Vyber).
struct Rozsah {
    int def, lo, hi, jinak;
    bool vyber;
};
constexpr Rozsah Omezeny(int def, int lo, int hi) { return {def, lo, hi, 0, false}; }
constexpr Rozsah Vyber(int def, int lo, int hi, int jinak) { return {def, lo, hi, jinak, true}; }
constexpr Rozsah Varianta(int max) { return Vyber(0, 0, max, 0); } // an unknown variant is none
constexpr Rozsah kRozmer = Omezeny(0, -kMaxRozmer, kMaxRozmer);

// How a text is read: the default for a missing key and the characters kept (0: all).
struct Text {
    const char *def;
    std::size_t delka;
};
constexpr Text kCely{"", 0};

class Zapisovac {
public:
    Zapisovac(TSifraSoubor &f, const char *sekce) : f_(f), sekce_(sekce) {}
    static bool Kdyz(bool Zapis, bool /*Cteni*/) { return Zapis; }
    static bool Kdyz(bool Obe) { return Obe; }

    void S(const std::string &k, const std::string &v, Text = kCely) { f_.WriteString(sekce_, k, v); }
    void I(const std::string &k, int v, Rozsah = {}) { f_.WriteInteger(sekce_, k, v); }
    void N(const std::string &k, int v, Rozsah = {}) { f_.WriteNula(sekce_, k, v); }
    void B(const std::string &k, bool v) { f_.WriteBool(sekce_, k, v); }
    // A key that holds another value than its member (a constant, a combination).
    void S(const std::string &k, const std::string &, Text, const std::string &v) { S(k, v); }
    void N(const std::string &k, int, Rozsah, int v) { N(k, v); }
    void B(const std::string &k, bool, bool v) { B(k, v); }
    // Keys only written: names and flags the reader takes from the catalogue, or reads elsewhere.
    void ZapisS(const std::string &k, const std::string &v) { S(k, v); }
    void ZapisN(const std::string &k, int v) { N(k, v); }
    void ZapisB(const std::string &k, bool v) { B(k, v); }

private:
    TSifraSoubor &f_;
    const char *sekce_;
};

class Ctenar {
public:
    Ctenar(const IniFile &f, const char *sekce) : f_(f), sekce_(sekce) {}
    std::string S(const std::string &k, const std::string &def = "") const
    {
        return f_.ReadString(sekce_, k, def);
    }
    int I(const std::string &k, int def) const { return f_.ReadInteger(sekce_, k, def); }
    bool B(const std::string &k) const { return f_.ReadBool(sekce_, k, false); }
    bool Je(const std::string &k) const { return f_.ValueExists(sekce_, k); }

private:
    const IniFile &f_;
    const char *sekce_;
};

class Nacitac {
public:
    explicit Nacitac(const Ctenar &v) : v_(v) {}
    static bool Kdyz(bool /*Zapis*/, bool Cteni) { return Cteni; }
    static bool Kdyz(bool Obe) { return Obe; }

    void S(const std::string &k, std::string &v, Text t = kCely) const
    {
        v = t.delka ? ShortString(v_.S(k, t.def), t.delka) : v_.S(k, t.def);
    }
    void I(const std::string &k, int &v, Rozsah r) const
    {
        const int x = v_.I(k, r.def);
        v = r.vyber ? Volba(x, r.lo, r.hi, r.jinak) : Omez(x, r.lo, r.hi);
    }
    void N(const std::string &k, int &v, Rozsah r) const { I(k, v, r); }
    void B(const std::string &k, bool &v) const { v = v_.B(k); }
    void S(const std::string &k, std::string &v, Text t, const std::string &) const { S(k, v, t); }
    void N(const std::string &k, int &v, Rozsah r, int) const { N(k, v, r); }
    void B(const std::string &k, bool &v, bool) const { B(k, v); }
    void ZapisS(const std::string &, const std::string &) const {}
    void ZapisN(const std::string &, int) const {}
    void ZapisB(const std::string &, bool) const {}

private:
    const Ctenar &v_;
};

// The overlay's sides and dimension lines, and those of the second overlay.
using KlicRozmeru = std::pair<const char *, int Session::*>;
constexpr std::array<KlicRozmeru, 16> kPrekryv{{
    {"PVL", &Session::PVL},     {"PVP", &Session::PVP},     {"PVH", &Session::PVH},
    {"PVD", &Session::PVD},     {"KotH1", &Session::KotH1}, {"KotH2", &Session::KotH2},
    {"KotD1", &Session::KotD1}, {"KotD2", &Session::KotD2}, {"KotL1", &Session::KotL1},
    {"KotL2", &Session::KotL2}, {"KotL3", &Session::KotL3}, {"KotL4", &Session::KotL4},
    {"KotP1", &Session::KotP1}, {"KotP2", &Session::KotP2}, {"KotP3", &Session::KotP3},
    {"KotP4", &Session::KotP4},
}};
constexpr std::array<KlicRozmeru, 4> kPrekryv2{{
    {"PVL2", &Session::PVL2}, {"PVP2", &Session::PVP2}, {"PVH2", &Session::PVH2}, {"PVD2", &Session::PVD2},
}};

// The panel choices of [Vypln]. S is const Session for the writer, Session for the reader.
template <class P, class S>
void KliceVyplne(P &p, S &s)
{
    p.ZapisS("TXVypln", s.SJmenoV);
    p.ZapisS("Kod", s.SVypln.DVypln.Kod); // read before the panel, for every job type
    p.ZapisS("Typ", s.SVypln.DVypln.Nazev);
    p.B("Hlinik", s.SHlinik);
    p.B("Dyha", s.SDyha);
    p.B("Hlinik2", s.SHlinik2);
    p.B("Dyha2", s.SDyha2);
    p.B("Glas", s.SGlas);
    p.B("HPL1", s.SHPL1);
    p.B("HPL2", s.SHPL2);
    p.B("Excentr", s.SExcentr);
    p.B("AsymH", s.SAsymH);
    p.I("PomerH", s.SPomerH, Omezeny(100, 0, kMaxRozmer));
    p.B("AsymP", s.SAsymp);
    p.I("PomerP", s.SPomerP, Omezeny(100, 0, kMaxRozmer));
    // The single-glazing and fixed-format flags come from the catalogue on reading.
    p.B("JednoZask", s.SJednoZask, false);
    p.S("FixFormat", s.SFixFormat, Text{"", kFixFormatLen}, "");
    p.B("Prava", s.SPrava);
    p.B("Zesilena", s.Zesilena);
    p.B("Dvojbarva", s.SDvojbarva);
    p.I("Pozic", s.SPozic, Omezeny(1, 0, kMaxPozic));
    p.B("Zetkova", s.SZetkova);
    p.B("Enkova", s.SEnkova);
    p.B("Rameckova", s.SRameckova);
    p.B("Pulpanel", s.SPulpanel);
    p.B("AkcniV", s.SAkcni, false);
    p.N("Sirka", s.SSirka, kRozmer);
    p.N("Vyska", s.SVyska, kRozmer);
    p.ZapisN("Tloustka", s.CTloustka);
    if (p.Kdyz(s.Zesilena || s.STrojsklo, s.Zesilena)) {
        p.I("SZesil", s.SZesil, Omezeny(12, 0, kMaxZesil));
        p.B("Trojsklo", s.STrojsklo);
    }
    if (p.Kdyz(s.SPosunOs, true)) {
        p.B("PosunOs", s.SPosunOs);
        if (p.Kdyz(true, s.SPosunOs)) {
            p.N("HPosun", s.SHPosun, kRozmer);
            p.N("VPosun", s.SVPosun, kRozmer);
        }
    }
    p.B("Prekryvna", s.SPrekryvna);
    if (p.Kdyz(s.SPrekryvna)) {
        p.N("SPrekryv", s.SPrekryv, Vyber(1, 1, 2, 1));
        for (const auto &[k, clen] : kPrekryv)
            p.N(k, s.*clen, kRozmer);
        if (p.Kdyz(s.SPrekryv == 2)) {
            for (const auto &[k, clen] : kPrekryv2)
                p.N(k, s.*clen, kRozmer);
            p.N("STloustka", s.STloustka, Omezeny(65, 0, kMaxTloustka));
        }
    }
    p.B("Zmenseny", s.ZmensenyVyrez);
    // 3 is the decorative-muntin execution of the third picture.
    p.N("Format", s.SFormat, Vyber(0, 1, 3, -1));
    p.N("Zaskleni", s.SZaskleni, Vyber(0, 0, 6, -1));
    // What the type allows; the infill catalogue has the last word when the type is found.
    p.I("MuzeRamecek", s.MuzeRamecek, Vyber(0, 0, 2, 0));
    p.I("MuzeOMrizku", s.MuzeOMrizku, Vyber(0, 0, 3, 0));
    p.I("MuzeOPasku", s.MuzeOPasku, Vyber(0, 0, 2, 0));
    p.I("MuzeODrazku", s.MuzeODrazku, Vyber(0, 0, 2, 0));
    // Variants of frames, muntins, strips and grooves.
    if (p.Kdyz(s.MuzeRamecek > 0, true)) {
        p.N("Ramecek1", s.SRamecek1, Varianta(2));
        p.N("Ramecek2", s.SRamecek2, Varianta(2));
    }
    if (p.Kdyz(s.MuzeOMrizku > 0, true))
        p.N("OMrizka", s.SOMrizka, Varianta(3));
    if (p.Kdyz(s.MuzeOPasku > 0 || s.MuzeOPDr > 0, true)) {
        p.N("Paska1", s.SOPaska1, Varianta(2), std::max(s.SOPaska1, s.SODr1));
        if (p.Kdyz(s.SODr1 > 0, true))
            p.N("FrPaska1", s.SODr1, Varianta(2));
        p.N("Paska2", s.SOPaska2, Varianta(2), std::max(s.SOPaska2, s.SODr2));
        if (p.Kdyz(s.SODr2 > 0, true))
            p.N("FrPaska2", s.SODr2, Varianta(2));
    }
    if (p.Kdyz(s.MuzeODrazku > 0, true)) {
        p.N("Drazka1", s.SODrazka1, Varianta(2));
        p.N("Drazka2", s.SODrazka2, Varianta(2));
    }
    // Frame colours.
    const auto ram = [&](const std::string &n, auto &r) {
        p.S("RBarva" + n, r.Kod);
        p.ZapisB("Ram" + n + "HPL", r.JenomHPL);
        p.B("RAK" + n, r.Hlinik);
        p.B("Nerez" + n, r.AK);
    };
    if (p.Kdyz(s.SKamen1 || s.SRamecek1 > 0 || s.SOPaska1 > 0 || s.SODr1 > 0, true))
        ram("1", s.RBarva1.RBarva);
    if (p.Kdyz(s.SKamen2 || s.SRamecek2 > 0 || s.SOPaska2 > 0 || s.SODr2 > 0, true))
        ram("2", s.RBarva2.RBarva);
    // Colours; a missing RAL number reads as "0000".
    const auto barva = [&](const std::string &n, auto &b) {
        p.S("Barva" + n, b.Kod);
        p.ZapisB("Barva" + n + "HPL", b.JenomHPL);
        p.S("Ral" + n, b.Cislo, Text{"0000", 4});
    };
    if (p.Kdyz(s.BarvyVybrany, true)) {
        barva("1", s.SBarva1.DBarva);
        if (p.Kdyz(s.SDvojbarva, true))
            barva("12", s.SBarva12.DBarva);
        barva("2", s.SBarva2.DBarva);
    }
    p.N("Vyztuz", s.SVyztuz, Vyber(0, 1, 7, -1));
    if (p.Kdyz(s.VitrazVybrana, true)) {
        p.N("VitrPis", s.SVitraz.DVitraz.VitrPis, Vyber(0, 0, 4, 0));
        p.S("VitrazPisek", s.SVitraz.DVitraz.Kod);
    }
    // Glasses; triple and quadruple glazing follow from the panel on reading.
    if (p.Kdyz(s.DekoryVybrany, true)) {
        p.S("Sklo1", s.SDekor1.DDekor.Kod);
        p.S("Sklo2", s.SDekor2.DDekor.Kod);
        if (p.Kdyz(s.STrojsklo || s.SPrekryv == 2, true)) {
            p.ZapisB("Trojsklo", true);
            p.S("SkloP", s.SDekorP.DDekor.Kod);
            if (p.Kdyz(s.SCtyrsklo, true)) {
                p.ZapisB("Ctyrsklo", true);
                p.S("SkloP2", s.SDekor4.DDekor.Kod);
            }
        }
    }
    if (p.Kdyz(s.MrizkaVybrana, true)) {
        p.S("Mrizka", s.SMrizka.DMrizka.Kod);
        p.N("MSirka", s.SMrizka.DMrizka.SSirka, kRozmer);
    }
}

// The keys of accessory slot c ("1" to "4") in [Vypln]. D is const TDDoplnek for the
// writer, TDDoplnek for the reader; an empty slot has none but (when read) its code.
template <class P, class S, class D>
void KliceDoplnku(P &p, S &s, D &d, const std::string &c)
{
    if (!p.Kdyz(d.Polozka >= 0, true))
        return;
    p.S("Doplnek" + c, d.Kod);
    if (!p.Kdyz(true, !Empty(d.Kod)))
        return;
    p.I("DPocet" + c, d.PocetKs, Omezeny(1, 0, kMaxPocet));
    p.B("Montaz" + c, d.Namontovat);
    if (p.Kdyz(true, d.Namontovat))
        p.B("Misto" + c, d.Umisten);
    p.I("DTloustka" + c, d.Tloustka, kRozmer);
    // The spacer colour is stored together with the spacer: without it none was chosen
    // (a missing BarvaDR beside it is white, the value the writer leaves out).
    if (p.Kdyz(d.MaDistanci && s.SZesil < 20 && s.SPrekryv < 2 && d.SBarvaDR >= 0, true)) {
        p.B("DistanceD" + c, d.MaDistanci);
        if (p.Kdyz(true, d.MaDistanci))
            p.I("BarvaDR" + c, d.SBarvaDR, Vyber(0, 0, 1, -1));
    }
    p.B("NettoD" + c, d.CenaNetto);
    p.B("VMDL" + c, d.MadloVert);
    p.I("VVZD" + c, d.VzdVert, kRozmer);
    if (p.Kdyz(d.Umisten)) {
        p.I("Zleva" + c, d.Zleva, kRozmer);
        p.I("Zdola" + c, d.Zdola, kRozmer);
    }
}

// ---- Writer ------------------------------------------------------------------------

void ZapisObjednavku(TSifraSoubor &f, const Session &s, const std::string &Vystaveni,
                     const std::string &Dodani)
{
    using P = PoleObjednavky;
    Zapisovac z(f, kSekceObjednavky);
    z.S(KlicObjednavky(P::Verze), s.apVerze);
    z.S(KlicObjednavky(P::Preklad), s.apDatum);
    z.S(KlicObjednavky(P::Cislo), s.apCislo);
    z.S(KlicObjednavky(P::Vystaveni), Vystaveni);
    z.S(KlicObjednavky(P::Dodani), Dodani);
    z.I(KlicObjednavky(P::Typ), s.TypZakazky);
    z.N(KlicObjednavky(P::Pocet), s.apPocet);
    z.B(KlicObjednavky(P::Odvoz), s.apOdvoz);
    z.S(KlicObjednavky(P::Podpis), s.apPodpis);
}

void ZapisFirmu(TSifraSoubor &f, const TFirmaData &d)
{
    Zapisovac z(f, kFirma);
    for (const PoleFirmy p : kFirmaVZakazce)
        z.S(KlicFirmy(p).klic, d.*KlicFirmy(p).clen);
}

void ZapisVypln(TSifraSoubor &f, const Session &s)
{
    Zapisovac z(f, kVypln);
    KliceVyplne(z, s);
}

void ZapisDoplnky(TSifraSoubor &f, const Session &s)
{
    Zapisovac z(f, kVypln);
    int n = 0;
    // Without accessories chosen only the decorative muntin's slot is shown and priced:
    // the others are not part of the job.
    for (const TODoplnek *d : SlotyDoplnku(s))
        if (++n == 1 || s.DoplnkyVybrany)
            KliceDoplnku(z, s, d->DDoplnek, Cislo(n));
}

void ZapisPoznamky(TSifraSoubor &f, const Session &s)
{
    Zapisovac z(f, kPoznamky);
    for (std::size_t i = 0; i < s.SPoznamky.size(); ++i)
        z.S("Radek" + std::to_string(i), s.SPoznamky[i]);
}

// The sections of the job in the writer's order; the dealer's company only with Firma.
void ZapisObsah(TSifraSoubor &f, const Session &s, bool Vlastni, const std::string &Vystaveni,
                const std::string &Dodani, bool Firma)
{
    ZapisObjednavku(f, s, Vystaveni, Dodani);
    // The dealer's customer is his own, like his figures: never in what goes to the supplier.
    if (Vlastni && MaZakaznika(s))
        ZapisZakaznika(f, s.Zakaznik.Data);
    if (Firma)
        ZapisFirmu(f, s.Firma.Data);
    if (s.TypZakazky == 1)
        ZapisVypln(f, s);
    if (s.DoplnkyVybrany || s.SOMrizka > 0)
        ZapisDoplnky(f, s);
    ZapisPoznamky(f, s);
}

// ---- Reader --------------------------------------------------------------------------

// The records of the chosen items start empty: only what the file and the catalogue say
// is in them afterwards (nothing of the job that was open before).
void VycistiZaznamy(Session &s)
{
    s.SVypln.DVypln = TDVypln{};
    s.NeznamaVypln.clear();
    for (TOBarva *b : {&s.SBarva1, &s.SBarva2, &s.SBarva12})
        b->DBarva = TDbarva{};
    for (TROBarva *r : {&s.RBarva1, &s.RBarva2})
        r->RBarva = TRbarva{};
    s.SVitraz.DVitraz = TDVitraz{};
    for (TDekor *d : {&s.SDekor1, &s.SDekor2, &s.SDekorP, &s.SDekor4})
        d->DDekor = TDdekor{};
    s.SMrizka.DMrizka = TDMrizka{};
    for (TODoplnek *d : SlotyDoplnku(s))
        d->DDoplnek = TDDoplnek{};
}

// Step of an infill job: the panel choices of [Vypln], then what follows from them.
void NactiPanel(Session &s, const Ctenar &v)
{
    Nacitac p(v);
    KliceVyplne(p, s);
    s.SKamen = s.SKamen1 = s.SKamen2 = false;

    // Reinforcement; the index is derived again by the next pricing.
    if (!s.Zesilena) {
        s.SZesil = 0;
        s.STrojsklo = false;
    }
    if (s.SZesil == 0)
        s.IndZesil = 99;

    if (!s.SPosunOs)
        s.SHPosun = s.SVPosun = 0;

    if (s.SPrekryvna) {
        s.PrekryvVybran = s.PVL != 0 || s.PVP != 0 || s.PVH != 0 || s.PVD != 0;
        if (s.SPrekryv == 2) {
            s.Prekryv2Vybran = s.PVL2 != 0 || s.PVP2 != 0 || s.PVH2 != 0 || s.PVD2 != 0;
            s.STrojsklo = true;
            s.SCtyrsklo = s.STloustka > 59;
        }
    } else {
        s.PrekryvVybran = false;
        s.Prekryv2Vybran = false;
    }

    s.ProselVyztuze = true;
    s.MuzeOPDr = s.MuzeOPasku > 0 && s.MuzeODrazku > 0 ? s.MuzeODrazku : 0;

    // An aluminium or glass panel without a frame colour has an aluminium frame.
    TRbarva &r1 = s.RBarva1.RBarva;
    if ((s.SHlinik || s.SHlinik2 || s.SDyha2 || s.SGlas) && Empty(r1.Kod) && !r1.Hlinik && !r1.AK)
        r1.Hlinik = true;
    TRbarva &r2 = s.RBarva2.RBarva;
    if ((s.SHlinik || s.SGlas) && Empty(r2.Kod) && !r2.Hlinik && !r2.AK)
        r2.Hlinik = true;
}

void NactiDoplnky(Session &s, const Ctenar &v)
{
    Nacitac p(v);
    int n = 0;
    for (TODoplnek *o : SlotyDoplnku(s)) {
        TDDoplnek &d = o->DDoplnek;
        KliceDoplnku(p, s, d, Cislo(++n));
        if (Empty(d.Kod)) {
            d.Polozka = -1;
            continue;
        }
        d.Polozka = 1;
        if (!d.MaDistanci)
            d.SBarvaDR = -1;
        if (d.Namontovat && (d.Kod == kMadloPrmdl || d.MadloVert))
            s.SMadlo = true;
        s.DoplnkyVybrany = true;
    }
}


// The infill type from the infill catalogue; false (with a message) when its code is unknown.
bool NactiTypVyplne(Session &s, Messages &Zpravy)
{
    const TSifraSoubor &vyp = Katalog(s, kVyplne);
    TDVypln &v = s.SVypln.DVypln;
    const std::string sekce = NajdiStr(vyp, "Kod", v.Kod);
    if (sekce == kNenalezeno) {
        Zpravy.Hlaska("Quilmar", kNeznamaVypln + v.Kod, 0);
        s.NeznamaVypln = v.Kod;
        return false;
    }
    s.VyplnVybrana = true;
    s.RozmerVybran = true;
    NactiVypln(vyp, sekce, v);
    s.SHlinik = v.Hlinik;
    s.SDyha = v.Dyha;
    s.SGlas = v.Glas;
    s.SRadaK = v.RadaK;
    s.SExcentr = v.Excentr;
    s.SPravaV = v.PravaV;
    s.SAsymH = v.AsymH;
    s.SPomerH = v.PomerH;
    s.SAsymp = v.AsymP;
    s.SPomerP = v.PomerP;
    s.SJednoZask = v.JednoZask;
    s.SFixFormat = ShortString(v.FixFormat, kFixFormatLen);
    s.SPulpanel = v.Pulpanel;
    s.SZetkova = v.Zetkova;
    s.SEnkova = v.Enkova;
    s.SRameckova = v.Rameckova;
    s.SKamen = false;
    s.SLisovana = !s.SHlinik && !(s.SRadaK || s.SDyha || s.SGlas);
    s.MuzeOMrizku = v.OZMPocet;
    NactiCary(s, vyp, sekce, s.SZetkova);
    s.MuzeRamecek = PocetVariant(v.RM1cena, v.RM2cena);
    s.RamPouzeAK = v.RamJenAK;
    s.MuzeOPasku = PocetVariant(v.OP1cena, v.OP2cena);
    s.MuzeODrazku = PocetVariant(v.OD1cena, v.OD2cena);
    return true;
}

void NactiBarvy(Session &s)
{
    bool venku = s.SGlas; // a glass panel has no outer colour of its own
    bool uvnitr = false;
    const auto barva = [&](TOBarva &b) {
        return !Empty(b.DBarva.Kod) && NactiBarvuPodleKodu(s, b.DBarva);
    };
    if (barva(s.SBarva1))
        venku = true;
    if (s.SDvojbarva && barva(s.SBarva12))
        venku = true;
    if (barva(s.SBarva2))
        uvnitr = true;
    const TSifraSoubor &barvy = Katalog(s, kBarvy);
    for (TROBarva *r : {&s.RBarva1, &s.RBarva2})
        if (!Empty(r->RBarva.Kod))
            r->RBarva.Nazev = NajdiStr(barvy, "Kod", r->RBarva.Kod);
    s.BarvyVybrany = venku && uvnitr;
}

void NactiSkla(Session &s)
{
    const int vitrPis = s.SVitraz.DVitraz.VitrPis;
    const auto sklo = [&](TDekor &d) {
        if (Empty(d.DDekor.Kod))
            return false;
        NactiDekorPodleKodu(s, d.DDekor);
        return true;
    };

    bool vnejsi = s.SGlas;
    TDdekor &d1 = s.SDekor1.DDekor;
    if (d1.Kod == kConnex) {
        d1.Nazev = "connex 4.4.6";
        d1.TypSkla = 4;
        d1.Tloustka = 11;
        vnejsi = true;
    } else if (sklo(s.SDekor1)) {
        vnejsi = true;
    }
    if (vitrPis == 1 || vitrPis == 3)
        vnejsi = true;

    const bool vnitrni = sklo(s.SDekor2);

    bool prostredni = true;
    if (s.STrojsklo || s.SPrekryv == 2) {
        // A stained glass stands for the middle pane: the glass dialog asks for none beside
        // one of kind 0 either, and such a job lost its glass when it was opened.
        const bool maKod = sklo(s.SDekorP);
        prostredni = vitrPis > 0 || !Empty(s.SVitraz.DVitraz.Kod) || maKod;
    }

    bool ctvrta = true;
    if (s.SCtyrsklo)
        ctvrta = sklo(s.SDekor4);

    s.DekoryVybrany = vnejsi && vnitrni && prostredni && ctvrta;
}

void NactiDoplnkyZKatalogu(Session &s)
{
    int n = 0;
    for (TODoplnek *o : SlotyDoplnku(s)) {
        TDDoplnek &d = o->DDoplnek;
        ++n;
        if (Empty(d.Kod))
            continue;
        const bool nalezen = NactiDoplnekPodleKodu(s, d);
        if (n == 1) {
            s.DoplnkyVybrany = true;
            d.Polozka = 1;
            // An unknown code keeps its "not found" name, so that it is reported.
            if (s.SOMrizka > 0 && nalezen)
                d.Nazev = "M" + Cislo(s.SOMrizka) + " = " + Cislo(d.PocetKs) + " x " + kKratka;
        }
    }
}

} // namespace

std::string ZmenPriponu(const std::string &Cesta, const std::string &Nova)
{
    const std::string stara = Pripona(Cesta);
    return Cesta.substr(0, Cesta.size() - stara.size()) + Nova;
}

void FileZapis(Session &s, std::string &Jmeno, bool LSoubor, const Clock &Hodiny)
{
    const bool zakazka = LSoubor || VelkaAscii(Pripona(Jmeno)) != ".QMR";
    if (!zakazka)
        Jmeno = s.apPriloha;

    // Everything that could fail is computed before the file is touched.
    const std::string vystaveni = FormatDate(Hodiny.Today());
    const std::string dodani = FormatDate(s.apTermin);

    const bool vlastni = zakazka && UkladaCeny(Jmeno);
    const StavOferty stav = StavKUlozeni(s);

    // The new content is built in memory and replaces the file in one atomic write.
    TSifraSoubor f(Jmeno);
    f.Zapis = false;
    f.SetAutoFlush(false);
    f.EraseAll();
    ZapisObsah(f, s, vlastni, vystaveni, dodani, true);
    // The dealer's own figures stay in his job files, never in an attachment.
    if (vlastni) {
        ZapisUlozeneCeny(f, UlozeneCenySession(s, Hodiny.Now()));
        ZapisStav(f, stav);
        ZapisOdeslani(f, s.apOdeslani);
    }
    f.UpdateFile();

    if (zakazka) {
        s.apEdited = false;
        s.apNovaZakazka = false;
    }
    if (vlastni) {
        s.apStav = stav;
        StavPoUlozeni(s);
    }
    if (Jmeno == s.apPath)
        s.apRazitko = RazitkoSouboru(Jmeno);
}

std::string OtiskObsahu(const Session &s)
{
    // The job's sections as the writer writes them, built in memory only.
    TSifraSoubor f(std::string{});
    f.SetAutoFlush(false);
    f.SetCheckOnRead(false);
    f.EraseAll();
    ZapisObsah(f, s, true, std::string(), FormatDate(s.apTermin), false);
    std::string t;
    for (const std::string &sekce : f.ReadSections())
        for (const std::string &klic : f.ReadSection(sekce))
            // The description is composed by the pricing after the job is read: no choice of its own.
            if (klic != "TXVypln")
                t += sekce + '/' + klic + '=' + f.ReadString(sekce, klic, "") + '\n';
    f.DiscardChanges();
    return std::to_string(t.size()) + ":" + std::to_string(std::hash<std::string>{}(t));
}

std::string RazitkoSouboru(const std::string &Cesta)
{
    if (Cesta.empty() || !LzeCist(Cesta))
        return {};
    std::ifstream in(Cesta, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream obsah;
    obsah << in.rdbuf();
    const std::string t = obsah.str();
    return std::to_string(t.size()) + ":" + std::to_string(std::hash<std::string>{}(t));
}

bool NactiDataPrijme(const std::string &S)
{
    if (!LzeCist(S))
        return false;
    const IniFile f(S, kLimityZakazky);
    const int typ = f.ReadInteger(kSekceObjednavky, KlicObjednavky(PoleObjednavky::Typ), 9);
    return typ == 1 || typ == 2;
}

bool NactiData(Session &s, const std::string &S, Messages &Zpravy, const Clock &Hodiny)
{
    // A file that is not a job file changes nothing. Only regular files are opened, so a
    // pipe or a device cannot block the program.
    const bool lzeCist = LzeCist(S);
    IniFile f(lzeCist ? S : std::string(), kLimityZakazky);
    // The job is read in one go: one parse, no freshness check per key.
    f.SetCheckOnRead(false);
    using P = PoleObjednavky;
    const int typ = lzeCist ? f.ReadInteger(kSekceObjednavky, KlicObjednavky(P::Typ), 9) : 9;
    if (typ != 1 && typ != 2) {
        Zpravy.Chyba(kFiltrZakazek, kZlyPlik + S);
        return false;
    }
    // A catalogue that cannot be read ends the command before the open job is touched.
    for (const char *katalog : {kVyplne, kBarvy, kDekory, kDoplnky, kVitraze, kMrizky})
        Katalog(s, katalog).CheckReadable();
    const Ctenar o(f, kSekceObjednavky);
    const Ctenar v(f, kVypln);

    s.NovaVypln = false;
    s.apPath = S;
    s.apSoubor = JmenoSouboru(S);
    s.DataPath = SlozkaSouboru(S);
    const std::string verze = o.S(KlicObjednavky(P::Verze), "???");
    if (verze != s.apVerze)
        Zpravy.Hlaska(kFiltrZakazek, kUwagaVerze + verze, 0);

    ZrusVse(s);
    VycistiZaznamy(s);
    s.DoplnkyVybrany = false;

    s.apTermin = Datum(o.S(KlicObjednavky(P::Dodani)), Hodiny);
    s.apCislo = o.S(KlicObjednavky(P::Cislo));
    if (s.apCislo.empty())
        s.apCislo = JenJmeno(s.apSoubor);
    s.TypZakazky = typ;
    s.apPocet = Omez(o.I(KlicObjednavky(P::Pocet), 1), 0, kMaxPocet);
    s.apPodpis = o.S(KlicObjednavky(P::Podpis));
    s.apDatObj = Datum(o.S(KlicObjednavky(P::Vystaveni)), Hodiny);
    s.apOdvoz = o.B(KlicObjednavky(P::Odvoz));
    if (s.apZakaznik)
        NactiZakaznika(f, s.Zakaznik.Data);
    s.apNovaZakazka = false;
    s.apOdeslani = NactiOdeslani(f);

    s.SVypln.DVypln.Kod = v.S("Kod");
    s.KodVyplne = s.SVypln.DVypln.Kod;
    const bool vypln = s.TypZakazky == 1;
    if (vypln)
        NactiPanel(s, v);
    s.SMadlo = false;
    NactiDoplnky(s, v);
    // Every note line the file carries: the notes dialog keeps more than ten lines after
    // its warning, and the writer saves them all. The first eleven keys are read even with
    // gaps, as older files may have them; past those, up to the first missing key.
    const Ctenar p(f, kPoznamky);
    for (int i = 0; i < kMaxPoznamek || p.Je("Radek" + std::to_string(i)); ++i) {
        const std::string radek = p.S("Radek" + std::to_string(i));
        if (!Empty(radek))
            s.SPoznamky.push_back(radek);
    }

    // Names, prices and type properties from today's catalogue.
    if (vypln) {
        NactiTypVyplne(s, Zpravy);
        NactiBarvy(s);
        NactiSkla(s);
    }
    NactiDoplnkyZKatalogu(s);
    if (!Empty(s.SVitraz.DVitraz.Kod)) {
        s.VitrazVybrana = true;
        NactiVitrazPodleKodu(s, s.SVitraz.DVitraz);
    }
    if (!Empty(s.SMrizka.DMrizka.Kod)) {
        s.MrizkaVybrana = true;
        NactiMrizkuPodleKodu(s, s.SMrizka.DMrizka, s.SZaskleni, s.SFormat);
    }
    // The drawing names the muntin by its code, as after the muntin dialog.
    s.SKodMrizky = s.SMrizka.DMrizka.Kod;
    s.apEdited = false;
    s.apStav = NactiStav(f);
    s.apJenCteni = s.apStav.Stav == StavZakazky::Przyjeta || s.apStav.Stav == StavZakazky::Zamowiona;

    s.TurSirka = 0;
    s.TurVyska = 0;
    s.FixRozmer = false;
    s.RozmerVybran = RozmeryZadany(s.SSirka, s.SVyska);
    NastavMaxima(s, false);
    SetKodRysu(s, s.SVypln.DVypln.Kod);
    s.apRazitko = RazitkoSouboru(S);
    // Items the supplier has dropped would otherwise be priced 0 without a word.
    const std::string nezname = TextNeznamych(NeznamePolozky(s));
    if (!nezname.empty())
        Zpravy.Hlaska("Quilmar", nezname, MB_ICONWARNING | MB_OK);
    // The content the status belongs to is taken by the window's first refresh, which may
    // still correct what the file brought.
    s.apStavObsah.clear();
    return true;
}

// ---- Commands -----------------------------------------------------------------------

TZapis::TZapis(Session &s, Messages &Zpravy, const Clock &Hodiny, FileDialogs &Dialogy)
    : s_(s), zpravy_(Zpravy), hodiny_(Hodiny), dialogy_(Dialogy)
{
}

void TZapis::FileZapis(std::string &Jmeno, bool LSoubor)
{
    qmr::FileZapis(s_, Jmeno, LSoubor, hodiny_);
}

bool TZapis::NactiData(const std::string &S)
{
    const bool ok = qmr::NactiData(s_, S, zpravy_, hodiny_);
    if (ok) {
        ZapamatujNedavny(s_, S);
        if (PoNacteni)
            PoNacteni(S);
    }
    return ok;
}

int TZapis::TestZapisu()
{
    if (!s_.apEdited)
        return IDYES;
    const int odpoved = zpravy_.Hlaska("Quilmar", kOtazkaZmeny, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (odpoved == IDYES)
        return Ulozit() == IDCANCEL ? IDCANCEL : IDYES;
    if (odpoved == IDNO)
        return IDYES;
    return IDCANCEL;
}

void TZapis::FileOpen()
{
    const std::string navrh = s_.DataPath + std::string(kNovyPlik);
    if (TestZapisu() == IDCANCEL)
        return;
    const std::optional<std::string> volba = dialogy_.Open(navrh, s_.DataPath, kFiltrZakazek);
    if (volba)
        Otevri(*volba);
}

bool TZapis::OtevriSoubor(const std::string &cesta)
{
    if (!Existuje(cesta) || TestZapisu() == IDCANCEL)
        return false;
    return Otevri(cesta);
}

bool TZapis::Otevri(const std::string &volba)
{
    if (!Existuje(volba))
        return false;
    if (!NactiDataPrijme(volba)) {
        // Refused with its message; the panel stays as it is.
        NactiData(volba);
        return false;
    }

    Session &s = s_;
    s.SVypln.DVypln.Polozka = -1;
    s.VyplnVybrana = s.RozmerVybran = s.BarvyVybrany = s.VitrazVybrana = false;
    s.DekoryVybrany = s.MrizkaVybrana = s.DoplnkyVybrany = s.SMadlo = false;
    s.ProselVyztuze = s.ZmensenyVyrez = s.STrojsklo = s.SCtyrsklo = s.Zesilena = false;
    s.SZetkova = s.SEnkova = s.SRameckova = s.SPosunOs = s.SPrekryvna = false;
    s.PrekryvVybran = s.Prekryv2Vybran = false;
    s.SFormat = s.SZaskleni = s.SVyztuz = -1;
    s.SRamecek1 = s.SRamecek2 = s.SOMrizka = 0;
    s.SOPaska1 = s.SOPaska2 = s.SODrazka1 = s.SODrazka2 = 0;
    s.SZesil = s.SHPosun = s.SVPosun = s.SPrekryv = 0;
    s.SPoznamky.clear();
    s.apTermin = s.apDatObj = hodiny_.Today();
    s.apCislo.clear();
    s.apPodpis.clear();
    s.apPocet = 0;
    s.apOdvoz = false;
    s.apPath = volba;
    return NactiData(s.apPath);
}

int TZapis::Ulozit()
{
    // A job opened or saved before goes back to its file. A name the forms gave a new
    // job (apCislo + ".qms") has no file yet, so it is proposed in the dialog instead of
    // being written under the old default path.
    const std::string jmeno = Trim(s_.apSoubor);
    const bool znamy = !jmeno.empty() && jmeno != Trim(std::string(kNovyPlik)) && !s_.apPath.empty() &&
                       JmenoSouboru(s_.apPath) == s_.apSoubor;
    if (znamy && !s_.apRazitko.empty()) {
        // Another desk may have saved the same job on a shared folder meanwhile.
        const std::string naDisku = RazitkoSouboru(s_.apPath);
        if (!naDisku.empty() && naDisku != s_.apRazitko) {
            const int odpoved =
                zpravy_.Hlaska("Quilmar", kZmenenJinde, MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON3);
            if (odpoved == IDNO)
                return UlozitJako(false);
            if (odpoved != IDYES)
                return IDCANCEL;
        }
    }
    // A changed quote that went out stays as it was sent, unless the dealer says otherwise:
    // Yes saves the change as the next version, No overwrites it (a draft again).
    if (znamy && ZmenaOdeslane(s_)) {
        const VerzeZakazky v = DalsiVerze(s_.apCislo, s_.apPath);
        const int odpoved = zpravy_.Hlaska("Quilmar", OtazkaVerze(s_, v.Cislo), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (odpoved == IDCANCEL)
            return IDCANCEL;
        if (odpoved == IDYES) {
            s_.apCislo = v.Cislo;
            s_.apPath = v.Cesta;
            s_.apSoubor = JmenoSouboru(v.Cesta);
            // A new quote: none of it went out yet, nor its order.
            s_.apStav = {};
            s_.apOdeslani.clear();
            s_.apRazitko.clear();
        }
    }
    if (!znamy) {
        if (!ZeptejSeNaZakaznika())
            return IDCANCEL;
        VytvorJmeno(s_, false);
        const std::optional<std::string> volba = dialogy_.Save(s_.apSoubor, s_.DataPath, kFiltrZakazek);
        if (!volba)
            return IDCANCEL;
        s_.apPath = ZmenPriponu(*volba, std::string(kJobExt));
    }
    s_.apSoubor = JmenoSouboru(s_.apPath);
    // The file shown is the file written, also for a job that came as an attachment (".qmr").
    std::string cesta = s_.apPath;
    qmr::FileZapis(s_, cesta, true, hodiny_);
    s_.DataPath = SlozkaSouboru(s_.apPath);
    s_.apEdited = false;
    ZapisPath(s_);
    ZapamatujNedavny(s_, s_.apPath);
    if (PoUlozeni)
        PoUlozeni(s_.apPath);
    return IDYES;
}

bool TZapis::ZeptejSeNaZakaznika()
{
    if (!s_.apNovaZakazka || !s_.apZakaznik || !Zakaznik || MaZakaznika(s_))
        return true;
    return Zakaznik(s_) != IDCANCEL;
}

int TZapis::UlozitJako(bool lMail)
{
    if (!lMail && !ZeptejSeNaZakaznika())
        return IDCANCEL;
    VytvorJmeno(s_, lMail);
    const std::string pripona(lMail ? kPrilohaExt : kJobExt);
    if (lMail)
        s_.apSoubor = ZmenPriponu(s_.apSoubor, pripona);
    const std::optional<std::string> volba =
        dialogy_.Save(s_.apSoubor, s_.DataPath, lMail ? kFiltrPriloh : kFiltrZakazek);
    if (!volba)
        return IDCANCEL;
    s_.apPath = ZmenPriponu(*volba, pripona);
    s_.apSoubor = JmenoSouboru(s_.apPath);
    s_.DataPath = SlozkaSouboru(s_.apPath);
    std::string cesta = s_.apPath;
    qmr::FileZapis(s_, cesta, lMail, hodiny_);
    s_.apEdited = false;
    ZapisPath(s_);
    ZapamatujNedavny(s_, s_.apPath);
    if (PoUlozeni)
        PoUlozeni(s_.apPath);
    return IDYES;
}

} // namespace qmr
