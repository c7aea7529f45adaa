// Reinforcement index, preparation, discounts, margin, views, transport and VAT.
#include "PricingFixture.h"

#include "dialogs/infill/Snimek.h"

#include "core/IniFile.h"
#include "core/TSifraSoubor.h"
#include "pricing/UOcen.h"

#include <string>

using namespace qmr;
using namespace pricingtest;

namespace {

// The tests work on the session `s` and its directory `dir`. Each test sets the settings file with
// Conf, picks a panel, runs Ocen and checks the returned TVysledekCeny, which is stored back into
// s.Cena.
class OcenTotals : public PricingTest {
protected:
    // Writes two catalogues with one item each, so the catalogue name fixes the purchase price.
    // "Sleva" serves the discount and margin cases, and "Sto" serves the VAT case, where 55.00
    // plus a margin of 45 makes a round 100.
    void SetUp() override
    {
        // 2290 -> 124.118 -> 124.50; 1010 -> 54.742 -> 55.00.
        Katalog("Sleva", {{"ZCF1S2", 2290}});
        Katalog("Sto", {{"ZCF1S2", 1010}});
    }

    // Infill "Sleva" (purchase 124.50) and a net accessory of 100 (SNetto 5.50).
    void Zakazka()
    {
        // Panel picks the infill first; the lines below then add accessory item 0 as one piece
        // priced 100.
        Panel("Sleva");
        s.DoplnkyVybrany = true;
        s.SDoplnek1.DDoplnek.Polozka = 0;
        s.SDoplnek1.DDoplnek.SCena = 100;
        s.SDoplnek1.DDoplnek.PocetKs = 1;
        // The net flag keeps the accessory out of the supplier discount: below, the discount is
        // taken from 124.50 alone and the 5.50 is added after it, so 124.50 - 12.50 + 5.50 =
        // 117.50.
        s.SDoplnek1.DDoplnek.CenaNetto = true;
    }
};

// Tests both sides of each band edge. The index goes up by one at 35, 30, 25, 20, 15, 12, 10, 8, 5
// and 4 mm, so 36 mm gives 0 and anything at or below 4 mm gives 10.
TEST_F(OcenTotals, ReinforcementIndexFollowsTheThicknessBands)
{
    // glas marks a glass panel, zesil is the thickness in mm and ind is the index expected for it.
    struct {
        bool glas;
        int zesil;
        int ind;
    } pripady[] = {
        {false, 36, 0}, {false, 35, 1}, {false, 31, 1}, {false, 30, 2}, {false, 26, 2}, {false, 25, 3},
        {false, 21, 3}, {false, 20, 4}, {false, 16, 4}, {false, 15, 5}, {false, 13, 5}, {false, 12, 6},
        {false, 11, 6}, {false, 10, 7}, {false, 9, 7},  {false, 8, 8},  {false, 6, 8},  {false, 5, 9},
        {false, 4, 10}, {false, 0, 10},
        // A glass panel counts 4 mm more: 32 + 4 = 36, 1 + 4 = 5.
        {true, 32, 0},  {true, 31, 1},  {true, 1, 9},   {true, 0, 10},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(std::to_string(p.zesil) + (p.glas ? " mm glass" : " mm"));
        s.Zesilena = true;
        s.SGlas = p.glas;
        s.SZesil = p.zesil;
        s.Cena = Ocen(s); // nothing chosen: the index is set all the same
        EXPECT_EQ(s.Cena.IndZesil, p.ind);
        // While Zesilena is true, pricing leaves the entered thickness as it was.
        EXPECT_EQ(s.SZesil, p.zesil);
    }
    // A panel that is not reinforced gets index 11, one past the last band, and pricing clears its
    // thickness to 0.
    s.Zesilena = false;
    s.SZesil = 12;
    s.Cena = Ocen(s);
    EXPECT_EQ(s.Cena.IndZesil, 11);
    EXPECT_EQ(s.SZesil, 0);
}

TEST_F(OcenTotals, NothingChosenPricesNothingAndDropsEarlierTotals)
{
    // Figures of an earlier configuration.
    TVysledekCeny &v = s.Cena;
    // The result starts filled with nonzero figures, so the checks below show that pricing clears
    // them instead of leaving them in place.
    v.nProdejni = v.nPoSleve1 = v.nPoSleve2 = v.nSleva1 = v.nSleva2 = v.nabDopravaIn = E(500);
    v.nVypln = v.nKonecna = v.nPredSlevou = v.nSleva = v.SNetto = E(77);
    // DopravaOut=-5 is the negative transport case, and SlevaQM=12 must reach nProcSlevy1 even
    // though no infill is chosen.
    Conf("[Ceny]\r\nDopravaIn=30\r\nDopravaOut=-5\r\nSlevaQM=12\r\nDopravy=1\r\n");
    s.Cena = Ocen(s);
    for (Currency c : {v.nVypln, v.nKonecna, v.nPredSlevou, v.nSleva, v.SNetto, v.nNakupKC, v.nProdejni, v.nPoSleve1,
                       v.nPoSleve2, v.nSleva1, v.nSleva2, v.nabDopravaIn})
        EXPECT_EQ(c, E(0));
    // The preparation still runs: transport (a negative one as 0), discount, currencies.
    EXPECT_EQ(s.Cena.nDopravaIn, E(30));
    EXPECT_EQ(s.Cena.nDopravaOut, E(0));
    EXPECT_EQ(s.Cena.nProcSlevy1, 12);
    EXPECT_EQ(s.Cena.cMenaObj, "EUR");
    EXPECT_EQ(s.Cena.cMenaNab, "EUR");
    EXPECT_TRUE(s.Cena.lPrepObj);
    EXPECT_TRUE(s.Cena.lPrepNab);
    EXPECT_TRUE(s.Cizina);
}

// SZaskleni -1 leaves the glazing unchosen; then the infill price and the final total both stay 0,
// even though the "Sleva" catalogue has a price.
TEST_F(OcenTotals, InfillWithoutGlazingVariantIsNotPriced)
{
    Panel("Sleva");
    s.SZaskleni = -1;
    s.Cena = Ocen(s);
    EXPECT_EQ(s.Cena.nVypln, E(0));
    EXPECT_EQ(s.Cena.nKonecna, E(0));
}

TEST_F(OcenTotals, SupplierDiscountMarginAndCustomerDiscount)
{
    // Each case gives the settings appended after Zobrazit=2, whether the infill is promotional,
    // the job type (2 is accessories only) and the five expected totals.
    struct {
        const char *nazev;
        const char *ceny;
        bool akcni;
        int typ;
        long double sleva1, poSleve1, prodejni, sleva2, poSleve2;
    } pripady[] = {
        // Purchase 124.50, SNetto 5.50. Discount 10 %: 12.45 -> 12.5 (one decimal, half up).
        // After it: 124.50 - 12.50 + 5.50 = 117.50. Amount margin 1000 on 124.50 + 5.50 = 130.00.
        {"amount margin on the price before the discount", "SlevaQM=10\r\nMarze=1000\r\n", false, 1,
         12.50, 117.50, 1130.00, 0, 1130.00},
        // Amount margin, base after the discount: 117.50 + 1000 + frame 50.
        {"amount margin on the price after the discount",
         "SlevaQM=10\r\nMarze=1000\r\nZpusobMarze=1\r\nRam=50\r\n", false, 1, 12.50, 117.50, 1167.50, 0, 1167.50},
        // 20 % of 117.50 = 23.50; 117.50 + 23.50 + 50 = 191.00; customer 15 %: 28.65 -> 162.35.
        {"percentage margin after the discount",
         "SlevaQM=10\r\nMarze=20\r\nTypMarze=1\r\nZpusobMarze=1\r\nRam=50\r\nSlevaZak=15\r\n", false, 1,
         12.50, 117.50, 191.00, 28.65, 162.35},
        // 20 % of 130.00 = 26.00; 130.00 + 26.00 + 50 = 206.00.
        {"percentage margin before the discount",
         "SlevaQM=10\r\nMarze=20\r\nTypMarze=1\r\nRam=50\r\n", false, 1, 12.50, 117.50, 206.00, 0, 206.00},
        // Promotional infill: no supplier discount, 124.50 + 5.50 = 130.00; 20 % after: 156.00.
        {"promotional infill has no supplier discount",
         "SlevaQM=10\r\nMarze=20\r\nTypMarze=1\r\nZpusobMarze=1\r\n", true, 1, 0, 130.00, 156.00, 0, 156.00},
        // Accessories-only job: no frame price. Purchase = the net accessory only, so the
        // accessory is made ordinary below; 100 -> 5.50, discount 0.55 -> 0.6 (half up),
        // after: 4.90; margin 10 + 4.90 = 14.90.
        {"accessories-only job has no frame price", "SlevaQM=10\r\nMarze=10\r\nZpusobMarze=1\r\nRam=50\r\n",
         false, 2, 0.60, 4.90, 14.90, 0, 14.90},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case starts from a new session with its paths set into the test directory, so no
        // setting or choice carries over from the previous case.
        s = Session{};
        s.apCesta = dir.path().string() + "/";
        s.apData = s.apCesta + "DATA/";
        s.apConf = s.apData + "Quilmar.cfg";
        Conf(std::string("[Ceny]\r\nZobrazit=2\r\n") + p.ceny);
        Zakazka();
        s.SAkcni = p.akcni;
        // Job type 2 drops the infill, format and glazing and makes the accessory ordinary, so its
        // 5.50 becomes the whole purchase and the supplier discount applies to it.
        if (p.typ == 2) {
            s.TypZakazky = 2;
            s.VyplnVybrana = false;
            s.SFormat = s.SZaskleni = -1;
            s.SDoplnek1.DDoplnek.CenaNetto = false;
        }
        s.Cena = Ocen(s);
        EXPECT_EQ(s.Cena.nSleva1, E(p.sleva1));
        EXPECT_EQ(s.Cena.nPoSleve1, E(p.poSleve1));
        EXPECT_EQ(s.Cena.nProdejni, E(p.prodejni));
        EXPECT_EQ(s.Cena.nSleva2, E(p.sleva2));
        EXPECT_EQ(s.Cena.nPoSleve2, E(p.poSleve2));
        // Sale view.
        EXPECT_EQ(s.Cena.nMezisouc, E(p.prodejni));
        // With Zobrazit=2 the shown figures are the sale, customer discount and final price; in
        // the percentage case they are 191.00, 28.65 and 162.35.
        EXPECT_EQ(s.Cena.nPredSlevou, E(p.prodejni));
        EXPECT_EQ(s.Cena.nSleva, E(p.sleva2));
        EXPECT_EQ(s.Cena.nKonecna, E(p.poSleve2));
    }
}

TEST_F(OcenTotals, PurchaseAndSaleViewsWithTransport)
{
    struct {
        const char *nazev;
        const char *ceny;
        long double predSlevou, sleva, procSlevy, konecna, mezisouc, dph, nabDoprava;
    } pripady[] = {
        // Purchase view: 124.50, discount 12.50, after 117.50 (+ only the supplier's transport 30).
        {"purchase view includes the transport from the supplier",
         "Zobrazit=1\r\nSlevaQM=10\r\nSlevaZak=5\r\nDopravaIn=30\r\nDopravaOut=20\r\nDopravy=1\r\n"
         "DPHin=23,00\r\nDPHout=8,00\r\n",
         124.50, 12.50, 10, 147.50, 124.50, 23, 30},
        {"purchase view without transport",
         "Zobrazit=1\r\nSlevaQM=10\r\nDopravaIn=30\r\nDopravaOut=20\r\nDopravy=0\r\nDPHin=23,00\r\n",
         124.50, 12.50, 10, 117.50, 124.50, 23, 0},
        // Sale view: sale 130.00 (no margin); customer 5 % = 6.50 -> 123.50 + 30 + 20.
        {"sale view includes both transports",
         "Zobrazit=2\r\nSlevaQM=10\r\nSlevaZak=5\r\nDopravaIn=30\r\nDopravaOut=20\r\nDopravy=1\r\n"
         "DPHin=23,00\r\nDPHout=8,00\r\n",
         130.00, 6.50, 5, 173.50, 130.00, 8, 30},
        // "None" shows the sale figures too.
        {"no view shows the sale figures", "Zobrazit=0\r\nSlevaZak=5\r\nDPHout=8,00\r\n",
         130.00, 6.50, 5, 123.50, 130.00, 8, 0},
    };
    // Each case rebuilds the session as in the previous test, so the view and transport settings
    // of one case cannot reach the next.
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        s = Session{};
        s.apCesta = dir.path().string() + "/";
        s.apData = s.apCesta + "DATA/";
        s.apConf = s.apData + "Quilmar.cfg";
        Conf(std::string("[Ceny]\r\n") + p.ceny);
        Zakazka();
        s.Cena = Ocen(s);
        EXPECT_EQ(s.Cena.nPredSlevou, E(p.predSlevou));
        EXPECT_EQ(s.Cena.nSleva, E(p.sleva));
        // The shown discount percentage is the supplier's 10 in the purchase view and the
        // customer's 5 in the sale view and in view 0.
        EXPECT_DOUBLE_EQ(s.Cena.nProcSlevy, p.procSlevy);
        EXPECT_EQ(s.Cena.nKonecna, E(p.konecna));
        EXPECT_EQ(s.Cena.nMezisouc, E(p.mezisouc));
        // The VAT rate shown follows the view: DPHin 23 for purchase, and DPHout 8 for sale and
        // for view 0.
        EXPECT_DOUBLE_EQ(s.Cena.nDPH, p.dph);
        // The supplier transport 30 is carried only while Dopravy=1; with Dopravy=0 it is 0, and
        // the purchase total drops from 147.50 to 117.50.
        EXPECT_EQ(s.Cena.nabDopravaIn, E(p.nabDoprava));
        // In every view the purchase in the base currency stays the catalogue's 124.50.
        EXPECT_EQ(s.Cena.nNakupKC, E(124.50));
    }
}

