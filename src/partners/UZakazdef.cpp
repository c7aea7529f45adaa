/*
 * Helpers over the end customer's eight texts. Each is driven by the key table kKliceZakaznika, so
 * writing, reading, comparing and clearing cover the same members in the same order. KodPocztowy
 * brings a postal code typed in the plain form or the letter-prefixed form to one written form.
 */
#include "partners/UZakazdef.h"

#include "core/Funkce.h"

#include "partners/KlicePartneru.h"

namespace qmr {

void ZapisZakaznika(IniFile &Soubor, const TZakazData &Data, const std::string &Sekce)
{
    for (const KlicPartnera<TZakazData> &k : kKliceZakaznika)
        Soubor.WriteString(Sekce, k.klic, Data.*k.clen);
}

void NactiZakaznika(const IniFile &Soubor, TZakazData &Data, const std::string &Sekce)
{
    for (const KlicPartnera<TZakazData> &k : kKliceZakaznika)
        Data.*k.clen = Soubor.ReadString(Sekce, k.klic, Spaces(k.mezer));
}

void PotvrdZakaznika(Session &s, const TZakazData &Texty)
{
    TZakazData &d = s.Zakaznik.Data;
    for (const KlicPartnera<TZakazData> &k : kKliceZakaznika)
        d.*k.clen = Texty.*k.clen;
    // These three come from the session, not from the texts passed in.
    d.Volna1 = s.apVolna1;
    d.VCena1 = s.apVCena1;
    d.ZaMontaz = s.apMontaz;
}

bool MaZakaznika(const TZakazData &Data)
{
    for (const KlicPartnera<TZakazData> &k : kKliceZakaznika)
        if (!Empty(Data.*k.clen))
            return true;
    return false;
}

// With apZakaznik off the job never has a customer, whatever the record holds.
bool MaZakaznika(const Session &s) { return s.apZakaznik && MaZakaznika(s.Zakaznik.Data); }

bool StejnyZakaznik(const TZakazData &a, const TZakazData &b)
{
    for (const KlicPartnera<TZakazData> &k : kKliceZakaznika)
        if (a.*k.clen != b.*k.clen)
            return false;
    return true;
}

void ZrusZakaznika(TZakazData &Data)
{
    for (const KlicPartnera<TZakazData> &k : kKliceZakaznika)
        (Data.*k.clen).clear();
}

std::string JmenoZakaznika(const TZakazData &Data)
{
    // The outer Trim drops the joining blank when one part is empty: Jmeno "" and Prijmeni "Nowak"
    // give "Nowak".
    return Trim(Trim(Data.Jmeno) + " " + Trim(Data.Prijmeni));
}

std::optional<std::string> KodPocztowy(const std::string &Text)
{
    const std::string t = Trim(Text);
    if (t.empty())
        return std::string();
    const auto cislice = [](char c) { return c >= '0' && c <= '9'; };
    const auto pismeno = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    std::string pismena, cisla;
    std::size_t i = 0;
    // Leading letters are collected upper-cased, so "pl-02495" gives the letters "PL".
    while (i < t.size() && pismeno(t[i]))
        pismena += static_cast<char>(t[i] >= 'a' ? t[i] - 'a' + 'A' : t[i]), ++i;
    const bool pomlcka = i < t.size() && t[i] == '-';
    if (pomlcka)
        ++i;
    const std::size_t zacatek = i;
    for (; i < t.size(); ++i) {
        if (cislice(t[i]))
            cisla += t[i];
        else if (!(t[i] == '-' && pismena.empty() && i == zacatek + 2 && !pomlcka))
            return std::nullopt;
    }
    // Exactly five digits are needed: "02-495" gives "02495", which becomes "02-495" below.
    if (cisla.size() != 5)
        return std::nullopt;
    if (pismena.empty()) {
        // "02-495" or "02495"; a hyphen elsewhere ("024-95", "-02495") is refused.
        if (pomlcka)
            return std::nullopt;
        return cisla.substr(0, 2) + "-" + cisla.substr(2);
    }
    // The letter form needs exactly two letters and no hyphen among the digits. "PL02495" gives
    // "PL-02495"; "POL-02495" is refused.
    if (pismena.size() != 2 || t.find('-', zacatek) != std::string::npos)
        return std::nullopt;
    return pismena + "-" + cisla;
}

} // namespace qmr
