#include "pricing/UOcen.h"

#include "core/Funkce.h"
#include "core/IniFile.h"
#include "core/TSifraSoubor.h"
#include "pricing/UCenyDef.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace qmr {

namespace {

Currency Units(std::int64_t v) { return Currency::FromUnits(v); }

// An amount times a count: exact in ten-thousandths (the floating-point product only
// where the exact one would not fit).
Currency Krat(Currency c, std::int64_t n)
{
    std::int64_t r = 0;
    if (__builtin_mul_overflow(c.Raw(), n, &r))
        return c * static_cast<long double>(n);
    return Currency::FromRaw(r);
}

// Rounded to whole units, halves to even.
Currency NaJednotky(Currency c)
{
    const std::int64_t raw = c.Raw();
    std::int64_t q = raw / Currency::Scale;
    const std::int64_t r = raw % Currency::Scale;
    const std::int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > Currency::Scale || (twice == Currency::Scale && q % 2 != 0))
        q += raw < 0 ? -1 : 1;
    return Currency::FromUnits(q);
}

// A key from its parts (appended in place; GCC 12 warns falsely on chained + here).
std::string Klic(std::string_view a, std::string_view b = {}, std::string_view c = {},
                 std::string_view d = {})
{
    std::string k;
    k.reserve(a.size() + b.size() + c.size() + d.size());
    k.append(a).append(b).append(c).append(d);
    return k;
}

// Variant suffix of a price key: nothing for variant 1 (or none), the number from 2 on.
std::string Var(int n) { return n >= 2 ? std::to_string(n) : std::string(); }

// "F{f}S{z}".
std::string FS(int f, int z) { return Klic("F", std::to_string(f), "S", std::to_string(z)); }

// Reads from a cached file without a freshness check per key: the file is checked once
// here, and the per-read check is restored for the file's other users afterwards.
class JednaKontrola {
public:
    explicit JednaKontrola(IniFile &f) : f_(f)
    {
        f_.SetCheckOnRead(false);
        f_.Refresh();
    }
    ~JednaKontrola() { f_.SetCheckOnRead(true); }
    JednaKontrola(const JednaKontrola &) = delete;
    JednaKontrola &operator=(const JednaKontrola &) = delete;

private:
    IniFile &f_;
};

// Working amounts of one run.
struct Prace {
    Currency nRamecek1, nRamecek2; // frame, strip or groove of side 1 and 2
    Currency nObaRamecky;
    Currency nZesil;   // reinforcement by thickness
    Currency nPrekryv; // overlay
    Currency nPom, nPom2; // colour set-up maxima
    Currency nMarze, nRam;
    long double nKurz = 0, nKurzN = 0;
};

// One accessory slot: its chosen accessory and its price members in the result.
struct Slot {
    const TDDoplnek &d;
    Currency &nDoplnek;
    Currency &nMontaz;
    Currency &nDR;
    int &nPoc;
    Currency &nNetto;
};

// The price members of the accessory slots, in the order of SlotyDoplnku.
struct CenySlotu {
    Currency TVysledekCeny::*nDoplnek;
    Currency TVysledekCeny::*nMontaz;
    Currency TVysledekCeny::*nDR;
    int TVysledekCeny::*nPoc;
    Currency TVysledekCeny::*nNetto;
};
constexpr std::array<CenySlotu, 4> kCenySlotu{{
    {&TVysledekCeny::nDoplnek1, &TVysledekCeny::nMontaz1, &TVysledekCeny::nDR1, &TVysledekCeny::nPoc1,
     &TVysledekCeny::nNetto1},
    {&TVysledekCeny::nDoplnek2, &TVysledekCeny::nMontaz2, &TVysledekCeny::nDR2, &TVysledekCeny::nPoc2,
     &TVysledekCeny::nNetto2},
    {&TVysledekCeny::nDoplnek3, &TVysledekCeny::nMontaz3, &TVysledekCeny::nDR3, &TVysledekCeny::nPoc3,
     &TVysledekCeny::nNetto3},
    {&TVysledekCeny::nDoplnek4, &TVysledekCeny::nMontaz4, &TVysledekCeny::nDR4, &TVysledekCeny::nPoc4,
     &TVysledekCeny::nNetto4},
}};

