// The refresh: summary texts, derived flags, command availability, marks and layout.
#include "mainwindow/UVolbaModel.h"

#include "core/TSifraSoubor.h"
#include "jobfiles/BrakWKatalogu.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace qmr;

namespace {

// Fixture that points the data and settings paths at a temporary DATA folder with no settings
// file. It also gives the control sizes and window position that Obnov lays out from.
struct ObnovTest : ::testing::Test {
    ObnovTest()
    {
        s.apCesta = dir.path().string() + "/";
        s.apData = s.apCesta + "DATA/";
        s.apConf = s.apData + "Quilmar.cfg";
        dir.write("DATA/.keep", "");
        s.apSoubor = "Nowy plik.qms";
        s.VolbaNeniNil = true;
        s.SSirka = 1000;
        s.SVyska = 2200;
        s.SHPomer = 0.5;
        s.SVPomer = 0.5;
        in.Rozmery.Panel1 = {500, 450};
        in.Rozmery.Panel2 = {80, 450};
        in.Rozmery.Panel3 = {300, 120};
        in.Rozmery.ObjButton = {100, 30};
        in.Rozmery.NabButton = {100, 30};
        in.Rozmery.Vypinac = {60, 30};
        in.Rozmery.VypinacLeft = 900;
        in.Rozmery.HlavniRys = {240, 480};
        in.Rozmery.PomRys = {150, 300};
        in.OknoLeft = 11;
        in.OknoTop = 22;
        in.OknoWidth = 1004;
    }

    // An ordinary infill job, everything chosen up to the glass.
    void Vypln()
    {
        s.TypZakazky = 1;
        s.VyplnVybrana = true;
        s.SVypln.DVypln.Polozka = 0;
        s.SVypln.DVypln.Nazev = "Vzor";
        s.SVypln.DVypln.Kod = "AB";
        s.SFormat = 1;
        s.SZaskleni = 1;
        s.BarvyVybrany = true;
        s.SBarva1.DBarva = {};
        s.SBarva1.DBarva.Nazev = "Biała";
        s.SBarva1.DBarva.Cislo = "9016";
        s.SBarva2.DBarva.Nazev = "Złoty dąb";
        s.SBarva2.DBarva.Cislo = "2178";
        s.RozmerVybran = true;
        s.SVyztuz = 1;
        s.ProselVyztuze = true;
    }

    const VolbaStav &obnov()
    {
        // From the second call on, the last state is passed as Predchozi; the first call passes
        // nullptr.
        in.Predchozi = prvni ? nullptr : &st;
        st = Obnov(s, in);
        prvni = false;
        return st;
    }

    qmrtest::TempDir dir;
    Session s;
    VolbaVstup in;
    VolbaStav st;
    // Stays true until the first refresh, so only that call runs without a previous state.
    bool prvni = true;
};

// The session variables the refresh derives or stores.
std::string Otisk(const Session &s)
{
    std::ostringstream o;
    // The flags are streamed as 0 or 1 with no separator, then the integers separated by spaces,
    // then both names and the raw final price. Any flip or change in these session fields
    // therefore changes the string.
    for (bool b : {s.RozmerVybran, s.PrekryvVybran, s.Prekryv2Vybran, s.BarvyVybrany, s.DekoryVybrany,
                   s.VitrazVybrana, s.MrizkaVybrana, s.DoplnkyVybrany, s.ProjitVyztuze, s.ProselVyztuze,
                   s.VidimPomRys, s.ObjMozna, s.SMadlo, s.PrepisMadlo, s.STrojsklo, s.SCtyrsklo})
        o << b;
    for (int n : {s.SVyztuz, s.SFormat, s.SSirka, s.SVyska, s.PVL, s.PVD, s.CTloustka, s.STloustka,
                  s.VolbaLeft, s.VolbaTop, s.VolbaWidth, s.VolbaHeight, s.RantlLeft, s.RantlTop, s.PH1Top,
                  s.PH2Left, s.PH1Sir, s.PV1Left, s.PV1Vys})
        o << ' ' << n;
    o << ' ' << s.SJmenoV << '|' << s.SJmenoZ << '|' << s.Cena.nKonecna.Raw();
    return o.str();
}

} // namespace

// Adds decors, a placed vertical handle, a note and line marks to the infill job. A second refresh
// that gets the first state must then reproduce the whole VolbaStav and every session field Otisk
// covers.
TEST_F(ObnovTest, RepeatedRefreshGivesTheSameStateAndChangesNothing)
{
    Vypln();
    s.DekoryVybrany = true;
    s.SDekor1.DDekor.Nazev = "Float";
    s.DoplnkyVybrany = true;
    s.SDoplnek1.DDoplnek = {};
    s.SDoplnek1.DDoplnek.Polozka = 1;
    s.SDoplnek1.DDoplnek.Nazev = "Klika";
    s.SDoplnek1.DDoplnek.Namontovat = true;
    s.SDoplnek1.DDoplnek.Umisten = true;
    s.SDoplnek1.DDoplnek.MadloVert = true;
    s.SDoplnek1.DDoplnek.VzdVert = 300;
    s.SPoznamky = {"uwaga 1"};
    s.Carame = true;
    s.SCary.HPocet = 1;
    s.SCary.Hpos[1] = 1000;
    s.SCary.Hrel[1] = 100;
    s.SCary.VPocet = 1;
    s.SCary.Vpos[1] = 500;
    obnov();
    const VolbaStav prvniStav = st;
    const std::string prvniOtisk = Otisk(s);
    obnov();
    EXPECT_EQ(st, prvniStav);
    EXPECT_EQ(Otisk(s), prvniOtisk);
}

