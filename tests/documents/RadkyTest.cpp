// The lines that describe a job on the quote and the order, and the delivery date the
// two forms propose.
#include "documents/Radky.h"

#include "catalogues/Seznamy.h"
#include "core/DateCore.h"
#include "jobfiles/UZapis.h"
#include "pricing/UOcen.h"
#include "support/FakeClock.h"
#include "support/FakeMessages.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace qmr;

namespace {

using Radek = std::pair<std::string, std::string>;
using Radky = std::vector<Radek>;

// Pairs the label column (Radky1) with the text column (Radky2) of the result so that a whole
// block of lines can be compared with one EXPECT_EQ. The loop stops at the shorter column, so
// columns of different lengths give a failed size check here rather than an out-of-range read.
Radky Zip(const RadkyZakazky &r)
{
    EXPECT_EQ(r.Radky1.size(), r.Radky2.size());
    Radky v;
    for (std::size_t i = 0; i < r.Radky1.size() && i < r.Radky2.size(); ++i)
        v.emplace_back(r.Radky1[i], r.Radky2[i]);
    return v;
}

// Builds a catalogue colour entry with only the fields the line and date code read here. Every
// other field keeps what a default-constructed TDbarva holds. objDni is the colour's lead time in
// working days, 0 unless a date case sets it.
TDbarva Barva(const char *nazev, const char *cislo, int objDni = 0)
{
    TDbarva b;
    b.Polozka = 0;
    b.Nazev = nazev;
    b.Cislo = cislo;
    b.ObjDni = objDni;
    return b;
}

// Builds an accessory entry with just a name. Each case then sets the mounting, placement, spacer
// and thickness flags it needs.
TDDoplnek Doplnek(const char *nazev)
{
    TDDoplnek d;
    d.Polozka = 0;
    d.Nazev = nazev;
    return d;
}

// Builds a glass decor entry. The date cases treat typ 7 as a special glass that moves the job
// into the 21-day class, and they treat 6 and the default 1 as ordinary.
TDdekor Sklo(const char *nazev, int typ = 1)
{
    TDdekor d;
    d.Polozka = 0;
    d.Nazev = nazev;
    d.TypSkla = typ;
    return d;
}

// An ABS panel 900 x 2000 x 24 with cream outside and white inside, glazing S1.
Session Vypln()
{
    // Type 1 is an infill job. The accessories-only cases switch this to 2, and then no infill
    // lines are written and a different date base applies.
    Session s;
    s.TypZakazky = 1;
    // The three selection flags make the infill, colour and dimension blocks appear at all. The
    // cases further down turn on the other selection flags (stained glass, glass, muntin,
    // accessories) one by one.
    s.VyplnVybrana = s.BarvyVybrany = s.RozmerVybran = true;
    s.SJmenoV = "Aura 1/1 S1";
    s.SJmenoZ = "grubość 24 mm";
    s.SSirka = 900;
    s.SVyska = 2000;
    s.CTloustka = 24;
    s.SFormat = 1;
    // Glazed by default, so the base date class is "oszklone". The unglazed date cases reset this
    // to 0.
    s.SZaskleni = 1;
    s.SBarva1.DBarva = Barva("Kremowy", "9001");
    s.SBarva2.DBarva = Barva("Biały", "9016");
    return s;
}

// The three lines every plain ABS panel starts with.
const Radky kZaklad = {
    {"Wypełnienie:", "Aura 1/1 S1"},
    {"Wymiary:", "szerokość 900 mm, wysokość 2000 mm, grubość 24 mm"},
    {"Kolory:", "strona zewnętrzna Kremowy"},
    {"", "strona wewnętrzna Biały 9016"},
};

// Takes a by value, so the caller's vector, often the shared kZaklad, stays unchanged while b is
// appended to the copy.
Radky Plus(Radky a, const Radky &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One table row. nastav changes the default panel from Vypln, formular chooses quote or order, and
// ocekavane holds the expected label and text pairs in output order.
struct PripadRadku {
    const char *popis;
    std::function<void(Session &)> nastav;
    Formular formular;
    Radky ocekavane;
};

// Runs each case on its own fresh Vypln session, so a flag one case sets cannot leak into the
// next. SCOPED_TRACE puts the case description into any failure message.
void Over(const std::vector<PripadRadku> &pripady)
{
    for (const PripadRadku &p : pripady) {
        SCOPED_TRACE(p.popis);
        Session s = Vypln();
        p.nastav(s);
        EXPECT_EQ(Zip(DejRadky(s, p.formular)), p.ocekavane);
    }
}

} // namespace

TEST(RadkyTest, InfillExtrasReinforcementDimensionsAndOverlays)
{
    // Reused by the two overlay cases. The second case captures it by reference and adds the
    // inner-side overlay values on top. The Kot* fields are the fixing points, and only the order
    // prints them.
    const auto prekryv = [](Session &s) {
        s.SPrekryvna = true;
        s.SJmenoP = "przekrywa jednostronna";
        s.PVL = 40;
        s.PVP = 45;
        s.PVH = 30;
        s.PVD = 0;
        s.KotH1 = 120;
        s.KotH2 = 1850;
        s.KotD1 = 100;
        s.KotD2 = 900;
        s.KotL1 = 1;
        s.KotL2 = 2;
        s.KotL3 = 3;
        s.KotL4 = 4;
        s.KotP1 = 5;
        s.KotP2 = 6;
        s.KotP3 = 7;
        s.KotP4 = 8;
    };
    // Only the two colour lines of kZaklad. Cases that change the infill or dimension lines
    // rebuild the head and then append these unchanged.
    const Radky kolory(kZaklad.begin() + 2, kZaklad.end());
    Over({
        {"plain infill", [](Session &) {}, Formular::Nabidka, kZaklad},
        {"plain infill in the order", [](Session &) {}, Formular::Objed, kZaklad},
        {"notes stay out of the lines",
         [](Session &s) { s.SPoznamky = {"Uwaga 1", "Uwaga 2"}; }, Formular::Objed, kZaklad},
        {"reinforced with frame and strip, blank strip colour, reduced cut-out",
         [](Session &s) {
             s.Zesilena = true;
             s.SJmenoZ = "grubość 36 mm";
             s.CTloustka = 36;
             s.SJmenoR1 = "ramka typ 1";
             s.SBarvaR1 = "nierdzewna";
             s.SJmenoR2 = "paski typ 2";
             // A colour of blanks counts as no colour, so the strip line below is expected as the
             // bare name.
             s.SBarvaR2 = "  ";
             s.SVyztuz = 1;
             // The expected dimension line ends with the reduced cut-out note, and its thickness
             // follows CTloustka (36), not the default 24.
             s.ZmensenyVyrez = true;
         },
         Formular::Nabidka,
         Plus({{"Wypełnienie:", "Aura 1/1 S1"},
               {"", " grubość 36 mm"},
               {"", "ramka typ 1 nierdzewna"},
               {"", "paski typ 2"},
               {"Wzmocnienie:", "1 x Fe (stal)"},
               {"Wymiary:", "szerokość 900 mm, wysokość 2000 mm, grubość 36 mm (wycięcie umniejszone)"}},
              kolory)},
        {"reinforcement 0 (none) is not listed, a blank extra neither",
         [](Session &s) {
             s.SVyztuz = 0;
             // A name of only blanks drops the whole extra line, even though a colour is set for
             // it.
             s.SJmenoR1 = " ";
             s.SBarvaR1 = "nierdzewna";
         },
         Formular::Nabidka, kZaklad},
        {"one-sided overlay in the quote: no fixing points",
         prekryv, Formular::Nabidka,
         Plus({kZaklad[0],
               {"", "przekrywa jednostronna grubość 24 mm"},
               kZaklad[1],
               {"Przekrywy:", "strona zewnętrzna: na lewo 40, na prawo 45, na gorze 30, na dołe 0"}},
              kolory)},
        {"two-sided overlay in the order, with the fixing points",
         [&](Session &s) {
             prekryv(s);
             // Value 2 makes the overlay two-sided, which adds the inner-side line built from
             // PVL2..PVD2. The expected output shows that the fixing points then follow in three
             // lines: top and bottom first, then the L and P points.
             s.SPrekryv = 2;
             s.PVL2 = 20;
             s.PVP2 = 25;
             s.PVH2 = 15;
             s.PVD2 = 5;
         },
         Formular::Objed,
         Plus({kZaklad[0],
               {"", "przekrywa jednostronna grubość 24 mm"},
               kZaklad[1],
               {"Przekrywy:", "strona zewnętrzna: na lewo 40, na prawo 45, na gorze 30, na dołe 0"},
               {"", "strona wewnętrzna: na lewo 20, na prawo 25, na gorze 15, na dołe 5"},
               {"Przymocowania:", "G1=120 G2=1850 D1=100 D2=900"},
               {"", "L1=1 L2=2 L3=3 L4=4"},
               {"", "P1=5 P2=6 P3=7 P4=8"}},
              kolory)},
    });
}

TEST(RadkyTest, ColoursByFamily)
{
    // The infill and dimension lines, which every colour case keeps as they are.
    const Radky hlava(kZaklad.begin(), kZaklad.begin() + 2);
    // Sets a second outer position (SBarva12) as well. Only the two-coloured aluminium cases
    // expect it in the output. The aluminium lines show colour numbers on the outer side, while
    // the plain ABS outer line carries the name alone.
    const auto hlinik = [](Session &s) {
        s.SBarva1.DBarva = Barva("Antracyt", "7016");
        s.SBarva2.DBarva = Barva("Biały", "9016");
        s.SBarva12.DBarva = Barva("Srebrny", "9006");
    };
    Over({
        {"aluminium",
         [&](Session &s) {
             hlinik(s);
             s.SHlinik = true;
         },
         Formular::Nabidka,
         Plus(hlava, {{"Kolory:", "strona zewnętrzna Antracyt 7016"}, {"", "strona wewnętrzna Biały 9016"}})},
        {"aluminium two-coloured",
         [&](Session &s) {
             hlinik(s);
             s.SHlinik = true;
             s.SDvojbarva = true;
         },
         Formular::Objed,
         Plus(hlava, {{"Kolory:", "strona zewnętrzna – pozycja 1 Antracyt 7016"},
                      {"", "strona zewnętrzna – pozycja 2 Srebrny 9006"},
                      {"", "strona wewnętrzna Biały 9016"}})},
        {"second aluminium kind, two-coloured; the inner infix still follows the HPL flags",
         [&](Session &s) {
             hlinik(s);
             s.SHlinik2 = true;
             s.SDvojbarva = true;
             // With HPL outside only, the expected inner line gets the ABS prefix, which shows
             // that the aluminium family does not override the inner-side prefix.
             s.SHPL1 = true;
         },
         Formular::Nabidka,
         Plus(hlava, {{"Kolory:", "strona zewnętrzna – pozycja 1 Antracyt 7016"},
                      {"", "strona zewnętrzna – pozycja 2 Srebrny 9006"},
                      {"", "strona wewnętrzna ABS Biały 9016"}})},
        {"glass panel",
         [](Session &s) { s.SGlas = true; }, Formular::Nabidka,
         Plus(hlava, {{"Kolory:", "strona zewnętrzna szklana płyta"}, {"", "strona wewnętrzna Biały 9016"}})},
        {"HPL on both sides",
         [](Session &s) { s.SHPL1 = s.SHPL2 = true; }, Formular::Nabidka,
         Plus(hlava, {{"Kolory:", "strona zewnętrzna HPL Kremowy"}, {"", "strona wewnętrzna HPL Biały 9016"}})},
        {"HPL outside only: ABS inside",
         [](Session &s) { s.SHPL1 = true; }, Formular::Objed,
         Plus(hlava, {{"Kolory:", "strona zewnętrzna HPL Kremowy"}, {"", "strona wewnętrzna ABS Biały 9016"}})},
        {"HPL inside only: no prefix",
         [](Session &s) { s.SHPL2 = true; }, Formular::Objed, kZaklad},
        {"two-coloured outside of a non-aluminium panel: one outer line",
         [&](Session &s) {
             // Without an aluminium flag the second outer position is ignored and the output
             // equals kZaklad.
             s.SDvojbarva = true;
             s.SBarva12.DBarva = Barva("Srebrny", "9006");
         },
         Formular::Nabidka, kZaklad},
    });
}

TEST(RadkyTest, StainedGlassGlassPanesAndMuntin)
{
    // Returns a setter with the kind and name captured by value, so one call such as vitraz(1,
    // "Róża") can be applied to a session later. The expected labels give kind 0 as stained glass,
    // 1 as sand-blasted, 2 as sand-blasted with a decor, and 3 as fused.
    const auto vitraz = [](int druh, const char *nazev) {
        return [=](Session &s) {
            s.VitrazVybrana = true;
            s.SVitraz.DVitraz.Polozka = 0;
            s.SVitraz.DVitraz.VitrPis = druh;
            s.SVitraz.DVitraz.Nazev = nazev;
        };
    };
    // Fills all four pane slots. The expected lines read SDekor1 as the outer pane, SDekorP as the
    // second, SDekor4 as the third and SDekor2 as the inner. Double glazing prints only the outer
    // and inner panes.
    const auto skla = [](Session &s) {
        s.DekoryVybrany = true;
        s.SDekor1.DDekor = Sklo("Mat satynowy");
        s.SDekorP.DDekor = Sklo("Float 4 mm");
        s.SDekor4.DDekor = Sklo("Szron");
        s.SDekor2.DDekor = Sklo("Float przezroczysty");
    };
    const Radky sklaDvojita = {{"Szkło:", "strona zewnętrzna Mat satynowy"},
                               {"", "strona wewnętrzna Float przezroczysty"}};
    Over({
        {"double glazing", skla, Formular::Nabidka, Plus(kZaklad, sklaDvojita)},
        {"triple glazing",
         [&](Session &s) {
             skla(s);
             s.STrojsklo = true;
         },
         Formular::Nabidka,
         Plus(kZaklad, {{"Szkło:", "strona zewnętrzna Mat satynowy"},
                        {"", "2. szyba Float 4 mm"},
                        {"", "strona wewnętrzna Float przezroczysty"}})},
        {"quadruple glazing",
         [&](Session &s) {
             skla(s);
             s.SCtyrsklo = true;
         },
         Formular::Objed,
         Plus(kZaklad, {{"Szkło:", "strona zewnętrzna Mat satynowy"},
                        {"", "2. szyba Float 4 mm"},
                        {"", "3. szyba Szron"},
                        {"", "strona wewnętrzna Float przezroczysty"}})},
        {"glass panel with panes",
         [&](Session &s) {
             skla(s);
             s.SGlas = true;
         },
         Formular::Nabidka,
         Plus({kZaklad[0], kZaklad[1], {"Kolory:", "strona zewnętrzna szklana płyta"}, kZaklad[3]},
              {{"Szkło:", "strona zewnętrzna szklana płyta"}, sklaDvojita[1]})},
        {"stained glass without panes chosen",
         vitraz(0, "Tulipan"), Formular::Nabidka, Plus(kZaklad, {{"Witraż:", "Tulipan"}})},
        {"stained glass of kind 0 in a triple glazing: float middle pane",
         [&](Session &s) {
             // Kind 0 with triple glazing replaces the middle pane with "float + Witraż" and the
             // name. The outer pane stays the chosen decor.
             vitraz(0, "Tulipan")(s);
             skla(s);
             s.STrojsklo = true;
         },
         Formular::Nabidka,
         Plus(kZaklad, {{"Witraż:", "Tulipan"},
                        {"Szkło:", "strona zewnętrzna Mat satynowy"},
                        {"", "2. szyba float + Witraż Tulipan"},
                        {"", "strona wewnętrzna Float przezroczysty"}})},
        {"sand-blasted glass outside without triple glazing, over a glass panel",
         [&](Session &s) {
             vitraz(1, "Róża")(s);
             skla(s);
             // Without triple glazing the sand-blasted glass replaces the outer pane text. A glass
             // panel also replaces the outer colour line.
             s.SGlas = true;
         },
         Formular::Objed,
         Plus({kZaklad[0], kZaklad[1], {"Kolory:", "strona zewnętrzna szklana płyta"}, kZaklad[3]},
              {{"Szkło piaskowane:", "Róża"},
               {"Szkło:", "strona zewnętrzna Szkło piaskowane Róża"},
               sklaDvojita[1]})},
        {"sand-blasted glass with triple glazing goes to the middle",
         [&](Session &s) {
             vitraz(1, "Róża")(s);
             skla(s);
             s.STrojsklo = true;
         },
         Formular::Nabidka,
         Plus(kZaklad, {{"Szkło piaskowane:", "Róża"},
                        {"Szkło:", "strona zewnętrzna Mat satynowy"},
                        {"", "2. szyba Szkło piaskowane Róża"},
                        {"", "strona wewnętrzna Float przezroczysty"}})},
        {"fused glass stays outside, the middle pane is a decor",
         [&](Session &s) {
             vitraz(3, "Fala")(s);
             skla(s);
             s.STrojsklo = true;
         },
         Formular::Nabidka,
         Plus(kZaklad, {{"Szkło topione:", "Fala"},
                        {"Szkło:", "strona zewnętrzna Szkło topione Fala"},
                        {"", "2. szyba Float 4 mm"},
                        {"", "strona wewnętrzna Float przezroczysty"}})},
        {"a label longer than 20 characters takes two label lines",
         [&](Session &s) {
             // Kind 2's label "Szkło piaskowane z dekorem:" is split over two label lines. The
             // first of them has empty text, so the name sits beside the second.
             vitraz(2, "Tulipan")(s);
             skla(s);
         },
         Formular::Nabidka,
         Plus(kZaklad, Plus({{"Szkło piaskowane z", ""}, {"dekorem:", "Tulipan"}}, sklaDvojita))},
        {"muntin with its own width",
         [](Session &s) {
             s.MrizkaVybrana = true;
             s.SMrizka.DMrizka.Polozka = 0;
             s.SMrizka.DMrizka.Nazev = "Szprosy wiedeńskie";
             // The muntin's own width is appended after the name in the muntin line.
             s.SMrizka.DMrizka.SSirka = 26;
         },
         Formular::Objed, Plus(kZaklad, {{"Kratka:", "Szprosy wiedeńskie, szerokość 26"}})},
    });
}

TEST(RadkyTest, AccessoryGroup)
{
    // Fills the four accessory slots with different combinations. Slot 1 has a black spacer
    // (colour 1) and is mounted with a placement. Slot 2 is placed but not mounted. Slot 3 is
    // marked NeBezM, and slot 4 carries NeSMont. The expected lines show that "włącznie montażu"
    // or "wyłącznie montażu" appear only for the first two slots.
    const auto ctyri = [](Session &s) {
        s.DoplnkyVybrany = true;
        TDDoplnek &a = s.SDoplnek1.DDoplnek;
        a = Doplnek("Wizjer");
        a.MaDistanci = true;
        a.SBarvaDR = 1;
        a.Namontovat = a.Umisten = true;
        a.Zleva = 450;
        a.Zdola = 1500;
        TDDoplnek &b = s.SDoplnek2.DDoplnek;
        b = Doplnek("Kołatka");
        b.Umisten = true; // placed but not mounted: no placement line
        b.Zleva = 1;
        s.SDoplnek3.DDoplnek = Doplnek("Numer domu");
        s.SDoplnek3.DDoplnek.NeBezM = true;
        TDDoplnek &d = s.SDoplnek4.DDoplnek;
        d = Doplnek("Pochwyt");
        d.Namontovat = d.NeSMont = d.Umisten = true;
        d.Zleva = 60;
        d.Zdola = 900;
        d.Tloustka = 40; // thickness only for accessories-only jobs
    };
    const Radky ctyriRadky = {
        {"Akcesoria:", "Wizjer + czarna RD włącznie montażu"},
        {"", "Umieszczenie: 450 mm z levej, 1500 mm z dołu"},
        {"", "Kołatka wyłącznie montażu"},
        {"", "Numer domu"},
        {"", "Pochwyt"},
        {"", "Umieszczenie: 60 mm z levej, 900 mm z dołu"},
    };
    // The same lines with the spacer suffix dropped from slot 1. The three spacer cases below
    // expect this.
    Radky bezDistance = ctyriRadky;
    bezDistance[0].second = "Wizjer włącznie montażu";
    const auto jenDoplnky = [](Session &s) {
        // Replaces the Vypln panel with an empty session, so only the fields set after this reach
        // the output.
        s = Session();
        s.TypZakazky = 2;
        s.DoplnkyVybrany = true;
    };
    Over({
        {"four slots of an infill job", ctyri, Formular::Nabidka, Plus(kZaklad, ctyriRadky)},
        {"the order lists them alike", ctyri, Formular::Objed, Plus(kZaklad, ctyriRadky)},
        {"no spacer colour in a thick reinforced panel",
         [&](Session &s) {
             ctyri(s);
             // A reinforcement value of 20 is enough to drop the spacer colour in an infill job.
             // The accessories-only case sets the same value and keeps its spacer.
             s.SZesil = 20;
         },
         Formular::Nabidka,
         Plus(kZaklad, bezDistance)},
        {"no spacer colour with a two-sided overlay",
         [&](Session &s) {
             ctyri(s);
             s.SPrekryv = 2;
         },
         Formular::Nabidka,
         Plus(kZaklad, bezDistance)},
        {"no spacer colour chosen",
         [&](Session &s) {
             ctyri(s);
             // Colour -1 means none is chosen. In the expected text 0 reads "biała" and 1 reads
             // "czarna".
             s.SDoplnek1.DDoplnek.SBarvaDR = -1;
         },
         Formular::Objed,
         Plus(kZaklad, bezDistance)},
        {"slot 1 empty, slot 3 filled",
         [](Session &s) {
             s.DoplnkyVybrany = true;
             // An empty slot 1 still leaves the "Akcesoria:" label with empty text on the first
             // line, and slot 3 follows on its own line.
             s.SDoplnek3.DDoplnek = Doplnek("Numer domu");
         },
         Formular::Nabidka, Plus(kZaklad, {{"Akcesoria:", ""}, {"", "Numer domu wyłącznie montażu"}})},
        {"decorative muntin alone: the quote lists every slot",
         [](Session &s) {
             // A decorative muntin count of 2 makes the order list only slot 1, while the quote
             // still lists every filled slot. The two cases below differ only in the form.
             s.SOMrizka = 2;
             s.SDoplnek1.DDoplnek = Doplnek("M2 = 2 x kratka dekoracyjna");
             s.SDoplnek1.DDoplnek.Namontovat = true;
             s.SDoplnek2.DDoplnek = Doplnek("Wizjer");
         },
         Formular::Nabidka,
         Plus(kZaklad, {{"Akcesoria:", "M2 = 2 x kratka dekoracyjna włącznie montażu"},
                        {"", "Wizjer wyłącznie montażu"}})},
        {"decorative muntin alone: the order lists slot 1 only",
         [](Session &s) {
             s.SOMrizka = 2;
             s.SDoplnek1.DDoplnek = Doplnek("M2 = 2 x kratka dekoracyjna");
             s.SDoplnek1.DDoplnek.Namontovat = true;
             s.SDoplnek2.DDoplnek = Doplnek("Wizjer");
         },
         Formular::Objed, Plus(kZaklad, {{"Akcesoria:", "M2 = 2 x kratka dekoracyjna włącznie montażu"}})},
        {"filled slots without accessories chosen give nothing",
         [](Session &s) { s.SDoplnek1.DDoplnek = Doplnek("Wizjer"); }, Formular::Nabidka, kZaklad},
        {"accessories-only job: pieces, spacer, thickness",
         [&](Session &s) {
             jenDoplnky(s);
             // Infill lines are not written even with infill data in the session.
             s.SJmenoV = "Aura";
             s.MrizkaVybrana = true;
             TDDoplnek &a = s.SDoplnek1.DDoplnek;
             a = Doplnek("Klamka z szyldem");
             // Accessories-only jobs prefix each accessory with a piece count. The count of 1 for
             // slot 2 is expected even though it is never set here, and the thickness goes in
             // brackets after the name.
             a.PocetKs = 2;
             a.Tloustka = 48;
             a.Namontovat = a.Umisten = true;
             a.Zleva = 70;
             a.Zdola = 1050;
             TDDoplnek &b = s.SDoplnek2.DDoplnek;
             b = Doplnek("Wizjer");
             b.MaDistanci = true;
             b.SBarvaDR = 0;
             // BezTloustky suppresses the thickness bracket for this accessory.
             b.BezTloustky = true;
             s.SZesil = 20; // no bearing outside an infill job
             s.SPrekryv = 2;
         },
         Formular::Objed,
         {{"Akcesoria:", "2 x Klamka z szyldem (48 mm)"},
          {"", "Umieszczenie: 70 mm z levej, 1050 mm z dołu"},
          {"", "1 x Wizjer + biała RD"}}},
        {"accessories-only job without accessories: no lines",
         [&](Session &s) {
             jenDoplnky(s);
             s.DoplnkyVybrany = false;
             s.SDoplnek1.DDoplnek = Doplnek("Wizjer");
         },
         Formular::Nabidka, {}},
    });
}

// ---- Delivery date ---------------------------------------------------------------------

namespace {

// Takes day, month, year, the order the dates are written in the case table, and hands them to
// EncodeDate in year, month, day order.
double D(int d, int m, int y) { return EncodeDate(y, m, d); }

// One date case. The clock is set to dnes, termin is the expected proposed date, and napoveda is
// the expected hint text, where an empty string means no hint.
struct PripadTerminu {
    const char *popis;
    std::function<void(Session &)> nastav;
    Formular formular;
    double dnes;
    double termin;
    const char *napoveda;
};

} // namespace

// Expected dates counted by hand over the calendar: weekends, the fixed holidays
// (1.1, 1.5, 8.5, 5.7, 6.7, 28.9, 28.10, 17.11, 24.-26.12) and Good Friday to Easter
// Monday (2024: 29.3.-1.4.).
TEST(TerminTest, ProposedDateAndHint)
{
    // Builds an accessories-only job with lead times on two colours. The quote adds the longer of
    // them (4), and the order adds none. Traced from Tuesday 5.3.2024, five working days end on
    // Tuesday 12.3, and nine end on Monday 18.3.
    const auto jenDoplnky = [](Session &s) {
        s.TypZakazky = 2;
        s.DoplnkyVybrany = true;
        s.SDoplnek1.DDoplnek = Doplnek("Wizjer");
        s.SBarva1.DBarva.ObjDni = 3;
        s.RBarva2.RBarva.ObjDni = 4;
    };
    // Unglazed infill has base 5. The hints count the base plus four, so 5 + 4 gives "do 9 dni".
    const auto nezasklena = [](Session &s) { s.SZaskleni = 0; };
    const char *k9 = "nieoszklone wypełnienia do 9 dni pracy";
    const char *k21 = "wypełnienia z witrażami i szkłem piskowanym do 21 dni pracy";
    const std::vector<PripadTerminu> pripady = {
        // Today Tuesday 5.3.2024.
        {"accessories only, order: 5 days, no lead time", jenDoplnky, Formular::Objed, D(5, 3, 2024),
         D(12, 3, 2024), ""},
        {"accessories only, quote: 5 days + the longest lead time 4", jenDoplnky, Formular::Nabidka,
         D(5, 3, 2024), D(18, 3, 2024), ""},
        {"accessories only ignores a completed form",
         [&](Session &s) {
             jenDoplnky(s);
             // A form with a count and a date, the state that makes an infill quote keep its
             // stored date further down, is ignored for accessories only.
             s.apPocet = 3;
             s.apTermin = D(1, 7, 2024);
         },
         Formular::Objed, D(5, 3, 2024), D(12, 3, 2024), ""},
        {"unglazed: 5 + 4", nezasklena, Formular::Nabidka, D(5, 3, 2024), D(18, 3, 2024), k9},
        {"unglazed with a frame: 8 + 4 under the same hint",
         [&](Session &s) {
             nezasklena(s);
             // A frame or strip raises the unglazed base from 5 to 8 but keeps the 9-day hint.
             // Counting from 5.3, 8 + 4 = 12 working days end on Thursday 21.3.
             s.SRamecek2 = 1;
         },
         Formular::Nabidka, D(5, 3, 2024), D(21, 3, 2024), k9},
        {"unglazed with a strip", [&](Session &s) { nezasklena(s); s.SOPaska1 = 2; }, Formular::Objed,
         D(5, 3, 2024), D(21, 3, 2024), k9},
        {"groove on a strip counts in the order",
         [&](Session &s) { nezasklena(s); s.SODr2 = 1; }, Formular::Objed, D(5, 3, 2024), D(21, 3, 2024), k9},
        {"... but not in the quote",
         [&](Session &s) { nezasklena(s); s.SODr2 = 1; }, Formular::Nabidka, D(5, 3, 2024), D(18, 3, 2024), k9},
        {"glazed: 10 + 4", [](Session &) {}, Formular::Nabidka, D(5, 3, 2024), D(25, 3, 2024),
         "oszklone wypełnienia do 14 dni pracy"},
        {"aluminium glazed: 15 + 4", [](Session &s) { s.SHlinik = true; }, Formular::Objed, D(5, 3, 2024),
         D(3, 4, 2024), "aluminiowe wypełnienia do 19 dni pracy"},
        {"aluminium inside, unglazed: 12 + 4",
         [&](Session &s) {
             nezasklena(s);
             s.SHlinik2 = true;
             // An inner aluminium kind with a frame gives base 12. Counting from 5.3, 12 + 4 = 16
             // working days end on Wednesday 27.3.
             s.SRamecek1 = 1;
         },
         Formular::Nabidka, D(5, 3, 2024), D(27, 3, 2024), "nieoszklone aluminiowe wypełnienia do 16 dni pracy"},
        {"stained glass: 17 + 4",
         [&](Session &s) {
             nezasklena(s);
             s.SHlinik = true;
             // Stained glass gives base 17 even when unglazed and aluminium. Counting from 5.3, 17
             // + 4 = 21 working days end on Friday 5.4, after skipping the Easter days 29.3 and
             // 1.4.
             s.VitrazVybrana = true;
         },
         Formular::Nabidka, D(5, 3, 2024), D(5, 4, 2024), k21},
        {"stone frame inside", [](Session &s) { s.SKamen2 = true; }, Formular::Objed, D(5, 3, 2024),
         D(5, 4, 2024), k21},
        {"special inner glass", [](Session &s) { s.SDekor2.DDekor = Sklo("Ornament", 7); }, Formular::Nabidka,
         D(5, 3, 2024), D(5, 4, 2024), k21},
        {"glass class 6 is not special", [](Session &s) { s.SDekor1.DDekor = Sklo("Ornament", 6); },
         Formular::Nabidka, D(5, 3, 2024), D(25, 3, 2024), "oszklone wypełnienia do 14 dni pracy"},
        {"special middle pane: the order always looks",
         [](Session &s) { s.SDekorP.DDekor = Sklo("Ornament", 7); }, Formular::Objed, D(5, 3, 2024),
         D(5, 4, 2024), k21},
        {"... the quote only with triple glazing",
         [](Session &s) { s.SDekorP.DDekor = Sklo("Ornament", 7); }, Formular::Nabidka, D(5, 3, 2024),
         D(25, 3, 2024), "oszklone wypełnienia do 14 dni pracy"},
        {"... which it has",
         [](Session &s) {
             s.SDekorP.DDekor = Sklo("Ornament", 7);
             s.STrojsklo = true;
         },
         Formular::Nabidka, D(5, 3, 2024), D(5, 4, 2024), k21},
        {"special fourth pane in the quote needs quadruple glazing",
         [](Session &s) {
             s.SDekor4.DDekor = Sklo("Ornament", 7);
             // A special fourth pane is not counted in the quote with only triple glazing set, so
             // the glazed 14-day result stays.
             s.STrojsklo = true;
         },
         Formular::Nabidka, D(5, 3, 2024), D(25, 3, 2024), "oszklone wypełnienia do 14 dni pracy"},
        // Colour lead time: added after the base, named in the hint.
        {"lead time of the frame colour: 10 + 6 + 4",
         [](Session &s) { s.RBarva1.RBarva.ObjDni = 6; }, Formular::Objed, D(5, 3, 2024), D(4, 4, 2024),
         "oszklone wypełnienia do 14 dni pracy + 6"},
        {"second outer colour counts in the quote",
         [](Session &s) {
             s.SBarva2.DBarva.ObjDni = 2;
             s.SBarva12.DBarva.ObjDni = 6;
         },
         Formular::Nabidka, D(5, 3, 2024), D(4, 4, 2024), "oszklone wypełnienia do 14 dni pracy + 6"},
        {"... in the order only for a panel of more than one position",
         [](Session &s) {
             s.SBarva2.DBarva.ObjDni = 2;
             s.SBarva12.DBarva.ObjDni = 6;
         },
         Formular::Objed, D(5, 3, 2024), D(27, 3, 2024), "oszklone wypełnienia do 14 dni pracy + 2"},
        {"... which it has",
         [](Session &s) {
             s.SBarva2.DBarva.ObjDni = 2;
             s.SBarva12.DBarva.ObjDni = 6;
             // More than one position makes the order also count the second outer colour's 6 days,
             // which beat the inner colour's 2. The result is 10 + 6 + 4 = 20 working days from
             // 5.3, ending on 4.4.
             s.SPozic = 2;
         },
         Formular::Objed, D(5, 3, 2024), D(4, 4, 2024), "oszklone wypełnienia do 14 dni pracy + 6"},
        {"a completed form keeps its date, the hint is recomputed",
         [](Session &s) {
             s.SBarva1.DBarva.ObjDni = 5;
             s.apPocet = 2;
             // apPocet and apTermin stand for the completed form. The quote returns the stored 3.6
             // unchanged, while the hint still adds the 5-day lead time of the outer colour.
             s.apTermin = D(3, 6, 2024);
         },
         Formular::Nabidka, D(5, 3, 2024), D(3, 6, 2024), "oszklone wypełnienia do 14 dni pracy + 5"},
        // Other days.
        {"Wednesday before Easter, unglazed", nezasklena, Formular::Objed, D(27, 3, 2024), D(11, 4, 2024), k9},
        {"Friday before Christmas, accessories only", jenDoplnky, Formular::Objed, D(20, 12, 2024),
         D(2, 1, 2025), ""},
        {"Friday before Christmas, glazed", [](Session &) {}, Formular::Objed, D(20, 12, 2024), D(15, 1, 2025),
         "oszklone wypełnienia do 14 dni pracy"},
        {"Saturday counts from Monday", nezasklena, Formular::Objed, D(27, 4, 2024), D(13, 5, 2024), k9},
        {"end of April over 1.5 and 8.5", [](Session &s) { s.SRamecek1 = 1; s.SZaskleni = 0; },
         Formular::Objed, D(26, 4, 2024), D(16, 5, 2024), k9},
    };
    // Each case gets a fresh Vypln session and a clock fixed at its own today. FormatDate on both
    // sides makes a failure print readable dates instead of raw day counts.
    for (const PripadTerminu &p : pripady) {
        SCOPED_TRACE(p.popis);
        Session s = Vypln();
        p.nastav(s);
        // The clock is the only source of today's date for NavrhniTermin, so the expected dates
        // depend on nothing but dnes.
        const qmrtest::FakeClock hodiny(p.dnes);
        const NavrhTerminu n = NavrhniTermin(s, hodiny, p.formular);
        EXPECT_EQ(FormatDate(n.Termin), FormatDate(p.termin));
        EXPECT_EQ(n.Napoveda, p.napoveda);
    }
}

// ---- The demonstration job ---------------------------------------------------------------

class DemoRadkyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        // Uses the catalogue built next to the program. Without vyplne.qmr the test is skipped
        // rather than failed.
        const fs::path data = fs::path(qmrtest::programDir()) / "DATA";
        if (!fs::exists(data / "vyplne.qmr"))
            GTEST_SKIP() << "the demo catalogue is not built: " << data;
        // The job runs on copies of the catalogue and of the demo job inside the temporary
        // directory.
        fs::copy(data, dir.path() / "DATA", fs::copy_options::recursive);
        const std::string job = dir.file("DATA/demo.qms");
        fs::copy_file(qmrtest::sourceDir() + "/tools/demo-jobs/demo.qms", job);
        // The session is initialised and the infill and colour lists are loaded before NactiData
        // reads the job. Naming and pricing come after the job data is in the session. On a failed
        // load the assertion prints the collected message texts.
        InitSession(s, dir.file("quilmar"));
        SeznamyVyplni(s);
        SeznamyBarev(s);
        ASSERT_TRUE(NactiData(s, job, zpravy, hodiny)) << ::testing::PrintToString(zpravy.texts());
        Nazvi(s);
        s.Cena = Ocen(s);
    }

    qmrtest::TempDir dir;
    Session s;
    qmrtest::FakeMessages zpravy;
    // This constructor takes year, month, day, the reverse of D, and sets the same Tuesday
    // 5.3.2024 as the table cases.
    qmrtest::FakeClock hodiny{2024, 3, 5};
};

