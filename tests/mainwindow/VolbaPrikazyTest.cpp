// The main window's own commands: creation, reset, new job, start flow, option effects,
// command line, exit code.
#include "mainwindow/UVolba.h"

#include "core/DateCore.h"
#include "support/FakeClock.h"
#include "support/FakeMessages.h"
#include "support/FakePictureStore.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qmr;
using qmrtest::FakeMessages;

namespace {

// Each test gets a temporary folder as the program path, with DATA/ beneath it and the
// configuration file expected at DATA/Quilmar.cfg. The fake clock starts on 5 March 2024, so every
// date taken from "today" is known in advance.
struct PrikazyTest : ::testing::Test {
    PrikazyTest()
    {
        // The trailing slash matters: apData and apConf are built by plain concatenation, so
        // without it the folder and file names would run together.
        s.apCesta = dir.path().string() + "/";
        s.apData = s.apCesta + "DATA/";
        s.apConf = s.apData + "Quilmar.cfg";
        // Writing a placeholder creates the DATA folder, so tests that read or write the
        // configuration find the folder even when no Quilmar.cfg exists.
        dir.write("DATA/.keep", "");
    }
    qmrtest::TempDir dir;
    Session s;
    qmrtest::FakeClock clock{2024, 3, 5};
    FakeMessages m;
};

// Builds an accessory for the thickness checks. The name "D<n>" lets a test see which record ended
// up in which slot after removals. A limit is set only for a positive thickness, so Doplnek(4) has
// none. minimum turns the limit into a lower bound.
TDDoplnek Doplnek(int polozka, int maxTloust = 0, bool minimum = false)
{
    TDDoplnek d;
    d.Polozka = polozka;
    d.Nazev = "D" + std::to_string(polozka);
    // The flag follows the thickness: Doplnek(1, 20) gives MaxTl true and MaxTloust 20, while
    // Doplnek(4) gives false and 0.
    d.MaxTl = maxTloust > 0;
    d.MaxTloust = maxTloust;
    d.Minimum = minimum;
    return d;
}

} // namespace

TEST_F(PrikazyTest, CreationPreparesAnEmptyJob)
{
    // Non-default values are set before the call, so each expectation below proves that
    // VolbaVytvor reset the field rather than left it alone.
    s.TypZakazky = 2;
    s.SVyztuz = 3;
    s.SDoplnek1.DDoplnek.Polozka = 4;
    s.FixRozmer = true;
    // VolbaVytvor both changes the session and returns the window state, and both are checked.
    const VolbaStav st = VolbaVytvor(s, clock);
    EXPECT_EQ(s.TypZakazky, 0);
    EXPECT_EQ(s.SVyztuz, -1);
    EXPECT_FALSE(s.FixRozmer);
    EXPECT_EQ(s.SDoplnek1.DDoplnek.Polozka, -1);
    EXPECT_EQ(s.SDoplnek1.DDoplnek.SBarvaDR, -1); // no spacer colour
    EXPECT_EQ(s.SDoplnek1.DDoplnek.PocetKs, 1);
    EXPECT_EQ(s.apSoubor, "Nowy plik.qms");
    // The delivery date and the order date both equal the clock's date here. NovyPlik below moves
    // the delivery date five days on instead.
    EXPECT_EQ(s.apTermin, EncodeDate(2024, 3, 5));
    EXPECT_EQ(s.apDatObj, EncodeDate(2024, 3, 5));
    // apPath is DataPath joined directly to the file name, so DataPath must already end in a
    // separator.
    EXPECT_EQ(s.apPath, s.DataPath + "Nowy plik.qms");
    EXPECT_FALSE(s.DataPath.empty()); // the data folder when [USER] names none
    EXPECT_EQ(s.SSirka, 1000);
    EXPECT_EQ(s.SVyska, 2200);
    EXPECT_TRUE(s.VolbaNeniNil);
    EXPECT_EQ(st.Titulek, "Quilmar - wypełnienia drzwiowe : Nowy plik.qms");
    EXPECT_EQ(st.Celkem.Text, "Ogółem:");
    EXPECT_EQ(st.LabTz1.Text, "Inflation Surcharge I. (4,2%):");
    EXPECT_FALSE(st.LabTz1.Viditelny); // version 5.2
    EXPECT_TRUE(st.VyztuzButton);
    EXPECT_EQ(st.ChybaOceneni, "");
    EXPECT_EQ(s.SCeny.CenyData.MenaP, "EUR"); // the settings were loaded
}