TEST_F(OcenTotals, PricesWithVat)
{
    // Infill 55.00, amount margin 45: sale 100.00. Transports 20 and 10 not included.
    Conf("[Ceny]\r\nZobrazit=2\r\nMarze=45\r\nDopravaIn=20\r\nDopravaOut=10\r\nPocitat=1\r\n"
         "DPHin=5,00\r\nDPHout=23,00\r\n");
    Panel("Sto");
    s.Cena = Ocen(s);
    // DPHin=5 plays no part here; the sale view applies DPHout.
    EXPECT_DOUBLE_EQ(s.Cena.nDPH, 23);
    EXPECT_EQ(s.Cena.nKonecna, E(123.00));    // 100 + 23
    EXPECT_EQ(s.Cena.nPredSlevou, E(123.00));
    EXPECT_EQ(s.Cena.nPoSleve2, E(123.00));
    EXPECT_EQ(s.Cena.nVypln, E(67.65));       // 55 + 12.65
    EXPECT_EQ(s.Cena.nDopravaIn, E(24.60));   // 20 + 4.60
    EXPECT_EQ(s.Cena.nDopravaOut, E(12.30));  // 10 + 2.30
    // The transports get VAT but, as Dopravy is not set, they stay out of the 123.00, so
    // nabDopravaIn is 0.
    EXPECT_EQ(s.Cena.nabDopravaIn, E(0));
    EXPECT_EQ(s.Cena.nSleva, E(0));
    // Without VAT stay: purchase, sale and subtotal.
    EXPECT_EQ(s.Cena.nProdejni, E(100.00));
    EXPECT_EQ(s.Cena.nPoSleve1, E(55.00));
    EXPECT_EQ(s.Cena.nNakupKC, E(55.00));
    EXPECT_EQ(s.Cena.nMezisouc, E(100.00));

    // A fractional rate: 55 x 8.5 / 100 = 4.675 exactly.
    Conf("[Ceny]\r\nZobrazit=2\r\nMarze=45\r\nPocitat=1\r\nDPHout=8,50\r\n");
    s.Cena = Ocen(s);
    EXPECT_EQ(s.Cena.nVypln, E(59.675));
    EXPECT_EQ(s.Cena.nKonecna, E(108.50)); // 100 + 8.50
}