std::array<Slot, 4> Sloty(const Session &s, TVysledekCeny &v)
{
    const auto doplnky = SlotyDoplnku(s);
    const auto slot = [&](std::size_t i) {
        const CenySlotu &c = kCenySlotu[i];
        return Slot{doplnky[i]->DDoplnek, v.*c.nDoplnek, v.*c.nMontaz, v.*c.nDR, v.*c.nPoc, v.*c.nNetto};
    };
    static_assert(std::tuple_size_v<decltype(doplnky)> == kCenySlotu.size());
    return {{slot(0), slot(1), slot(2), slot(3)}};
}

// Reinforcement class from the thickness increase (after the increase of a panel that is
// not reinforced has been cleared).
int IndexZesileni(const Session &s)
{
    if (!s.Zesilena)
        return 11;
    const int t = s.SGlas ? s.SZesil + 4 : s.SZesil;
    if (t >= 36) return 0;
    if (t >= 31) return 1;
    if (t >= 26) return 2;
    if (t >= 21) return 3;
    if (t >= 16) return 4;
    if (t >= 13) return 5;
    if (t >= 11) return 6;
    if (t >= 9) return 7;
    if (t >= 6) return 8;
    if (t == 5) return 9;
    return 10;
}

// Price of the glass class of a pane; a class outside 1..4 costs nothing.
const char *PrefixSkla(int TypSkla)
{
    switch (TypSkla) {
    case 1: return "BM";
    case 2: return "PS";
    case 3: return "SSM";
    case 4: return "VS";
    default: return nullptr;
    }
}

void CenyBarev(const Session &s, TVysledekCeny &v, Prace &w)
{
    const TDbarva &b1 = s.SBarva1.DBarva;
    const TDbarva &b12 = s.SBarva12.DBarva;
    const TDbarva &b2 = s.SBarva2.DBarva;
    static const std::string kVlastniRal = "vlral";

    // The second outer colour takes part only in a two-colour panel (a colour left from
    // an earlier two-colour choice is not charged).
    std::array<const TDbarva *, 3> barvy{&b1, s.SDvojbarva ? &b12 : nullptr, &b2};

    // Own RAL colour: its set-up is charged once.
    for (const TDbarva *b : barvy)
        if (b && b->Kod == kVlastniRal) {
            v.SNetto += Units(b->NetPS1);
            break;
        }

    // Set-up of the other colours: the dearest in full, each further one at the lowest
    // non-zero further-colour price.
    int k = 0;
    for (const TDbarva *b : barvy) {
        if (!b || b->Kod == kVlastniRal || b->NetPS1 <= 0)
            continue;
        const Currency ps1 = Units(b->NetPS1);
        const Currency ps2 = Units(b->NetPS2);
        if (k == 0) {
            w.nPom = ps1;
            w.nPom2 = ps2;
        } else {
            w.nPom = std::max(w.nPom, ps1);
            w.nPom2 = w.nPom2.IsZero() ? ps2 : std::min(w.nPom2, ps2);
        }
        ++k;
    }
    if (k > 0)
        v.SNetto += w.nPom + Krat(w.nPom2, k - 1);

    if (s.SPulpanel) {
        v.nBarva1 = Units(b1.BF3S1);
        v.nBarva2 = (v.nBarva1.IsZero() || (b2.DDekor && !b1.DDekor)) ? Units(b2.BF3S1) : Units(b2.BF3S2);
    } else if (s.SFormat == 1 && s.SDvojbarva) {
        const bool sPrekryvem = !(s.SPrekryv < 1);
        v.nBarva1 = Units(sPrekryvem ? b1.PrDvojbarva2 : b1.PrDvojbarva1);
        v.nBarva12 = Units(sPrekryvem ? b12.PrDvojbarva2 : b12.PrDvojbarva1);
        const bool tataBarva = b1.Kod == b12.Kod && b1.Kod.rfind("nest", 0) != 0 &&
                               b1.DDekor == b12.DDekor && b1.Elox == b12.Elox && b1.Cislo == b12.Cislo;
        if (v.nBarva1 > Currency() && v.nBarva12 > Currency() && tataBarva)
            v.nBarva12 = Currency();
        v.nBarva2 = Units(b2.BF1S1);
    } else if (s.SFormat == 1) {
        v.nBarva1 = s.SHPL1 ? Currency() : Units(b1.BF1S1);
        v.nBarva2 = s.SHPL2 ? Units(b2.PHPL1) : Units(b2.BF1S1);
    } else {
        v.nBarva1 = Units(b1.BF2S1);
        v.nBarva2 = (v.nBarva1.IsZero() || (b2.DDekor && !b1.DDekor)) ? Units(b2.BF2S1) : Units(b2.BF2S2);
    }

    if (s.SPrekryvna && !s.SDvojbarva) {
        v.nBarva1 = Units(b1.PrDekor);
        if (s.SPrekryv > 1)
            v.nBarva2 = Units(b2.PrDekor);
    }

    if (s.SHPL2) {
        v.nVypln += v.nBarva2;
        v.nBarva2 = Currency();
    }
}