// In a fresh session only the start command is enabled. Setting apEdited opens both save commands.
TEST_F(ObnovTest, NothingChosenOffersOnlyTheStart)
{
    obnov();
    EXPECT_TRUE(st.StartButton);
    for (bool b : {st.BarvyButton, st.RozmerButton, st.VyztuzButton, st.VitrazButton, st.DekoryButton,
                   st.MrizkyButton, st.DoplnkyButton, st.CommentButton, st.ObjButtonPovolen,
                   st.NabButtonPovolen, st.Ulozit, st.Jako, st.Predvolby})
        EXPECT_FALSE(b);
    EXPECT_FALSE(st.HlavniRys.Viditelny);
    EXPECT_FALSE(st.Rantl.Viditelny);
    EXPECT_FALSE(st.Panel2.Viditelny);
    EXPECT_EQ(st.JmenoVyplne.Text, "");
    // Surcharge lines of old configurations stay hidden.
    EXPECT_FALSE(st.LabTz1.Viditelny);
    EXPECT_FALSE(st.Mezisouc.Viditelny);

    s.apEdited = true;
    obnov();
    EXPECT_TRUE(st.Ulozit);
    EXPECT_TRUE(st.Jako);
}

// Panel 2 starts where panel 1 ends (257 + 500 = 757), and panel 3 is right-aligned to panel 2 and
// sits below panel 1 at 450. The order button is 20 left of the offer button (257 - 100 - 20 =
// 137). The window height of 605 and the position from in are written back into the session.
TEST_F(ObnovTest, LayoutFollowsTheControlSizes)
{
    obnov();
    EXPECT_EQ(st.OknoVyska, 605);
    EXPECT_EQ(st.Panel1, (Tvar{257, 0, 500, 450, true}));
    EXPECT_EQ(st.Panel2.Left, 757);
    EXPECT_EQ(st.Panel2.Top, 0);
    EXPECT_EQ(st.Panel3.Left, 757 + 80 - 300);
    EXPECT_EQ(st.Panel3.Top, 450);
    EXPECT_EQ(st.NabButton, (Tvar{257, 470, 100, 30, true}));
    EXPECT_EQ(st.ObjButton, (Tvar{137, 470, 100, 30, true}));
    EXPECT_EQ(st.Vypinac, (Tvar{900, 458, 60, 30, true}));
    EXPECT_EQ(st.HlavniRys.Left, 10);
    EXPECT_EQ(st.HlavniRys.Width, 240);
    EXPECT_EQ(s.VolbaLeft, 11);
    EXPECT_EQ(s.VolbaTop, 22);
    EXPECT_EQ(s.VolbaWidth, 1004);
    EXPECT_EQ(s.VolbaHeight, 605);
}

// Each row starts from Vypln and changes the earlier choices. Colours open the dimensions, the
// dimensions open the reinforcement, and a passed reinforcement opens the glass and the
// accessories. Ordering and offers need the glass, and ObjMozna in the session follows them.
TEST_F(ObnovTest, CommandsOpenUpInTheFixedOrder)
{
    struct Krok {
        const char *popis;
        bool barvy, rozmer, vyztuz, proselVyztuze, sklo;
        bool ocekBarvy, ocekRozmer, ocekVyztuz, ocekSklo, ocekDoplnky, ocekObj;
    } kroky[] = {
        {"infill only", false, false, false, false, false, 1, 0, 0, 0, 0, 0},
        {"colours", true, false, false, false, false, 1, 1, 0, 0, 0, 0},
        {"dimensions, reinforcement due", true, true, false, false, false, 1, 1, 1, 0, 0, 0},
        {"reinforcement passed", true, true, true, true, false, 1, 1, 1, 1, 1, 0},
        {"glass", true, true, true, true, true, 1, 1, 1, 1, 1, 1},
    };
    for (const auto &k : kroky) {
        Vypln();
        s.BarvyVybrany = k.barvy;
        s.RozmerVybran = k.rozmer;
        // SVyztuz -1 stands for no reinforcement chosen, as the later resets to -1 show.
        s.SVyztuz = k.vyztuz ? 1 : -1;
        s.ProselVyztuze = k.proselVyztuze;
        s.DekoryVybrany = k.sklo;
        // Both pane codes are set only for the glass step, so DekoryVybrany is never true with
        // empty codes.
        s.SDekor1.DDekor.Kod = s.SDekor2.DDekor.Kod = k.sklo ? "D01" : "";
        obnov();
        EXPECT_EQ(st.BarvyButton, k.ocekBarvy) << k.popis;
        EXPECT_EQ(st.RozmerButton, k.ocekRozmer) << k.popis;
        EXPECT_EQ(st.VyztuzButton, k.ocekVyztuz) << k.popis;
        EXPECT_EQ(st.DekoryButton, k.ocekSklo) << k.popis;
        EXPECT_EQ(st.Label3.Viditelny, k.ocekSklo) << k.popis;
        EXPECT_EQ(st.DoplnkyButton, k.ocekDoplnky) << k.popis;
        EXPECT_EQ(st.ObjButtonPovolen, k.ocekObj) << k.popis;
        EXPECT_EQ(st.NabButtonPovolen, k.ocekObj) << k.popis;
        EXPECT_EQ(s.ObjMozna, k.ocekObj) << k.popis;
        EXPECT_TRUE(st.CommentButton) << k.popis;
        EXPECT_TRUE(st.HlavniRys.Viditelny) << k.popis;
    }
    // An ordinary infill needs its reinforcement (the pricing offers TPR and RC2).
    EXPECT_TRUE(s.ProjitVyztuze);
}

