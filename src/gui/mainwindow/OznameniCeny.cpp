/*
 * Builds a hidden, amber-coloured notice frame that holds a wrapping plain-text label and a hide
 * button. Ukaz fills in the text, sizes the frame to the panel's width and places it just above
 * that panel. Prisun only places it again.
 */
#include "gui/mainwindow/OznameniCeny.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPalette>
#include <QLabel>
#include <QPushButton>

namespace qmr {

namespace {
constexpr const char *kSkryt = "Ukryj";
}

OznameniCeny::OznameniCeny(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("OznameniCeny"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 240, 190));
    p.setColor(QPalette::WindowText, QColor(90, 50, 0));
    setPalette(p);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("OznameniText"));
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    skryt_ = new QPushButton(QString::fromUtf8(kSkryt), this);
    skryt_->setObjectName(QStringLiteral("OznameniSkryt"));
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(6, 3, 3, 3);
    l->addWidget(text_, 1);
    l->addWidget(skryt_, 0, Qt::AlignVCenter);
    // The button only hides the bar; cesta_ is kept, so Cesta() still names the job.
    connect(skryt_, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void OznameniCeny::Ukaz(const std::string &text, const std::string &cesta, const QWidget *panel)
{
    // Stored even when the text is empty, which hides the bar.
    cesta_ = cesta;
    if (text.empty()) {
        hide();
        return;
    }
    text_->setText(QString::fromStdString(text));
    const int sirka = panel ? panel->width() : 420;
    setFixedWidth(sirka);
    // heightForWidth is not positive unless the layout trades height for width; in that case the
    // size hint's height is used.
    const int vyska = heightForWidth(sirka) > 0 ? heightForWidth(sirka) : sizeHint().height();
    setFixedHeight(vyska);
    Prisun(panel);
    show();
    raise();
}

void OznameniCeny::Prisun(const QWidget *panel)
{
    // Two pixels above the panel, clamped to 0: a panel at y 50 with a 40-pixel bar gives y 8, and
    // one at y 20 gives 0.
    if (panel)
        move(panel->x(), std::max(0, panel->y() - height() - 2));
}

} // namespace qmr