// A non-numeric VAT rate in [Ceny] does not stop creation: the error text lands in ChybaOceneni
// and the window still counts as existing.
TEST_F(PrikazyTest, CreationSurvivesABrokenVatRate)
{
    dir.write("DATA/Quilmar.cfg", "[Ceny]\nDPHin=x\n");
    const VolbaStav st = VolbaVytvor(s, clock);
    EXPECT_NE(st.ChybaOceneni, "");
    EXPECT_TRUE(s.VolbaNeniNil);
}

// PocatecniStav is called on its own, without VolbaVytvor, to show that the surcharge and subtotal
// lines depend on nVerze: 5.0 shows them, while the default in the creation test hides LabTz1.
TEST_F(PrikazyTest, OldConfigurationVersionsShowTheSurchargeLines)
{
    s.nVerze = 5.0f;
    const VolbaStav st = PocatecniStav(s);
    EXPECT_TRUE(st.LabTz1.Viditelny);
    EXPECT_TRUE(st.Mezisouc.Viditelny);
    EXPECT_EQ(st.LabMezisouc.Text, "Subtotal:");
}

// Sets a wide mix of job fields and window marks, then expects VolbaZrusVse to clear all of them
// except the job kind and the accessories-chosen flag, which survive a window reset.
TEST_F(PrikazyTest, WindowResetKeepsTheJobKindAndHidesTheMarks)
{
    VolbaStav st = PocatecniStav(s);
    s.TypZakazky = 2;
    s.DoplnkyVybrany = true;
    s.SSirka = 700;
    s.SVyska = 1900;
    s.PVL = 50;
    s.VyplnVybrana = true;
    s.SVypln.DVypln.Polozka = 3;
    s.SODr2 = 2;
    s.SMadlo = true;
    // SZetkova is set so that the SCary.Tloustka check below shows the Z-strip state was undone
    // before the line thickness was reset.
    s.SZetkova = true;
    s.SPosunOs = true;
    s.Carame = true;
    s.SDoplnek3.DDoplnek.Namontovat = true;
    s.SPoznamky = {"x"};
    s.apEdited = true;
    s.apCislo = "12";
    st.Rantl.Viditelny = true;
    st.Shape[2].Viditelny = true;
    st.PV[5].Viditelny = true;
    st.PomRys.Viditelny = true;
    VolbaZrusVse(s, st);
    EXPECT_EQ(s.TypZakazky, 2);
    EXPECT_TRUE(s.DoplnkyVybrany);
    EXPECT_EQ(s.SSirka, 1000);
    EXPECT_EQ(s.SVyska, 2200);
    EXPECT_EQ(s.PVL, 10);
    EXPECT_FALSE(s.VyplnVybrana);
    EXPECT_EQ(s.SVypln.DVypln.Polozka, -1);
    EXPECT_EQ(s.SODr2, 0);
    EXPECT_FALSE(s.SMadlo);
    EXPECT_FALSE(s.SPosunOs);
    EXPECT_FALSE(s.Carame);
    EXPECT_EQ(s.SCary.Tloustka, 10); // Z-type was cleared first
    EXPECT_FALSE(s.SDoplnek3.DDoplnek.Namontovat);
    EXPECT_TRUE(s.SPoznamky.empty());
    EXPECT_FALSE(s.apEdited);
    EXPECT_EQ(s.apCislo, "");
    EXPECT_EQ(s.SFormat, -1);
    EXPECT_FALSE(st.Rantl.Viditelny);
    EXPECT_FALSE(st.Shape[2].Viditelny);
    EXPECT_FALSE(st.PV[5].Viditelny);
    EXPECT_FALSE(st.PomRys.Viditelny);
}

