#pragma once
// What each picture of the list shows (PopisRysu): the drawing rules of the picture
// generator for a configuration the walk reached, and the pictures of the catalogue
// items. Nothing here decides which pictures are asked for; the walk (Pruchod.cpp) does.
#include "pictures/PotrebneObrazky.h"

#include "core/Records.h"
#include "core/Session.h"

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace qmr::obrazky {

// The configuration a drawing shows: the catalogue record and the session's choices.
struct Stav {
    const TDVypln *v = nullptr; // the record as the catalogue has it
    bool Glas = false;          // the glass family (size letters)
    bool Hlinik2 = false;       // the AL/ABS family (kind of the one-sided overlay view)
    int SFormat = 1, SZaskleni = 0;
    int SRamecek1 = 0, SRamecek2 = 0, SOPaska1 = 0, SOPaska2 = 0, SODrazka1 = 0, SODrazka2 = 0;
    int SODr1 = 0, SODr2 = 0, SOMrizka = 0;
    bool SDvojbarva = false;
    bool SPrava = false;
    int SPrekryv = 0;

    int ramecek() const;
    int pasky() const;
    int drazky() const;
};

// The session's choices over the record v.
Stav StavSession(const Session &s, const TDVypln &v);

// A drawing shown by a dialog for the infill (frame, muntin, strip and groove types, the
// selection's preview): not mirrored, no reduced cut-out.
PopisRysu Nahled(const TDVypln &v, int format, int zaskleni, int ram, int pasky, int omr, bool drazky);
// The main drawing NactiRys loaded for the session s (after it ran).
PopisRysu Hlavni(const Session &s, const Stav &st);
// The auxiliary drawing of an overlay panel NactiRys loaded for s (after it ran).
PopisRysu Pomocny(const Session &s, const Stav &st);
// The fixed base pictures: PREKRYVB/PREKRYVK (an overlay panel) and HLF1S0 (line layout).
PopisRysu Prekryv(const std::string &kod, bool hlinik);
PopisRysu ZakladCar();
// A picture of the execution variant dialog (prava: the right-hand one).
PopisRysu Varianta(const Stav &st, bool prava);
// The drawing of a muntin over the glass (muntin dialog and ObnovObr); cisla: its two digits.
PopisRysu Mrizka(const Stav &st, const std::string &cisla);
// The colour dialog's two-colour picture.
PopisRysu Dvojbarva(const Stav &st);
// An overlay dimension view (dve: both sides; alabs: the AL/ABS one-sided kind).
PopisRysu Pohled(const std::string &kod, bool dve, bool alabs, bool vyskovy);
// Picture n (1..3) of the infill selection.
PotrebnyObrazek ObrazekVyplne(const TDVypln &v, int n);
// The glazing dialog's picture of layout z in format f.
PotrebnyObrazek ObrazekZaskleni(const TDVypln &v, int f, int z);

// The (infill code, SFormat, SZaskleni) of the configured panels: the convex-glass
// pictures follow them.
using Zaskleni = std::set<std::tuple<std::string, int, int>>;
// Every colour, glass, accessory and stained glass of the catalogue (see the .cpp).
void PolozkyKatalogu(Session &s, const Zaskleni &zaskleni,
                     const std::function<void(PotrebnyObrazek)> &pridej);

} // namespace qmr::obrazky