// Each block starts from Vypln and breaks one dependency. Obnov must clear the dependent session
// flags, not keep the inconsistent choice.
TEST_F(ObnovTest, DerivedFlagsCorrectAnInconsistentConfiguration)
{
    // Dimensions and overlays without colours are dropped.
    Vypln();
    s.BarvyVybrany = false;
    s.PrekryvVybran = true;
    obnov();
    EXPECT_FALSE(s.RozmerVybran);
    EXPECT_FALSE(s.PrekryvVybran);

    // Without dimensions no muntin and no accessories.
    Vypln();
    s.RozmerVybran = false;
    s.MrizkaVybrana = true;
    s.DoplnkyVybrany = true;
    obnov();
    EXPECT_FALSE(s.MrizkaVybrana);
    EXPECT_FALSE(s.DoplnkyVybrany);
    EXPECT_FALSE(st.DoplnkyButton);
    EXPECT_FALSE(st.VyztuzButton);
    EXPECT_FALSE(s.ProjitVyztuze); // the variants need the dimensions
    EXPECT_TRUE(s.ProselVyztuze);

    // A reinforced infill loses reinforcement 6.
    Vypln();
    s.Zesilena = true;
    s.SZesil = 10;
    // Reinforcement 6 on a reinforced infill (Zesilena, SZesil 10) resets to -1. This also clears
    // ProselVyztuze and turns the reinforcement line into a red question.
    s.SVyztuz = 6;
    obnov();
    EXPECT_EQ(s.SVyztuz, -1);
    EXPECT_FALSE(s.ProselVyztuze);
    EXPECT_EQ(st.TextVyztuze.Text, "Wzmocnienie ?");
    EXPECT_EQ(st.TextVyztuze.Barva, BarvaTextu::Cervena);

    // A decor colour on an ordinary infill needs a reinforcement variant.
    Vypln();
    s.SBarva1.DBarva.DDekor = true;
    // With a decor colour on side 1, reinforcement 0 is not kept. It resets to -1 and the glass
    // command stays closed.
    s.SVyztuz = 0;
    obnov();
    EXPECT_EQ(s.SVyztuz, -1);
    EXPECT_FALSE(s.ProselVyztuze);
    EXPECT_FALSE(st.DekoryButton);
}

// A muntin alone keeps both commands open, and the muntin line gives its name and its own SSirka.
// Choosing stained glass then drops the muntin choice, its command and its line.
TEST_F(ObnovTest, StainedGlassDropsTheMuntin)
{
    Vypln();
    s.MrizkaVybrana = true;
    s.SMrizka.DMrizka.Nazev = "Mříž 1";
    s.SMrizka.DMrizka.SSirka = 18;
    obnov();
    EXPECT_TRUE(st.MrizkyButton);
    EXPECT_TRUE(st.VitrazButton);
    EXPECT_EQ(st.TextMrizky.Text, "Mříž 1, szerokość 18"); // the muntin's own width
    EXPECT_TRUE(s.MrizkaVybrana);

    s.VitrazVybrana = true;
    s.SVitraz.DVitraz.Nazev = "Róża";
    // VitrPis 1 gives the sandblasted caption; kinds 0 and 3 are checked in GlassPaneLines.
    s.SVitraz.DVitraz.VitrPis = 1;
    obnov();
    EXPECT_FALSE(st.MrizkyButton);
    EXPECT_FALSE(s.MrizkaVybrana);
    EXPECT_EQ(st.TextMrizky.Text, "");
    EXPECT_EQ(st.TextVitraze.Text, "Szkło piaskowane Róża");

    // RC2 (4) excludes stained glass; the choice is dropped with the command.
    s.SVyztuz = 4;
    obnov();
    EXPECT_FALSE(st.VitrazButton);
    EXPECT_FALSE(s.VitrazVybrana);
    EXPECT_EQ(st.TextVitraze.Text, "");
}