TEST_F(PrikazyTest, NewJobStartsFromScratchWithADeliveryInFiveDays)
{
    // The clock moves from 5 to 8 March between creation and NovyPlik, so the job dates must be
    // read again: delivery 8 + 5 = 13 March, and order date 8 March.
    VolbaStav st = VolbaVytvor(s, clock);
    s.apSoubor = "stara.qms";
    s.DoplnkyVybrany = true;
    s.SMadlo = true;
    s.apPodpis = "Jan";
    s.apOdvoz = true;
    s.apPocet = 3;
    clock.Set(2024, 3, 8);
    NovyPlik(s, st, clock);
    EXPECT_FALSE(s.DoplnkyVybrany);
    EXPECT_FALSE(s.SMadlo);
    EXPECT_EQ(s.apTermin, EncodeDate(2024, 3, 13));
    EXPECT_EQ(s.apDatObj, EncodeDate(2024, 3, 8));
    EXPECT_EQ(s.apPodpis, "");
    EXPECT_FALSE(s.apOdvoz);
    EXPECT_EQ(s.apPocet, 0);
    EXPECT_EQ(s.apSoubor, "Nowy plik.qms");
    EXPECT_EQ(s.apPath, s.DataPath + "Nowy plik.qms");
    EXPECT_EQ(st.Titulek, "Quilmar - wypełnienia drzwiowe : Nowy plik.qms");
    // For a fresh job, the title TitulekPoUlozeni builds matches the window title NovyPlik set.
    EXPECT_EQ(TitulekPoUlozeni(s), st.Titulek);
}

// Each row is (order button enabled, mail, expected code). The code is 0 whenever the button is
// disabled, 1 when it is enabled without mail, and 2 when it is enabled with mail.
TEST(KodUkonceni, OrderButtonAndMailDecide)
{
    Session s;
    VolbaStav st;
    struct Pripad {
        bool obj, mail;
        int kod;
    } pripady[] = {{false, false, 0}, {false, true, 0}, {true, false, 1}, {true, true, 2}};
    for (const auto &p : pripady) {
        st.ObjButtonPovolen = p.obj;
        s.SMail = p.mail;
        // Streaming both flags into the failure message shows which row failed.
        EXPECT_EQ(KodUkonceni(st, s), p.kod) << p.obj << p.mail;
    }
}

TEST_F(PrikazyTest, AccessoriesTooThickOrThinForThePanelAreRemoved)
{
    // A and C violate the limits: A by a maximum, C by a minimum.
    s.CTloustka = 24;
    s.SDoplnek1.DDoplnek = Doplnek(1, 20);       // A: at most 20 mm
    s.SDoplnek2.DDoplnek = Doplnek(2, 30);       // B: at most 30 mm
    s.SDoplnek3.DDoplnek = Doplnek(3, 28, true); // C: at least 28 mm
    s.SDoplnek4.DDoplnek = Doplnek(4);           // D: no limit
    // The panel is 24 mm thick. A allows at most 20, so it goes. B allows at most 30 and stays. C
    // needs at least 28, so it goes. D has no limit and stays. The survivors move up: B into slot
    // 1 and D into slot 2, leaving slots 3 and 4 at -1.
    KontrolaDoplnku(s);
    EXPECT_EQ(s.SDoplnek1.DDoplnek.Nazev, "D2");
    EXPECT_EQ(s.SDoplnek2.DDoplnek.Nazev, "D4");
    EXPECT_EQ(s.SDoplnek3.DDoplnek.Polozka, -1);
    EXPECT_EQ(s.SDoplnek4.DDoplnek.Polozka, -1);

    // Limits are inclusive; an empty slot is skipped.
    s.SDoplnek1.DDoplnek = Doplnek(1, 24);
    s.SDoplnek2.DDoplnek = Doplnek(-1, 1);
    s.SDoplnek3.DDoplnek = Doplnek(3, 24, true);
    s.SDoplnek4.DDoplnek = Doplnek(4, 23);
    // The panel's 24 equals both A's maximum and C's minimum, so both stay. D's limit of 23 is
    // below 24, so D goes. The empty slot 2 is not checked, and item 3 stays in slot 3.
    KontrolaDoplnku(s);
    EXPECT_EQ(s.SDoplnek1.DDoplnek.Polozka, 1);
    EXPECT_EQ(s.SDoplnek2.DDoplnek.Polozka, -1);
    EXPECT_EQ(s.SDoplnek3.DDoplnek.Polozka, 3);
    EXPECT_EQ(s.SDoplnek4.DDoplnek.Polozka, -1);
}

