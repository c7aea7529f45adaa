#pragma once
// The whole dialog interface: the general dialogs (dialogs/common/ObecneDialogy.h) and
// those that take a logic object of the infill family, which the caller sets up and
// reads afterwards: the start flow's and the infill selection's option dialogs. It lives
// here, beside those classes, so that no lower layer names them. The start flow and the
// main window's controller open every dialog through it; the application implements it
// with the Qt views, the tests with a scripted fake.
#include "dialogs/common/ObecneDialogy.h"

namespace qmr {

class TVTyp;
class TVVypln;
class TVFormat;
class TVOPrava;
class TVORam;
class TVOMrizka;
class TVOPaska;
class TVODrazka;

class Dialogy : public ObecneDialogy {
public:
    // ---- The start flow ---------------------------------------------------------------
    // Infill type: a button of the view calls typ.Stisk(button), which opens the next
    // dialog through the start flow, and the view closes with what Stisk returns.
    virtual int Typ(TVTyp &typ) = 0;
    // Infill selection: OK calls vypln.Potvrd() and closes with its result.
    virtual int Vypln(TVVypln &vypln) = 0;
    // Glazing format: a picture click calls format.Klik(s) and closes with its result.
    virtual int Format(TVFormat &format) = 0;
    // Execution variant: a picture click calls prava.Klik(i) and closes with its result.
    virtual int Varianta(TVOPrava &prava) = 0;

    // ---- The infill selection's option dialogs (its picture click stores the type) ------
    virtual int ORam(TVORam &dialog) = 0;       // frame type
    virtual int OMrizka(TVOMrizka &dialog) = 0; // decorative muntin type
    virtual int OPaska(TVOPaska &dialog) = 0;   // glued or milled strip type
    virtual int ODrazka(TVODrazka &dialog) = 0; // groove type
};

// Dialogs that show nothing and close with IDCANCEL: the base of one that answers only
// some dialogs.
class ZadneDialogy : public ZadneObecne<Dialogy> {
public:
    int Typ(TVTyp &) override { return IDCANCEL; }
    int Vypln(TVVypln &) override { return IDCANCEL; }
    int Format(TVFormat &) override { return IDCANCEL; }
    int Varianta(TVOPrava &) override { return IDCANCEL; }
    int ORam(TVORam &) override { return IDCANCEL; }
    int OMrizka(TVOMrizka &) override { return IDCANCEL; }
    int OPaska(TVOPaska &) override { return IDCANCEL; }
    int ODrazka(TVODrazka &) override { return IDCANCEL; }
};

} // namespace qmr
