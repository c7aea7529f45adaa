/*
 * Implements the stained-glass dialog. The constructor lists the catalogue items for the infill
 * code that have a price under a key built from the format and the glazing. Vyber fills a private
 * record, the text and the picture. Only Potvrd and Nic write the session. NahrazujeTabuli
 * compares the panes that are required with and without the stained glass.
 */
#include "dialogs/options/UVitraz.h"

#include "catalogues/Katalog.h"
#include "core/Constants.h"
#include "core/Funkce.h"
#include "dialogs/options/UDekory.h"

#include <climits>

namespace qmr {

TVVitraz::TVVitraz(Session &s, const PictureStore &obrazky) : s_(s), obrazky_(obrazky)
{
    // Example: SFormat 2 and SZaskleni 3 give the key "CF2S3".
    const std::string klic = "CF" + std::to_string(s.SFormat) + "S" + std::to_string(s.SZaskleni);
    seznam_ = SekceVyplne(Katalog(s, kVitraze), s.SVypln.DVypln.Kod, klic);
    image1_.Viditelny = false;
}

Bod TVVitraz::Umisteni(int sirka, int vyska) const { return UmistiNadOknem(s_, sirka, vyska); }

std::string TVVitraz::CestaVitraze(const Session &s, const PictureStore &obrazky, const std::string &Kod)
{
    const std::string f = "F" + std::to_string(s.SFormat);
    const std::string z = "S" + std::to_string(s.SZaskleni);
    // The candidates run from most specific to least. Example: Kod "AB123" with format 2 and
    // glazing 3 tries "AB123F2S3", "AB123F2", "AB123", then "AB-123".
    for (const std::string &jmeno : {Kod + f + z, Kod + f, Kod, SubStr(Kod, 1, 2) + "-" + SubStr(Kod, 3, INT_MAX)}) {
        const std::string cesta = CestaObrazku(s, "VITRAZE", jmeno);
        if (!cesta.empty() && obrazky.Exists(cesta))
            return cesta;
    }
    return {};
}

void TVVitraz::Vyber(int radek)
{
    if (radek < 0 || radek >= int(seznam_.size()))
        return;
    radek_ = radek;
    TDVitraz v;
    v.Polozka = radek;
    NactiVitraz(s_, seznam_[std::size_t(radek)], v);
    sel_.DVitraz = v;
    text_.Text = cVitrPis(v.VitrPis) + " " + v.Nazev;
    image1_.Cesta = CestaVitraze(s_, obrazky_, v.Kod);
    image1_.Viditelny = !image1_.Cesta.empty();
    ok_ = true;
}

int TVVitraz::Potvrd()
{
    // Polozka stays -1 until Vyber sets it, so OK without a choice stores nothing.
    if (sel_.DVitraz.Polozka < 0)
        return IDOK;
    s_.VitrazVybrana = true;
    s_.SVitraz = sel_;
    s_.DekoryVybrany = false;
    return IDOK;
}

bool TVVitraz::NahrazujeTabuli(const Session &s)
{
    if (!s.VitrazVybrana)
        return false;
    const PozadovaneTabule s_vitrazi = Pozadovane(s, true, s.SVitraz.DVitraz.VitrPis);
    const PozadovaneTabule bez = Pozadovane(s, false, 0);
    return (bez.Vnejsi && !s_vitrazi.Vnejsi) || (bez.Druha && !s_vitrazi.Druha) || (bez.Treti && !s_vitrazi.Treti);
}

int TVVitraz::Nic()
{
    // This must be tested before VitrazVybrana is cleared, because NahrazujeTabuli returns false
    // once that flag is off.
    if (NahrazujeTabuli(s_))
        s_.DekoryVybrany = false;
    s_.VitrazVybrana = false;
    return kVysledekNe;
}

} // namespace qmr