// Stage of the infill catalogue: base price, surcharges, frames, strips, grooves,
// reinforcement, overlay, glass, colours, stained glass and muntin.
void CenyVyplne(Session &s, TVysledekCeny &v, Prace &w)
{
    TSifraSoubor &vyp = s.Soubory.Get(s.apData + "vyplne.qmr");
    JednaKontrola kontrola(vyp);
    const std::string &sekce = s.SVypln.DVypln.Nazev;
    const auto cena = [&](const std::string &klic) { return Units(vyp.ReadSifra(sekce, klic)); };
    const int f = s.SFormat;
    const int z = s.SZaskleni;
    const std::string fs = FS(f, z);

    // Base price.
    if (s.SVypln.DVypln.Kod == "K0" && f == 2)
        v.nVypln = cena("KCF2ABS");
    else if (s.SHPL1 || s.SHPL2)
        v.nVypln = cena(Klic("ZCF2S", std::to_string(z)));
    else
        v.nVypln = cena(Klic("ZC", fs));

    // The infill type may include the reinforcement or the glass in its price.
    const bool zesGratis = vyp.ReadBool(sekce, "ZesGratis", false);
    const bool sklGratis = vyp.ReadBool(sekce, "SklGratis", false);

    // Aluminium or veneer inner side.
    if (s.SDyha2 || (s.SHlinik2 && !s.SPrekryvna))
        v.nVypln += cena("HLF1S1");

    // Frames, strips and grooves of one side; a stainless finish costs extra.
    const auto strana = [&](bool kamen, int ramecek, int paska, int odr, int drazka,
                            const TRbarva &barva, Currency &n) {
        if (kamen || ramecek > 0) {
            n = cena(Klic("RMA", Var(ramecek), "F1S1"));
            if (barva.AK)
                n += NaJednotky(n * 25.0L / 100.0L);
        }
        if (paska > 0) {
            n = cena(Klic("OP", Var(paska), "F1S1"));
            if (barva.AK)
                n += NaJednotky(n * 30.0L / 100.0L);
            if (odr > 0)
                n += cena(Klic("OD", Var(paska), "F1S1"));
        }
        if (drazka > 0)
            n = cena(Klic("OD", Var(drazka), "F1S1"));
    };
    strana(s.SKamen1, s.SRamecek1, s.SOPaska1, s.SODr1, s.SODrazka1, s.RBarva1.RBarva, w.nRamecek1);
    strana(s.SKamen2, s.SRamecek2, s.SOPaska2, s.SODr2, s.SODrazka2, s.RBarva2.RBarva, w.nRamecek2);

    // Reinforcement by thickness.
    if (s.Zesilena && !zesGratis) {
        const std::string f1 = Klic("F", std::to_string(f));
        if (s.SZesil <= 8)
            w.nZesil = cena(Klic("ZS5", fs));
        else if (s.SZesil <= 12)
            w.nZesil = cena(Klic("ZS", fs));
        else
            w.nZesil = cena(Klic("ZSV", fs));
        if (s.SZesil > 20)
            w.nZesil += cena(Klic("ZS", f1, "E1"));
        if (s.SZesil > 30)
            w.nZesil += Krat(cena(Klic("ZS", f1, "E2")), (s.SZesil - 25) / 10);
    }

    // Overlay; a thick sash of a panel overlaid on both sides is priced as reinforcement.
    if (s.SPrekryvna) {
        w.nPrekryv = s.SPrekryv == 1 ? cena("FMF1S1") : cena("FFF1S1");
        if (s.SPrekryv == 2 && s.STloustka > 69)
            w.nZesil = s.STloustka > 74 ? cena("ZSVF1S0") : cena("ZSF1S0");
    }

    // Reinforcement variants and the oversize surcharge need the dimensions; without
    // them no variant is possible.
    v.MuzeTPR = v.MuzeRC3 = v.MuzeRC2 = false;
    if (s.RozmerVybran || s.FixRozmer) {
        const bool hlinik = s.SHlinik || s.SHlinik2;
        const bool hpl = s.SHPL1 || s.SHPL2;
        const bool dyha = s.SDyha || s.SDyha2;
        const bool jenHpl = s.SBarva2.DBarva.JenomHPL;
        v.MuzeTPR = !hlinik && !hpl && !jenHpl && !dyha && !s.SGlas;
        v.MuzeRC3 = hlinik && z == 0;
        v.MuzeRC2 = !hpl && !jenHpl && !dyha && !s.SGlas;
        if (s.SVyztuz > 2) {
            // BF (35 dB), TPF, TVF, CCF (RC3, RC2) + {f}S{z}.
            const char *p = s.SVyztuz == 5 ? "B" : s.SVyztuz == 6 ? "TP" : s.SVyztuz == 7 ? "TV" : "CC";
            v.nVyztuz = cena(Klic(p, fs));
        }
        // A pattern on the axis has no shift (the job reader and the resets keep them 0).
        const int hPosun = s.SPosunOs ? s.SHPosun : 0;
        const int vPosun = s.SPosunOs ? s.SVPosun : 0;
        if (hpl && (2 * std::abs(hPosun) + s.SSirka > 900 || 2 * std::abs(vPosun) + s.SVyska > 2100)) {
            if (s.SHPL1)
                v.nRozmer += Units(s.SBarva1.DBarva.VHPL1);
            if (s.SHPL2)
                v.nRozmer += Units(s.SBarva2.DBarva.VHPL1);
        }
    }

    // Glass panes.
    if (s.DekoryVybrany) {
        const std::array<std::pair<const TDdekor *, Currency *>, 4> tabule{{
            {&s.SDekor1.DDekor, &v.nDekor1},
            {&s.SDekor2.DDekor, &v.nDekor2},
            {&s.SDekorP.DDekor, &v.nDekorP},
            {&s.SDekor4.DDekor, &v.nDekor4},
        }};
        for (const auto &[dekor, n] : tabule) {
            const char *p = PrefixSkla(dekor->TypSkla);
            if (!sklGratis && p)
                *n = cena(Klic(p, fs));
        }
    }

    if (s.BarvyVybrany)
        CenyBarev(s, v, w);

    if (s.VitrazVybrana && z >= 1 && z <= 6)
        v.nVitraz = Units(s.SVitraz.DVitraz.CF(f == 1 ? 1 : 2, z));

    if (s.MrizkaVybrana)
        v.nMrizka = Units(s.SMrizka.DMrizka.SCena);
}