TEST_F(ObnovTest, DimensionAndOverlayLines)
{
    // With ZmensenyVyrez the dimension line gets the reduced-cutout remark and the frame pen is
    // solid red. The session keeps the drawn frame position in RantlLeft.
    Vypln();
    s.ZmensenyVyrez = true;
    obnov();
    EXPECT_EQ(st.TextRozmeru.Text, "szerokość 1000, wysokość 2200, grubość 24 mm (wycięcie umniejszone)");
    EXPECT_TRUE(st.Rantl.Viditelny);
    EXPECT_EQ(st.Rantl.Width, 200);
    EXPECT_EQ(st.RantlPero, PeroRantlu::CervenePlne);
    EXPECT_FALSE(st.Prekryv.Viditelny);
    EXPECT_EQ(s.RantlLeft, st.Rantl.Left);

    // An overlay type with no widths chosen makes both overlay captions red and hides the side
    // caption. The overlay outline is already drawn.
    s.SHlinik = true; // an aluminium overlay panel on both sides
    s.SPrekryvna = true;
    s.SPrekryv = 2;
    obnov();
    EXPECT_EQ(st.Prekryvy.Text, "Przekrywy?");
    EXPECT_EQ(st.Prekryvy.Barva, BarvaTextu::Cervena);
    EXPECT_EQ(st.TextPrekryv.Text, "Przekryw obustronny");
    EXPECT_EQ(st.TextPrekryv.Barva, BarvaTextu::Cervena);
    EXPECT_FALSE(st.TextPrekryv.Viditelny);
    EXPECT_TRUE(st.Prekryv.Viditelny); // shown before the widths are chosen

    // Once side 1 widths are chosen, the line lists them left, right, top, bottom and returns to
    // the window colour. The inner side now asks in red, the frame pen turns dotted black, and
    // ordering stays off.
    s.PrekryvVybran = true;
    s.PVL = 10;
    s.PVP = 20;
    s.PVH = 30;
    s.PVD = 40;
    obnov();
    EXPECT_EQ(st.Prekryvy.Text, "Przekrywy: na lewo 10, na prawo 20, na gorze 30, na dołe 40");
    EXPECT_EQ(st.Prekryvy.Barva, BarvaTextu::Okno);
    EXPECT_EQ(st.Prekryvy2.Text, "strona wewnętrzna?");
    EXPECT_EQ(st.Prekryvy2.Barva, BarvaTextu::Cervena);
    EXPECT_EQ(st.RantlPero, PeroRantlu::CerneTeckovane);
    EXPECT_FALSE(st.ObjButtonPovolen); // second side missing

    s.Prekryv2Vybran = true;
    s.PVL2 = 1;
    s.PVP2 = 2;
    s.PVH2 = 3;
    s.PVD2 = 4;
    obnov();
    EXPECT_EQ(st.Prekryvy2.Text, "strona wewnętrzna: na lewo 1, na prawo 2, na gorze 3, na dołe 4");
    EXPECT_EQ(st.TextPrekryv.Barva, BarvaTextu::Okno);

    // A one-sided overlay has no inner side, so Obnov sets Prekryv2Vybran itself and clears the
    // inner line.
    s.SPrekryv = 1; // one side: the second counts as chosen
    s.Prekryv2Vybran = false;
    obnov();
    EXPECT_TRUE(s.Prekryv2Vybran);
    EXPECT_EQ(st.Prekryvy2.Text, "");
    EXPECT_EQ(st.TextPrekryv.Text, "Przekryw jednostronny");
}

// The colour lines depend on the infill family. HPL on one side prefixes that side with "HPL" and
// the other with "ABS", and HPL on both sides adds no prefix. Aluminium adds the number to side 1,
// and glass replaces side 1 with a fixed caption. Side 2 always keeps name and number.
TEST_F(ObnovTest, ColourLinesByFamily)
{
    struct Pripad {
        const char *popis;
        bool hlinik, glas, hpl1, hpl2, dvojbarva;
        const char *barva1, *barva2;
    } pripady[] = {
        {"ordinary", 0, 0, 0, 0, 0, "Biała", "Złoty dąb 2178"},
        {"HPL outside only", 0, 0, 1, 0, 0, "HPL Biała", "ABS Złoty dąb 2178"},
        {"HPL inside only", 0, 0, 0, 1, 0, "ABS Biała", "HPL Złoty dąb 2178"},
        {"HPL both", 0, 0, 1, 1, 0, "Biała", "Złoty dąb 2178"},
        {"aluminium", 1, 0, 0, 0, 0, "Biała 9016", "Złoty dąb 2178"},
        {"glass", 0, 1, 0, 0, 0, "Szklana płyta", "Złoty dąb 2178"},
    };
    for (const auto &p : pripady) {
        Vypln();
        s.SHlinik = p.hlinik;
        s.SGlas = p.glas;
        s.SHPL1 = p.hpl1;
        s.SHPL2 = p.hpl2;
        obnov();
        EXPECT_EQ(st.TextBarvy1.Text, p.barva1) << p.popis;
        EXPECT_EQ(st.TextBarvy2.Text, p.barva2) << p.popis;
        EXPECT_TRUE(st.Label1.Viditelny) << p.popis;
        EXPECT_EQ(st.Label1.Text, "Zewnętrz:") << p.popis;
        EXPECT_FALSE(st.Label5.Viditelny) << p.popis;
    }

    Vypln();
    // A second outer colour splits the outer caption into positions 1 and 2. It also shows as an
    // enabled frame-1 line without its colour control.
    s.SDvojbarva = true;
    s.SBarva12.DBarva.Nazev = "Antracyt";
    s.SBarva12.DBarva.Cislo = "7016";
    obnov();
    EXPECT_EQ(st.Label1.Text, "Zewnętrz – pozycja 1:");
    EXPECT_EQ(st.Label5.Text, "Zewnętrz – pozycja 2:");
    EXPECT_TRUE(st.Label5.Viditelny);
    EXPECT_EQ(st.TextBarvy12.Text, "Antracyt 7016");
    EXPECT_TRUE(st.TextRamecku1.Viditelny); // two colours are an outer-side extra
    EXPECT_TRUE(st.TextRamecku1.Povoleny);
    EXPECT_FALSE(st.BarvaRam1.Viditelny);
    EXPECT_EQ(st.TextRamecku1.Text, "Dwukolorowa strona zewnętrzna");

    // Without colours every colour line empties, including the second outer one.
    s.BarvyVybrany = false;
    obnov();
    EXPECT_FALSE(st.Label1.Viditelny);
    EXPECT_EQ(st.TextBarvy1.Text, "");
    EXPECT_EQ(st.TextBarvy12.Text, "");
}

