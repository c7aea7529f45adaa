#include "partners/UZakazdef.h"

#include "core/Funkce.h"

#include "partners/KlicePartneru.h"

namespace qmr {

namespace {

constexpr const char *kSekce = "Zakaznik";

} // namespace

void ZapisZakaznika(IniFile &Soubor, const TZakazData &Data)
{
    for (const KlicPartnera<TZakazData> &k : kKliceZakaznika)
        Soubor.WriteString(kSekce, k.klic, Data.*k.clen);
}

void NactiZakaznika(const IniFile &Soubor, TZakazData &Data)
{
    for (const KlicPartnera<TZakazData> &k : kKliceZakaznika)
        Data.*k.clen = Soubor.ReadString(kSekce, k.klic, Spaces(k.mezer));
}

void PotvrdZakaznika(Session &s, const TZakazData &Texty)
{
    TZakazData &d = s.Zakaznik.Data;
    for (const KlicPartnera<TZakazData> &k : kKliceZakaznika)
        d.*k.clen = Texty.*k.clen;
    d.Volna1 = s.apVolna1;
    d.VCena1 = s.apVCena1;
    d.ZaMontaz = s.apMontaz;
}

} // namespace qmr
