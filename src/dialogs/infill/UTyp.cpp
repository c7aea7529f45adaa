/*
 * Runs the first step of the start flow. The constructor saves what a cancel must restore and
 * clears the frame colours. Stisk writes a button's job type and family flags and hands control to
 * the continuation for the next dialog. Zavri keeps those writes on result 1 and otherwise
 * restores every saved value.
 */
#include "dialogs/infill/UTyp.h"

#include <stdexcept>

namespace qmr {

namespace {

// The family flags a button sets: SHlinik, SHlinik2, SHPL1, SHPL2, SGlas.
struct Rodina {
    bool Hlinik, Hlinik2, HPL1, HPL2, Glas;
};

// ABS and accessories only set no family flag, so an ABS infill is the one with all five flags
// false.
Rodina rodina(TVTyp::Tlacitko b)
{
    switch (b) {
    case TVTyp::Tlacitko::HPL:
        return {false, false, true, false, false};
    case TVTyp::Tlacitko::Hlinik:
        return {true, false, false, false, false};
    case TVTyp::Tlacitko::AlAbs:
        return {false, true, false, false, false};
    case TVTyp::Tlacitko::Sklo:
        return {false, false, false, false, true};
    case TVTyp::Tlacitko::ABS:
    case TVTyp::Tlacitko::Doplnky:
        break;
    }
    return {false, false, false, false, false};
}

} // namespace

TVTyp::TVTyp(Session &s) : s_(s)
{
    ulozene_.PTypZakazky = s.TypZakazky;
    ulozene_.PHlinik = s.SHlinik;
    ulozene_.PHlinik2 = s.SHlinik2;
    ulozene_.PHPL1 = s.SHPL1;
    ulozene_.PHPL2 = s.SHPL2;
    ulozene_.PDoplnky = s.DoplnkyVybrany;
    ulozene_.PGlas = s.SGlas;
    ulozene_.PDyha = s.SDyha;
    ulozene_.PDyha2 = s.SDyha2;
    ulozene_.PMadlo = s.SMadlo;
    ulozene_.PomBarva1 = s.RBarva1.RBarva.Kod;
    ulozene_.PomBarva2 = s.RBarva2.RBarva.Kod;
    ulozene_.PomAX1 = s.RBarva1.RBarva.Hlinik;
    ulozene_.PomAX2 = s.RBarva2.RBarva.Hlinik;

    // These are cleared after saving, so the codes and AX flags stay empty while the later dialogs
    // run and return only through Zavri with a result other than 1.
    s.RBarva1.RBarva.Kod.clear();
    s.RBarva2.RBarva.Kod.clear();
    s.RBarva1.RBarva.Hlinik = false;
    s.RBarva2.RBarva.Hlinik = false;

    tlacitka_ = {
        {Tlacitko::ABS, "Button1", "ABS wypełnienie"},
        {Tlacitko::HPL, "Button4", "HPL wypełnienie"},
        {Tlacitko::Hlinik, "Button2", "Aluminiowe wypełnienie"},
        {Tlacitko::AlAbs, "Button5", "AL / ABS wypełnienie"},
        // The glass family is not offered here; a job file brings it.
        {Tlacitko::Sklo, "Button6", "Szklano-aluminiowe wypełnienie", false, false},
        {Tlacitko::Doplnky, "Button3", "Tylko akcesoria"},
    };
}

TVTyp::~TVTyp() { Zavri(2); }

const TVTyp::StavTlacitka &TVTyp::Stav(Tlacitko b) const
{
    for (const StavTlacitka &t : tlacitka_)
        if (t.Id == b)
            return t;
    // Every enumerator has an entry in tlacitka_, so this throw is reached only for a value
    // outside the enum.
    throw std::logic_error("TVTyp: unknown button");
}

Bod TVTyp::Umisteni(int sirka, int vyska) const { return UmistiDialog(s_, sirka, vyska); }

int TVTyp::Stisk(Tlacitko b)
{
    const StavTlacitka &t = Stav(b);
    // zavreno_ makes a click after Zavri do nothing, so the keep-or-restore decision already made
    // cannot be overwritten.
    if (!t.Viditelny || !t.Povoleny || zavreno_)
        return 0;
    const Rodina r = rodina(b);
    s_.SHlinik = r.Hlinik;
    s_.SHlinik2 = r.Hlinik2;
    s_.SHPL1 = r.HPL1;
    s_.SHPL2 = r.HPL2;
    s_.SGlas = r.Glas;
    // What a fresh start has: the wood flags come only from a job file.
    s_.SDyha = false;
    s_.SDyha2 = false;
    s_.SMadlo = false;
    Dalsi dalsi = Dalsi::Vypln;
    if (b == Tlacitko::Doplnky) {
        s_.TypZakazky = 2;
        s_.DoplnkyVybrany = false;
        dalsi = Dalsi::Doplnky;
    } else {
        s_.TypZakazky = 1;
    }
    // The continuation's modal result becomes this dialog's result. For example, a cancelled
    // infill selection returns 2, and Zavri(2) then undoes what this click set.
    return pokracovani_ ? pokracovani_(dalsi) : 1;
}

void TVTyp::Zavri(int vysledek)
{
    if (zavreno_)
        return;
    zavreno_ = true;
    if (vysledek == 1)
        return;
    s_.TypZakazky = ulozene_.PTypZakazky;
    s_.SHlinik = ulozene_.PHlinik;
    s_.SHlinik2 = ulozene_.PHlinik2;
    s_.SHPL1 = ulozene_.PHPL1;
    s_.SHPL2 = ulozene_.PHPL2;
    s_.SGlas = ulozene_.PGlas;
    s_.SDyha = ulozene_.PDyha;
    s_.SDyha2 = ulozene_.PDyha2;
    s_.DoplnkyVybrany = ulozene_.PDoplnky;
    s_.SMadlo = ulozene_.PMadlo;
    s_.RBarva1.RBarva.Kod = ulozene_.PomBarva1;
    s_.RBarva2.RBarva.Kod = ulozene_.PomBarva2;
    // The AX flags belong to those frame colours: a cancelled start keeps the frames
    // of the job as they were.
    s_.RBarva1.RBarva.Hlinik = ulozene_.PomAX1;
    s_.RBarva2.RBarva.Hlinik = ulozene_.PomAX2;
}

} // namespace qmr
