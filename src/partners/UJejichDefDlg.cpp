/*
 * Backs the customer dialog with a private copy of the company record read by NactiFirmu. It also
 * holds edit fields built from the record's keys, the communication choice group and the gateway
 * address text. Edits come in through Nastav, NastavMapiGroup and NastavAdresuBrany, and the focus
 * checks report bad mail addresses through zpravy_. Potvrd checks the gateway address first. It
 * then builds the record with Data and runs the file writes and the session reload inside
 * RunCommand.
 */
#include "partners/UJejichDefDlg.h"

#include "core/Funkce.h"
#include "partners/NastaveniBrany.h"
#include "partners/UJejichDef.h"


namespace qmr {

TJejichDef::TJejichDef(Session &s, Messages &Zpravy) : s_(s), zpravy_(Zpravy)
{
    NactiFirmu(s_, firma_);
    pole_ = PoleZKlicu(kKliceFirmy, firma_.Data);
    mapi_.Nadpis = kMapiGroup;
    mapi_.Polozky = {
        "wiadomości e-mail przy użyciu domyślnej aplikacji pocztowej systemu Windows (Outlook?)",
        "za pośrednictwem bramki internetowej dostawcy (jako sklep internetowy)",
        "ręczne wysyłanie pliku zamówienia (lub tylko druk)",
    };
    const int m = firma_.Data.MapiGroup;
    // A stored mode outside the three items, such as 5 or -2, shows as no choice (-1).
    mapi_.Index = m >= 0 && m < static_cast<int>(mapi_.Polozky.size()) ? m : -1;
    mapi_.Viditelny = !s_.Cizina;
    // Both copies start equal; Potvrd writes the address only when the trimmed edit differs from
    // the stored text.
    adresaBrany_ = ulozenaAdresa_ = NactiAdresuBrany(s_);
}

void TJejichDef::Nastav(PoleFirmy p, const std::string &Text)
{
    PoleEditu &e = pole_[static_cast<int>(p)];
    e.Text = UpravText(e, Text);
}

void TJejichDef::NastavMapiGroup(int Index)
{
    // A click outside -1 up to the last item is ignored and the previous choice stays.
    if (Index >= -1 && Index < static_cast<int>(mapi_.Polozky.size()))
        mapi_.Index = Index;
}

bool TJejichDef::OpustMail()
{
    const std::string &mail = Pole(PoleFirmy::Mail).Text;
    if (Empty(mail))
        return false;
    return !KontrMail(mail, true, zpravy_);
}

bool TJejichDef::OpustMapiGroup()
{
    // With the gateway chosen, a blank address is not accepted silently; it is passed to KontrMail
    // like any other.
    if (mapi_.Index != kBrana)
        return false;
    return !KontrMail(Pole(PoleFirmy::Mail).Text, true, zpravy_);
}

TFirma TJejichDef::Data() const
{
    TFirma f = firma_;
    TextyZPoli(kKliceFirmy, pole_, f.Data);
    // The dialog never turns the gateway on, but does not drop a gateway mode the
    // supplier set up when the dealer only corrects other fields.
    f.Data.MapiGroup = firma_.Data.MapiGroup == kBrana && mapi_.Index == kBrana ? kBrana : 0;
    return f;
}

bool TJejichDef::Potvrd()
{
    const bool adresa = AdresaBranyViditelna();
    // This check comes before any write, so a bad address leaves both sections untouched.
    if (adresa && !RozeberAdresuBrany(adresaBrany_)) {
        zpravy_.Chyba(kNadpisChyby, kSpatnaAdresaBrany + Trim(adresaBrany_) + "\n" + kTvarAdresyBrany);
        return false;
    }
    const TFirma f = Data();
    return RunCommand(zpravy_, [&] {
        Zapis(s_, f);
        if (adresa && Trim(adresaBrany_) != ulozenaAdresa_)
            ZapisAdresuBrany(s_, adresaBrany_);
        // The session's company is reloaded only after both writes have run, so apFirma and
        // DataPath follow the saved file.
        Nacti(s_, s_.Firma);
    });
}

} // namespace qmr
