// The accessories dialog over the demo catalogue: what is listed, the slots filled by
// check marks (the fifth refused, removal moving the later slots up), spacer frames and
// their colour, the rows of infill and accessories-only jobs, preloading, what OK, Cancel
// and clearing leave in the session.
#include "dialogs/options/UDoplnky.h"

#include "catalogues/Katalog.h"
#include "core/TSifraSoubor.h"
#include "dialogs/infill/Snimek.h"
#include "support/FakeMessages.h"
#include "support/FakePictureStore.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace qmr;
using qmrtest::FakeMessages;
using qmrtest::FakePictureStore;
using qmrtest::Rozdily;
using qmrtest::Snimek;

namespace {

using Seznam = std::vector<std::string>;

const char *const kKlamka = "Klamka z szyldem";        // LimitTl, MaxTloust 48
const char *const kKolatka = "Kołatka";                 // MaxTloust 99: no thickness
const char *const kNumer = "Numer domu – naklejka";     // BezTloustky, no mounting price
const char *const kPP12 = "Pochwyt pionowy 1200 mm";    // spacer frame, vertical handle
const char *const kPP16 = "Pochwyt pionowy 1600 mm";
const char *const kPriprava = "Przygotowanie pod pochwyt"; // prmdl: minimum 28, always mounted
const char *const kWizjer = "Wizjer szerokokątny";      // always mounted
const char *const kWrzutka = "Wrzutka na listy biała";  // tipbi: white spacer, max 40

// Every accessory the demo catalogue offers, in the order of the list.
const Seznam kVse{kKlamka, kKolatka, kNumer, kPP12, kPP16, kPriprava, kWizjer, kWrzutka};

// The session with the accessory fields the shared snapshot leaves out.
Snimek Snimej(const Session &s)
{
    // The shared snapshot plus five more fields of each slot, named "SDoplnekN." with N counting
    // from 1, so a Rozdily line names its slot.
    Snimek out = qmrtest::Snimej(s);
    using qmrtest::detail::text;
    int n = 0;
    for (const TODoplnek *o : {&s.SDoplnek1, &s.SDoplnek2, &s.SDoplnek3, &s.SDoplnek4}) {
        const TDDoplnek &d = o->DDoplnek;
        const std::string p = "SDoplnek" + std::to_string(++n) + ".";
        out.emplace_back(p + "Neukazat", text(d.Neukazat));
        out.emplace_back(p + "NeSMont", text(d.NeSMont));
        out.emplace_back(p + "NeBezM", text(d.NeBezM));
        out.emplace_back(p + "MadloVert", text(d.MadloVert));
        out.emplace_back(p + "VzdVert", text(d.VzdVert));
    }
    return out;
}

// Fixture: a copy of the demo catalogue in a temporary directory, so tests that rewrite a
// catalogue file leave the built one as it was. The job is an infill job of format 1 with panel
// code DU, infill 36 mm, sash 34 mm, and every picture reported as present.
class DemoDoplnky : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        const fs::path demo = fs::path(qmrtest::programDir()) / "DATA";
        // Without the built catalogue each test of this fixture is skipped rather than failed.
        if (!fs::exists(demo / "doplnky.qmr"))
            GTEST_SKIP() << "the demo catalogue is not built: " << demo;
        fs::copy(demo, dir.path() / "DATA", fs::copy_options::recursive);
        s.apCesta = dir.path().string() + "/";
        s.apData = s.apCesta + "DATA/";
        s.TypZakazky = 1;
        s.SVypln.DVypln.Polozka = 0;
        s.SVypln.DVypln.Kod = "DU";
        s.SFormat = 1;
        s.CTloustka = 36;
        s.STloustka = 34;
        obrazky.everythingExists = true;
    }

    static int radek(const TVDoplnky &d, const std::string &nazev)
    {
        // The accessory's row in the dialog's list, or −1 when it is not listed.
        const Seznam &l = d.Seznam();
        const auto it = std::find(l.begin(), l.end(), nazev);
        return it == l.end() ? -1 : int(it - l.begin());
    }
    // Checks (or unchecks) the accessory; fails the test when it is not listed.
    static void zaskrtni(TVDoplnky &d, const std::string &nazev, bool ano = true)
    {
        const int r = radek(d, nazev);
        // A fatal assertion here returns from this helper only; the calling test carries on.
        ASSERT_GE(r, 0) << nazev << " is not listed";
        d.Zaskrtni(r, ano);
    }
    static int pocetZnacek(const TVDoplnky &d)
    {
        return int(std::count(d.Zaskrtnute().begin(), d.Zaskrtnute().end(), true));
    }
    static std::vector<std::string> nazvySlotu(const TVDoplnky &d)
    {
        std::vector<std::string> n;
        for (int i = 0; i < TVDoplnky::kSlotu; ++i)
            n.push_back(d.SelDoplnek(i).DDoplnek.Polozka < 0 ? "-" : d.SelDoplnek(i).DDoplnek.Nazev);
        return n;
    }
    // An accessory as a previous run of the dialog left it in the session.
    TODoplnek zKatalogu(const std::string &nazev, int polozka)
    {
        TODoplnek o;
        // Fills the record from the catalogue entry of that name, then sets the row number the
        // record claims.
        NactiDoplnek(s, nazev, o.DDoplnek);
        o.DDoplnek.Polozka = polozka;
        return o;
    }

    qmrtest::TempDir dir;
    Session s;
    FakeMessages m;
    FakePictureStore obrazky;
};