TEST(StartFormat, DecidedWithoutTheDialogWhereTheInfillFixesIt)
{
    // Each row gives the infill flags, the code, the fixed-format text and the format before the
    // call. When StartRozhodniFormat returns true it must have set SFormat and SZaskleni. When it
    // returns false it must have left both alone, so the dialog can ask.
    struct Pripad {
        const char *popis;
        bool dyha, hlinik, radaK, pulpanel, jednoZask, zetkova;
        const char *kod, *fix;
        int predFormat;
        bool rozhodnuto;
        int format, zaskleni;
    } pripady[] = {
        {"fixed F2S0", 0, 0, 0, 0, 1, 0, "AB", "F2S0", -1, true, 2, 0},
        {"fixed F1S3 beats aluminium", 0, 1, 0, 0, 1, 0, "B0", "F1S3", -1, true, 1, 3},
        {"single glazing without fixed format", 0, 0, 0, 0, 1, 0, "AB", "", -1, false, -1, -1},
        {"aluminium B0", 0, 1, 0, 0, 0, 0, "B0", "", -1, true, 1, 0},
        {"aluminium other code", 0, 1, 0, 0, 0, 0, "AB", "", -1, true, 1, 1},
        {"wood W0", 1, 0, 0, 0, 0, 0, "W0", "", -1, true, 1, 0},
        {"wood Z-strip", 1, 0, 0, 0, 0, 1, "CA", "", -1, true, 1, 0},
        {"K0 keeps format 2", 0, 0, 1, 0, 0, 0, "K0", "", 2, true, 2, 0},
        {"K0 from nothing", 0, 0, 1, 0, 0, 0, "K0", "", -1, true, 1, 0},
        {"D0 of the K series", 0, 0, 1, 0, 0, 0, "D0", "", 2, true, 1, 0},
        {"half panel", 0, 0, 0, 1, 0, 0, "PP", "", -1, true, 2, 0},
        {"ordinary infill asks", 0, 0, 0, 0, 0, 0, "B0", "", -1, false, -1, -1},
        {"malformed fixed format asks", 0, 0, 0, 0, 1, 0, "AB", "FxSy", -1, false, -1, -1},
    };
    for (const auto &p : pripady) {
        Session s;
        s.SDyha = p.dyha;
        s.SHlinik = p.hlinik;
        s.SRadaK = p.radaK;
        s.SPulpanel = p.pulpanel;
        s.SJednoZask = p.jednoZask;
        s.SZetkova = p.zetkova;
        s.SVypln.DVypln.Kod = p.kod;
        s.SFixFormat = p.fix;
        s.SFormat = p.predFormat;
        // SZaskleni starts at -1 so the false branch can check that nothing was written.
        s.SZaskleni = -1;
        // From the rows: a well-formed fixed format "F<format>S<glazing>" wins over the material
        // (F1S3 on aluminium gives 1 and 3). A malformed one such as FxSy leads to a question. K0
        // keeps an earlier format 2 and otherwise gets 1, while D0 of the K series gets 1 even
        // after format 2.
        EXPECT_EQ(StartRozhodniFormat(s), p.rozhodnuto) << p.popis;
        if (p.rozhodnuto) {
            EXPECT_EQ(s.SFormat, p.format) << p.popis;
            EXPECT_EQ(s.SZaskleni, p.zaskleni) << p.popis;
        } else {
            EXPECT_EQ(s.SFormat, p.predFormat) << p.popis;
            EXPECT_EQ(s.SZaskleni, -1) << p.popis;
        }
    }
}

// The variant dialog is needed for an NI infill in format 2. In format 1 it is needed only when
// the infill is eccentric or asymmetric.
TEST(StartFormat, ExecutionVariantDialogForNiInFormatTwoEccentricOrAsymmetric)
{
    Session s;
    s.SVypln.DVypln.Kod = "NI";
    s.SFormat = 2;
    EXPECT_TRUE(StartPotrebujeVariantu(s));
    s.SFormat = 1;
    EXPECT_FALSE(StartPotrebujeVariantu(s));
    s.SExcentr = true;
    EXPECT_TRUE(StartPotrebujeVariantu(s));
    s.SExcentr = false;
    s.SAsymp = true;
    EXPECT_TRUE(StartPotrebujeVariantu(s));
}