void CenyDoplnku(const Session &s, TVysledekCeny &v)
{
    if (!s.DoplnkyVybrany && s.SOMrizka <= 0)
        return;
    bool prvni = true;
    for (Slot sl : Sloty(s, v)) {
        const TDDoplnek &d = sl.d;
        // Without accessories chosen only the decorative muntin's slot is shown, and so
        // only it is priced.
        const bool ocenit = d.Polozka >= 0 && (prvni || s.DoplnkyVybrany);
        prvni = false;
        if (!ocenit)
            continue;
        sl.nDoplnek = Units(d.SCena);
        if (d.Namontovat || d.SCena == 0)
            sl.nMontaz = Units(d.SMontaz);
        if (d.MaDistanci && s.SZesil < 20 && s.SPrekryv < 2 && d.SBarvaDR >= 0)
            sl.nDR = Units(d.SCenaDR);
        sl.nPoc = d.PocetKs;
        if (d.CenaNetto) {
            // Net-priced: added after the discount.
            sl.nNetto = Krat(sl.nDoplnek + sl.nMontaz + sl.nDR, d.PocetKs);
            v.SNetto += sl.nNetto;
            sl.nDoplnek = sl.nMontaz = sl.nDR = Currency();
        }
    }
}

void NakupniCena(const Session &s, TVysledekCeny &v, const Prace &w)
{
    v.nNakupKC = v.nVypln + v.nRozmer + v.nVyztuz + v.nBarva1 + v.nBarva12 + v.nBarva2 + w.nRamecek1 +
                 w.nRamecek2 + w.nZesil + w.nPrekryv + v.nVitraz + v.nDekor1 + v.nDekor2 + v.nDekorP +
                 v.nDekor4 + v.nMrizka;
    if (s.TypZakazky == 1 || s.TypZakazky == 2)
        for (Slot sl : Sloty(s, v))
            v.nNakupKC += Krat(sl.nDoplnek + sl.nMontaz + sl.nDR, sl.nPoc);
}

