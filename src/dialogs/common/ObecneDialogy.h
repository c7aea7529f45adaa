#pragma once
// The one way the program opens a dialog: a method per dialog that shows it modally and
// returns its modal result (IDOK confirmed, IDCANCEL cancelled, IDNO cleared where the
// dialog has a "none" button; a command treats anything but IDCANCEL as confirmed).
//
// The application implements it with the Qt views, the tests with a scripted fake that
// answers each dialog by driving the same logic class the view would. A dialog that takes
// its logic object is one whose logic the caller sets up and reads afterwards (the start
// flow, the infill selection's option dialogs); the others build their logic over the
// session themselves. What happens when a dialog closes is done by whoever opened it, so
// an implementation never writes the session beyond what the dialog's own logic does.
//
// ObecneDialogy holds the dialogs that take no logic object and name no class of a dialog
// family: the option commands of the main window, the forms, settings and help. The forms
// see only this part; the whole interface, with the start flow's and the infill
// selection's dialogs, is Dialogy (dialogs/infill/Dialogy.h).
#include "core/Messages.h"

namespace qmr {

class ObecneDialogy {
public:
    virtual ~ObecneDialogy() = default;

    // ---- The option commands of the main window ---------------------------------------
    virtual int Barvy() = 0;      // colours
    virtual int BarvaRamu() = 0;  // frame colour of side StranaR
    virtual int Rozmer() = 0;     // dimensions
    virtual int PrekrSpec() = 0;  // overlay dimensions, one-sided overlay
    virtual int Prekr2Spec() = 0; // overlay dimensions, two-sided overlay (per side, SStrana)
    virtual int Prekryv() = 0;    // overlay fastening
    virtual int Vyztuz() = 0;     // reinforcement
    virtual int Vitraz() = 0;     // stained glass: IDOK chosen, IDNO cleared
    virtual int Dekory() = 0;     // glass panes
    virtual int Mrizky() = 0;     // muntin: IDOK chosen, IDNO cleared
    virtual int Doplnky() = 0;    // accessories: IDOK chosen, IDNO cleared
    virtual int DoplSup() = 0;    // accessory placement
    virtual int Poznamky() = 0;   // notes

    // ---- The forms ------------------------------------------------------------------------
    virtual int Objednavka() = 0; // order form
    virtual int Nabidka() = 0;    // quote form

    // ---- Settings and help (the main window's menu and the forms' menu) -----------------
    virtual int Heslo() = 0;       // password guard (only while apHeslo)
    virtual int CenyDef() = 0;     // price settings
    virtual int Predvolby() = 0;   // preferences
    virtual int Odberatel() = 0;   // customer definition
    virtual int SeznamFirem() = 0; // customer list (while apVyberOdb)
    // The job's end customer ("Dane klienta"): IDOK stored, IDCANCEL nothing. Asked by the
    // first save of a new job (PrvniUlozeni) it offers "Bez klienta" as well: IDNO.
    virtual int Zakaznik(bool PrvniUlozeni) = 0;
    virtual int Dodavatel() = 0;   // supplier definition
    virtual int Prepocet() = 0;    // price recalculation tool
    virtual int NastavTisk() = 0;  // printer set-up
    virtual void Oprogramu() = 0;  // about box, modeless: one at a time
};

// The general dialogs of Zaklad (ObecneDialogy or an interface derived from it) showing
// nothing and closing with IDCANCEL.
template <class Zaklad>
class ZadneObecne : public Zaklad {
public:
    int Barvy() override { return IDCANCEL; }
    int BarvaRamu() override { return IDCANCEL; }
    int Rozmer() override { return IDCANCEL; }
    int PrekrSpec() override { return IDCANCEL; }
    int Prekr2Spec() override { return IDCANCEL; }
    int Prekryv() override { return IDCANCEL; }
    int Vyztuz() override { return IDCANCEL; }
    int Vitraz() override { return IDCANCEL; }
    int Dekory() override { return IDCANCEL; }
    int Mrizky() override { return IDCANCEL; }
    int Doplnky() override { return IDCANCEL; }
    int DoplSup() override { return IDCANCEL; }
    int Poznamky() override { return IDCANCEL; }
    int Objednavka() override { return IDCANCEL; }
    int Nabidka() override { return IDCANCEL; }
    int Heslo() override { return IDCANCEL; }
    int CenyDef() override { return IDCANCEL; }
    int Predvolby() override { return IDCANCEL; }
    int Odberatel() override { return IDCANCEL; }
    int SeznamFirem() override { return IDCANCEL; }
    int Zakaznik(bool) override { return IDCANCEL; }
    int Dodavatel() override { return IDCANCEL; }
    int Prepocet() override { return IDCANCEL; }
    int NastavTisk() override { return IDCANCEL; }
    void Oprogramu() override {}
};

// General dialogs that show nothing: for a form run without a screen (the command line's
// printouts).
using ZadneObecneDialogy = ZadneObecne<ObecneDialogy>;

} // namespace qmr