TEST_F(DemoDoplnky, ListsWhatTheJobAllowsSortedAndTakesThePreparationPrice)
{
    // The handle preparation needs a panel of 28 mm (24 mm on aluminium, the panel less
    // 4 mm on AL/ABS and glass); the others fit every panel; MX01 is never offered.
    Seznam bezPripravy = kVse;
    // The expected list without the preparation entry, for panels too thin for it.
    bezPripravy.erase(std::find(bezPripravy.begin(), bezPripravy.end(), kPriprava));
    struct Pripad {
        const char *popis;
        int typ, tloustka;
        bool hlinik, hlinik2, glas;
        bool priprava;
    } pripady[] = {
        {"ABS 28 mm", 1, 28, false, false, false, true},
        {"ABS 27 mm", 1, 27, false, false, false, false},
        {"aluminium 24 mm", 1, 24, true, false, false, true},
        {"aluminium 23 mm", 1, 23, true, false, false, false},
        {"AL/ABS 20 mm", 1, 20, false, true, false, true},
        {"glass 20 mm", 1, 20, false, false, true, true},
        {"accessories only, no infill", 2, 0, false, false, false, true},
    };
    // The preparation is listed only at or above its threshold: ABS 28 but not 27, aluminium 24
    // but not 23, AL/ABS and glass at 20. An accessories-only job lists it at thickness 0.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        s.TypZakazky = p.typ;
        s.CTloustka = p.tloustka;
        s.SHlinik = p.hlinik;
        s.SHlinik2 = p.hlinik2;
        s.SGlas = p.glas;
        TVDoplnky d(s, m, obrazky);
        // The list comes sorted with nothing checked, and in every case the preparation price is
        // 900 units, whether or not its entry is listed.
        EXPECT_EQ(d.Seznam(), p.priprava ? kVse : bezPripravy);
        EXPECT_EQ(d.Zaskrtnute(), std::vector<bool>(d.Seznam().size(), false));
        EXPECT_EQ(d.CenaPripravy(), Currency::FromUnits(900));
    }
    // Building the list brings up no message in any case.
    EXPECT_TRUE(m.empty());
}

TEST_F(DemoDoplnky, MinimumThicknessWithSpacerNeedsAThinSash)
{
    // A fixture catalogue: a handle with a spacer frame and a 30 mm minimum.
    TSifraSoubor f(s.apData + kDoplnky);
    f.EraseAll();
    f.WriteString("Uchwyt", "Kod", "uch");
    f.WriteBool("Uchwyt", "MaDistanci", true);
    f.WriteBool("Uchwyt", "LimitTl", true);
    f.WriteBool("Uchwyt", "Minimum", true);
    f.WriteInteger("Uchwyt", "MaxTloust", 30);
    f.WriteString("Zwykły", "Kod", "zw");
    struct Pripad {
        int typ, ctloustka, stloustka;
        bool uchwyt;
    } pripady[] = {{1, 30, 70, true}, {1, 30, 71, false}, {1, 29, 40, false}, {2, 29, 80, true}};
    // An infill job lists the limited entry at 30 mm with a sash of 70 but not 71, and not at 29
    // mm. An accessories-only job lists it whatever the thicknesses.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.typ << " " << p.ctloustka << " " << p.stloustka);
        s.TypZakazky = p.typ;
        s.CTloustka = p.ctloustka;
        s.STloustka = p.stloustka;
        TVDoplnky d(s, m, obrazky);
        EXPECT_EQ(d.Seznam(), p.uchwyt ? Seznam({"Uchwyt", "Zwykły"}) : Seznam({"Zwykły"}));
        // The rewritten catalogue has no preparation entry, so its price is zero.
        EXPECT_EQ(d.CenaPripravy(), Currency());
    }
}

TEST_F(DemoDoplnky, OpensEmptyWithItsCaptions)
{
    TVDoplnky d(s, m, obrazky);
    EXPECT_EQ(d.Pocet(), 0);
    EXPECT_FALSE(d.OKPovolen());
    // No row is selected; the picture and the thickness caption are hidden.
    EXPECT_EQ(d.Radek(), -1);
    EXPECT_FALSE(d.Image1().Viditelny);
    EXPECT_FALSE(d.Label5().Viditelny);
    EXPECT_EQ(d.Label5().Text, "grubość mm");
    // Each slot row is blank, its mounting box, count and thickness fields are hidden and
    // disabled, and each slot record is empty.
    for (int i = 0; i < TVDoplnky::kSlotu; ++i) {
        const RadekDoplnku &r = d.Slot(i);
        EXPECT_EQ(r.Jmeno.Text, "");
        EXPECT_EQ(r.Montaz.Text, "Montaż");
        EXPECT_FALSE(r.Montaz.Viditelny || r.Montaz.Povoleny);
        EXPECT_FALSE(r.Pocet.Viditelny || r.Pocet.Povoleny);
        EXPECT_FALSE(r.Tloustka.Viditelny || r.Tloustka.Povoleny);
        EXPECT_EQ(d.SelDoplnek(i).DDoplnek.Polozka, -1);
    }
    EXPECT_STREQ(TVDoplnky::kTitulek, "Wybór akcesoriów");
    EXPECT_STREQ(TVDoplnky::kNapoveda, "Wybrane akcesoria wlewo zakreślić i wprawo określić montaż");
    EXPECT_STREQ(TVDoplnky::kNicButton, "&Skasowań selekcję");
    EXPECT_STREQ(TVDoplnky::kOKButton, "O&K");
    EXPECT_STREQ(TVDoplnky::kEscButton, "&Anuluj");

    // Centred over the main window.
    s.VolbaLeft = 100;
    s.VolbaTop = 40;
    s.VolbaWidth = 1000;
    s.VolbaHeight = 700;
    // Centred over the main window: 100 + PulRound(1000 − 581) across and 40 + PulRound(700 − 500)
    // down.
    EXPECT_EQ(d.Umisteni(581, 500), (Bod{100 + PulRound(1000 - 581), 40 + PulRound(700 - 500)}));
}

