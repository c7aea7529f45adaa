// The printed quote and order with a long text in every field: every text has its room,
// and no text's room overlaps another text's, the job lines, the notes or the miniature.
#include "documents/TiskNabidky.h"
#include "documents/TiskObjednavky.h"

#include "documents/TiskTestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qmr;

namespace {

struct Box {
    std::string nazev;
    double x1, y1, x2, y2;
    bool text;
};

// A text's room is as high as a line of its face (the face's size and the line gap).
double Vyska(Pismo p)
{
    const double body = p == Pismo::Velke ? 14 : p == Pismo::Nazev12 ? 12 : 10;
    return body * 25.4 / 72 * 1.17;
}

std::vector<Box> Boxy(const StranaTisku &p)
{
    std::vector<Box> b;
    for (const PolozkaStrany &i : p.Polozky) {
        using D = PolozkaStrany::Druh;
        switch (i.druh) {
        case D::Text:
            if (i.Text.empty())
                break;
            EXPECT_GT(i.Sirka, 0) << i.Nazev << " has no room of its own";
            EXPECT_LE(i.X + i.Sirka, p.SirkaMM - 10) << i.Nazev;
            b.push_back({i.Nazev, i.X, i.Y, i.X + i.Sirka, i.Y + Vyska(i.pismo), true});
            break;
        case D::Sloupce: b.push_back({i.Nazev, i.X, i.Y, i.X2 + i.Sirka2, i.Y + i.Vyska, false}); break;
        case D::Blok: b.push_back({i.Nazev, i.X, i.Y, i.X + i.Sirka, std::max(i.Mez, i.Y + i.Vyska), false}); break;
        case D::Ramecek:
        case D::Obrazek:
            // The heading's frame holds the heading's texts.
            if (i.Nazev != "QRShape1")
                b.push_back({i.Nazev, i.X, i.Y, i.X + i.Sirka, i.Y + i.Vyska, false});
            break;
        case D::Cara: break;
        }
    }
    return b;
}

void OverPrekryvy(const StranaTisku &p)
{
    const std::vector<Box> b = Boxy(p);
    for (std::size_t i = 0; i < b.size(); ++i)
        for (std::size_t j = i + 1; j < b.size(); ++j) {
            if (!b[i].text && !b[j].text)
                continue;
            const bool prekryv = b[i].x1 < b[j].x2 && b[j].x1 < b[i].x2 && b[i].y1 < b[j].y2 && b[j].y1 < b[i].y2;
            EXPECT_FALSE(prekryv) << b[i].nazev << " overlaps " << b[j].nazev;
        }
}

TEST(TiskPrekryvTest, NoTextRunsIntoAnotherOnTheQuote)
{
    Session s = tisktest::DlouhaZakazka();
    DataNabidky d;
    tisktest::VyplnDlouze(d);
    for (bool zakaznik : {false, true}) {
        SCOPED_TRACE(zakaznik ? "end customer" : "dealer");
        s.apZakaznik = zakaznik;
        const StranaTisku p = StranaNabidky(s, d, tisktest::kDnes, {240, 480}, {});
        ASSERT_NE(p.Najdi("Podklad"), nullptr);
        OverPrekryvy(p);
    }
}

TEST(TiskPrekryvTest, NoTextRunsIntoAnotherOnTheOrder)
{
    Session s = tisktest::DlouhaZakazka();
    DataObjednavky d;
    tisktest::VyplnDlouze(d);
    const StranaTisku p = StranaObjednavky(s, d, tisktest::kDnes, {240, 480}, {});
    ASSERT_NE(p.Najdi("Podklad"), nullptr);
    OverPrekryvy(p);
}

} // namespace
