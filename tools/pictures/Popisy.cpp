#include "pictures/Popisy.h"

#include "catalogues/Katalog.h"
#include "catalogues/KodRysu.h"
#include "catalogues/PictureStore.h"
#include "core/Funkce.h"

#include <algorithm>
#include <cmath>

namespace qmr::obrazky {

namespace {

using Druh = PotrebnyObrazek::Druh;

std::string cislo(int n) { return std::to_string(n); }
// Rounds halves to the even neighbour (the default floating-point rounding mode).
int zaokr(double x) { return static_cast<int>(std::nearbyint(x)); }
std::string FS(int f, int z) { return "F" + cislo(f) + "S" + cislo(z); }
bool K0(const TDVypln &v) { return v.Kod == "K0"; }

// The number a muntin drawing carries (its two digits), 0 when they are no number.
int cisloMrizky(const std::string &dveZnaky)
{
    if (dveZnaky.empty() || !std::all_of(dveZnaky.begin(), dveZnaky.end(),
                                         [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(dveZnaky);
}

// Panel size in mm for the working format and the glass size letter.
std::pair<int, int> rozmerPanelu(const TDVypln &v, int format, char pismeno)
{
    int s = v.MaxSirkaF1, h = v.MaxVyskaF1;
    if (format == 2) {
        s = v.MaxSirkaF2;
        h = v.MaxVyskaF2;
    } else if (format == 3 && v.KMaxSirkaF2 > 0 && v.KMaxVyskaF2 > 0) {
        s = v.KMaxSirkaF2;
        h = v.KMaxVyskaF2;
    }
    if (s <= 0)
        s = 1000;
    if (h <= 0)
        h = 2200;
    if (pismeno == 'B') {
        s = std::min(s, 900);
        h = std::min(h, 2050);
    } else if (pismeno == 'C') {
        s = std::min(s, 800);
        h = std::min(h, 1900);
    }
    return {s, h};
}

// A main drawing: the panel at 5 mm per pixel inside the margin, placed as the main
// window places the opening (SHPomer, SVPomer; flush with the picture's left or right
// edge for an eccentric panel).
void umistiVypln(PopisRysu &p, const TDVypln &v, char pismeno, double hPomer, double vPomer)
{
    const auto [s, h] = rozmerPanelu(v, p.Format, pismeno);
    p.PanelSirka = zaokr(double(s) / kMmNaPixel);
    p.PanelVyska = zaokr(double(h) / kMmNaPixel);
    p.SirkaPx = p.PanelSirka + 2 * kOkrajRysu;
    p.VyskaPx = p.PanelVyska + 2 * kOkrajRysu;
    const int volnoX = p.SirkaPx - p.PanelSirka;
    const int volnoY = p.VyskaPx - p.PanelVyska;
    if (v.Excentr && !p.Dvojbarva)
        p.PanelX = p.Zrcadlo ? volnoX : 0;
    else
        p.PanelX = std::clamp(zaokr(volnoX * hPomer), 0, volnoX);
    p.PanelY = std::clamp(zaokr(volnoY * vPomer), 0, volnoY);
}

// The decorated part of an overlay panel: a little smaller than the panel, no margin.
void umistiPomocny(PopisRysu &p, const TDVypln &v)
{
    const auto [s, h] = rozmerPanelu(v, 1, 0);
    p.SirkaPx = zaokr(double(s) / kMmNaPixel) - 2 * 10;
    p.VyskaPx = zaokr(double(h) / kMmNaPixel) - 2 * 10;
    p.PanelX = p.PanelY = 0;
    p.PanelSirka = p.SirkaPx;
    p.PanelVyska = p.VyskaPx;
}

// A picture of a dialog that is not drawn to scale: the panel fitted into a box of
// boxW x boxH pixels at the top of a picture of W x H.
void umistiNahled(PopisRysu &p, const TDVypln &v, int W, int H, int boxW, int boxH)
{
    const auto [s, h] = rozmerPanelu(v, p.Format, 0);
    const double k = std::min(double(boxW) / s, double(boxH) / h);
    p.SirkaPx = W;
    p.VyskaPx = H;
    p.PanelSirka = std::max(1, zaokr(s * k));
    p.PanelVyska = std::max(1, zaokr(h * k));
    p.PanelX = (W - p.PanelSirka) / 2;
    p.PanelY = (boxH - p.PanelVyska) / 2 + (H - boxH) / 4;
}

// A store without pictures (for the drawing ratios only).
class Nic : public PictureStore {
public:
    bool Exists(const std::string &) const override { return false; }
    bool Load(Target, const std::string &) override { return false; }
};

// SHPomer and SVPomer as NactiRys sets them for the record with these choices.
std::pair<double, double> pomery(const TDVypln &v, bool dvojbarva, bool prava)
{
    Session s;
    s.apCesta = "/";
    s.SVypln.DVypln = v;
    s.SAsymH = v.AsymH;
    s.SPomerH = v.PomerH;
    s.SAsymp = v.AsymP;
    s.SPomerP = v.PomerP;
    s.SExcentr = v.Excentr;
    s.SDvojbarva = dvojbarva;
    s.SPrava = prava;
    s.SFormat = 1;
    s.SPrekryvna = false;
    s.Carame = false;
    s.VolbaNeniNil = false;
    Nic nic;
    NactiRys(s, nic);
    return {s.SHPomer, s.SVPomer};
}

std::pair<double, double> pomery(const Stav &st) { return pomery(*st.v, st.SDvojbarva, st.SPrava); }

// The parts of a panel drawing that follow from the configuration.
PopisRysu obsah(const Stav &st, int format, int zaskleni, bool zrcadlo, bool zmenseny, char pismeno)
{
    const TDVypln &v = *st.v;
    PopisRysu p;
    p.Kod = v.Kod;
    p.Nazev = v.Nazev;
    p.Format = format;
    p.Zaskleni = zaskleni;
    p.Ramecek = st.ramecek();
    p.Pasky = std::max(st.pasky(), st.drazky());
    p.Drazky = st.pasky() == 0 && st.drazky() > 0;
    p.OMrizka = st.SOMrizka;
    p.Sklo = v.Glas || pismeno != 0;
    p.Hlinik = v.Hlinik;
    p.Zrcadlo = zrcadlo;
    p.Zmenseny = zmenseny;
    p.Dvojbarva = v.Dvojbarva;
    p.Excentr = v.Excentr || v.AsymP;
    return p;
}

int pomFormat(const Stav &st)
{
    if (st.ramecek() > 0)
        return 2;
    if (K0(*st.v) && st.SFormat == 2)
        return 3;
    return st.SFormat;
}

} // namespace

int Stav::ramecek() const { return std::max(SRamecek1, SRamecek2); }
int Stav::pasky() const { return std::max(SOPaska1, SOPaska2); }
int Stav::drazky() const { return std::max({SODrazka1, SODrazka2, SODr1, SODr2}); }

Stav StavSession(const Session &s, const TDVypln &v)
{
    Stav st;
    st.v = &v;
    st.Glas = s.SGlas;
    st.Hlinik2 = s.SHlinik2;
    st.SFormat = s.SFormat;
    st.SZaskleni = s.SZaskleni;
    st.SRamecek1 = s.SRamecek1;
    st.SRamecek2 = s.SRamecek2;
    st.SOPaska1 = s.SOPaska1;
    st.SOPaska2 = s.SOPaska2;
    st.SODrazka1 = s.SODrazka1;
    st.SODrazka2 = s.SODrazka2;
    st.SODr1 = s.SODr1;
    st.SODr2 = s.SODr2;
    st.SOMrizka = s.SOMrizka;
    st.SDvojbarva = s.SDvojbarva;
    st.SPrava = s.SPrava;
    st.SPrekryv = s.SPrekryvna ? s.SPrekryv : 0;
    return st;
}

PopisRysu Nahled(const TDVypln &v, int format, int zaskleni, int ram, int pasky, int omr, bool drazky)
{
    // The selection's choices keep the two colours of a two-coloured infill.
    Stav st;
    st.v = &v;
    st.SDvojbarva = v.Dvojbarva;
    PopisRysu p = obsah(st, format, zaskleni, false, false, 0);
    p.Ramecek = ram;
    p.Pasky = pasky;
    p.Drazky = drazky;
    p.OMrizka = omr;
    const auto [h, vv] = pomery(st);
    umistiVypln(p, v, 0, h, vv);
    return p;
}

PopisRysu Hlavni(const Session &s, const Stav &st)
{
    const TDVypln &v = *st.v;
    int zaskleni = st.SZaskleni;
    int mrizka = 0;
    if (st.SOMrizka > 0)
        zaskleni = 1;
    else if (st.pasky() > 0 || st.drazky() > 0)
        zaskleni = 0;
    else if (s.MrizkaVybrana)
        mrizka = cisloMrizky(SubStr(s.SKodMrizky, 6, 2));
    char pismeno = 0;
    if (st.Glas)
        pismeno = (!s.RozmerVybran || s.SVyska > 2050 || s.SSirka > 900) ? 'A'
                  : (s.SVyska > 1900 || s.SSirka > 800)                   ? 'B'
                                                                          : 'C';
    const bool zrcadlo = st.SPrava && (v.Excentr || v.AsymP || (v.Kod == "NI" && st.SFormat == 2));
    PopisRysu p = obsah(st, pomFormat(st), zaskleni, zrcadlo, s.ZmensenyVyrez, pismeno);
    p.Mrizka = mrizka;
    umistiVypln(p, v, pismeno, s.SHPomer, s.SVPomer);
    return p;
}

PopisRysu Pomocny(const Session &s, const Stav &st)
{
    const bool zrcadlo = (st.v->Excentr || st.v->AsymP) && st.SPrava;
    PopisRysu p = obsah(st, pomFormat(st), st.SZaskleni, zrcadlo, s.ZmensenyVyrez, 0);
    p.druh = PopisRysu::Druh::Pomocny;
    if (st.SOMrizka > 0) {
        p.Zaskleni = 1;
    } else if (s.KodRysu == "B0") {
        if (s.SGlas) {
            p.Sklo = true;
            if (s.NazevRysu.find("P1A") != std::string::npos) {
                p.Pasky = 1;
                p.Zaskleni = 0;
            }
        } else if (st.SOPaska1 > 0 || st.SODrazka1 > 0 || st.SODr1 > 0) {
            p.Pasky = std::max(st.SOPaska1, st.SODrazka1);
            p.Drazky = st.SOPaska1 == 0;
            p.Zaskleni = 0;
        } else {
            p.Pasky = 0;
        }
    } else {
        // The generic overlay drawing: a plain panel, with the frame when one is chosen.
        p.Format = st.ramecek() > 0 ? 2 : 1;
        p.Zaskleni = 0;
        p.Pasky = 0;
        p.OMrizka = 0;
        p.Sklo = false;
        p.Dvojbarva = false;
        p.Kod = "B0";
    }
    p.Excentr = false;
    umistiPomocny(p, *st.v);
    return p;
}

PopisRysu Prekryv(const std::string &kod, bool hlinik)
{
    PopisRysu p;
    p.druh = PopisRysu::Druh::Prekryv;
    p.Kod = kod;
    p.Hlinik = hlinik;
    p.SirkaPx = p.PanelSirka = 1000 / kMmNaPixel + 2 * kOkrajRysu;
    p.VyskaPx = p.PanelVyska = 2200 / kMmNaPixel + 2 * kOkrajRysu;
    return p;
}

PopisRysu ZakladCar()
{
    PopisRysu p;
    p.druh = PopisRysu::Druh::Zaklad;
    p.Hlinik = true;
    p.SirkaPx = p.PanelSirka = 1000 / kMmNaPixel;
    p.VyskaPx = p.PanelVyska = 2200 / kMmNaPixel;
    return p;
}

PopisRysu Varianta(const Stav &st, bool prava)
{
    const TDVypln &v = *st.v;
    const int f = st.ramecek() > 0 ? 2 : ((K0(v) && st.SFormat == 2) ? 3 : st.SFormat);
    int zaskleni = st.SZaskleni;
    if (st.SOMrizka > 0)
        zaskleni = 1;
    else if (st.pasky() > 0 || std::max(st.SODrazka1, st.SODrazka2) > 0)
        zaskleni = 0;
    Stav x = st;
    x.SPrava = prava;
    const char pismeno = st.Glas ? 'A' : 0;
    PopisRysu p = obsah(x, f, zaskleni, prava, false, pismeno);
    const auto [h, vv] = pomery(x);
    umistiVypln(p, v, pismeno, h, vv);
    return p;
}

PopisRysu Mrizka(const Stav &st, const std::string &cisla)
{
    const char pismeno = st.Glas ? 'A' : 0;
    PopisRysu p = obsah(st, std::min(std::max(st.SFormat, 1), 3), st.SZaskleni, false, false, pismeno);
    p.Ramecek = 0;
    p.Pasky = 0;
    p.OMrizka = 0;
    p.Mrizka = cisloMrizky(cisla);
    const auto [h, vv] = pomery(st);
    umistiVypln(p, *st.v, pismeno, h, vv);
    return p;
}

PopisRysu Dvojbarva(const Stav &st)
{
    const bool p = st.v->Excentr && st.SPrava;
    PopisRysu d = obsah(st, 1, 1, p, false, 0);
    const auto [h, vv] = pomery(st);
    umistiVypln(d, *st.v, 0, h, vv);
    return d;
}

PopisRysu Pohled(const std::string &kod, bool dve, bool alabs, bool vyskovy)
{
    PopisRysu p;
    p.druh = PopisRysu::Druh::Pohled;
    p.Kod = kod;
    p.Strany = dve ? 2 : 1;
    p.Vyskovy = vyskovy;
    p.AlAbs = alabs && !dve;
    p.SirkaPx = vyskovy ? 240 : 400;
    p.VyskaPx = vyskovy ? 400 : 240;
    return p;
}

PotrebnyObrazek ObrazekVyplne(const TDVypln &v, int n)
{
    const auto prvni = [&](int f) {
        for (int z = 1; z <= 6; ++z)
            if (v.ZCF(f, z) > 0)
                return z;
        return 0;
    };
    PotrebnyObrazek o;
    o.druh = Druh::Vypln;
    o.cesta = "VYPLNE/" + v.Kod + cislo(n) + ".jpg";
    o.kdo = "TVVypln";
    o.popis = v.Kod + " \"" + v.Nazev + "\" obraz " + cislo(n);
    o.Kod = v.Kod;
    o.Nazev = v.Nazev;
    o.Varianta = n;
    // What the picture stands for: the plain panel; format 2 of a pressed panel or the
    // frame; the decorative muntin with its frame or the third format of K0.
    Stav st;
    st.v = &v;
    st.SDvojbarva = v.Dvojbarva;
    if (v.Zetkova)
        st.SOPaska1 = 1;
    if (v.Enkova)
        st.SODrazka1 = 1;
    if (v.Rameckova)
        st.SRamecek1 = 1;
    const bool lisovana = !(v.Hlinik || v.RadaK || v.Glas || v.Dyha);
    int format = 1, zaskleni = prvni(1);
    if (n == 2) {
        format = 2;
        if (lisovana)
            zaskleni = prvni(2);
        else
            st.SRamecek1 = 1;
    } else if (n == 3) {
        if (K0(v)) {
            format = 3;
            zaskleni = 0;
        } else {
            st.SOMrizka = 1;
            st.SRamecek1 = 1;
            zaskleni = 1;
        }
    }
    if (v.Pulpanel)
        format = 2;
    if (st.pasky() > 0 || st.drazky() > 0)
        zaskleni = 0;
    o.rys = obsah(st, format, zaskleni, false, false, v.Glas ? 'A' : 0);
    umistiNahled(o.rys, v, 180, 300, 150, 230);
    return o;
}

PotrebnyObrazek ObrazekZaskleni(const TDVypln &v, int f, int z)
{
    PotrebnyObrazek o;
    o.druh = Druh::Zaskleni;
    o.cesta = "ZASKLENI/" + v.Kod + FS(f, z) + ".jpg";
    o.kdo = "TVFormat";
    o.popis = v.Kod + " " + FS(f, z);
    o.Kod = v.Kod;
    o.Nazev = v.Nazev;
    Stav st;
    st.v = &v;
    st.SFormat = f;
    st.SZaskleni = z;
    o.rys = obsah(st, f, z, false, false, 0);
    umistiNahled(o.rys, v, 90, 180, 80, 150);
    return o;
}

// The item dialogs (colours, glass, accessories, stained glass) show the picture of the
// item they list: every item of the catalogue file by its code. Convex glass has a
// picture per infill and glazing where it is priced: those follow the glazings the walk
// configured. (The stained glass by format and glazing comes from the walk's own run of
// the stained-glass dialog.)
void PolozkyKatalogu(Session &s, const Zaskleni &zaskleni,
                     const std::function<void(PotrebnyObrazek)> &pridej)
{
    // One item's picture FOLDER/name.jpg, asked by the dialog kdo; a name that is no safe
    // file name is left out.
    const auto polozka = [&pridej](Druh druh, const std::string &slozka, const std::string &jmeno,
                                   const char *kdo, std::string popis, std::string kod,
                                   const std::string &sekce, int typ) {
        if (!BezpecnyNazev(jmeno))
            return;
        PotrebnyObrazek o;
        o.druh = druh;
        o.cesta = slozka + "/" + jmeno + ".jpg";
        o.kdo = kdo;
        o.popis = std::move(popis);
        o.Kod = std::move(kod);
        o.Nazev = sekce;
        o.Typ = typ;
        pridej(std::move(o));
    };
    {
        const TSifraSoubor &f = Katalog(s, kBarvy);
        for (const std::string &sekce : f.ReadSections()) {
            PotrebnyObrazek o;
            o.druh = Druh::Barva;
            NactiBarvu(f, sekce, o.Barva);
            o.Kod = o.Barva.Kod;
            o.Nazev = sekce;
            o.Kamen = f.ReadBool(sekce, "Kamen", false);
            if (!BezpecnyNazev(o.Kod))
                continue;
            o.cesta = "BARVY/" + o.Kod + ".jpg";
            o.kdo = "TVBarva";
            o.popis = "kolor " + sekce;
            pridej(std::move(o));
        }
    }
    {
        const TSifraSoubor &f = Katalog(s, kDekory);
        const TSifraSoubor &vy = Katalog(s, kVyplne);
        // The section of an infill code (the last one that has it, as the catalogue is read).
        std::map<std::string, std::string> sekceKodu;
        for (const std::string &sekce : vy.ReadSections()) {
            TDVypln v;
            NactiVyplnVyberu(s, sekce, v);
            if (!v.Kod.empty())
                sekceKodu[v.Kod] = sekce;
        }
        for (const std::string &sekce : f.ReadSections()) {
            TDdekor d;
            NactiDekor(f, sekce, d);
            const auto dekor = [&](const std::string &jmeno, std::string popis) {
                polozka(Druh::Dekor, "DEKORY", jmeno, "TVDekory", std::move(popis), d.Kod, sekce, d.TypSkla);
            };
            dekor(d.Kod, "szkło " + sekce);
            if (d.TypSkla != 4 || d.Kod == "cx444")
                continue;
            for (const auto &[kod, f2, z] : zaskleni) {
                const auto t = sekceKodu.find(kod);
                if (t != sekceKodu.end() && vy.ReadSifra(t->second, "VS" + FS(f2, z)) > 0)
                    dekor(d.Kod + kod + "S" + cislo(z), "szkło " + sekce + " w " + kod + " S" + cislo(z));
            }
        }
    }
    {
        const TSifraSoubor &f = Katalog(s, kDoplnky);
        for (const std::string &sekce : f.ReadSections()) {
            TDDoplnek d;
            NactiDoplnek(f, sekce, d);
            polozka(Druh::Doplnek, "DOPLNKY", d.Kod, "TVDoplnky", "akcesorium " + sekce, d.Kod, sekce,
                    d.MadloVert ? 1 : 0);
        }
    }
    {
        const TSifraSoubor &f = Katalog(s, kVitraze);
        for (const std::string &sekce : f.ReadSections()) {
            const std::string kod = f.ReadString(sekce, "Kod", sekce);
            const int pis = f.ReadInteger(sekce, "VitrPis", 0);
            polozka(Druh::Vitraz, "VITRAZE", kod, "TVVitraz", "witraż " + sekce, kod, sekce, pis);
        }
    }
}

} // namespace qmr::obrazky
