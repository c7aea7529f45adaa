/*
 * Backs the supplier dialog. The constructor reads the stored record and builds the fields, using
 * the built-in values of Tovarni for display only wherever the stored text is empty. Potvrd writes
 * the fields' texts and reloads the session's supplier inside RunCommand.
 */
#include "partners/UNaseDefDlg.h"

#include "partners/KlicePartneru.h"
#include "partners/UNaseDef.h"

namespace qmr {

const TQMData &TNaseDef::Tovarni()
{
    // This is a function-local static, built once on the first call and shared by every dialog.
    static const TQMData d{
        "Quilmar s.r.o.",           // Nazev
        "Průmyslová 1250",          // Ulice
        "CZ-60200",                 // PSC
        "Brno",                     // Obec
        "+420 541 000 100",         // Telefon
        "+420 541 000 101",         // Fax
        "zamowienia@quilmar.cz",    // Mail
        "www.quilmar.cz",           // Stranka
    };
    return d;
}

TNaseDef::TNaseDef(Session &s) : s_(s)
{
    Nacti(s_, quilmar_);
    // An empty stored text shows the factory value.
    TQMData zobrazit = quilmar_.QMData;
    for (const KlicPartnera<TQMData> &k : kKliceDodavatele)
        if ((zobrazit.*k.clen).empty())
            zobrazit.*k.clen = Tovarni().*k.clen;
    pole_ = PoleZKlicu(kKliceDodavatele, zobrazit);
}

void TNaseDef::Nastav(PoleDodavatele p, const std::string &Text)
{
    PoleEditu &e = pole_[static_cast<int>(p)];
    e.Text = UpravText(e, Text);
}

TQMData TNaseDef::Data() const
{
    TQMData d;
    TextyZPoli(kKliceDodavatele, pole_, d);
    return d;
}

bool TNaseDef::Potvrd(Messages &Zpravy)
{
    // quilmar_ takes the edited texts before the write, whether or not the write then succeeds.
    quilmar_.QMData = Data();
    return RunCommand(Zpravy, [&] {
        Zapis(s_, quilmar_);
        Nacti(s_, s_.Quilmar);
    });
}

} // namespace qmr
