#include "mainwindow/StartFlow.h"

#include "core/Messages.h"
#include "dialogs/infill/UFormat.h"
#include "dialogs/infill/UOPrava.h"
#include "dialogs/infill/UTyp.h"
#include "dialogs/infill/UVypln.h"

namespace qmr {

namespace {

// The infill selection as the type dialog's next dialog. A dialog that closes with 1
// without its OK is taken as OK when OK is enabled, else as Cancel.
int vyberVyplne(Session &s, Dialogy &dialogy, PictureStore &obrazky)
{
    TVVypln vypln(s, obrazky, &dialogy);
    int vysledek = dialogy.Vypln(vypln);
    if (vysledek == IDOK && !vypln.Potvrzeno() && vypln.Potvrd() != IDOK)
        vysledek = IDCANCEL;
    return vysledek;
}


} // namespace

int DoplnkyAUmisteni(Session &s, Dialogy &dialogy)
{
    PredDoplnky(s);
    const int r = dialogy.Doplnky();
    const bool potvrzen = r != IDCANCEL;
    if (potvrzen && DoplnkyPotrebujiUmisteni(s))
        dialogy.DoplSup();
    PoDoplncich(s, potvrzen);
    return r;
}

VysledekStartu StartButtonClick(Session &s, Dialogy &dialogy, OknoStartu &okno, PictureStore &obrazky,
                                VolbaStav &st)
{
    okno.Prekresli();
    if (okno.TestZapisu() == IDCANCEL) {
        okno.Prekresli();
        return VysledekStartu::Zastaveno;
    }

    // A Start cancelled anywhere (also by clearing the accessories of an accessories-only
    // start) leaves the job as it was, its unsaved-work flag included.
    const Session predStartem = s;
    int vysledek = IDCANCEL;
    {
        TVTyp typ(s);
        typ.NastavPokracovani([&](TVTyp::Dalsi dalsi) {
            StartBezPredchozihoPanelu(s, st);
            return dalsi == TVTyp::Dalsi::Vypln ? vyberVyplne(s, dialogy, obrazky) : DoplnkyAUmisteni(s, dialogy);
        });
        vysledek = dialogy.Typ(typ);
        typ.Zavri(vysledek);
    }
    if (vysledek != IDOK) {
        s = predStartem;
        okno.Prekresli();
        return VysledekStartu::Zruseno;
    }

    VysledekStartu vysledekStartu = VysledekStartu::Vypln;
    if (s.TypZakazky == 2) {
        VolbaZrusVse(s, st);
        vysledekStartu = VysledekStartu::Doplnky;
    } else {
        StartNovaVypln(s, obrazky, st);
        if (!StartRozhodniFormat(s)) {
            TVFormat format(s, obrazky);
            if (dialogy.Format(format) != IDOK)
                format.Zrusit();
        }
        if (StartPotrebujeVariantu(s)) {
            TVOPrava prava(s, obrazky);
            dialogy.Varianta(prava);
        }
    }
    StartDokonci(s, obrazky, st);
    okno.Prekresli();
    return vysledekStartu;
}

} // namespace qmr
