#pragma once
// The start flow of the main window (its Start button), without the toolkit: the type
// dialog, the infill selection (or the accessories dialog) opened from it, the glazing
// format and execution variant dialogs when the choice is not decided already, then the
// drawing and the price. Each dialog is shown through Dialogy; the steps between the
// dialogs are the main window's (UVolba.h).
//
//  1. repaint; TestZapisu (2 stops); the type dialog, whose button opens the infill
//     selection or the accessories dialog; only a result of 1 continues. Any other
//     result puts the session back as it was before the type dialog. The type dialog's
//     button first clears the previous panel (StartBezPredchozihoPanelu).
//     The accessories dialog is shown as the accessories command shows it (PredDoplnky,
//     the placement dialog when DoplnkyPotrebujiUmisteni, PoDoplncich).
//  2. accessories only (TypZakazky 2): the window's reset (VolbaZrusVse), then step 5.
//  3. an infill: StartNovaVypln; the glazing format dialog unless StartRozhodniFormat
//     decides it (its Cancel leaves SZaskleni 0 when nothing was picked).
//  4. the execution variant dialog when StartPotrebujeVariantu.
//  5. StartDokonci (apEdited, ZpracujRys, Ocen and the price panel).
//  6. repaint (also when the flow stopped in step 1).
#include "catalogues/PictureStore.h"
#include "core/Session.h"
#include "dialogs/infill/Dialogy.h"
#include "mainwindow/UVolba.h"
#include "mainwindow/UVolbaModel.h"

namespace qmr {

enum class VysledekStartu {
    Zastaveno, // TestZapisu answered 2: nothing shown
    Zruseno,   // the type dialog (or the dialog it opened) was cancelled
    Doplnky,   // an accessories-only job was started
    Vypln,     // an infill was chosen, drawn and priced
};

// What the start flow needs of the window besides the dialogs.
class OknoStartu {
public:
    virtual ~OknoStartu() = default;
    // Unsaved-changes check before the flow (the job file's TestZapisu): IDCANCEL stops it.
    virtual int TestZapisu() = 0;
    // Repaint of the main window (its refresh).
    virtual void Prekresli() = 0;
};

// The accessories dialog with what surrounds it (the accessories command and an
// accessories-only Start): PredDoplnky, the dialog, the placement dialog when a confirmed
// choice needs it, PoDoplncich. Returns the accessories dialog's modal result.
int DoplnkyAUmisteni(Session &s, Dialogy &dialogy);

// Runs the start flow. st is the main window's state, updated by the
// window's reset and the price panel; the caller applies its changes to the controls.
// Errors of a platform operation (a drawing that cannot be decoded, a VAT rate that is no
// number) propagate to the command's boundary (RunCommand).
VysledekStartu StartButtonClick(Session &s, Dialogy &dialogy, OknoStartu &okno, PictureStore &obrazky,
                                VolbaStav &st);

} // namespace qmr