TEST_F(OcenTotals, PurchaseBelowOrAtZeroShowsNoTotals)
{
    // An empty catalogue gives the panel a purchase of 0, and even a margin of 1000 must then
    // leave every total at 0.
    Katalog("Nula", {});
    Conf("[Ceny]\r\nMarze=1000\r\nZobrazit=2\r\n");
    Panel("Nula");
    // This stale 999 shows that pricing overwrites nPoSleve2 instead of keeping it.
    s.Cena.nPoSleve2 = E(999);
    s.Cena = Ocen(s);
    EXPECT_EQ(s.Cena.nKonecna, E(0));
    EXPECT_EQ(s.Cena.nPredSlevou, E(0));
    EXPECT_EQ(s.Cena.nProdejni, E(0));
    EXPECT_EQ(s.Cena.nPoSleve2, E(0));
}

TEST_F(OcenTotals, SettingsAndCatalogueAreReadOncePerChange)
{
    Conf("[Ceny]\r\nSlevaQM=10\r\n");
    Panel("Sleva");
    s.Cena = Ocen(s);
    EXPECT_EQ(s.Cena.nSleva1, E(12.50));

    // ParseCount says how often each file has been parsed; five pricings with no change on disk
    // must not parse the catalogue or the settings again.
    TSifraSoubor &vyp = s.Soubory.Get(Vyplne());
    TSifraSoubor &conf = s.Soubory.Get(s.apConf);
    const auto vypParsed = vyp.ParseCount();
    const auto confParsed = conf.ParseCount();
    for (int i = 0; i < 5; ++i)
        s.Cena = Ocen(s);
    EXPECT_EQ(vyp.ParseCount(), vypParsed);
    EXPECT_EQ(conf.ParseCount(), confParsed);

    // A change on disk is seen by the next pricing.
    Katalog("Sleva", {{"ZCF1S2", 1010}}); // 55.00
    Conf("[Ceny]\r\nSlevaQM=20\r\nDopravy=0\r\n");
    s.Cena = Ocen(s);
    EXPECT_EQ(s.Cena.nNakupKC, E(55.00));
    EXPECT_EQ(s.Cena.nSleva1, E(11.00)); // 20 % of 55
    // Pricing keeps the parsed settings in the session, so the SlevaQM there is already the new
    // 20.
    EXPECT_EQ(s.SCeny.CenyData.SlevaQM, 20);
}

