#pragma once
// The miniature of the panel on the quote and the order form: the elements the printouts
// lay out for it (documents/TiskStrana.h), painted at the report's scale of 96 pixels per
// inch, so that form and printout show the same drawing. Hidden when it has no element
// (a job that is not an infill job).
#include "documents/TiskStrana.h"
#include "gui/documents/StrankaTisk.h"

#include <QWidget>

namespace qmr {

class Miniatura : public QWidget {
    Q_OBJECT
public:
    explicit Miniatura(QWidget *parent);

    void Nastav(StranaTisku strana, ObrazkyStrany obrazky);
    const StranaTisku &Strana() const { return strana_; }

    // Pixels of the widget per millimetre of the page.
    static constexpr double kPxNaMM = 1.0 / kMMNaPixel;
    // Room around the drawing, in pixels: the accessory marks stand a little outside it.
    static constexpr int kOkraj = 8;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    StranaTisku strana_;
    ObrazkyStrany obrazky_;
};

} // namespace qmr
