/*
 * Implements element lookup and the element builders of StranaTisku, and lays out the panel
 * miniature. Ramecek and Cara both go through Text and then change the new element's kind, so
 * every element is appended in one place. PridejMiniaturu works in report pixels inside a Px
 * rectangle relative to the drawing frame, and Kreslic converts these to page millimetres by
 * adding the frame's origin. The miniature is built in steps: frame size, opening (rantl), overlay
 * outline, the choice of picture, the frames, the line marks and the accessory marks.
 */
#include "documents/TiskStrana.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace qmr {

// Linear search in print order. With duplicate names, the first one wins.
const PolozkaStrany *StranaTisku::Najdi(const std::string &Nazev) const
{
    for (const PolozkaStrany &p : Polozky)
        if (p.Nazev == Nazev)
            return &p;
    return nullptr;
}

std::string StranaTisku::Text(const std::string &Nazev) const
{
    const PolozkaStrany *p = Najdi(Nazev);
    // Returns the Text field of any kind of element, so frames, lines and pictures give an empty
    // string.
    return p ? p->Text : std::string();
}

PolozkaStrany &StranaTisku::Text(std::string Nazev, double X, double Y, std::string Text, Pismo p)
{
    PolozkaStrany t;
    t.druh = PolozkaStrany::Druh::Text;
    t.Nazev = std::move(Nazev);
    t.X = X;
    t.Y = Y;
    t.Text = std::move(Text);
    t.pismo = p;
    Polozky.push_back(std::move(t));
    // The reference points into Polozky. It stays usable only until the next append, because
    // push_back may reallocate the vector.
    return Polozky.back();
}

PolozkaStrany &StranaTisku::Ramecek(std::string Nazev, double X, double Y, double Sirka, double Vyska)
{
    // Appends an empty text element and then turns it into a frame.
    PolozkaStrany &r = Text(std::move(Nazev), X, Y, {});
    r.druh = PolozkaStrany::Druh::Ramecek;
    r.Sirka = Sirka;
    r.Vyska = Vyska;
    return r;
}

PolozkaStrany &StranaTisku::Cara(std::string Nazev, double X, double Y, double Sirka)
{
    PolozkaStrany &c = Text(std::move(Nazev), X, Y, {});
    c.druh = PolozkaStrany::Druh::Cara;
    c.Sirka = Sirka;
    return c;
}

std::string KreditniRadek(const Session &s)
{
    // The program version in the line comes from s.apVerze.
    return "Wydruk programu Quilmar " + s.apVerze + " – konfiguracja i wycena wypełnień drzwiowych";
}

namespace {

// Pixel rectangle inside the drawing frame (origin at its top-left corner).
struct Px {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
};

// The room of an accessory mark "x", in pixels.
constexpr int kSirkaZnacky = 8;

// Halves to the even neighbour (the default rounding mode).
int Zaokrouhli(double x) { return static_cast<int>(std::nearbyint(x)); }
// nearbyint under the default rounding mode sends halves to the even neighbour: Pul(5) = 2 (2.5)
// and Pul(7) = 4 (3.5).
int Pul(int x) { return Zaokrouhli(x / 2.0); }
// Converts tenths to pixels with the same rounding: Desetina(1234) = 123 and Desetina(125) = 12.
int Desetina(int x) { return Zaokrouhli(x / 10.0); }

// Drawing codes for which no auxiliary overlay drawing is shown.
bool BezPomRysu(const std::string &kod)
{
    return kod == "K0" || kod == "B0" || kod == "D0" || kod == "W0";
}

class Kreslic {
public:
    // x and y are the frame's top-left corner in page millimetres.
    Kreslic(StranaTisku &s, double x, double y) : strana_(s), x_(x), y_(y) {}

    // For example, pixel 96 lies 25.4 mm right of x.
    double mmX(double px) const { return x_ + px * kMMNaPixel; }
    double mmY(double px) const { return y_ + px * kMMNaPixel; }