void Prepocet(const Session &s, TVysledekCeny &v, Prace &w)
{
    // 0 stays 0; the others are converted and rounded up to 0.50.
    const auto preved = [&](Currency &x) {
        if (!x.IsZero())
            x = Nahoru050Curr(x * w.nKurz);
    };
    for (Currency *x : {&v.nVypln, &v.nRozmer, &v.nVyztuz, &v.nBarva1, &v.nBarva2, &v.nBarva12,
                        &w.nRamecek1, &w.nRamecek2, &w.nZesil, &v.nVitraz, &v.nDekor1, &v.nDekor2,
                        &v.nDekorP, &v.nDekor4, &v.nMrizka, &w.nPrekryv})
        preved(*x);
    for (Slot sl : Sloty(s, v)) {
        preved(sl.nDoplnek);
        preved(sl.nMontaz);
        preved(sl.nDR);
    }
    const auto netto = [&](Currency &x) {
        if (!x.IsZero())
            x = Nahoru050Curr(x * w.nKurzN);
    };
    netto(v.SNetto);
    for (Slot sl : Sloty(s, v))
        netto(sl.nNetto);
    w.nObaRamecky = w.nRamecek1 + w.nRamecek2;
    if (s.Cizina)
        NakupniCena(s, v, w);
}

void Soucty(const Session &s, TVysledekCeny &v, Prace &w)
{
    const TCenyData &c = s.SCeny.CenyData;

    v.nMezisouc = v.nNakupKC;
    v.nSleva1 = s.SAkcni ? Currency()
                         : ZaokrDM(v.nNakupKC * static_cast<long double>(v.nProcSlevy1) / 100.0L, 1);
    v.nPoSleve1 = v.nNakupKC - v.nSleva1 + v.SNetto;

    const Currency predSlevou = v.nNakupKC + v.SNetto;
    if (c.MarzeTyp != 0 && c.MarzeZpusob != 0)
        w.nMarze = v.nPoSleve1 * static_cast<long double>(c.MarzeProd) / 100.0L;
    else if (c.MarzeTyp != 0)
        w.nMarze = predSlevou * static_cast<long double>(c.MarzeProd) / 100.0L;
    else
        w.nMarze = Units(c.MarzeProd);

    const Currency zaklad = c.MarzeZpusob != 0 ? v.nPoSleve1 : predSlevou;
    w.nRam = Units(c.Ram);
    v.nProdejni = zaklad + w.nMarze;
    if (s.TypZakazky == 1)
        v.nProdejni += w.nRam;

    v.nProcSlevy2 = c.SlevaZak;
    v.nSleva2 = v.nProdejni * static_cast<long double>(v.nProcSlevy2) / 100.0L;
    v.nPoSleve2 = v.nProdejni - v.nSleva2;

    if (c.Zobrazit == 1) {
        v.nPredSlevou = v.nNakupKC;
        v.nProcSlevy = v.nProcSlevy1;
        v.nSleva = v.nSleva1;
        v.nKonecna = v.nPoSleve1;
        if (c.Dopravy == 1)
            v.nKonecna += v.nDopravaIn;
        v.nDPH = c.DPHin;
    } else {
        v.nMezisouc = v.nProdejni;
        v.nPredSlevou = v.nProdejni;
        v.nProcSlevy = v.nProcSlevy2;
        v.nSleva = v.nSleva2;
        v.nKonecna = v.nPoSleve2;
        if (c.Dopravy == 1)
            v.nKonecna += v.nDopravaIn + v.nDopravaOut;
        v.nDPH = c.DPHout;
    }
    v.nabDopravaIn = c.Dopravy == 1 ? v.nDopravaIn : Currency();

    if (c.Pocitat == 1) {
        const long double dph = v.nDPH;
        const auto sDph = [dph](Currency &x) {
            if (!x.IsZero())
                x = x + x * dph / 100.0L;
        };
        for (Currency *x : {&v.nVypln, &v.nRozmer, &v.nVyztuz, &v.nBarva1, &v.nBarva12, &v.nBarva2,
                            &v.nVitraz, &v.nDekor1, &v.nDekor2, &v.nDekorP, &v.nDekor4, &v.nMrizka,
                            &v.nPredSlevou, &v.nSleva, &v.nDopravaIn, &v.nabDopravaIn, &v.nDopravaOut,
                            &v.nKonecna, &v.nPoSleve2, &v.SNetto})
            sDph(*x);
        for (const CenySlotu &c : kCenySlotu)
            sDph(v.*c.nDoplnek);
    }
}

} // namespace