TEST_F(PrikazyTest, StartOfANewInfillTakesTheLimitsAndClearsTheChoices)
{
    // The first call runs with an empty picture store, so the picture is missing. After Add, the
    // second call finds it.
    qmrtest::FakePictureStore store;
    VolbaStav st;
    st.Rantl.Viditelny = true;
    s.SImage = "/prog/VYPLNE/AB.jpg";
    s.BarvyVybrany = s.RozmerVybran = s.DoplnkyVybrany = s.ProselVyztuze = true;
    s.SZesil = 10;
    s.SPoznamky = {"x"};
    s.apPocet = 2;
    StartNovaVypln(s, store, st);
    EXPECT_FALSE(s.VidimPomRys); // the picture does not exist
    EXPECT_EQ(s.SSirka, 900);    // an ABS panel: 900 x 2100
    EXPECT_EQ(s.SVyska, 2100);
    EXPECT_FALSE(s.BarvyVybrany);
    EXPECT_FALSE(s.RozmerVybran);
    EXPECT_FALSE(s.DoplnkyVybrany);
    EXPECT_FALSE(s.ProselVyztuze);
    EXPECT_EQ(s.SZesil, 0);
    EXPECT_TRUE(s.SPoznamky.empty());
    EXPECT_EQ(s.apPocet, 0);
    // Starting a new infill also hides the frame mark left over from the previous one.
    EXPECT_FALSE(st.Rantl.Viditelny);

    store.Add("/prog/VYPLNE/AB.jpg");
    StartNovaVypln(s, store, st);
    EXPECT_TRUE(s.VidimPomRys);
    // LastLoaded shows that the found picture was loaded into the Picture target, not only
    // noticed.
    EXPECT_EQ(store.LastLoaded(PictureStore::Target::Picture), "/prog/VYPLNE/AB.jpg");

    // apEdited is cleared and the name of an existing job is set, so the expectations show that
    // StartDokonci both marks the job edited and replaces the name and path.
    s.apEdited = false;
    s.apSoubor = "zakazka-a.qms";
    s.apPath = s.DataPath + s.apSoubor;
    StartDokonci(s, store, st);
    EXPECT_TRUE(s.apEdited);
    // A new job: the next save asks for a name instead of overwriting job A.
    EXPECT_EQ(s.apSoubor, "Nowy plik.qms");
    EXPECT_EQ(s.apPath, s.DataPath + "Nowy plik.qms");
    EXPECT_EQ(st.Titulek, "Quilmar - wypełnienia drzwiowe : Nowy plik.qms");
}

TEST(PoDialogu, ColourChangeDropsSecurityReinforcementForHplOnlyColours)
{
    // Reinforcement 3 and 4 is dropped when either colour is HPL-only, even when the dialog was
    // not confirmed. 4 with no HPL-only colour stays, and 5 and 1 stay even with HPL-only colours.
    // ProselVyztuze follows whether reinforcement remains, apPocet is always reset, and apEdited
    // follows the confirmation.
    struct Pripad {
        int vyztuz;
        bool jenomHpl1, jenomHpl2, potvrzeno;
        int vyztuzPo;
    } pripady[] = {
        {3, false, true, true, -1}, {4, true, false, false, -1}, {4, false, false, true, 4},
        {5, true, true, true, 5},   {1, true, false, true, 1},
    };
    for (const auto &p : pripady) {
        Session s;
        s.SVyztuz = p.vyztuz;
        s.ProselVyztuze = true;
        s.apPocet = 3;
        s.SBarva1.DBarva.JenomHPL = p.jenomHpl1;
        s.SBarva2.DBarva.JenomHPL = p.jenomHpl2;
        PoBarvach(s, p.potvrzeno);
        EXPECT_EQ(s.SVyztuz, p.vyztuzPo) << p.vyztuz;
        EXPECT_EQ(s.ProselVyztuze, p.vyztuzPo != -1) << p.vyztuz;
        EXPECT_EQ(s.apPocet, 0);
        EXPECT_EQ(s.apEdited, p.potvrzeno);
    }
}