TEST_F(DemoDoplnky, ClickTakesTheAccessoryAndItsPicture)
{
    // Only pp12.jpg exists in the picture store, so the other accessories have no picture.
    obrazky.everythingExists = false;
    obrazky.Add(s.apCesta + "DOPLNKY/pp12.jpg");
    TVDoplnky d(s, m, obrazky);
    const int r = radek(d, kPP12);
    // A click copies that row's catalogue record, with the row as Polozka, into the helper record
    // Pomocny; it fills no slot.
    d.Klik(r);
    const TDDoplnek &p = d.Pomocny().DDoplnek;
    EXPECT_EQ(d.Radek(), r);
    EXPECT_EQ(p.Polozka, r);
    EXPECT_EQ(p.Nazev, kPP12);
    EXPECT_EQ(p.Kod, "pp12");
    EXPECT_EQ(p.SCena, 4200);
    EXPECT_EQ(p.SMontaz, 650);
    EXPECT_EQ(p.SCenaDR, 380);
    EXPECT_TRUE(p.MaDistanci && p.MadloVert && p.NeBezM);
    EXPECT_EQ(p.VzdVert, 1000);
    EXPECT_EQ(p.SBarvaDR, -1);
    EXPECT_TRUE(p.BezTloustky) << "MaxTloust 99";
    EXPECT_TRUE(d.Image1().Viditelny);
    EXPECT_EQ(d.Image1().Cesta, s.apCesta + "DOPLNKY/pp12.jpg");

    // No picture: hidden. A limited thickness: a thickness to enter.
    d.Klik(radek(d, kKlamka));
    EXPECT_FALSE(d.Image1().Viditelny);
    EXPECT_EQ(d.Pomocny().DDoplnek.Kod, "kl01");
    EXPECT_FALSE(d.Pomocny().DDoplnek.BezTloustky);
    EXPECT_TRUE(d.Pomocny().DDoplnek.MaxTl);
    EXPECT_EQ(d.Pomocny().DDoplnek.MaxTloust, 48);

    // A click that selects no row changes nothing.
    d.Klik(-1);
    d.Klik(int(d.Seznam().size()));
    EXPECT_EQ(d.Pomocny().DDoplnek.Kod, "kl01");
    EXPECT_EQ(d.Pocet(), 0);
}

