/*
 * Turns the session's panel sizes, overlays, line layout and accessory positions into pixel
 * rectangles over the main drawing at 5 mm per pixel, and picks and loads the drawing's picture.
 * Grafuj places the opening and overlay first. UmistiCary and UmistiDoplnek take those rectangles
 * as their reference, so they run after it. UmistiCary writes the session through RozmeryProCary
 * before measuring. ObnovObr keeps the last loaded path in SImage, so an unchanged name is not
 * loaded again.
 */
#include "mainwindow/UGrafika.h"

#include "catalogues/Katalog.h"
#include "catalogues/KodRysu.h"
#include "core/Funkce.h"

#include <algorithm>
#include <cmath>

namespace qmr {

// Example: 2.5 gives 2, 3.5 gives 4, -0.5 gives 0.
int Zaokrouhli(double x)
{
    // The default floating-point environment rounds to nearest, halves to even.
    return static_cast<int>(std::nearbyint(x));
}

namespace {

int Z(double x) { return Zaokrouhli(x); }

} // namespace

void Grafuj(const Session &s, const Tvar &H, Obrysy &o)
{
    Tvar &R = o.Rantl;
    Tvar &P = o.Prekryv;
    // Example: a 1000 x 2200 panel gives a 200 x 440 opening. With all four overlays at 10, the
    // overlay outline is round(20 / 5) = 4 pixels larger, 204 x 444.
    R.Width = Z(s.SSirka / 5.0);
    R.Height = Z(s.SVyska / 5.0);
    P.Width = Z((s.PVL + s.PVP) / 5.0) + R.Width;
    P.Height = Z((s.PVH + s.PVD) / 5.0) + R.Height;

    const bool excentr1 = s.SExcentr && !s.SDvojbarva; // eccentric, one colour

    if (!s.SPrekryvna) {
        o.Zakryt.Viditelny = false;
        if (excentr1) {
            R.Left = s.SPrava ? H.Right() - R.Width : H.Left;
        } else {
            // SHPomer is the share of the spare width left of the opening: a 300-pixel picture, a
            // 200-pixel opening and 0.5 put it 50 pixels in. A negative coordinate falls back to
            // the picture's left edge.
            const int x = H.Left + Z((H.Width - R.Width) * s.SHPomer);
            R.Left = x < 0 ? H.Left : x;
        }
        const int y = H.Top + Z((H.Height - R.Height) * s.SVPomer);
        R.Top = y < 0 ? H.Top : y;
        return;
    }

    // Overlay panel: the opening sits inside the overlay outline.
    if (s.SExcentr && s.SPrava)
        R.Left = H.Left + H.Width - R.Width - s.PVP / 5;
    else
        R.Left = H.Left + s.PVL / 5;
    if (s.SNeload) {
        R.Top = H.Top + s.PVH / 5;
    } else {
        const int y = H.Top + Z((H.Height - R.Height) * s.SVPomer);
        R.Top = y < 0 ? H.Top + s.PVH / 5 : y;
    }
    // Integer division truncates, so PVH 12 gives 2 pixels. When that offset is not below the
    // opening's top, the outline is pinned to 0 instead of going negative.
    P.Top = s.PVH / 5 < R.Top ? R.Top - s.PVH / 5 : 0;
    P.Left = s.PVL / 5 < R.Left ? R.Left - s.PVL / 5 : 0;

    Tvar &G = o.PomRys;
    // On the eccentric one-colour panel the auxiliary picture sits 12 pixels inside the opening's
    // right or left edge. Otherwise it uses the opening's shares and goes no further left or up
    // than the main picture.
    if (excentr1 && s.SPrava) {
        const int x = R.Left + R.Width - G.Width - 12;
        G.Left = x > 0 ? x : 0;
    } else if (excentr1) {
        G.Left = R.Left + 12;
    } else {
        G.Left = std::max(R.Left + Z((R.Width - G.Width) * s.SHPomer), H.Left);
    }
    G.Top = std::max(R.Top + Z((R.Height - G.Height) * s.SVPomer), H.Top);

    // The mask starts one pixel up and left of the picture and ends at the picture's own right and
    // bottom edge.
    o.Zakryt.Left = G.Left - 1;
    o.Zakryt.Top = G.Top - 1;
    o.Zakryt.Width = G.Width + 1;
    o.Zakryt.Height = G.Height + 1;
    o.Zakryt.Viditelny = true;
}

void RozmeryProCary(Session &s)
{
    if (s.RozmerVybran) {
        if (s.SPrekryvna && !s.PrekryvVybran)
            s.PVL = s.PVP = s.PVH = s.PVD = 10;
        return;
    }
    const TDefaultData &d = s.SVolby.DefaultData;
    // A preference of 0 means none, and a preference only ever shrinks the size: 900 against 1000
    // gives 900, while 1200 keeps 1000.
    if (d.Vyska != 0 && d.Vyska < s.SVyska)
        s.SVyska = d.Vyska;
    if (d.Sirka != 0 && d.Sirka < s.SSirka)
        s.SSirka = d.Sirka;
    s.PVL = s.PVP = s.PVH = s.PVD = 10;
}

void UmistiCary(Session &s, const Tvar &HlavniRys, const Tvar &Rantl, const Tvar &Prekryv,
                CarovaZnacky &z)
{
    const bool prekryvVybran = s.SPrekryvna && s.PrekryvVybran;
    Tvar ref;
    double kH = 1, kV = 1;
    int I = 0, J = 0;
    int O = 0, F = 0; // height of a vertical mark, width of a full horizontal one

    RozmeryProCary(s);
    if (s.RozmerVybran) {
        ref = prekryvVybran ? Prekryv : Rantl;
        // These scale the real panel against the standard 1000 x 2200 one, in which the layout's
        // positions are given: a 1100 mm high panel gives kV 0.5.
        kV = s.SVyska / 2200.0;
        kH = s.SSirka / 1000.0;
        O = Z((s.PVH + s.PVD + s.SVyska) / 5.0);
        F = Z((s.PVL + s.PVP + s.SSirka) / 5.0);
    } else {
        ref = HlavniRys;
        O = Z((s.PVH + s.PVD + 2200) / 5.0);
        F = Z((s.PVL + s.PVP + 1000) / 5.0);
    }
    int M = ref.Left, T = ref.Top, W = ref.Width, H = ref.Height;
    if (s.apVypnoutPomer) {
        // Lines of the standard 1000 x 2200 panel, not scaled to the real one.
        M = HlavniRys.Left;
        T = HlavniRys.Top;
        if (prekryvVybran) {
            H = Z((s.PVH + s.PVD + 2200) / 5.0);
            W = Z((s.PVL + s.PVP + 1000) / 5.0);
            I = Z((2200 - s.SVyska) / 2.0 / 5.0);
            J = Z((1000 - s.SSirka) / 2.0 / 5.0);
        } else {
            H = HlavniRys.Height;
            W = HlavniRys.Width;
        }
        kV = kH = 1;
    }
    const int B = T + H;
    const int R = M + W;
    const double Q = 200; // 1000 mm at 1:5: a relative length of 100 spans it

    const TCary &c = s.SCary;
    // Counts outside 0..6 are clamped, so neither array of six marks is overrun.
    const int nH = std::clamp(c.HPocet, 0, 6);
    const int nV = std::clamp(c.VPocet, 0, 6);
    for (int n = 1; n <= 6; ++n) {
        Tvar &m = z.PH[n - 1];
        m.Viditelny = n <= nH;
        if (!m.Viditelny)
            continue;
        // Horizontal marks are measured up from the bottom edge B. Hpos 1100 with kV 1 and PVD 10
        // gives round(220 + 2) = 222, so the mark's top lies 222 pixels above B. Hpos, Hneg and
        // Hrel are read at index n, 1 to 6.
        m.Top = B - I - Z(c.Hpos[n] / 5.0 * kV + s.PVD / 5.0);
        m.Height = Z(c.Tloustka / 5.0);
        // A negative mark with Hrel below 100 runs in from the right edge. Hrel above 99 gives the
        // full width F. Otherwise the mark runs from the left, and Hrel 50 with PVL 10 gives
        // round(2 + 100) = 102 pixels.
        if (c.Hneg[n] && c.Hrel[n] < 100) {
            const int L = Z(s.PVP / 5.0 + c.Hrel[n] * Q / 100);
            m.Left = R - L - J;
            m.Width = L - J;
        } else {
            m.Left = M;
            m.Width = c.Hrel[n] > 99 ? F : Z(s.PVL / 5.0 + c.Hrel[n] * Q / 100 - J);
        }
    }
    for (int n = 1; n <= 6; ++n) {
        Tvar &m = z.PV[n - 1];
        m.Viditelny = n <= nV;
        if (!m.Viditelny)
            continue;
        m.Top = T;
        m.Left = Z(c.Vpos[n] / 5.0 * kH + s.PVL / 5.0) + M - J;
        m.Height = O;
        m.Width = Z(c.Tloustka / 5.0);
    }
}

void UmistiDoplnek(const TDDoplnek &d, const Tvar &Rantl, ZnackyDoplnku &z)
{
    // The 20-pixel circle is centred on the fixing point, hence the -10. Zdola counts up from the
    // opening's bottom, and the top never goes below 10. Example: Zleva 500 gives Left = 100 +
    // Rantl.Left - 10.
    z.Shape.Left = Z(d.Zleva / 5.0) + Rantl.Left - 10;
    z.Shape.Top = std::max(10, Rantl.Top + Rantl.Height - Z(d.Zdola / 5.0) - 10);
    z.Shape.Width = 20;
    z.Shape.Height = 20;
    if (!d.MadloVert)
        return;
    // The two fixing points of a vertical handle and the bar between them.
    z.MShape.Left = z.Shape.Left;
    // The second point lies VzdVert/5 pixels below the first. The 10-pixel bar starts at the first
    // circle's centre (Top + 10, Left + 5) and is as long as that distance.
    z.MShape.Top = d.VzdVert / 5 + z.Shape.Top;
    z.MShape.Width = 20;
    z.MShape.Height = 20;
    z.SShape.Top = z.Shape.Top + 10;
    z.SShape.Left = z.Shape.Left + 5;
    z.SShape.Height = d.VzdVert / 5;
    z.SShape.Width = 10;
}

void ZpracujRys(Session &s, PictureStore &obrazky)
{
    NactiRys(s, obrazky);
    // The auxiliary picture stays visible only with a line layout, or with format above 0 on an
    // overlay panel where it was already visible.
    if (!s.Carame && !(s.SFormat > 0 && s.SPrekryvna && s.VidimPomRys))
        s.VidimPomRys = false;
}

bool PomRysViditelny(const Session &s)
{
    return s.TypZakazky == 1 && s.VyplnVybrana && !s.Carame && s.SFormat > 0 && s.SPrekryvna &&
           s.VidimPomRys;
}

bool ObnovObr(Session &s, PictureStore &obrazky)
{
    if (!s.VyplnVybrana)
        return false;
    std::string jmeno = s.KodRysu + "F" + std::to_string(s.SFormat) + "S" + std::to_string(s.SZaskleni);
    if (s.MrizkaVybrana)
        jmeno += "M" + SubStr(s.SMrizka.DMrizka.Nazev, 4, 2);
    jmeno += ".jpg";
    const std::string cesta = s.apCesta + "RYSY/" + jmeno;
    // An unchanged path, or a name BezpecnyNazev rejects, loads nothing. A false Load also leaves
    // SImage as it was, so the next call tries the same path again.
    if (cesta == s.SImage || !BezpecnyNazev(jmeno))
        return false;
    if (!obrazky.Load(PictureStore::Target::Picture, cesta))
        return false;
    s.SImage = cesta;
    return true;
}

} // namespace qmr