TEST(PoDialogu, EveryCommandMarksTheJobEditedOnlyWhenConfirmed)
{
    FakeMessages m;
    // Every after-dialog handler sets apEdited exactly to the confirmation. PoVitrazi and
    // PoDekorech also reset apPocet either way, and PoVyztuzi sets ProselVyztuze to the
    // confirmation. A fresh session per handler keeps one handler's effect from hiding another's.
    for (bool potvrzeno : {false, true}) {
        Session s;
        PoVyztuzi(s, potvrzeno);
        EXPECT_EQ(s.apEdited, potvrzeno);
        EXPECT_EQ(s.ProselVyztuze, potvrzeno);

        Session v;
        v.apPocet = 2;
        PoVitrazi(v, potvrzeno);
        EXPECT_EQ(v.apEdited, potvrzeno);
        EXPECT_EQ(v.apPocet, 0);

        Session d;
        d.apPocet = 2;
        PoDekorech(d, potvrzeno, m);
        EXPECT_EQ(d.apEdited, potvrzeno);
        EXPECT_EQ(d.apPocet, 0);

        Session p;
        PoPoznamkach(p, potvrzeno);
        EXPECT_EQ(p.apEdited, potvrzeno);
        PoDoplncich(p, potvrzeno);
        EXPECT_EQ(p.apEdited, potvrzeno);

        // A muntin chosen or cleared is a change of the job like any other.
        Session mr;
        PoMrizce(mr, potvrzeno);
        EXPECT_EQ(mr.apEdited, potvrzeno);
    }
    // None of these handlers, confirmed or not, showed a message on default sessions.
    EXPECT_TRUE(m.empty());
}

TEST(PoDialogu, GlassThatDoesNotFitIsDroppedWithAMessage)
{
    Session s;
    FakeMessages m;
    // Job kind 1 with an infill and glazing 1, plus two 6 mm glass decors: the decors do not fit,
    // so confirming drops them and shows exactly one message.
    s.TypZakazky = 1;
    s.VyplnVybrana = true;
    s.SZaskleni = 1;
    s.DekoryVybrany = true;
    for (TDekor *d : {&s.SDekor1, &s.SDekor2}) {
        d->DDekor.Kod = "G6";
        d->DDekor.Tloustka = 6; // 18 mm room - 12 = 6 < 8
    }
    PoDekorech(s, true, m);
    EXPECT_FALSE(s.DekoryVybrany);
    ASSERT_EQ(m.count(), 1u);
    EXPECT_EQ(m.last().caption, "Quilmar");
    EXPECT_EQ(m.last().text, "Niemożliwe - zmień szklankę lub grubość nadzienia!");
}

TEST(PoDialogu, AccessoryPlacementFollowsForMountedAccessoriesWithoutAutomaticMounting)
{
    Session s;
    s.TypZakazky = 1;
    s.DoplnkyVybrany = true;
    // Placement is needed only when the job kind is 1, accessories are chosen and slot 3 is to be
    // mounted without automatic mounting. Job kind 2 needs none even with the same accessory.
    EXPECT_FALSE(DoplnkyPotrebujiUmisteni(s));
    s.SDoplnek3.DDoplnek.Namontovat = true;
    EXPECT_TRUE(DoplnkyPotrebujiUmisteni(s));
    s.SDoplnek3.DDoplnek.AutoMontaz = true;
    EXPECT_FALSE(DoplnkyPotrebujiUmisteni(s));
    s.SDoplnek3.DDoplnek.AutoMontaz = false;
    s.TypZakazky = 2;
    EXPECT_FALSE(DoplnkyPotrebujiUmisteni(s));

    s.PrepisMadlo = true;
    // PredDoplnky, run before the accessories dialog, clears PrepisMadlo.
    PredDoplnky(s);
    EXPECT_FALSE(s.PrepisMadlo);
}