TEST_F(DemoDoplnky, InfillJobFillsFourSlotsRefusesTheFifthAndMovesUpOnRemoval)
{
    TVDoplnky d(s, m, obrazky);
    // Slots fill in the order of checking, not in list order.
    zaskrtni(d, kKlamka);
    zaskrtni(d, kWizjer);
    zaskrtni(d, kNumer);
    EXPECT_EQ(nazvySlotu(d), (std::vector<std::string>{kKlamka, kWizjer, kNumer, "-"}));
    EXPECT_TRUE(d.OKPovolen());

    // Rows of an infill job: the box shown; enabled with a mounting price unless always
    // mounted; checked when always mounted. No count or thickness.
    struct Ocekavani {
        bool povoleny, zaskrtnuto;
    } ocekavani[] = {{true, false}, {false, true}, {false, false}};
    // kl01 has a mounting price, so its box is enabled and unchecked. The peephole is always
    // mounted, so disabled and checked. The sticker has no mounting price, so disabled and
    // unchecked.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const RadekDoplnku &r = d.Slot(i);
        EXPECT_EQ(r.Jmeno.Text, d.SelDoplnek(i).DDoplnek.Nazev);
        EXPECT_TRUE(r.Montaz.Viditelny);
        EXPECT_EQ(r.Montaz.Povoleny, ocekavani[i].povoleny);
        EXPECT_EQ(r.Montaz.Zaskrtnuto, ocekavani[i].zaskrtnuto);
        EXPECT_FALSE(r.Pocet.Viditelny);
        EXPECT_FALSE(r.Tloustka.Viditelny);
    }
    EXPECT_FALSE(d.Label5().Viditelny);
    // Mounted = always mounted; thickness = the limit.
    EXPECT_FALSE(d.SelDoplnek(0).DDoplnek.Namontovat);
    EXPECT_EQ(d.SelDoplnek(0).DDoplnek.Tloustka, 48);
    EXPECT_TRUE(d.SelDoplnek(1).DDoplnek.Namontovat);
    // MontazExit stores the box's state in the slot's mounting flag, and the row's box follows it.
    d.MontazExit(0, true);
    EXPECT_TRUE(d.SelDoplnek(0).DDoplnek.Namontovat);
    EXPECT_TRUE(d.Slot(0).Montaz.Zaskrtnuto);

    zaskrtni(d, kKolatka);
    EXPECT_EQ(d.Pocet(), 4);
    EXPECT_TRUE(m.empty());
    // The fifth check brings up a warning and leaves its mark unset, with no slot changed; the
    // click on the row still fills Pomocny.
    zaskrtni(d, kPriprava);
    ASSERT_EQ(m.count(), 1u);
    EXPECT_EQ(m.last().caption, "UWAGA!");
    EXPECT_EQ(m.last().text, "Maksymalnie 4 akcesoria!");
    EXPECT_EQ(m.last().kind, FakeMessages::Kind::Hlaska);
    EXPECT_EQ(d.Pocet(), 4);
    EXPECT_EQ(pocetZnacek(d), 4);
    EXPECT_FALSE(d.Zaskrtnute()[std::size_t(radek(d, kPriprava))]);
    EXPECT_EQ(d.Pomocny().DDoplnek.Nazev, kPriprava) << "the click ran first";
    EXPECT_EQ(nazvySlotu(d), (std::vector<std::string>{kKlamka, kWizjer, kNumer, kKolatka}));

    // Removing slot 2 moves 3 and 4 up and empties slot 4.
    zaskrtni(d, kWizjer, false);
    EXPECT_EQ(d.Pocet(), 3);
    EXPECT_EQ(nazvySlotu(d), (std::vector<std::string>{kKlamka, kNumer, kKolatka, "-"}));
    EXPECT_TRUE(d.SelDoplnek(0).DDoplnek.Namontovat) << "slot 1 kept its box";
    // The freed slot 4 is reset to an empty record: no code, price 0, frame colour −1, thickness
    // 20.
    const TDDoplnek &ctvrty = d.SelDoplnek(3).DDoplnek;
    EXPECT_EQ(ctvrty.Kod, "");
    EXPECT_EQ(ctvrty.SCena, 0);
    EXPECT_EQ(ctvrty.SBarvaDR, -1);
    EXPECT_EQ(ctvrty.Tloustka, 20);
    EXPECT_EQ(d.Slot(3).Jmeno.Text, "");
    EXPECT_FALSE(d.Slot(3).Montaz.Viditelny);

    // Slot 2 of three: slot 3 moves up, slots 3 and 4 are empty.
    zaskrtni(d, kNumer, false);
    EXPECT_EQ(nazvySlotu(d), (std::vector<std::string>{kKlamka, kKolatka, "-", "-"}));
    // Unchecking the last two empties every slot and disables OK.
    zaskrtni(d, kKlamka, false);
    zaskrtni(d, kKolatka, false);
    EXPECT_EQ(d.Pocet(), 0);
    EXPECT_FALSE(d.OKPovolen());
    EXPECT_EQ(pocetZnacek(d), 0);
}

TEST_F(DemoDoplnky, SpacerFrameInAnInfillJob)
{
    struct Pripad {
        const char *popis;
        int zesil, prekryv;
        const char *nazev;
        int barva;
        const char *label;
    } pripady[] = {
        {"thin panel: black frame", 10, 0, kPP12, 1, "Pochwyt pionowy 1200 mm + czarna RD"},
        {"tipbi: white frame", 10, 1, kWrzutka, 0, "Wrzutka na listy biała + biała RD"},
        {"reinforced 20 mm: no frame", 20, 0, kPP12, -1, "Pochwyt pionowy 1200 mm"},
        {"overlay on both sides: no frame", 0, 2, kWrzutka, -1, "Wrzutka na listy biała"},
    };
    // A 10 mm reinforcement calls for a frame; 20 mm, or overlay on both sides, does not. With
    // overlay 1 the tipbi accessory gets the white frame (0); in the other frame case it is black
    // (1).
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        s.SZesil = p.zesil;
        s.SPrekryv = p.prekryv;
        // Messages are cleared per case, so each case counts only its own. A frame brings one
        // message with no caption and adds its colour to the slot's label.
        m.clear();
        TVDoplnky d(s, m, obrazky);
        zaskrtni(d, p.nazev);
        EXPECT_EQ(d.SelDoplnek(0).DDoplnek.SBarvaDR, p.barva);
        EXPECT_EQ(d.Slot(0).Jmeno.Text, p.label);
        if (p.barva >= 0) {
            ASSERT_EQ(m.count(), 1u);
            EXPECT_EQ(m.last().caption, "");
            EXPECT_EQ(m.last().text, "Do wybranej grubości konieczna jest ramka dystansowa (RD)");
            EXPECT_EQ(m.last().kind, FakeMessages::Kind::Hlaska);
        } else {
            EXPECT_TRUE(m.empty());
        }
    }
}

