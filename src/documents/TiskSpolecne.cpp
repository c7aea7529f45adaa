/*
 * Implements the blocks shared by the printed order and quote. Each function appends named
 * elements at millimetre positions and gives every text a room Sirka that ends before its
 * neighbour. Most widths come from kKonecAdresy, the right edge of the heading's left block, and
 * kMezera, the gap between a label and its value. The callers supply only the heights and texts
 * that differ between the two documents.
 */
#include "documents/TiskSpolecne.h"

namespace qmr {

void PridejAdresu(StranaTisku &p, const std::string &Nazev1, const std::string &Nazev2,
                  const std::string &Ulice, const std::string &PSC, const std::string &Obec)
{
    // 31.8 mm is the value column of the left block, so every value there gets 112.8 - 31.8 = 81.0
    // mm.
    constexpr double x = 31.8;
    p.Text("QNazev1", x, 19.1, Nazev1).Sirka = kKonecAdresy - x;
    p.Text("QNazev2", x, 23.3, Nazev2).Sirka = kKonecAdresy - x;
    p.Text("QUlice", x, 27.5, Ulice).Sirka = kKonecAdresy - x;
    // The postcode sits left of the town from 14.8 mm. Its room of 16.2 mm ends at 31.0, before
    // the town's column.
    p.Text("QPSC", 14.8, 31.8, PSC).Sirka = 16.2;
    p.Text("QObec", x, 31.8, Obec).Sirka = kKonecAdresy - x;
}

void PridejIdentifikaci(StranaTisku &p, double Y1, const std::string &Popisek1, const std::string &ICO,
                        double Y2, const std::string &Popisek2, const std::string &DIC)
{
    constexpr double x = 31.8;
    // The labels end kMezera before the values: 31.8 - 1.0 - 14.8 = 16.0 mm.
    p.Text("QRLabel1", 14.8, Y1, Popisek1).Sirka = x - kMezera - 14.8;
    p.Text("QICO", x, Y1, ICO).Sirka = kKonecAdresy - x;
    p.Text("QRLabel2", 14.8, Y2, Popisek2).Sirka = x - kMezera - 14.8;
    p.Text("QDIC", x, Y2, DIC).Sirka = kKonecAdresy - x;
}

void PridejCislo(StranaTisku &p, const BlokCisla &b)
{
    // The labels run from 114.3 to 155.6 and the values from 156.6 to 196.6, which leaves exactly
    // kMezera between them. The transport line at 96 spans both, to 196.3.
    p.Text("QRLabel3", 114.3, b.Y[0], b.Nadpis, Pismo::Velke).Sirka = 41.3;
    p.Text("QCislo", 156.6, b.Y[0], b.Cislo, Pismo::Velke).Sirka = 40.0;
    p.Text("QRLabel4", 114.3, b.Y[1], "Data sporządzenia:", Pismo::Tucne).Sirka = 41.3;
    p.Text("QDatum", 156.6, b.Y[1], b.Datum, Pismo::Tucne).Sirka = 40.0;
    p.Text("QRLabel5", 114.3, b.Y[2], b.TerminPopisek, Pismo::Tucne).Sirka = 41.3;
    p.Text("QTermin", 156.6, b.Y[2], b.Termin, Pismo::Tucne).Sirka = 40.0;
    p.Text("Doprava", 114.3, b.Y[3], b.Doprava, Pismo::Tucne).Sirka = 82.0;
}

void PridejRadky(StranaTisku &p, double UvodY, const std::string &Uvod, const RadkyZakazky &Radky,
                 double X, double Y, double Vyska, double X2)
{
    p.Text("QText", 19.1, UvodY, Uvod).Sirka = 177.0;
    // StranaTisku has no builder for two-column lines, so the element is filled in by hand. For
    // the order (X 9.3, X2 51.3) the labels run from 9.3 to 49.8 and the values from 51.3 to
    // 165.9.
    PolozkaStrany r;
    r.druh = PolozkaStrany::Druh::Sloupce;
    r.Nazev = "Radky1";
    r.X = X;
    r.Y = Y;
    r.Sirka = 40.5;
    r.Vyska = Vyska;
    r.X2 = X2;
    r.Sirka2 = 114.6;
    r.Radky = Radky.Radky1;
    r.Radky2 = Radky.Radky2;
    p.Polozky.push_back(std::move(r));
}

void PridejCenu(StranaTisku &p, double Y, const std::string &Cena)
{
    p.Text("TxCena", 55.0, Y, Cena, Pismo::Tucne).Sirka = 141.0;
}

void PridejPodpisAPoznamky(StranaTisku &p, double PodpisY, const std::string &Podpis, double NadpisY,
                           const std::vector<std::string> &Poznamky, double PoznamkyY, double Vyska)
{
    p.Text("QRLabel7", 19.1, PodpisY, "Sporządził:").Sirka = 44.5 - kMezera - 19.1;
    p.Text("Podpis", 44.5, PodpisY, Podpis).Sirka = 150.0;
    p.Text("QRLabel8", 19.1, NadpisY, "Uwagi i wymagania niestandardowe (maksymalnie 10 wierszy):").Sirka = 177.0;

    PolozkaStrany n;
    n.druh = PolozkaStrany::Druh::Blok;
    n.Nazev = "Poznamky";
    n.X = 21.2;
    n.Y = PoznamkyY;
    n.Sirka = 169.6;
    n.Vyska = Vyska;
    n.Radky = Poznamky;
    n.Roste = true;
    // Mez equals the box's own bottom, so no extra room opens on this page. Lines beyond Vyska
    // continue on a further page from kHorniOkraj, 14.8 mm.
    n.Mez = n.Y + n.Vyska;
    n.PokracujY = kHorniOkraj;
    p.Polozky.push_back(std::move(n));
}

void PridejPaticku(StranaTisku &p, const Session &s, double CaraY, double KontaktyY)
{
    p.Cara("QRShape2", 14.8, CaraY, 178.1);
    const TFirmaData &f = s.Firma.Data;
    // The contact labels get 38.1 - 1.0 - 21.2 = 15.9 mm, ending before the values at 38.1.
    constexpr double popisky = 38.1 - kMezera - 21.2;
    p.Text("QRLabel9", 21.2, KontaktyY, "telefon: ").Sirka = popisky;
    p.Text("Qtelefon", 38.1, KontaktyY, f.Telefon).Sirka = 54.0;
    // The fax and e-mail rows lie 4.2 and 8.5 mm below the telephone row.
    p.Text("QRLabel10", 21.2, KontaktyY + 4.2, "fax:     ").Sirka = popisky;
    p.Text("Qfax", 38.1, KontaktyY + 4.2, f.Fax).Sirka = 54.0;
    p.Text("QRLabel11", 21.2, KontaktyY + 8.5, "e-mail:  ").Sirka = popisky;
    p.Text("Qmail", 38.1, KontaktyY + 8.5, f.Mail).Sirka = 54.0;
}

void PridejKredit(StranaTisku &p, const Session &s, double Y)
{
    // The credit line runs from 61.4 to 196.4 mm.
    p.Text("QRLabel12", 61.4, Y, KreditniRadek(s)).Sirka = 135.0;
}

} // namespace qmr