TEST_F(DemoRadkyTest, LinesOfTheDemoJob)
{
    // The infill name is taken from the loaded session rather than written here, so the check does
    // not depend on how Nazvi words it. Every later line is compared literally.
    const Radky radky = Zip(DejRadky(s, Formular::Objed));
    ASSERT_FALSE(radky.empty());
    EXPECT_EQ(radky.front().first, "Wypełnienie:");
    EXPECT_EQ(radky.front().second, s.SJmenoV);
    // The demo job is expected to give the same lines in both forms.
    EXPECT_EQ(Zip(DejRadky(s, Formular::Nabidka)), radky);
    const Radky konec(radky.begin() + 1, radky.end());
    // The thickness comes from the loaded CTloustka, and the other values are fixed to what the
    // demo job holds.
    EXPECT_EQ(konec, (Radky{{"Wzmocnienie:", "1 x Fe (stal)"},
                            {"Wymiary:", "szerokość 900 mm, wysokość 2000 mm, grubość " +
                                             std::to_string(s.CTloustka) + " mm"},
                            {"Kolory:", "strona zewnętrzna Kremowy"},
                            {"", "strona wewnętrzna Biały 9016"},
                            {"Szkło:", "strona zewnętrzna Mat satynowy"},
                            {"", "strona wewnętrzna Float przezroczysty 4 mm"},
                            {"Akcesoria:", "Klamka z szyldem włącznie montażu"}}));
}

TEST_F(DemoRadkyTest, DateOfTheDemoJob)
{
    // The job was loaded with its order data: its date stays; cream has 5 days lead time.
    NavrhTerminu n = NavrhniTermin(s, hodiny, Formular::Nabidka);
    EXPECT_EQ(FormatDate(n.Termin), "12.03.2024");
    EXPECT_EQ(n.Napoveda, "oszklone wypełnienia do 14 dni pracy + 5");
    // A fresh form: 10 + 5 + 4 working days over Easter.
    s.apPocet = 0;
    n = NavrhniTermin(s, hodiny, Formular::Objed);
    EXPECT_EQ(FormatDate(n.Termin), "03.04.2024");
    EXPECT_EQ(n.Dni, 5);
}
