// Price panel: captions by display mode, amounts, transport, percentages.
#include "mainwindow/UCenyPanel.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

using namespace qmr;

namespace {

// Shorthand that turns a long double into a Currency through Currency::FromLD, so the cases can
// write amounts as plain literals such as E(123.45L).
Currency E(long double v) { return Currency::FromLD(v); }

} // namespace

// Each case pairs a double with the exact text FloatToStrPL must return. A comma replaces the
// point and trailing zeros go. Very small or very large values switch to E notation: 0.00001 stays
// "0,00001" but 0.000001 gives "1E-6", and 123456789012345 stays positional while 1e15 gives
// "1E15".
TEST(FloatToStrPL, WritesTheShortestFormWithADecimalComma)
{
    struct Pripad {
        double x;
        const char *text;
    } pripady[] = {
        {23, "23"},
        {4.2, "4,2"},
        {12.5, "12,5"},
        {0, "0"},
        {-7.5, "-7,5"},
        {0.1 + 0.2, "0,3"}, // 15 significant digits hide the binary error
        {100.0 * 7 / 3, "233,333333333333"},
        {0.00001, "0,00001"},
        {0.000012345, "0,000012345"},
        {0.000001, "1E-6"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {2.5e20, "2,5E20"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(FloatToStrPL(p.x), p.text) << p.x;
}

// Exact halves round to the even unit: 47.5 rises to 48 and 46.5 falls to 46, and the negative
// halves mirror this. Values just off the half, such as 46.4999 and 46.5001, go to the nearer
// unit.
TEST(ZaokrouhliNaJednotky, HalvesGoToTheEvenUnit)
{
    struct Pripad {
        long double v;
        long long r;
    } pripady[] = {{47.5L, 48}, {46.5L, 46}, {46.4999L, 46}, {46.5001L, 47}, {-46.5L, -46},
                   {-47.5L, -48}, {0.4L, 0}, {0, 0}};
    for (const auto &p : pripady)
        EXPECT_EQ(ZaokrouhliNaJednotky(E(p.v)), p.r) << static_cast<double>(p.v);
}

namespace {

// Fixture for an infill job with colours chosen, display mode 1 and several non-zero price parts.
// panel() runs CenyDoPanelu on the shared st, which keeps its labels between calls, so a test can
// see what a later call overwrites and what it leaves.
struct PanelTest : ::testing::Test {
    PanelTest()
    {
        s.apSoubor = "Nowy plik.qms";
        s.TypZakazky = 1;
        s.VyplnVybrana = true;
        s.BarvyVybrany = true;
        rezim(1);
        s.Cena.nVypln = E(123.45L);
        s.Cena.nBarva1 = E(10);
        s.Cena.nBarva12 = E(11);
        s.Cena.nDekorP = E(12);
        s.Cena.nDekor4 = E(13);
        s.Cena.nDoplnek2 = E(1234.5L);
        s.Cena.nPredSlevou = E(12345.678L);
        s.Cena.nSleva = E(20);
        s.Cena.nKonecna = E(1000);
        s.Cena.SNetto = E(5);
    }
    // Sets the display mode the panel reads. The tests use 1 for purchase prices, 2 for sale
    // prices and 0 for none.
    void rezim(int z) { s.SCeny.CenyData.Zobrazit = z; }
    VolbaStav panel()
    {
        CenyDoPanelu(s, st);
        return st;
    }
    Session s;
    VolbaStav st = PocatecniStav(s);
};

} // namespace

// Amounts are right-aligned with a space as thousands separator. A part such as 1234.5 fills eight
// characters ("1 234,50"), and totals fill ten, so 12345.678 becomes " 12 345,68".
TEST_F(PanelTest, PurchasePricesShowEveryNonZeroPartAndTheTotals)
{
    panel();
    EXPECT_TRUE(st.Panel2.Viditelny);
    EXPECT_TRUE(st.Panel3.Viditelny);
    EXPECT_EQ(st.CenaVyplne.Text, "  123,45");
    EXPECT_EQ(st.CenaBarvy1.Text, "   10,00");
    EXPECT_EQ(st.CenaDoplnku[1].Text, "1 234,50");
    EXPECT_EQ(st.CenaBarvy2.Text, ""); // zero amount: empty, not "0,00"
    EXPECT_EQ(st.CenaDoplnku[0].Text, "");
    // Only for a two-colour infill, triple glazing, a two-sided overlay with four panes.
    EXPECT_EQ(st.CenaBarvy12.Text, "");
    EXPECT_EQ(st.CenaSklaP.Text, "");
    EXPECT_EQ(st.CenaSklaP2.Text, "");
    EXPECT_EQ(st.CenaPredSlevou.Text, " 12 345,68");
    EXPECT_EQ(st.CenaSlevy.Text, "     20,00");
    EXPECT_EQ(st.CenaPoSleve.Text, "  1 000,00");
    EXPECT_EQ(st.CenaNet.Text, "      5,00");
    EXPECT_TRUE(st.Label6.Viditelny);
    EXPECT_EQ(st.Celkem.Text, "Kupno ogółem bez podatku:");
    EXPECT_EQ(st.ProcentoSlevy.Text, "Rabat:");
    EXPECT_EQ(st.Nakonec.Text, "Cena ostateczna (bez transportu):");
    EXPECT_EQ(st.Titulek, "Quilmar - wypełnienia drzwiowe : Nowy plik.qms");

    // Two colours, four panes and a two-sided overlay (SPrekryv 2) make the three otherwise empty
    // amounts appear from the fixture's 11, 12 and 13.
    s.SDvojbarva = true;
    s.SCtyrsklo = true;
    s.SPrekryvna = true;
    s.SPrekryv = 2;
    panel();
    EXPECT_EQ(st.CenaBarvy12.Text, "   11,00");
    EXPECT_EQ(st.CenaSklaP.Text, "   12,00");
    EXPECT_EQ(st.CenaSklaP2.Text, "   13,00");

    s.Cena.nVypln = Currency{}; // an amount that became zero empties its label
    panel();
    EXPECT_EQ(st.CenaVyplne.Text, "");
}

TEST_F(PanelTest, SalePricesShowOnlyTheTotals)
{
    // The purchase amounts are filled first, so the assertions show that mode 2 clears them rather
    // than just not writing them.
    panel(); // first with purchase prices, then switched
    rezim(2);
    s.Cizina = true;
    s.Cena.nProcSlevy = 12.5;
    s.Cena.nProcSlevy2 = 12.5;
    s.Cena.nDPH = 23;
    s.SCeny.CenyData.Pocitat = 1;
    panel();
    // With Pocitat 1 and VAT 23 the caption names the rate. In sale mode the discount caption
    // shows nProcSlevy2.
    EXPECT_EQ(st.Celkem.Text, "Sprzedaż ogółem z podatkiem  (23%):");
    EXPECT_EQ(st.ProcentoSlevy.Text, "Rabat dla klienta (12,5%):");
    for (const Popis *p : {&st.CenaVyplne, &st.CenaBarvy1, &st.CenaDoplnku[1], &st.CenaNet})
        EXPECT_EQ(p->Text, "");
    EXPECT_FALSE(st.Label6.Viditelny);
    for (const Popis *p : {&st.LabTz1, &st.LabTZ2, &st.LabMezisouc, &st.TZ1, &st.TZ2, &st.Mezisouc})
        EXPECT_FALSE(p->Viditelny);
    EXPECT_EQ(st.CenaPredSlevou.Text, " 12 345,68");
    EXPECT_EQ(st.CenaPoSleve.Text, "  1 000,00");
}

// In mode 1 the shown rate matches nProcSlevy1 (4.2), and a zero nProcSlevy leaves the plain
// "Rabat:". A non-zero VAT is named only in the Pocitat 1 case, and mode 2 shows the 12.5 of
// nProcSlevy2 although nProcSlevy is 10.
TEST_F(PanelTest, CaptionsFollowDiscountAndTax)
{
    struct Pripad {
        int rezim, pocitat;
        double procSlevy, dph;
        const char *celkem, *sleva;
    } pripady[] = {
        {1, 1, 4.2, 23, "Kupno ogółem z podatkiem  (23%):", "Rabat dostawcy (4,2%):"},
        {1, 1, 0, 0, "Kupno ogółem bez podatku:", "Rabat:"},    // no VAT: without tax
        {1, 0, 4.2, 8.5, "Kupno ogółem bez podatku:", "Rabat dostawcy (4,2%):"},
        {2, 0, 10, 23, "Sprzedaż ogółem bez podatku:", "Rabat dla klienta (12,5%):"},
    };
    for (const auto &p : pripady) {
        rezim(p.rezim);
        s.SCeny.CenyData.Pocitat = p.pocitat;
        s.Cena.nProcSlevy = p.procSlevy;
        s.Cena.nProcSlevy1 = 4.2;
        s.Cena.nProcSlevy2 = 12.5;
        s.Cena.nDPH = p.dph;
        panel();
        EXPECT_EQ(st.Celkem.Text, p.celkem) << p.rezim << " " << p.dph;
        EXPECT_EQ(st.ProcentoSlevy.Text, p.sleva) << p.rezim << " " << p.procSlevy;
    }
}

// Transport is named only when Dopravy is 1 and prices are shown, rounded to even: 47.5 gives 48
// and 46.5 gives 46. In mode 2, 46.5 with 100 expects 146, that is 146.5 rounded to even. A
// transport that rounds to 0, such as 0.4, reads as none.
TEST_F(PanelTest, FinalCaptionNamesTheRoundedTransportWhenIncluded)
{
    struct Pripad {
        int rezim, dopravy;
        long double in, out;
        const char *text;
    } pripady[] = {
        {1, 1, 47.5L, 100, "Cena ostateczna (transport 48):"},
        {1, 1, 46.5L, 100, "Cena ostateczna (transport 46):"},
        {2, 1, 46.5L, 100, "Cena ostateczna (transport 146):"},
        {1, 0, 47.5L, 0, "Cena ostateczna (bez transportu):"},  // not included
        {1, 1, 0.4L, 0, "Cena ostateczna (bez transportu):"},   // rounds to 0
        {0, 1, 47.5L, 0, "Cena ostateczna (bez transportu):"},  // no prices shown
    };
    for (const auto &p : pripady) {
        rezim(p.rezim);
        s.SCeny.CenyData.Dopravy = p.dopravy;
        s.Cena.nDopravaIn = E(p.in);
        s.Cena.nDopravaOut = E(p.out);
        panel();
        EXPECT_EQ(st.Nakonec.Text, p.text) << p.rezim << " " << static_cast<double>(p.in);
    }
}

TEST_F(PanelTest, NoDisplayModeHidesTheTotalsAndEveryAmount)
{
    panel();
    // Mode 0 after a mode 1 refresh hides the totals panel and clears the amounts already written.
    rezim(0);
    panel();
    EXPECT_FALSE(st.Panel3.Viditelny);
    EXPECT_EQ(st.CenaVyplne.Text, "");
    EXPECT_EQ(st.CenaDoplnku[1].Text, "");
    EXPECT_EQ(st.Nakonec.Text, "Cena ostateczna (bez transportu):");
}

TEST_F(PanelTest, NothingToPriceLeavesThePanelsAsTheyAre)
{
    // An infill job with no infill chosen shows neither panel and writes no amount. With
    // TypZakazky 2 the accessory amount appears without any infill.
    s.VyplnVybrana = false;
    panel();
    EXPECT_FALSE(st.Panel2.Viditelny);
    EXPECT_FALSE(st.Panel3.Viditelny);
    EXPECT_EQ(st.CenaPredSlevou.Text, "");
    EXPECT_EQ(st.CenaVyplne.Text, "");

    s.TypZakazky = 2; // an accessories-only job is priced without an infill
    panel();
    EXPECT_TRUE(st.Panel3.Viditelny);
    EXPECT_EQ(st.CenaDoplnku[1].Text, "1 234,50");
}

// SHPL1 with a non-zero nRozmer writes a red HPL size-surcharge caption on the overlay line. A
// zero nRozmer clears the caption and restores the window colour.
TEST_F(PanelTest, OversizeHplUsesTheOverlayLine)
{
    s.SHPL1 = true;
    s.Cena.nRozmer = E(50);
    panel();
    EXPECT_EQ(st.Prekryvy.Text, "Dopłata za HPL większy niż 900 x 2100 mm");
    EXPECT_EQ(st.Prekryvy.Barva, BarvaTextu::Cervena);
    EXPECT_EQ(st.CenaRozmeru.Text, "   50,00");

    s.Cena.nRozmer = Currency{};
    panel();
    EXPECT_EQ(st.Prekryvy.Text, "");
    EXPECT_EQ(st.Prekryvy.Barva, BarvaTextu::Okno);
    EXPECT_EQ(st.CenaRozmeru.Text, "");

    // A shifted axis keeps the overlay line; without colours the infill price is hidden.
    s.Cena.nRozmer = E(50);
    s.SPosunOs = true;
    s.BarvyVybrany = false;
    // Pre-set text shows that with SPosunOs the overlay line is left untouched, while the
    // surcharge amount is still written.
    st.Prekryvy = {"posun", BarvaTextu::Okno};
    panel();
    EXPECT_EQ(st.Prekryvy.Text, "posun");
    EXPECT_EQ(st.CenaRozmeru.Text, "   50,00");
    EXPECT_EQ(st.CenaVyplne.Text, "");

    // Other infills never show the surcharge.
    s.SHPL1 = false;
    // The label is cleared first, so the assertion shows that nothing writes the surcharge once
    // SHPL1 is off.
    st.CenaRozmeru.Text.clear();
    panel();
    EXPECT_EQ(st.CenaRozmeru.Text, "");
}

// OcenOkno reads settings from apConf inside a temporary directory. With no file it reports no
// error and acts as purchase mode. A VAT entry that is not a number sets ChybaOceneni, yet the
// final caption is still filled.
TEST(OcenOkno, PricesWithoutCatalogueAndReportsABrokenVatRateOnce)
{
    qmrtest::TempDir dir;
    Session s;
    s.apCesta = dir.path().string() + "/";
    s.apData = s.apCesta + "DATA/";
    s.apConf = s.apData + "Quilmar.cfg";
    dir.write("DATA/.keep", "");
    s.TypZakazky = 1;
    s.VyplnVybrana = true;
    s.SVypln.DVypln.Polozka = 0;
    s.SVypln.DVypln.Nazev = "Vzor";
    s.SFormat = 1;
    s.SZaskleni = 1;
    VolbaStav st = PocatecniStav(s);
    OcenOkno(s, st);
    EXPECT_EQ(st.ChybaOceneni, "");
    EXPECT_TRUE(st.Panel3.Viditelny); // missing settings read as purchase prices
    EXPECT_EQ(st.CenaVyplne.Text, "");

    dir.write("DATA/Quilmar.cfg", "[Ceny]\nDPHin=abc\n");
    OcenOkno(s, st);
    EXPECT_NE(st.ChybaOceneni, "");
    EXPECT_EQ(st.Nakonec.Text, "Cena ostateczna (bez transportu):");
}