TEST_F(ObnovTest, GlassPaneLines)
{
    Vypln();
    s.DekoryVybrany = true;
    s.SDekor1.DDekor = {.Nazev = "Float", .Kod = "D01"};
    s.SDekor2.DDekor = {.Nazev = "Chinchilla", .Kod = "D02"};
    s.SDekorP.DDekor = {.Nazev = "Środkowa", .Kod = "D03"};
    // Double glazing fills the two pane lines and leaves the middle lines empty.
    obnov();
    EXPECT_EQ(st.TextDekoru1.Text, "Float");
    EXPECT_EQ(st.TextDekoru2.Text, "Chinchilla");
    EXPECT_EQ(st.TextProstredni.Text, "");
    EXPECT_EQ(st.TextDP.Text, "");

    // Triple glazing of a reinforced panel with a stained glass of kind 0 in the middle.
    s.Zesilena = true;
    s.SZesil = 10;
    s.VitrazVybrana = true;
    s.SVitraz.DVitraz.Nazev = "Róża";
    s.SVitraz.DVitraz.VitrPis = 0;
    obnov();
    EXPECT_TRUE(s.STrojsklo);
    EXPECT_EQ(st.TextProstredni.Text, "2. szyba: ");
    EXPECT_EQ(st.TextDP.Text, "float + Witraż Róża");
    EXPECT_EQ(st.TextProstredni2.Text, "");

    // Kind 3 puts the stained-glass name on pane 1, and the middle line takes the chosen middle
    // decor.
    s.SVitraz.DVitraz.VitrPis = 3; // fused glass replaces the outer pane
    obnov();
    EXPECT_EQ(st.TextDekoru1.Text, "Róża");
    EXPECT_EQ(st.TextDP.Text, "Środkowa");

    s.DekoryVybrany = false;
    obnov();
    EXPECT_EQ(st.TextDekoru1.Text, "");
    EXPECT_EQ(st.TextProstredni.Text, "");
}

namespace {

// Builds a one-piece accessory with code K1 unless another is given. SBarvaDR -1 gives no "RD"
// colour in the captions below.
TDDoplnek Doplnek(const char *nazev, const char *kod = "K1")
{
    TDDoplnek d;
    d.Polozka = 1;
    d.Nazev = nazev;
    d.Kod = kod;
    d.SBarvaDR = -1;
    d.PocetKs = 1;
    return d;
}

} // namespace

// Mounted d1 reads "włącznie montażu", and its MaDistanci with SBarvaDR 1 adds "+ czarna RD". d2's
// mounting value with CenaNetto reads "wyłącznie montażu (netto)", and NeBezM leaves d3 without a
// mounting remark. Slot 4 with Polozka -1 is empty.
TEST_F(ObnovTest, AccessoryLinesInAnInfillJob)
{
    Vypln();
    s.DekoryVybrany = true;
    s.DoplnkyVybrany = true;
    TDDoplnek d1 = Doplnek("Klika");
    d1.Namontovat = true;
    d1.MaDistanci = true;
    d1.SBarvaDR = 1;
    TDDoplnek d2 = Doplnek("Szyld");
    d2.SMontaz = 30;
    d2.CenaNetto = true;
    TDDoplnek d3 = Doplnek("Rozeta");
    d3.SMontaz = 30;
    d3.NeBezM = true;
    s.SDoplnek1.DDoplnek = d1;
    s.SDoplnek2.DDoplnek = d2;
    s.SDoplnek3.DDoplnek = d3;
    s.SDoplnek4.DDoplnek.Polozka = -1;
    obnov();
    EXPECT_EQ(st.TextDoplnku[0].Text, "Klika + czarna RD włącznie montażu");
    EXPECT_EQ(st.TextDoplnku[1].Text, "Szyld wyłącznie montażu (netto)");
    EXPECT_EQ(st.TextDoplnku[2].Text, "Rozeta");
    EXPECT_EQ(st.TextDoplnku[3].Text, "");
    EXPECT_FALSE(s.SMadlo);

    // A decorative muntin without accessories describes slot 1 only.
    s.DoplnkyVybrany = false;
    // SOMrizka 1 keeps slot 1 described although accessories are off, and the comment command
    // stays open.
    s.SOMrizka = 1;
    obnov();
    EXPECT_EQ(st.TextDoplnku[0].Text, "Klika + czarna RD włącznie montażu");
    EXPECT_EQ(st.TextDoplnku[1].Text, "");
    EXPECT_TRUE(st.CommentButton);
}