TEST_F(DemoDoplnky, MountingBoxHiddenForPanelsPaPbPcInFormat2)
{
    struct Pripad {
        int format;
        const char *kod;
        bool viditelny;
    } pripady[] = {{1, "PA", true}, {2, "PA", false}, {2, "PC", false}, {2, "DU", true}};
    // Format 2 with panel PA or PC hides the mounting box; DU keeps it, and format 1 keeps it even
    // for PA. The knocker's box is enabled in every case.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.format << p.kod);
        s.SFormat = p.format;
        s.SVypln.DVypln.Kod = p.kod;
        TVDoplnky d(s, m, obrazky);
        zaskrtni(d, kKolatka);
        EXPECT_EQ(d.Slot(0).Montaz.Viditelny, p.viditelny);
        EXPECT_TRUE(d.Slot(0).Montaz.Povoleny);
    }
}

TEST_F(DemoDoplnky, AccessoriesOnlyJobAsksForFrameCountAndThickness)
{
    // An accessories-only job with an empty infill, no format and no thicknesses.
    s.TypZakazky = 2;
    s.SVypln = TOVypln{};
    s.SFormat = -1;
    s.CTloustka = 0;
    s.STloustka = 0;
    TVDoplnky d(s, m, obrazky);
    // Queued answers are used in order: No to the first frame question, Yes to the second.
    m.AnswerNo().AnswerYes();
    zaskrtni(d, kPP12);  // No: no frame
    zaskrtni(d, kWrzutka); // Yes: white frame
    ASSERT_EQ(m.count(), 2u);
    for (const auto &c : m.calls()) {
        EXPECT_EQ(c.kind, FakeMessages::Kind::NeAno);
        EXPECT_EQ(c.caption, "UWAGA!");
        EXPECT_EQ(c.text, "Czy potrzebna jest Państvu ramka dystansowa?");
    }
    // Accessories without a spacer frame ask nothing, so the count stays at two.
    zaskrtni(d, kKlamka);
    zaskrtni(d, kPriprava);
    EXPECT_EQ(m.count(), 2u);

    EXPECT_EQ(d.SelDoplnek(0).DDoplnek.SBarvaDR, -1);
    EXPECT_EQ(d.Slot(0).Jmeno.Text, kPP12);
    // The No left PP12 without a frame (−1); the Yes gave Wrzutka the white frame (0) and its
    // label.
    EXPECT_EQ(d.SelDoplnek(1).DDoplnek.SBarvaDR, 0);
    EXPECT_EQ(d.Slot(1).Jmeno.Text, "Wrzutka na listy biała + biała RD");
    // Count everywhere; thickness unless MaxTloust is 99; its maximum the limit unless
    // the limit is a minimum.
    struct Ocekavani {
        bool tloustka;
        int hodnota, max;
    } ocekavani[] = {{false, 99, 99}, {true, 40, 40}, {true, 48, 48}, {true, 28, 99}};
    // Slots hold PP12, Wrzutka, kl01 and prmdl. PP12's 99 means no thickness field. Wrzutka 40 and
    // kl01 48 start at their limit and are capped by it. prmdl's 28 is a minimum, so it starts at
    // 28 with a cap of 99; the thickness minimum is 20 in every row.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const RadekDoplnku &r = d.Slot(i);
        EXPECT_FALSE(r.Montaz.Viditelny);
        EXPECT_TRUE(r.Pocet.Viditelny && r.Pocet.Povoleny);
        EXPECT_EQ(r.Pocet.Hodnota, 1);
        EXPECT_EQ(r.Pocet.Min, 1);
        EXPECT_EQ(r.Pocet.Max, 100);
        EXPECT_EQ(r.Tloustka.Viditelny, ocekavani[i].tloustka);
        EXPECT_EQ(r.Tloustka.Hodnota, ocekavani[i].hodnota);
        EXPECT_EQ(r.Tloustka.Min, 20);
        EXPECT_EQ(r.Tloustka.Max, ocekavani[i].max);
    }
    EXPECT_TRUE(d.Label5().Viditelny);

    // Leaving a field stores both values of the row, held to the ranges.
    d.PoleExit(2, 3, 44);
    EXPECT_EQ(d.SelDoplnek(2).DDoplnek.PocetKs, 3);
    EXPECT_EQ(d.SelDoplnek(2).DDoplnek.Tloustka, 44);
    EXPECT_EQ(d.Slot(2).Pocet.Hodnota, 3);
    // Out-of-range values are pulled in: count 500 to 100, thickness 60 to kl01's 48; below, count
    // 0 to 1 and thickness 5 to 20.
    d.PoleExit(2, 500, 60);
    EXPECT_EQ(d.SelDoplnek(2).DDoplnek.PocetKs, 100);
    EXPECT_EQ(d.SelDoplnek(2).DDoplnek.Tloustka, 48);
    d.PoleExit(3, 0, 5);
    EXPECT_EQ(d.SelDoplnek(3).DDoplnek.PocetKs, 1);
    EXPECT_EQ(d.SelDoplnek(3).DDoplnek.Tloustka, 20);

    // Only accessories without a thickness: no caption above the fields.
    TVDoplnky bez(s, m, obrazky);
    zaskrtni(bez, kNumer);
    zaskrtni(bez, kKolatka);
    EXPECT_FALSE(bez.Slot(0).Tloustka.Viditelny);
    EXPECT_FALSE(bez.Label5().Viditelny);

    // Confirmed: every slot as the dialog had it.
    EXPECT_EQ(d.Potvrd(), IDOK);
    EXPECT_TRUE(s.DoplnkyVybrany);
    EXPECT_EQ(s.SDoplnek3.DDoplnek.Kod, "kl01");
    EXPECT_EQ(s.SDoplnek3.DDoplnek.PocetKs, 100);
    EXPECT_EQ(s.SDoplnek4.DDoplnek.Kod, "prmdl");
    EXPECT_TRUE(s.SDoplnek4.DDoplnek.Namontovat) << "always mounted";
}

