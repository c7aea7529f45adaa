/*
 * Lists the section names of a company file in the data folder as selectable companies, shows the
 * chosen one's details as display texts, and on OK saves it as the dealer's company. The
 * constructor builds the list once. Vyber reads the chosen section into kfirma_ and fills the
 * labels, and KlikMail and Potvrd then work on kfirma_. Potvrd writes through Zapis, then reloads
 * both the company and the price settings.
 */
#include "partners/UVKFirmy.h"

#include "core/Funkce.h"
#include "core/TextCodec.h"
#include "partners/KlicePartneru.h"
#include "partners/UJejichDef.h"
#include "pricing/UCenyDef.h"

#include <algorithm>

namespace qmr {

TVKFirmy::TVKFirmy(Session &s, Messages &Zpravy, MailClient &Posta) : s_(s), zpravy_(Zpravy), posta_(Posta)
{
    const IniFile &f = s_.Soubory.Get(s_.apData + kSoubor);
    for (const std::string &jmeno : f.ReadSections()) {
        // Names that differ only in letter case count once, keeping the first spelling met; an
        // empty name is skipped.
        const bool uz = std::any_of(seznam_.begin(), seznam_.end(),
                                    [&](const std::string &j) { return text::EqualsNoCase(j, jmeno); });
        if (!uz && !jmeno.empty())
            seznam_.push_back(jmeno);
    }
    // stable_sort keeps the file order among names whose folded forms compare equal.
    std::stable_sort(seznam_.begin(), seznam_.end(), [](const std::string &a, const std::string &b) {
        return text::FoldCase(a) < text::FoldCase(b);
    });
}

void TVKFirmy::Vyber(int Radek)
{
    // A row out of range leaves the previous selection and its labels as they were.
    if (Radek < 0 || Radek >= static_cast<int>(seznam_.size()))
        return;
    radek_ = Radek;
    const IniFile &f = s_.Soubory.Get(s_.apData + kSoubor);
    const std::string &sekce = seznam_[Radek];
    // The record is reset first, so members outside kFirmaVZakazce are blank and do not carry over
    // from the previous choice.
    kfirma_ = TFirma{};
    TFirmaData &d = kfirma_.Data;
    for (const PoleFirmy p : kFirmaVZakazce)
        d.*KlicFirmy(p).clen = f.ReadString(sekce, KlicFirmy(p).klic, "");
    rabat_ = f.ReadInteger(sekce, "Rabat", 0);

    pomkod_.Text = "Numer klienta u dostawcy: " + d.Kod;
    naz1_.Text = d.Nazev1;
    naz2_.Text = d.Nazev2;
    sulice_.Text = d.Ulice;
    sobec_.Text = d.PSC + " " + d.Obec;
    stelef_.Text = "telefon: " + d.Telefon;
    sfax_.Text = "fax:     " + d.Fax;
    smail_.Text = "e-mail:  " + d.Mail;
    // The tip is the trimmed address, or empty when the address is blank.
    smail_.Tip = Empty(d.Mail) ? "" : Trim(d.Mail);
    sosoba_.Text = "Osoba: " + d.Osoba;
    ddulice_.Text = d.DUlice;
    ddobec_.Text = d.DPSC + " " + d.DObec;
}

void TVKFirmy::KlikMail()
{
    const std::string adresa = Trim(kfirma_.Data.Mail);
    if (adresa.empty())
        return;
    // A blank address does nothing; a hand-over the mail client refuses is reported.
    if (!posta_.Posli(ZpravaMailu{adresa, "", "", ""}))
        zpravy_.Chyba("Quilmar", kMailNepredan);
}

bool TVKFirmy::Potvrd()
{
    if (!OKPovolen())
        return false;
    TFirma f = kfirma_;
    // The saved record carries communication mode 0, whatever the section held.
    f.Data.MapiGroup = 0;
    return RunCommand(zpravy_, [&] {
        Zapis(s_, f);
        Nacti(s_, s_.Firma);
        Nacti(s_, s_.SCeny);
    });
}

} // namespace qmr