// An accessory coded "prmdl" gets a drawing-required caption and sets SMadlo. In this ABS infill
// with no reinforcement, Obnov then picks reinforcement 7, records PrepisMadlo and shows the line
// in the window colour.
TEST_F(ObnovTest, HandleByDrawingForcesTheReinforcedCoreInAnAbsInfill)
{
    Vypln();
    s.SVyztuz = -1;
    s.DoplnkyVybrany = true;
    s.SDoplnek1.DDoplnek = Doplnek("Pochwyt", "prmdl");
    obnov();
    EXPECT_EQ(st.TextDoplnku[0].Text, "Pochwyt - rysunek wymagany!");
    EXPECT_TRUE(s.SMadlo);
    EXPECT_EQ(s.SVyztuz, 7);
    EXPECT_TRUE(s.PrepisMadlo);
    EXPECT_EQ(st.TextVyztuze.Text, "zahartowane wzmocnienie PUR (TPR) 10 mm");
    EXPECT_EQ(st.TextVyztuze.Barva, BarvaTextu::Okno);

    // Not in an aluminium infill.
    Vypln();
    s.SHlinik = true;
    s.SVyztuz = -1;
    s.PrepisMadlo = false;
    obnov();
    // In an aluminium infill the reinforcement stays unset and PrepisMadlo stays false.
    EXPECT_EQ(s.SVyztuz, -1);
    EXPECT_FALSE(s.PrepisMadlo);
}

// A mounted, placed vertical handle in slot 2 shows mark index 1 and both handle marks; slot 1's
// mark stays hidden. The offsets fit 0.2 px per mm: Zleva 500 gives 100 from the frame less 10,
// and VzdVert 300 gives the 60 between the marks.
TEST_F(ObnovTest, PlacedHandleMarksFollowTheHandleKind)
{
    Vypln();
    s.DoplnkyVybrany = true;
    TDDoplnek d = Doplnek("Pochwyt");
    d.Namontovat = true;
    d.Umisten = true;
    d.MadloVert = true;
    d.VzdVert = 300;
    d.Zleva = 500;
    d.Zdola = 1000;
    s.SDoplnek2.DDoplnek = d;
    obnov();
    EXPECT_TRUE(st.Shape[1].Viditelny);
    EXPECT_TRUE(st.MShape[1].Viditelny);
    EXPECT_TRUE(st.SShape[1].Viditelny);
    EXPECT_FALSE(st.Shape[0].Viditelny);
    EXPECT_EQ(st.Shape[1].Left, st.Rantl.Left + 100 - 10);
    EXPECT_EQ(st.MShape[1].Top, st.Shape[1].Top + 60);
    EXPECT_TRUE(s.SMadlo);

    // Without MadloVert only the plain mark stays and SMadlo clears. Once Umisten is off, no mark
    // is shown.
    s.SDoplnek2.DDoplnek.MadloVert = false; // an ordinary handle now
    obnov();
    EXPECT_TRUE(st.Shape[1].Viditelny);
    EXPECT_FALSE(st.MShape[1].Viditelny);
    EXPECT_FALSE(st.SShape[1].Viditelny);
    EXPECT_FALSE(s.SMadlo);

    s.SDoplnek2.DDoplnek.Umisten = false;
    obnov();
    EXPECT_FALSE(st.Shape[1].Viditelny);
}

// Lines in an accessories-only job lead with the piece count. They end with the thickness unless
// BezTloustky is set. Nothing is drawn, even for a placed item, and the infill commands stay
// closed while ordering is open.
TEST_F(ObnovTest, AccessoriesOnlyJob)
{
    s.TypZakazky = 2;
    s.DoplnkyVybrany = true;
    TDDoplnek d = Doplnek("Klika");
    d.PocetKs = 2;
    d.Tloustka = 30;
    s.SDoplnek1.DDoplnek = d;
    d.MaDistanci = true;
    d.SBarvaDR = 0;
    s.SDoplnek2.DDoplnek = d;
    d = Doplnek("Wkładka");
    d.BezTloustky = true;
    d.Namontovat = true;
    d.Umisten = true;
    s.SDoplnek3.DDoplnek = d;
    // Set beforehand so the test shows that this job type clears it.
    s.VidimPomRys = true;
    obnov();
    EXPECT_EQ(st.TextDoplnku[0].Text, "2 x Klika (30 mm)");
    EXPECT_EQ(st.TextDoplnku[1].Text, "2 x Klika + biała RD (30 mm)");
    EXPECT_EQ(st.TextDoplnku[2].Text, "1 x Wkładka");
    EXPECT_FALSE(st.Shape[2].Viditelny); // no drawing in this job
    EXPECT_TRUE(st.DoplnkyButton);
    EXPECT_TRUE(st.ObjButtonPovolen);
    EXPECT_TRUE(s.DoplnkyVybrany);
    EXPECT_FALSE(s.VidimPomRys);
    EXPECT_FALSE(st.HlavniRys.Viditelny);
    EXPECT_FALSE(st.BarvyButton);
    EXPECT_TRUE(st.Panel3.Viditelny);
    EXPECT_EQ(st.TextRozmeru.Text, "");
}

