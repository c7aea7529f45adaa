/*
 * Holds one laid-out page and its pictures, sizes itself to the outer edge of the page's elements
 * plus a margin on each side, and paints them on white at a fixed scale.
 */
#include "gui/documents/Miniatura.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qmr {

Miniatura::Miniatura(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Miniatura"));
    hide();
}

void Miniatura::Nastav(StranaTisku strana, ObrazkyStrany obrazky)
{
    strana_ = std::move(strana);
    obrazky_ = std::move(obrazky);
    // The size is the farthest right and bottom edge of any element, in millimetres. For example,
    // an element at X 10 with width 40 gives 50 mm, which becomes ceil(50 * kPxNaMM) pixels plus
    // 16 for the two margins. With no elements only the margins remain, and the widget is hidden.
    double sirka = 0, vyska = 0;
    for (const PolozkaStrany &i : strana_.Polozky) {
        sirka = std::max(sirka, i.X + i.Sirka);
        vyska = std::max(vyska, i.Y + i.Vyska);
    }
    setFixedSize(int(std::ceil(sirka * kPxNaMM)) + 2 * kOkraj, int(std::ceil(vyska * kPxNaMM)) + 2 * kOkraj);
    setVisible(!strana_.Polozky.empty());
    update();
}

void Miniatura::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.translate(kOkraj, kOkraj);
    NakresliPolozky(p, strana_, obrazky_, kPxNaMM);
}

} // namespace qmr