    void Obrazek(const std::string &nazev, const Px &r, ZdrojObrazku z, const std::string &soubor = {},
                 bool roztahnout = false)
    {
        PolozkaStrany p;
        p.druh = PolozkaStrany::Druh::Obrazek;
        p.Nazev = nazev;
        Umisti(p, r);
        p.Zdroj = z;
        p.Soubor = soubor;
        p.Roztahnout = roztahnout;
        strana_.Polozky.push_back(std::move(p));
    }
    void Ramecek(const std::string &nazev, const Px &r, bool teckovany = false)
    {
        // Sets the dotted pen on the frame just appended.
        strana_.Ramecek(nazev, mmX(r.Left), mmY(r.Top), r.Width * kMMNaPixel, r.Height * kMMNaPixel).Teckovana =
            teckovany;
    }
    void Cara(const std::string &nazev, int x, int y, int dx, int dy)
    {
        // The length dx goes into Sirka and dy into Vyska. Marks drawn with this are always
        // dotted.
        PolozkaStrany &c = strana_.Cara(nazev, mmX(x), mmY(y), dx * kMMNaPixel);
        c.Vyska = dy * kMMNaPixel;
        c.Teckovana = true;
    }
    void Text(const std::string &nazev, int x, int y, const std::string &t)
    {
        // Every mark gets a room of 8 × 25.4 / 96 ≈ 2.12 mm.
        strana_.Text(nazev, mmX(x), mmY(y), t).Sirka = kSirkaZnacky * kMMNaPixel;
    }

private:
    void Umisti(PolozkaStrany &p, const Px &r) const
    {
        p.X = mmX(r.Left);
        p.Y = mmY(r.Top);
        p.Sirka = r.Width * kMMNaPixel;
        p.Vyska = r.Height * kMMNaPixel;
    }

    StranaTisku &strana_;
    double x_, y_;
};

} // namespace