TEST_F(ObnovTest, NoInfillResetsTheInfillChoicesAndItsLines)
{
    // Dropping the infill resets format and reinforcement to -1 and the frame to 0. It clears
    // colours and dimensions and hides every line and command that depended on them.
    Vypln();
    s.SRamecek1 = 1;
    s.MuzeRamecek = 1;
    obnov();
    EXPECT_TRUE(st.TextRamecku1.Viditelny);
    EXPECT_TRUE(st.BarvaRam1.Viditelny);
    EXPECT_TRUE(st.DoplnkyButton);

    s.VyplnVybrana = false;
    obnov();
    EXPECT_EQ(s.SFormat, -1);
    EXPECT_EQ(s.SVyztuz, -1);
    EXPECT_EQ(s.SRamecek1, 0);
    EXPECT_FALSE(s.RozmerVybran);
    EXPECT_FALSE(s.BarvyVybrany);
    EXPECT_FALSE(st.HlavniRys.Viditelny);
    EXPECT_FALSE(st.TextTloustky.Viditelny);
    EXPECT_FALSE(st.TextRamecku1.Viditelny);
    EXPECT_FALSE(st.BarvaRam1.Viditelny);
    EXPECT_FALSE(st.DoplnkyButton);
    EXPECT_FALSE(st.DekoryButton);
    EXPECT_FALSE(st.ObjButtonPovolen);
    EXPECT_EQ(st.JmenoVyplne.Text, "");
}

TEST_F(ObnovTest, LineMarksAreStoredForThePrintouts)
{
    // Two horizontal marks and one vertical: exactly that many marks show, and the session copies
    // the first marks' positions and sizes.
    Vypln();
    s.Carame = true;
    s.SCary.Tloustka = 10;
    s.SCary.HPocet = 2;
    s.SCary.Hpos[1] = 1000;
    s.SCary.Hrel[1] = 50;
    s.SCary.Hpos[2] = 500;
    s.SCary.Hrel[2] = 100;
    s.SCary.VPocet = 1;
    s.SCary.Vpos[1] = 500;
    obnov();
    EXPECT_TRUE(st.PH[0].Viditelny);
    EXPECT_TRUE(st.PH[1].Viditelny);
    EXPECT_FALSE(st.PH[2].Viditelny);
    EXPECT_TRUE(st.PV[0].Viditelny);
    EXPECT_FALSE(st.PV[1].Viditelny);
    EXPECT_EQ(s.PH1Top, st.PH[0].Top);
    EXPECT_EQ(s.PH1Left, st.PH[0].Left);
    EXPECT_EQ(s.PH1Sir, st.PH[0].Width);
    EXPECT_EQ(s.PH2Top, st.PH[1].Top);
    EXPECT_EQ(s.PV1Left, st.PV[0].Left);
    EXPECT_EQ(s.PV1Vys, st.PV[0].Height);
    EXPECT_EQ(s.PH1Sir, 102); // PVL 10 mm + 50 % of 1000 mm

    // Turning line marks off hides every horizontal mark.
    s.Carame = false;
    obnov();
    for (const Tvar &m : st.PH)
        EXPECT_FALSE(m.Viditelny);
}

// The line marks cap the size at the preferred one and set the overlay widths of a panel
// without dimensions; the outlines of the same refresh are placed with that size, as a
// reopened job (or the next repaint) places them.
TEST_F(ObnovTest, OutlinesFollowTheSizeTheLineMarksSet)
{
    Vypln();
    s.RozmerVybran = false;
    s.SPrekryvna = true;
    s.SPrekryv = 1;
    // No dimensions and zero widths on a one-sided overlay leave the size to the line marks. They
    // take the preferred 900 x 2100.
    s.PVL = s.PVP = s.PVH = s.PVD = 0;
    s.Carame = true;
    s.SCary.HPocet = 1;
    s.SCary.Hpos[1] = 700;
    s.SCary.Hrel[1] = 100;
    s.SVolby.DefaultData.Vyska = 2100;
    s.SVolby.DefaultData.Sirka = 900;
    obnov();
    EXPECT_EQ(s.SVyska, 2100);
    EXPECT_EQ(s.SSirka, 900);
    // At 0.2 px per mm, 2100 and 900 give a 420 x 180 frame, and the overlay outline is 4 larger
    // each way. The second refresh must match exactly.
    EXPECT_EQ(st.Rantl.Height, 420);
    EXPECT_EQ(st.Rantl.Width, 180);
    EXPECT_EQ(st.Prekryv.Height, 424);
    EXPECT_EQ(st.Prekryv.Width, 184);
    const VolbaStav prvniStav = st;
    obnov();
    EXPECT_EQ(st, prvniStav);
}

TEST_F(ObnovTest, NotesAndSummaryOfTheInfill)
{
    // The summary joins name, format and glazing. The thickness line shows the standard 24 mm and
    // reinforcement 1 reads as one steel bar. Notes fill TxPozn in order and the rest stay empty.
    Vypln();
    s.SPoznamky = {"pierwsza", "druga"};
    obnov();
    EXPECT_EQ(st.JmenoVyplne.Text, "Vzor, format 1/1, oszklenie S1");
    EXPECT_EQ(st.TextTloustky.Text, "(grubość standardowa 24 mm)");
    EXPECT_TRUE(st.TextTloustky.Viditelny);
    EXPECT_EQ(st.TextVyztuze.Text, "1 x Fe (stal)");
    EXPECT_EQ(st.TxPozn[0].Text, "pierwsza");
    EXPECT_EQ(st.TxPozn[1].Text, "druga");
    EXPECT_EQ(st.TxPozn[2].Text, "");
    EXPECT_EQ(st.TextB1.Text, "");
}