TVysledekCeny Ocen(Session &s)
{
    // Inputs first: a panel that is not reinforced has no thickness increase, and the
    // price settings are read again (the settings dialog writes only the file).
    if (!s.Zesilena)
        s.SZesil = 0;
    {
        TSifraSoubor &conf = s.Soubory.Get(s.apConf);
        JednaKontrola kontrola(conf);
        NactiCeny(s, conf, s.SCeny);
    }
    const TCenyData &c = s.SCeny.CenyData;

    // Every output starts at zero but for those a run may not reach: the percentages and
    // the VAT rate (set with the totals) and the reinforcement variants (set once the
    // infill is priced) stay those of the last result.
    TVysledekCeny v;
    v.nProcSlevy2 = s.Cena.nProcSlevy2;
    v.nProcSlevy = s.Cena.nProcSlevy;
    v.nDPH = s.Cena.nDPH;
    v.MuzeTPR = s.Cena.MuzeTPR;
    v.MuzeRC3 = s.Cena.MuzeRC3;
    v.MuzeRC2 = s.Cena.MuzeRC2;
    v.IndZesil = IndexZesileni(s);

    // Preparation: currencies and transport.
    Prace w;
    w.nKurz = c.KurzP;
    w.nKurzN = c.KurzN;
    v.cMenaObj = c.PrepObj && c.KurzP != 1 ? c.MenaP : "CZK";
    v.cMenaNab = c.PrepNab && c.KurzP != 1 ? c.MenaP : "CZK";
    v.lPrepObj = c.PrepObj;
    v.lPrepNab = c.PrepNab;
    v.nDopravaIn = Units(std::max(c.DopravaIn, 0));
    v.nDopravaOut = Units(std::max(c.DopravaOut, 0));
    v.nProcSlevy1 = c.SlevaQM;

    if (!((s.VyplnVybrana && s.SZaskleni >= 0) || (s.DoplnkyVybrany && s.TypZakazky == 2)))
        return v;

    if ((s.SFormat == 1 || s.SFormat == 2) && s.SZaskleni >= 0)
        CenyVyplne(s, v, w);

    CenyDoplnku(s, v);

    // Purchase sum. A stone frame on side 1 and the frame of Z-, N- and frame-type
    // panels belong to the infill price.
    if (s.SKamen1 || s.SZetkova || s.SEnkova || s.SRameckova) {
        v.nVypln += w.nRamecek1;
        w.nRamecek1 = Currency();
    }
    if (s.SHPL1 || s.SHPL2) {
        if (s.BarvyVybrany)
            v.nVypln += v.nBarva1 + v.nBarva2;
        else
            v.nVypln = Currency();
        v.nBarva1 = v.nBarva2 = Currency();
    }
    NakupniCena(s, v, w);
    w.nObaRamecky = w.nRamecek1 + w.nRamecek2;

    // Conversion into the sale currency, rounded up to 0.50.
    if (v.lPrepObj && w.nKurz != 1)
        Prepocet(s, v, w);

    // The infill line includes frames, reinforcement by thickness and overlay; each
    // accessory line is its slot total.
    v.nVypln = v.nVypln + w.nObaRamecky + w.nZesil + w.nPrekryv;
    for (Slot sl : Sloty(s, v))
        sl.nDoplnek = Krat(sl.nDoplnek + sl.nMontaz + sl.nDR, sl.nPoc);

    if (v.nNakupKC > Currency() && (s.VyplnVybrana || s.DoplnkyVybrany))
        Soucty(s, v, w);
    return v;
}

} // namespace qmr
