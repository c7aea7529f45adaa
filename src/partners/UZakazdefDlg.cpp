/*
 * Backs the end-customer dialog. Its fields are built from the key table over either the job's
 * record or a book entry, edited one at a time by Nastav or replaced together by Prevezmi. Potvrd
 * checks the mail address and the postal code and writes their normal forms back into the fields.
 * It stores the texts in the session only when the dialog is not editing a book entry.
 */
#include "partners/UZakazdefDlg.h"

#include "core/Funkce.h"
#include "partners/UZakazdef.h"

#include <optional>

namespace qmr {

TZakazdef::TZakazdef(Session &s, Messages &m, Ucel u) : s_(s), m_(m), ucel_(u)
{
    pole_ = PoleZKlicu(kKliceZakaznika, s_.Zakaznik.Data);
}

TZakazdef::TZakazdef(Session &s, Messages &m, const TZakazData &Zaznam) : s_(s), m_(m), ucel_(Ucel::Kniha)
{
    pole_ = PoleZKlicu(kKliceZakaznika, Zaznam);
}

void TZakazdef::Nastav(PoleZakaznika p, const std::string &Text)
{
    PoleEditu &e = pole_[static_cast<int>(p)];
    e.Text = UpravText(e, Text);
}

void TZakazdef::Prevezmi(const TZakazData &Zaznam)
{
    for (std::size_t i = 0; i < kKliceZakaznika.size(); ++i)
        pole_[i].Text = Zaznam.*kKliceZakaznika[i].clen;
}

TZakazData TZakazdef::Data() const
{
    TZakazData d;
    TextyZPoli(kKliceZakaznika, pole_, d);
    return d;
}

bool TZakazdef::Potvrd()
{
    const std::string mail = Trim(Pole(PoleZakaznika::Email).Text);
    // The mail is checked before the postal code, so only the first error found is reported.
    if (!mail.empty() && !KontrMail(mail, false, m_)) {
        m_.Chyba("Quilmar", kZlyMail + mail + "\n" + kTvarMailu);
        return false;
    }
    const std::optional<std::string> kod = KodPocztowy(Pole(PoleZakaznika::PSC).Text);
    if (!kod) {
        m_.Chyba("Quilmar", kZlyKod + Trim(Pole(PoleZakaznika::PSC).Text) + "\n" + kTvarKodu);
        return false;
    }
    // The fields change only after both checks pass, so a refused OK leaves the typed texts alone;
    // "02495" is stored as "02-495".
    pole_[static_cast<int>(PoleZakaznika::PSC)].Text = *kod;
    pole_[static_cast<int>(PoleZakaznika::Email)].Text = mail;
    if (ucel_ != Ucel::Kniha)
        PotvrdZakaznika(s_, Data());
    return true;
}

} // namespace qmr
