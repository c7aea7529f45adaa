#pragma once
// The quote form as a modal Qt dialog bound to TNabidka: every text, value, visibility
// and enabled state comes from the logic; the view passes each edit, click and the
// leaving of a field on and re-reads the state.
//
// Leaving the number, date or notes field by Tab, Backtab, a mouse click on another
// control or a shortcut runs its exit handler (the number knows whether the focus goes to
// the print or mail button); a focus change made by the program runs none. The buttons
// take no focus on a click: a click first runs the exit handler of the field that has
// the focus, and a refused number stops the print or mail. Escape finishes like the
// finish button; the window has no close button. Beside the lines of an infill job
// stands the miniature of the panel.
#include "gui/documents/FormularView.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace qmr {

class Clock;
class MailClient;
class Messages;
class QtPictureStore;
class TNabidka;
class Dialogy;
struct NabidkaAkce;
struct Session;

class NabidkaView : public FormularView {
    Q_OBJECT
public:
    NabidkaView(TNabidka &d, QWidget *parent);

    QSpinBox *Platnost() const { return platnost_; }
    QButtonGroup *Verze() const { return verze_; }
    QCheckBox *PrilozitPdf() const { return prilozitPdf_; }
    QLabel *Klient() const { return klient_; }
    QPushButton *KlientButton() const { return klientButton_; }

private:
    void ObnovDalsi() override;
    bool TerminOdchod() override;

    TNabidka &d_;
    QSpinBox *platnost_ = nullptr;
    QButtonGroup *verze_ = nullptr;
    QCheckBox *prilozitPdf_ = nullptr;
    QLabel *klient_ = nullptr;
    QPushButton *klientButton_ = nullptr;
};

// The quote form, modally. Members of akce left empty that the program has are filled
// with its dialogs parented to the form: the password guard, the price settings, the
// customer and supplier definitions, the printer set-up (when tisk is given) and saving
// the job through the save dialog.
// Returns 1 when the form was finished. Throws what the pricing engine throws at
// creation (the form then does not open).
int SpustNabidku(Session &s, Messages &m, const Clock &hodiny, MailClient &mail, Dialogy &dialogy,
                 NabidkaAkce akce, QWidget *parent);
// The same with the miniature's drawings held by obrazky (nullptr: outlines and marks only).
int SpustNabidku(Session &s, Messages &m, const Clock &hodiny, MailClient &mail, Dialogy &dialogy,
                 NabidkaAkce akce, QWidget *parent, const QtPictureStore *obrazky);

} // namespace qmr
