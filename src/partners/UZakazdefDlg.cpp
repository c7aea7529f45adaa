#include "partners/UZakazdefDlg.h"

#include "partners/UZakazdef.h"


namespace qmr {

TZakazdef::TZakazdef(Session &s) : s_(s)
{
    pole_ = PoleZKlicu(kKliceZakaznika, s_.Zakaznik.Data);
}

void TZakazdef::Nastav(PoleZakaznika p, const std::string &Text)
{
    PoleEditu &e = pole_[static_cast<int>(p)];
    e.Text = UpravText(e, Text);
}

void TZakazdef::Potvrd()
{
    TZakazData texty;
    TextyZPoli(kKliceZakaznika, pole_, texty);
    PotvrdZakaznika(s_, texty);
}

} // namespace qmr
