/*
 * Lays out the quote printout as positioned items on a StranaTisku. The heading holds the end
 * customer when there is one, otherwise the dealer. Only the full version (Verze 1) shows the
 * delivery date and transport. The price appears when Zobrazit is set and either the version is
 * full or CenuNab is not set. The footer always carries the dealer's contacts, and with an end
 * customer the dealer also appears as the issuer.
 */
#include "documents/TiskNabidky.h"

#include "core/Clock.h"
#include "core/DateCore.h"
#include "documents/TiskSpolecne.h"
#include "partners/UZakazdef.h"

namespace qmr {

StranaTisku StranaNabidky(const Session &s, const DataNabidky &d, const Clock &Hodiny,
                          VelikostObrazku Rys, VelikostObrazku PomRys)
{
    StranaTisku p;
    p.Titulek = "Druk oferty";
    const TFirmaData &f = s.Firma.Data;
    const TZakazData &z = s.Zakaznik.Data;
    const bool zakaznik = MaZakaznika(s);
    const bool plna = d.Verze == 1;
    const TCenyData &c = s.SCeny.CenyData;

    p.Ramecek("QRShape1", 10.1, 14.8, 186.5, 44.7);

    // The addressee: the end customer, or the dealer's own company without one.
    if (zakaznik) {
        PridejAdresu(p, z.Jmeno, z.Prijmeni, z.Ulice, z.PSC, z.Mesto);
        PridejIdentifikaci(p, 42.3, "mobil: " + z.Mobil, "", 46.6, "telefon: " + z.Telefon, "");
        p.Text("QRLabel6", 14.8, 51.9, "e-mail: " + z.Email);
    } else {
        PridejAdresu(p, f.Nazev1, f.Nazev2, f.Ulice, f.PSC, f.Obec);
        PridejIdentifikaci(p, 42.3, "Regon:", f.ICO, 46.6, "NIP:", f.DIC);
        // QRLabel6 is added even when empty, so the layout always holds the item and the width
        // loop below can find it.
        p.Text("QRLabel6", 14.8, 51.9, "");
    }
    // The labels that stand without a value (the end customer's numbers are in the label
    // itself) end where the number block begins.
    for (PolozkaStrany &i : p.Polozky)
        if (i.Nazev == "QRLabel6" || (zakaznik && (i.Nazev == "QRLabel1" || i.Nazev == "QRLabel2")))
            i.Sirka = kKonecAdresy - i.X;

    // A version other than 1 leaves the date label, the date and the transport line empty. Doprava
    // 1 reads "zabezpieczamy my"; any other value reads "zabezpieczacie sami".
    PridejCislo(p, {.Y = {19.1, 25.4, 29.6, 35.2},
                    .Nadpis = "Nr. oferty:",
                    .Cislo = d.Cislo,
                    .Datum = FormatDate(Hodiny.Today()),
                    .TerminPopisek = plna ? "Termin dostawy:" : "",
                    .Termin = plna ? d.Termin : std::string(),
                    .Doprava = !plna            ? ""
                               : d.Doprava == 1 ? "Transport zabezpieczamy my"
                                                : "Transport zabezpieczacie sami"});

    std::string uvod = "Proponujemy Państwu";
    // Only infill jobs name the quantity; Ram below 1 speaks of infills, otherwise of doors.
    if (s.TypZakazky == 1)
        uvod += " " + std::to_string(d.Pocet) + " " +
                (c.Ram < 1 ? "sztuk wypełnień drzwiowych według następującej specyfikacji:"
                           : "sztuk drzwi według następującej specyfikacji:");
    PridejRadky(p, 72.2, uvod, d.Radky, 10.6, 80.4, 87.0, 50.8);
    PridejMiniaturu(p, s, 165.9, 78.3, Rys, PomRys);

    // For example, Zobrazit 1 with CenuNab set shows the price only on the full version, while
    // Zobrazit 0 always leaves the price empty.
    const bool cena = c.Zobrazit != 0 && (plna || !c.CenuNab);
    PridejCenu(p, 171.4, cena ? d.TxCena : std::string());
    // The validity line is left empty unless Platnost is positive.
    p.Text("TxPlatnost", 19.1, 178.1,
           d.Platnost > 0 ? "Ważność oferty: " + std::to_string(d.Platnost) + " " + "dni" : std::string())
        .Sirka = 177.0;
    PridejPodpisAPoznamky(p, 187.1, d.Podpis, 197.4, d.Poznamky, 202.9, 49.7);

    // Always the dealer's contacts.
    PridejPaticku(p, s, 252.9, 262.2);

    // The dealer as the issuer, when the heading holds the end customer.
    p.Text("VNazev1", 116.4, 259.0, zakaznik ? f.Nazev1 : std::string(), Pismo::Nazev12).Sirka = 80.0;
    p.Text("VNazev2", 116.4, 264.3, zakaznik ? f.Nazev2 : std::string()).Sirka = 80.0;
    p.Text("VUlice", 116.4, 268.6, zakaznik ? f.Ulice : std::string()).Sirka = 80.0;
    p.Text("VPSC", 99.5, 272.8, zakaznik ? f.PSC : std::string()).Sirka = 16.0;
    p.Text("VObec", 116.4, 272.8, zakaznik ? f.Obec : std::string()).Sirka = 80.0;
    PridejKredit(p, s, 282.0);
    return p;
}

} // namespace qmr