TEST_F(DemoDoplnky, ConfirmationCopiesTheSlotsOnlyWhenSlotOneIsFilled)
{
    // With a 10 mm reinforcement, PP16 comes with a black frame.
    s.SZesil = 10;
    TVDoplnky d(s, m, obrazky);
    zaskrtni(d, kPP16);
    zaskrtni(d, kKlamka);
    d.MontazExit(1, true);
    // Copies of the dialog's slot records taken before OK, to compare field by field with what OK
    // writes.
    const TODoplnek a = d.SelDoplnek(0), b = d.SelDoplnek(1), c = d.SelDoplnek(2), e = d.SelDoplnek(3);
    const Snimek pred = Snimej(s);
    EXPECT_EQ(d.Potvrd(), IDOK);
    EXPECT_TRUE(s.DoplnkyVybrany);
    const Snimek po = Snimej(s);
    // Exactly the slots and the flag changed.
    for (std::size_t i = 0; i < pred.size(); ++i) {
        const std::string &n = pred[i].first;
        if (pred[i].second != po[i].second) {
            EXPECT_TRUE(n == "DoplnkyVybrany" || n.rfind("SDoplnek1.", 0) == 0 || n.rfind("SDoplnek2.", 0) == 0)
                << n;
        }
    }
    // Each session slot must match the dialog's copy in every field pridejDoplnek records.
    for (auto [sl, ocekavany] : {std::pair{&s.SDoplnek1, &a}, {&s.SDoplnek2, &b}, {&s.SDoplnek3, &c},
                                 {&s.SDoplnek4, &e}}) {
        Snimek x, y;
        qmrtest::pridejDoplnek(x, "", sl->DDoplnek);
        qmrtest::pridejDoplnek(y, "", ocekavany->DDoplnek);
        EXPECT_EQ(Rozdily(y, x), "");
    }
    EXPECT_EQ(s.SDoplnek1.DDoplnek.SBarvaDR, 1);
    EXPECT_TRUE(s.SDoplnek2.DDoplnek.Namontovat);

    // Nothing in slot 1: nothing stored, also over accessories chosen before.
    Session prazdna = s;
    prazdna.DoplnkyVybrany = false;
    const Snimek predPrazdnou = Snimej(prazdna);
    TVDoplnky nic(prazdna, m, obrazky);
    zaskrtni(nic, kKolatka);
    zaskrtni(nic, kKolatka, false);
    EXPECT_EQ(nic.Potvrd(), IDOK);
    EXPECT_EQ(Rozdily(predPrazdnou, Snimej(prazdna)), "");
}

// A placed accessory that is unmounted is no longer placed; its position stays in the
// record but counts for nothing. Mounting it again does not place it again, and an
// accessory left mounted keeps its place.
TEST_F(DemoDoplnky, UnmountingAPlacedAccessoryUnplacesIt)
{
    s.DoplnkyVybrany = true;
    // Slots 1 to 3 get kl01, the knocker and PP12, each claiming row 1, mounted and placed at 150
    // / 1000 mm.
    for (TODoplnek *o : {&s.SDoplnek1, &s.SDoplnek2, &s.SDoplnek3}) {
        *o = zKatalogu(o == &s.SDoplnek1 ? kKlamka : o == &s.SDoplnek2 ? kKolatka : kPP12, 1);
        o->DDoplnek.Namontovat = o->DDoplnek.Umisten = true;
        o->DDoplnek.Zleva = 150;
        o->DDoplnek.Zdola = 1000;
    }
    TVDoplnky d(s, m, obrazky);
    // Slot 1 is unmounted, slot 2 unmounted and mounted again, and slot 3 left alone.
    d.MontazExit(0, false);
    d.MontazExit(1, false);
    d.MontazExit(1, true);
    EXPECT_EQ(d.Potvrd(), IDOK);
    struct Ocekavany {
        const TDDoplnek &d;
        bool namontovat, umisten;
    } ocekavane[] = {{s.SDoplnek1.DDoplnek, false, false},
                     {s.SDoplnek2.DDoplnek, true, false},
                     {s.SDoplnek3.DDoplnek, true, true}};
    for (const Ocekavany &o : ocekavane) {
        SCOPED_TRACE(o.d.Nazev);
        EXPECT_EQ(o.d.Namontovat, o.namontovat);
        EXPECT_EQ(o.d.Umisten, o.umisten);
        EXPECT_EQ(o.d.Zleva, 150);
        EXPECT_EQ(o.d.Zdola, 1000);
    }
}