TEST_F(ObnovTest, PriceModesFromTheSettings)
{
    {
        // One price record for the infill Vzor goes into vyplne.qmr. The block ends the writer
        // before the refresh reads the file.
        TSifraSoubor f(s.apData + "vyplne.qmr");
        f.Zapis = true;
        f.SetAutoFlush(false);
        f.WriteSifra("Vzor", "ZCF1S1", 1010); // 55.00 after conversion
        f.UpdateFile();
    }
    Vypln();
    s.DekoryVybrany = true;
    obnov();
    EXPECT_EQ(st.CenaVyplne.Text, "   55,00");
    EXPECT_EQ(st.Celkem.Text, "Kupno ogółem bez podatku:");
    EXPECT_TRUE(st.Label6.Viditelny);

    // The settings file is read again on each refresh, so rewriting it switches to sale mode with
    // VAT counted. The transport of 49.2 shows as 49.
    dir.write("DATA/Quilmar.cfg", "[Ceny]\nZobrazit=2\nPocitat=1\nDPHout=23,00\nDopravaOut=40\nDopravy=1\n");
    obnov();
    EXPECT_TRUE(st.Panel3.Viditelny);
    EXPECT_FALSE(st.Label6.Viditelny);
    EXPECT_EQ(st.Celkem.Text, "Sprzedaż ogółem z podatkiem  (23%):");
    EXPECT_EQ(st.Nakonec.Text, "Cena ostateczna (transport 49):"); // 40 + 23 % = 49.2
    EXPECT_EQ(st.CenaVyplne.Text, "");

    // Mode 0 hides the totals panel and drops the transport from the caption.
    dir.write("DATA/Quilmar.cfg", "[Ceny]\nZobrazit=0\n");
    obnov();
    EXPECT_FALSE(st.Panel3.Viditelny);
    EXPECT_EQ(st.Nakonec.Text, "Cena ostateczna (bez transportu):");
}

TEST_F(ObnovTest, ItemsTheCatalogueDoesNotHaveStayInARedLineUntilTheyAreReplaced)
{
    Vypln();
    // Without stored VAT rates the price counts VAT 0: said in the same line.
    obnov();
    EXPECT_TRUE(st.BrakWKatalogu.Viditelny);
    EXPECT_EQ(st.BrakWKatalogu.Text, kBezNastaveniCen);
    // Storing both VAT rates, even as zero, removes the missing-settings line.
    dir.write("DATA/Quilmar.cfg", "[Ceny]\nDPHin=0,00\nDPHout=0,00\n");
    EXPECT_FALSE(obnov().BrakWKatalogu.Viditelny);
    EXPECT_EQ(st.BrakWKatalogu.Text, "");

    // As the job-file reader leaves items whose codes the catalogue lacks.
    s.SBarva2.DBarva.Kod = "X1";
    s.SBarva2.DBarva.Nazev = "?????";
    // Polozka 1 makes slot 2 a filled accessory, so its unknown code is reported after the
    // colour's.
    s.SDoplnek2.DDoplnek.Polozka = 1;
    s.SDoplnek2.DDoplnek.Kod = "X2";
    s.SDoplnek2.DDoplnek.Nazev = "?????";
    obnov();
    EXPECT_TRUE(st.BrakWKatalogu.Viditelny);
    EXPECT_EQ(st.BrakWKatalogu.Barva, BarvaTextu::Cervena);
    EXPECT_EQ(st.BrakWKatalogu.Text, "Brak w katalogu: kolor X1, akcesorium X2");

    // The dealer picks another colour and clears the accessory slot.
    s.SBarva2.DBarva.Kod = "B01";
    s.SBarva2.DBarva.Nazev = "Bílá";
    // Polozka -1 empties the slot, so its code is no longer reported.
    s.SDoplnek2.DDoplnek.Polozka = -1;
    obnov();
    EXPECT_FALSE(st.BrakWKatalogu.Viditelny);

    // An opened job whose infill type the catalogue lacks: no type, and a line about it
    // until a type is chosen.
    s.VyplnVybrana = false;
    // NeznamaVypln is reported only while no infill is chosen. Setting VyplnVybrana hides the line
    // although NeznamaVypln still holds "ZZ9".
    s.NeznamaVypln = "ZZ9";
    obnov();
    EXPECT_TRUE(st.BrakWKatalogu.Viditelny);
    EXPECT_EQ(st.BrakWKatalogu.Text, "Brak w katalogu: wypełnienie ZZ9");
    s.VyplnVybrana = true;
    obnov();
    EXPECT_FALSE(st.BrakWKatalogu.Viditelny);

    // Both at once: a line each, the settings first.
    std::filesystem::remove(dir.path() / "DATA" / "Quilmar.cfg");
    // With the settings file removed, the unknown name brings colour B01 back as a miss, below the
    // settings line.
    s.SBarva2.DBarva.Nazev = "?????";
    obnov();
    EXPECT_EQ(st.BrakWKatalogu.Text, std::string(kBezNastaveniCen) + "\nBrak w katalogu: kolor B01");
}