TEST(PoDialogu, DimensionsCheckAccessoriesGlassAndTheReducedCutOut)
{
    Session s;
    FakeMessages m;
    s.CTloustka = 24;
    s.SDoplnek1.DDoplnek = Doplnek(1, 20);
    s.hraSirka = 800;
    s.hraVyska = 1800;
    s.SSirka = 790;
    s.SVyska = 2000;
    // A 24 mm panel with an accessory limited to 20 mm: after the dimensions, the accessory is
    // removed by the same rule as KontrolaDoplnku.
    RozmerPoRozmerech(s, m);
    EXPECT_TRUE(s.apEdited);
    EXPECT_EQ(s.SDoplnek1.DDoplnek.Polozka, -1);
    // Width 790 inside an 800 frame with the dialog confirmed sets ZmensenyVyrez. Width 800
    // without confirmation clears it.
    RozmerKonec(s, true, m);
    EXPECT_TRUE(s.ZmensenyVyrez);
    s.SSirka = 800;
    RozmerKonec(s, false, m);
    EXPECT_FALSE(s.ZmensenyVyrez);

    // Overlay path.
    s.SStrana = 0;
    // The overlay sequence starts on side 1. With SPrekryv 2 the overlay is two-sided, so side 2
    // follows. After the specification the side returns to 1 and the job is marked edited, and
    // finishing marks both overlays chosen.
    RozmerZacniPrekryv(s);
    EXPECT_EQ(s.SStrana, 1);
    s.SPrekryv = 2;
    EXPECT_TRUE(RozmerDvoustranny(s));
    RozmerDruhaStrana(s);
    EXPECT_EQ(s.SStrana, 2);
    s.apEdited = false;
    RozmerPoSpecifikaci(s);
    EXPECT_EQ(s.SStrana, 1);
    EXPECT_TRUE(s.apEdited);
    RozmerPoPrekryvu(s);
    EXPECT_TRUE(s.PrekryvVybran);
    EXPECT_TRUE(s.Prekryv2Vybran);

    Session j;
    j.SPrekryv = 1;
    // With SPrekryv 1 there is no second side, and finishing marks only the first overlay chosen.
    EXPECT_FALSE(RozmerDvoustranny(j));
    RozmerPoPrekryvu(j);
    EXPECT_TRUE(j.PrekryvVybran);
    EXPECT_FALSE(j.Prekryv2Vybran);
}

TEST(PoDialogu, FrameColourLabelsOpenTheDialogOnlyForOwnColours)
{
    Session s;
    s.RBarva1.RBarva.Kod = "R1";
    // The label opens the dialog only for a side with a non-empty code. An aluminium infill blocks
    // it unless that side has a stone frame, and a frame colour that is itself aluminium blocks it
    // too.
    EXPECT_TRUE(BarvaRamuMuze(s, 1));
    EXPECT_FALSE(BarvaRamuMuze(s, 2)); // empty code
    s.SHlinik = true;
    EXPECT_FALSE(BarvaRamuMuze(s, 1));
    s.SKamen1 = true; // the stone frame of an aluminium infill
    EXPECT_TRUE(BarvaRamuMuze(s, 1));
    s.RBarva1.RBarva.Hlinik = true;
    EXPECT_FALSE(BarvaRamuMuze(s, 1));

    // PredBarvouRamu records the side in StranaR. PoBarveRamu copies the pending PBarva2 into
    // RBarva2 and marks the job edited only when confirmed.
    PredBarvouRamu(s, 2);
    EXPECT_EQ(s.StranaR, 2);
    s.PBarva2.RBarva.Nazev = "Nowa";
    PoBarveRamu(s, 2, false);
    EXPECT_EQ(s.RBarva2.RBarva.Nazev, "");
    EXPECT_FALSE(s.apEdited);
    PoBarveRamu(s, 2, true);
    EXPECT_EQ(s.RBarva2.RBarva.Nazev, "Nowa");
    EXPECT_TRUE(s.apEdited);
}

TEST_F(PrikazyTest, CommandLineJobFileIsLoadedAtTheFirstRefresh)
{
    const std::string velky = dir.write("zakazka.QMS", "[Vypln]\n");
    const std::string maly = dir.write("objed.qmr", "[Vypln]\n");
    // Both an upper-case .QMS and a lower-case .qmr job file are accepted.
    for (const std::string &cesta : {velky, maly}) {
        PrikazovaRadka r = KontrolaPrikazoveRadky({cesta}, m);
        EXPECT_TRUE(r.NacistData) << cesta;
        EXPECT_EQ(r.Cesta, cesta);
        // Loading waits until the window exists. Once it does, the call returns true a single time
        // and clears NacistData, so later refreshes load nothing.
        s.VolbaNeniNil = false;
        EXPECT_FALSE(NacistPriPrvnimObnoveni(s, r)); // the window does not exist yet
        EXPECT_TRUE(r.NacistData);
        s.VolbaNeniNil = true;
        EXPECT_TRUE(NacistPriPrvnimObnoveni(s, r));
        EXPECT_FALSE(r.NacistData);
        EXPECT_FALSE(NacistPriPrvnimObnoveni(s, r)); // once only
    }
    EXPECT_TRUE(m.empty());

    // A relative path is expanded.
    const auto puvodni = std::filesystem::current_path();
    // The current directory is changed so the relative name resolves inside the temporary folder.
    // It is restored before any expectation, so a failure cannot leave it changed.
    std::filesystem::current_path(dir.path());
    PrikazovaRadka r = KontrolaPrikazoveRadky({"zakazka.QMS"}, m);
    std::filesystem::current_path(puvodni);
    EXPECT_TRUE(r.NacistData);
    EXPECT_EQ(r.Cesta, velky);
}