TEST_F(OcenTotals, PricingLeavesOtherReadersTheirFreshnessCheck)
{
    // The settings hold a second section that pricing does not use, and it is read afterwards
    // through the same s.Soubory entry.
    Conf("[Ceny]\r\nSlevaQM=10\r\n[Firma]\r\nNazev=A\r\n");
    Panel("Sleva");
    s.Cena = Ocen(s);
    Conf("[Ceny]\r\nSlevaQM=10\r\n[Firma]\r\nNazev=Bb\r\n");
    // After the file is rewritten, this reader must return "Bb", not the "A" that was on disk when
    // pricing parsed it.
    EXPECT_EQ(s.Soubory.Get(s.apConf).ReadString("Firma", "Nazev", ""), "Bb");
}

TEST_F(OcenTotals, ReinforcementVariantsPossible)
{
    // tpr, rc3 and rc2 are the MuzeTPR, MuzeRC3 and MuzeRC2 flags expected after one pricing of
    // the session as changed by nastav.
    struct {
        const char *nazev;
        void (*nastav)(Session &);
        bool tpr, rc3, rc2;
    } pripady[] = {
        {"plastic panel", [](Session &) {}, true, false, true},
        {"aluminium outside", [](Session &s) { s.SHlinik = true; }, false, false, true},
        {"aluminium inside without glazing",
         [](Session &s) { s.SHlinik2 = true; s.SZaskleni = 0; }, false, true, true},
        {"HPL inside", [](Session &s) { s.SHPL2 = true; }, false, false, false},
        {"HPL-only inner colour", [](Session &s) { s.SBarva2.DBarva.JenomHPL = true; }, false, false, false},
        {"veneer", [](Session &s) { s.SDyha2 = true; }, false, false, false},
        {"glass", [](Session &s) { s.SGlas = true; }, false, false, false},
        {"no dimensions yet", [](Session &s) { s.RozmerVybran = false; s.Cena.MuzeTPR = s.Cena.MuzeRC2 = true; },
         false, false, false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        s = Session{};
        s.apCesta = dir.path().string() + "/";
        s.apData = s.apCesta + "DATA/";
        s.apConf = s.apData + "Quilmar.cfg";
        Panel("Sleva");
        // Dimensions count as chosen in every case unless nastav clears them; the last case does
        // so and also presets two flags to true, to show that pricing turns them off.
        s.RozmerVybran = true;
        p.nastav(s);
        s.Cena = Ocen(s);
        EXPECT_EQ(s.Cena.MuzeTPR, p.tpr);
        EXPECT_EQ(s.Cena.MuzeRC3, p.rc3);
        EXPECT_EQ(s.Cena.MuzeRC2, p.rc2);
    }
}

// Pricing answers with its result: of the configuration it changes only the thickness
// increase of a panel that is not reinforced; the pattern shift of a panel on the axis is
// priced as none but kept, and the dimension dialog's thickness row stays.
TEST_F(OcenTotals, PricingLeavesTheConfigurationAsItIs)
{
    struct {
        bool posunOs;
        bool priplatek; // the oversize HPL surcharge: 2 x 300 + 800 > 900 only when shifted
    } pripady[] = {{false, false}, {true, true}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.posunOs ? "shifted pattern" : "pattern on the axis");
        s = Session{};
        s.apCesta = dir.path().string() + "/";
        s.apData = s.apCesta + "DATA/";
        s.apConf = s.apData + "Quilmar.cfg";
        Zakazka();
        s.RozmerVybran = true;
        s.SSirka = 800;
        s.SHPL1 = true;
        s.SBarva1.DBarva.VHPL1 = 1000;
        s.SPosunOs = p.posunOs;
        s.SHPosun = 300;
        s.SVPosun = -20;
        s.Zesilena = false;
        s.SZesil = 6;
        s.IndZesil = 4;
        // Snimek records the session before pricing and Rozdily lists each changed field, so this
        // text proves that SZesil, 6 -> 0, is the only change.
        const qmrtest::Snimek pred = qmrtest::Snimej(s);
        const TVysledekCeny v = Ocen(s);
        EXPECT_EQ(qmrtest::Rozdily(pred, qmrtest::Snimej(s)), "SZesil: 6 -> 0\n");
        // nRozmer is the oversize HPL surcharge: zero with the pattern on the axis, nonzero when
        // it is shifted.
        EXPECT_EQ(v.nRozmer.IsZero(), !p.priplatek);
        // The result carries index 11, as for any panel that is not reinforced, while the
        // session's IndZesil of 4 stays unchanged.
        EXPECT_EQ(v.IndZesil, 11);
        EXPECT_EQ(v.nNetto1, E(5.50));
    }
}

} // namespace