TEST_F(DemoDoplnky, CancelLeavesTheSessionAsItWas)
{
    // Accessories chosen before, a muntin set, a handle.
    s.DoplnkyVybrany = true;
    s.SMadlo = true;
    s.SVyztuz = 7;
    s.SDoplnek1 = zKatalogu(kPP12, 3);
    s.SDoplnek1.DDoplnek.Namontovat = true;
    s.SDoplnek1.DDoplnek.Umisten = true;
    s.SDoplnek1.DDoplnek.Zleva = 120;
    s.SDoplnek1.DDoplnek.Zdola = 1100;
    s.SDoplnek2 = zKatalogu(kKolatka, 1);
    const Snimek pred = Snimej(s);
    {
        // The first run edits an infill job with checks, mounting changes, an uncheck and a click,
        // then is destroyed without Potvrd.
        TVDoplnky d(s, m, obrazky);
        zaskrtni(d, kKlamka);
        zaskrtni(d, kWizjer);
        d.MontazExit(0, false);
        d.MontazExit(2, true);
        zaskrtni(d, kWizjer, false);
        d.Klik(radek(d, kWrzutka));
        // The dialog goes without Potvrd.
    }
    EXPECT_EQ(Rozdily(pred, Snimej(s)), "");

    s.TypZakazky = 2;
    const Snimek pred2 = Snimej(s);
    {
        TVDoplnky d(s, m, obrazky);
        // The second run, an accessories-only job, answers Yes to the PP16 frame question and
        // edits two rows, again without Potvrd.
        m.AnswerYes();
        zaskrtni(d, kPP16);
        d.PoleExit(0, 7, 30);
        d.PoleExit(2, 4, 50);
    }
    EXPECT_EQ(Rozdily(pred2, Snimej(s)), "");
}

TEST_F(DemoDoplnky, ReopeningShowsTheChosenAccessoriesTickedSoTheyAreNeverDoubled)
{
    {
        TVDoplnky d(s, m, obrazky);
        zaskrtni(d, kKolatka);
        zaskrtni(d, kPP12);
        zaskrtni(d, kKlamka);
        // Confirms three accessories into slots 1 to 3.
        d.Potvrd();
    }
    // Reopened, the stored slots come back in slot order with their rows checked.
    TVDoplnky d(s, m, obrazky);
    EXPECT_EQ(d.Pocet(), 3);
    EXPECT_TRUE(d.OKPovolen());
    EXPECT_EQ(pocetZnacek(d), 3);
    for (const char *n : {kKolatka, kPP12, kKlamka})
        EXPECT_TRUE(d.Zaskrtnute()[std::size_t(radek(d, n))]) << n;
    EXPECT_EQ(nazvySlotu(d), (std::vector<std::string>{kKolatka, kPP12, kKlamka, "-"}));
    EXPECT_EQ(d.Slot(1).Jmeno.Text, "Pochwyt pionowy 1200 mm + czarna RD") << "its frame kept";

    // Unticking a chosen accessory removes it; ticking it again adds it once.
    zaskrtni(d, kPP12, false);
    EXPECT_EQ(nazvySlotu(d), (std::vector<std::string>{kKolatka, kKlamka, "-", "-"}));
    EXPECT_EQ(d.Pocet(), 2);
    // Checking it again appends it after the remaining slots.
    zaskrtni(d, kPP12);
    EXPECT_EQ(nazvySlotu(d), (std::vector<std::string>{kKolatka, kKlamka, kPP12, "-"}));

    // The same accessory saved twice by an older run: one mark, and unticking takes both.
    s.SDoplnek2 = s.SDoplnek1;
    s.SDoplnek3 = TODoplnek{};
    s.SDoplnek3.DDoplnek.Polozka = -1;
    TVDoplnky dvakrat(s, m, obrazky);
    EXPECT_EQ(nazvySlotu(dvakrat), (std::vector<std::string>{kKolatka, kKolatka, "-", "-"}));
    // One uncheck removes both copies.
    zaskrtni(dvakrat, kKolatka, false);
    EXPECT_EQ(nazvySlotu(dvakrat), (std::vector<std::string>{"-", "-", "-", "-"}));
    EXPECT_EQ(dvakrat.Pocet(), 0);
    // In the earlier dialog, unchecking the knocker and checking it again moves it from slot 1 to
    // the end.
    d.Zaskrtni(radek(d, kKolatka), false);
    d.Zaskrtni(radek(d, kKolatka), true);
    EXPECT_EQ(nazvySlotu(d), (std::vector<std::string>{kKlamka, kPP12, kKolatka, "-"}));

    // A further accessory goes into slot 4; the fifth is refused.
    zaskrtni(d, kNumer);
    EXPECT_EQ(d.SelDoplnek(3).DDoplnek.Nazev, kNumer);
    zaskrtni(d, kWizjer);
    EXPECT_EQ(m.last().text, "Maksymalnie 4 akcesoria!");

    // Without chosen accessories only a muntin set in slot 1 is taken over.
    s.DoplnkyVybrany = false;
    s.SOMrizka = 1;
    // Slot 2 still holds a second knocker, yet only slot 1 is preloaded.
    TVDoplnky mrizka(s, m, obrazky);
    EXPECT_EQ(mrizka.Pocet(), 1);
    EXPECT_EQ(nazvySlotu(mrizka), (std::vector<std::string>{kKolatka, "-", "-", "-"}));
    s.SOMrizka = 0;
    // With neither the flag nor a muntin option, nothing is preloaded.
    TVDoplnky zadne(s, m, obrazky);
    EXPECT_EQ(zadne.Pocet(), 0);
    EXPECT_FALSE(zadne.OKPovolen());
}