void PridejMiniaturu(StranaTisku &strana, const Session &s, double X, double Y,
                     VelikostObrazku Rys, VelikostObrazku PomRys)
{
    // Only an infill job gets a miniature; any other type leaves the page unchanged.
    if (s.TypZakazky != 1)
        return;
    Kreslic k(strana, X, Y);
    const std::string &kod = s.SVypln.DVypln.Kod;

    // The drawing frame has a fixed size by the kind of panel and the glazing format.
    Px podklad;
    // Overlay panels take priority over aluminium and K-series panels, which take priority over
    // the rest.
    if (s.SPrekryvna) {
        podklad.Height = 240;
        podklad.Width = 120;
    } else if (s.SHlinik || s.SHlinik2 || s.MuzeRamecek > 0 || s.SRadaK) {
        podklad.Height = 220;
        podklad.Width = 100;
    } else {
        podklad.Height = 210;
        podklad.Width = 90;
    }
    // Any format other than 1 shrinks the frame: PA and PB to a height of 98, PC to 65, and every
    // other code to a width of 60.
    if (s.SFormat != 1) {
        if (kod == "PA" || kod == "PB")
            podklad.Height = 98;
        else if (kod == "PC")
            podklad.Height = 65;
        else
            podklad.Width = 60;
    }

    Px rantl;
    // Panel tenths become pixels: an SSirka of 800 gives an opening 80 px wide.
    rantl.Width = Desetina(s.SSirka);
    rantl.Height = Desetina(s.SVyska);
    const bool prekryv = s.SPrekryvna && s.PrekryvVybran;
    const bool prava = s.SExcentr && s.SPrava;
    if (prekryv) {
        // A right-hand overlay is measured from the frame's right edge. With a frame width of 120,
        // SSirka 800 and PVP 100, Left = 120 - 90 = 30.
        rantl.Left = prava ? podklad.Width - Desetina(s.SSirka + s.PVP) : Desetina(s.PVL);
        rantl.Top = Desetina(s.PVH);
    } else {
        if (s.SExcentr)
            rantl.Left = s.SPrava ? podklad.Width - rantl.Width : 0;
        else
            rantl.Left = Zaokrouhli((podklad.Width - rantl.Width) * s.SHPomer);
        // The free space is shared by the ratio: a frame height of 220, an opening height of 200
        // and SVPomer 0.5 give Top = 10.
        rantl.Top = Zaokrouhli((podklad.Height - rantl.Height) * s.SVPomer);
    }

    Px obrys; // the overlay outline
    // The overlay outline extends PVL past the opening on the left. It starts at 0 except for a
    // right-hand excentric panel.
    obrys.Left = prava ? rantl.Left - Desetina(s.PVL) : 0;
    obrys.Top = 0;
    obrys.Width = rantl.Width + Desetina(s.PVL + s.PVP);
    obrys.Height = rantl.Height + Desetina(s.PVH + s.PVD);

    // The auxiliary picture needs a chosen overlay, the VidimPomRys flag and a code outside
    // BezPomRysu.
    const bool pomRys = prekryv && s.VidimPomRys && !BezPomRysu(kod);
    bool obrysViditelny = false;
    // A glass panel stretches its drawing file over the opening and does not show the overlay
    // outline.
    if (pomRys && s.SGlas) {
        // A glass panel shows its drawing file in the opening.
        k.Obrazek("Podklad", rantl, ZdrojObrazku::Soubor, s.NazevRysu, true);
    } else if (pomRys) {
        Px skla;
        // The auxiliary drawing is shown at half its pixel size.
        skla.Width = Pul(PomRys.Sirka);
        skla.Height = Pul(PomRys.Vyska);
        // An excentric panel keeps the glass 6 px in from the hinge-free side. Otherwise the glass
        // is placed by the same ratios as the opening and clamped at 0.
        if (s.SExcentr)
            skla.Left = s.SPrava ? rantl.Right() - skla.Width - 6 : rantl.Left + 6;
        else
            skla.Left = std::max(0, rantl.Left + Zaokrouhli((rantl.Width - skla.Width) * s.SHPomer));
        skla.Top = std::max(0, rantl.Top + Zaokrouhli((rantl.Height - skla.Height) * s.SVPomer));
        // A zero-size auxiliary drawing is left out, but the overlay outline is still shown.
        if (skla.Width > 0 && skla.Height > 0)
            k.Obrazek("Skla", skla, ZdrojObrazku::PomRys, {}, true);
        obrysViditelny = true;
    } else if (Rys.Sirka > 0 && Rys.Vyska > 0) {
        // The main drawing fills the frame only when one is loaded. It is not stretched, so it
        // keeps its proportions.
        k.Obrazek("Podklad", podklad, ZdrojObrazku::Rys);
    }
    if (obrysViditelny)
        k.Ramecek("Prekryv", obrys);
    // The opening is always framed, with a dotted pen for a chosen overlay.
    k.Ramecek("Rantl", rantl, prekryv);

    // Line marks at half the main window's geometry, against the overlay outline of an
    // overlay panel and the opening otherwise.
    if (s.Carame) {
        const Px &ref = s.SPrekryvna ? obrys : rantl;
        const std::array<int, 6> phTop{s.PH1Top, s.PH2Top, s.PH3Top, s.PH4Top, s.PH5Top, s.PH6Top};
        const std::array<int, 6> phSir{s.PH1Sir, s.PH2Sir, s.PH3Sir, s.PH4Sir, s.PH5Sir, s.PH6Sir};
        const std::array<int, 6> pvLeft{s.PV1Left, s.PV2Left, s.PV3Left, s.PV4Left, s.PV5Left, s.PV6Left};
        const std::array<int, 6> pvVys{s.PV1Vys, s.PV2Vys, s.PV3Vys, s.PV4Vys, s.PV5Vys, s.PV6Vys};
        // A line thickness (SCary.Tloustka) of 10 gives marks 2 px thick.
        const int tl = Zaokrouhli(s.SCary.Tloustka / 5.0);
        // At most 6 marks, and no more than HPocet.
        for (int i = 0; i < 6 && i < s.SCary.HPocet; ++i) {
            Px m;
            // Positions are halved relative to the opening: PH1Top 300 with RantlTop 100 places
            // the mark 100 px below the opening's top.
            m.Top = rantl.Top + Pul(phTop[i] - s.RantlTop);
            m.Width = Pul(phSir[i]);
            m.Height = tl;
            // Hneg is read from index 1, so the flag for mark i is Hneg[i + 1]. A set flag aligns
            // the mark to the right edge of ref.
            m.Left = s.SCary.Hneg[i + 1] ? ref.Right() - m.Width : ref.Left;
            k.Ramecek("PH" + std::to_string(i + 1), m);
        }
        for (int i = 0; i < 6 && i < s.SCary.VPocet; ++i) {
            Px m;
            // Vertical marks follow the same halving relative to RantlLeft and start at the top of
            // ref.
            m.Left = rantl.Left + Pul(pvLeft[i] - s.RantlLeft);
            m.Top = ref.Top;
            m.Height = Pul(pvVys[i]);
            m.Width = tl;
            k.Ramecek("PV" + std::to_string(i + 1), m);
        }
    }

    // Accessory marks: an "x" at the fixing point of a mounted, placed accessory; a
    // vertical handle gets a second one lower down and a dotted bar between them.
    if (s.DoplnkyVybrany) {
        // The slot index gives the mark names, so Label1 belongs to the first slot even when other
        // slots are skipped.
        const auto sloty = SlotyDoplnku(s);
        for (std::size_t i = 0; i < sloty.size(); ++i) {
            const TDDoplnek &d = sloty[i]->DDoplnek;
            // Skips unassigned (Polozka < 0), unmounted and unplaced accessories.
            if (d.Polozka < 0 || !d.Namontovat || !d.Umisten)
                continue;
            const std::string n = std::to_string(i + 1);
            const int x = rantl.Left + Desetina(d.Zleva) - 3;
            // Heights are measured up from the opening's bottom: with Bottom 210 and Zdola 1000, y
            // = 210 - 107 = 103.
            const int y = rantl.Bottom() - (Desetina(d.Zdola) + 7);
            k.Text("Label" + n, x, y, "x");
            // The bar starts 3 px right of and 7 px below the upper mark and is dy long.
            if (d.MadloVert) {
                const int dy = Desetina(d.VzdVert);
                k.Text("SDopl" + n, x, y + dy, "x");
                k.Cara("TDopl" + n, x + 3, y + 7, 0, dy);
            }
        }
    }
}

} // namespace qmr