TEST_F(PrikazyTest, CommandLineMissingJobFileIsReportedOtherArgumentsIgnored)
{
    // A single missing .qms argument is reported as an error, with the path directly after "File
    // not found:".
    const std::string chybi = dir.file("chybi.qms");
    PrikazovaRadka r = KontrolaPrikazoveRadky({chybi}, m);
    EXPECT_FALSE(r.NacistData);
    ASSERT_EQ(m.count(), 1u);
    EXPECT_EQ(m.last().caption, "Quilmar");
    EXPECT_EQ(m.last().text, "File not found:" + chybi);
    EXPECT_EQ(m.last().kind, FakeMessages::Kind::Chyba);

    m.clear();
    dir.write("poznamka.txt", "x");
    // Neither an existing or missing non-job file, no arguments, nor two arguments (even a missing
    // job file twice) loads anything or shows a message.
    for (const std::vector<std::string> &args :
         std::vector<std::vector<std::string>>{{dir.file("poznamka.txt")}, {dir.file("x.txt")}, {}, {chybi, chybi}}) {
        r = KontrolaPrikazoveRadky(args, m);
        EXPECT_FALSE(r.NacistData);
    }
    EXPECT_TRUE(m.empty());
}

TEST(Okno, CentringTestModeAndCaptions)
{
    Session s;
    // (1920 - 1000) / 2 = 460 and (1080 - 640) / 2 = 220. Both are returned and stored in
    // VolbaLeft and VolbaTop.
    EXPECT_EQ(VystredOkno(s, 1920, 1080, 1000, 640), std::make_pair(460, 220));
    EXPECT_EQ(s.VolbaLeft, 460);
    EXPECT_EQ(s.VolbaTop, 220);
    // 460.5 goes down and 221.5 goes up, as rounding half to even gives.
    EXPECT_EQ(VystredOkno(s, 1921, 1083, 1000, 640), std::make_pair(460, 222)); // 460.5, 221.5
    // A screen smaller than the window puts the window at 0, 0 instead of a negative position.
    EXPECT_EQ(VystredOkno(s, 800, 600, 1000, 640), std::make_pair(0, 0));

    // TestClick toggles TestMysi on each call.
    TestClick(s);
    EXPECT_TRUE(s.TestMysi);
    TestClick(s);
    EXPECT_FALSE(s.TestMysi);
    EXPECT_EQ(TestTitulek(12, 345), "12, 345");

    s.apSoubor = "a.qms";
    s.apVyberOdb = true;
    s.apFirma = "Okna Sp.";
    VolbaStav st;
    // After the price definition, the job is marked edited only when confirmed and the job is
    // configured (here job kind 2 with accessories). The window title then adds the company in
    // parentheses, while TitulekPoUlozeni leaves it out.
    PoDefiniciCen(s, st, true);
    EXPECT_FALSE(s.apEdited) << "nothing configured: the job is not changed";
    s.TypZakazky = 2;
    s.DoplnkyVybrany = true;
    PoDefiniciCen(s, st, false);
    EXPECT_FALSE(s.apEdited);
    PoDefiniciCen(s, st, true);
    EXPECT_TRUE(s.apEdited);
    EXPECT_EQ(st.Titulek, "Quilmar - wypełnienia drzwiowe : a.qms (Okna Sp.)");
    EXPECT_EQ(TitulekPoUlozeni(s), "Quilmar - wypełnienia drzwiowe : a.qms");
}