TEST_F(DemoDoplnky, RemovingAMarkNeverTakesAPreloadedSlot)
{
    // The muntin set and the accessories of a job file have the row number 1, the row
    // of "Kołatka": removing its mark takes the slot the mark filled.
    TODoplnek mx;
    // The muntin record MX01 in slot 1, always mounted, with row number 1.
    mx.DDoplnek.Polozka = 1;
    mx.DDoplnek.Kod = "MX01";
    mx.DDoplnek.Nazev = "M1 = 2 x kratka";
    mx.DDoplnek.AutoMontaz = mx.DDoplnek.Namontovat = true;
    s.SDoplnek1 = mx;
    s.SOMrizka = 1;
    TVDoplnky d(s, m, obrazky);
    // Checks the premise: the knocker really is row 1 of the list.
    ASSERT_EQ(radek(d, kKolatka), 1);
    zaskrtni(d, kKolatka);
    EXPECT_EQ(nazvySlotu(d), (std::vector<std::string>{"M1 = 2 x kratka", kKolatka, "-", "-"}));
    // Removing the mark takes slot 2, the one it filled, though slot 1 claims the same row.
    zaskrtni(d, kKolatka, false);
    EXPECT_EQ(nazvySlotu(d), (std::vector<std::string>{"M1 = 2 x kratka", "-", "-", "-"}));
    EXPECT_EQ(d.Pocet(), 1);

    // A gap of a job file (slot 2 without slot 1) is filled, not overwritten.
    s.SOMrizka = 0;
    s.DoplnkyVybrany = true;
    // Slot 1 is reset to a default record; slot 2 holds PP16 under row 1.
    s.SDoplnek1 = TODoplnek{};
    s.SDoplnek2 = zKatalogu(kPP16, 1);
    TVDoplnky mezera(s, m, obrazky);
    EXPECT_EQ(mezera.Pocet(), 1);
    // The new check goes into the free slot 1, and PP16 stays in slot 2.
    zaskrtni(mezera, kWizjer);
    EXPECT_EQ(nazvySlotu(mezera), (std::vector<std::string>{kWizjer, kPP16, "-", "-"}));
}

TEST_F(DemoDoplnky, ClearingEmptiesTheSessionAndDropsTheHandle)
{
    struct Pripad {
        const char *popis;
        int mrizka;
        bool madlo;
        int vyztuz, vyztuzPo;
        bool slot1Zustava;
    } pripady[] = {
        {"plain", 0, false, 7, 7, false},
        {"a handle drops the PUR reinforcement", 0, true, 7, 0, false},
        {"a handle keeps another reinforcement", 0, true, 3, 3, false},
        {"a muntin option keeps slot 1", 2, false, -1, -1, true},
    };
    // A handle clears SMadlo and turns reinforcement 7 into 0 but keeps 3. Muntin option 2 keeps
    // slot 1, and that case's reinforcement −1 is left as it is.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        // Each case works on its own copy of the fixture session, with the flag set and rows in
        // slots 1, 2 and 4.
        Session x = s;
        x.DoplnkyVybrany = true;
        x.SOMrizka = p.mrizka;
        x.SMadlo = p.madlo;
        x.SVyztuz = p.vyztuz;
        x.SDoplnek1.DDoplnek.Polozka = 3;
        x.SDoplnek2.DDoplnek.Polozka = 1;
        x.SDoplnek4.DDoplnek.Polozka = 0;
        Snimek pred = Snimej(x);
        TVDoplnky d(x, m, obrazky);
        zaskrtni(d, kKlamka);
        // Clearing returns IDNO and empties the dialog's slots and marks. It also writes into the
        // session at once, without OK.
        EXPECT_EQ(d.Smaz(), IDNO);
        EXPECT_EQ(d.Pocet(), 0);
        EXPECT_EQ(pocetZnacek(d), 0);
        EXPECT_FALSE(x.DoplnkyVybrany);
        EXPECT_FALSE(x.SMadlo);
        EXPECT_EQ(x.SVyztuz, p.vyztuzPo);
        EXPECT_EQ(x.SDoplnek1.DDoplnek.Polozka, p.slot1Zustava ? 3 : -1);
        EXPECT_EQ(x.SDoplnek2.DDoplnek.Polozka, -1);
        EXPECT_EQ(x.SDoplnek3.DDoplnek.Polozka, -1);
        EXPECT_EQ(x.SDoplnek4.DDoplnek.Polozka, -1);
        // Nothing else: the slots are marked empty only.
        std::string zmeny = Rozdily(pred, Snimej(x));
        for (const char *ocek : {"DoplnkyVybrany", "SMadlo", "SVyztuz", "SDoplnek1.Polozka", "SDoplnek2.Polozka",
                                 "SDoplnek4.Polozka"}) {
            const auto at = zmeny.find(std::string(ocek) + ":");
            if (at != std::string::npos)
                zmeny.erase(at, zmeny.find('\n', at) - at + 1);
        }
        EXPECT_EQ(zmeny, "");
    }
}

} // namespace
