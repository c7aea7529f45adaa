#pragma once
// The order gateway for the quote and the order form: the status request, the send and
// the dealer's Cancel, each request with the settings of [Brana] as they are at that
// moment (the dealer may change the address from the form's menu) and with the wait shown
// in a progress window.
class QWidget;

namespace qmr {

class Messages;
struct AkceFormulare;
struct Session;

// Fills Status, Posli and Preruseno of akce. okno parents the progress window when no
// other window is active.
void PripojBranu(AkceFormulare &akce, Session &s, Messages &m, QWidget *okno);

} // namespace qmr
