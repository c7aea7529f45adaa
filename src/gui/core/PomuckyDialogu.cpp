/*
 * Builds the button rows of the dialog views. PridejOkEsc creates the OK and Cancel buttons as
 * children of the dialog and wires their clicks. Its volby decide which button comes first in the
 * Tab order and whether OK is the default. PridejTlacitka reuses it with Cancel first, adds the
 * "clear" button and places all three from right to left by fixed pixel sizes. RadekVpravo instead
 * puts an existing pair into a right-aligned layout.
 */
#include "gui/core/PomuckyDialogu.h"

namespace qmr::pohled {

namespace {

QPushButton *tlacitko(QDialog *d, const char *text, const char *jmeno)
{
    auto *b = new QPushButton(QString::fromUtf8(text), d);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

} // namespace

TlacitkaOkEsc PridejOkEsc(QDialog *d, const char *ok, const char *esc, std::function<void()> potvrd, int volby,
                          std::function<void()> zrus)
{
    TlacitkaOkEsc t;
    // The creation order is the Tab order.
    const auto pridejOk = [&] {
        if (!ok)
            return;
        t.ok = tlacitko(d, ok, "OKButton");
        // Without kBezVychoziho, OK becomes the default button, so Enter anywhere in the dialog
        // clicks it.
        if (!(volby & kBezVychoziho))
            t.ok->setDefault(true);
        // The lambda captures potvrd by reference, and it runs at most once per call, so moving it
        // into the connection is fine.
        QObject::connect(t.ok, &QPushButton::clicked, d, std::move(potvrd));
    };
    const auto pridejEsc = [&] {
        if (!esc)
            return;
        t.esc = tlacitko(d, esc, "EscButton");
        // A given zrus replaces the closing: the dialog then closes only if zrus closes it itself.
        if (zrus)
            QObject::connect(t.esc, &QPushButton::clicked, d, std::move(zrus));
        else
            QObject::connect(t.esc, &QPushButton::clicked, d, [d] { d->done(IDCANCEL); });
    };
    if (volby & kEscPrvni) {
        pridejEsc();
        pridejOk();
    } else {
        pridejOk();
        pridejEsc();
    }
    return t;
}

QHBoxLayout *RadekVpravo(const TlacitkaOkEsc &t)
{
    auto *h = new QHBoxLayout;
    h->addStretch();
    // A button left out (nullptr) takes no place, so a lone OK or Cancel still sits at the right
    // edge.
    for (QPushButton *b : {t.ok, t.esc})
        if (b)
            h->addWidget(b);
    return h;
}

TlacitkaOkNicEsc PridejTlacitka(QDialog *d, int sirka, int top, const char *okText, const char *nicText,
                                const char *escText, std::function<int()> potvrd, std::function<int()> nic)
{
    constexpr int kOkraj = 10, kTlacitkoSirka = 84, kNicSirka = 140, kVyska = 26;
    const auto rada = PridejOkEsc(
        d, okText, escText, [d, potvrd = std::move(potvrd)] { d->done(potvrd()); }, kEscPrvni);
    TlacitkaOkNicEsc t{rada.ok, nullptr, rada.esc};
    t.nic = tlacitko(d, nicText, "NicButton");
    QObject::connect(t.nic, &QPushButton::clicked, d, [d, nic = std::move(nic)] { d->done(nic()); });
    // Creation made the order Cancel, OK. Putting "clear" right after Cancel gives Cancel,
    // "clear", OK.
    QWidget::setTabOrder(t.esc, t.nic);
    // The row is laid out from the right. For sirka 400 and top 200, Cancel sits at x 306, "clear"
    // at 158 and OK at 66, and the dialog is fixed at 400 by 236.
    t.esc->setGeometry(sirka - kOkraj - kTlacitkoSirka, top, kTlacitkoSirka, kVyska);
    t.nic->setGeometry(t.esc->x() - 8 - kNicSirka, top, kNicSirka, kVyska);
    t.ok->setGeometry(t.nic->x() - 8 - kTlacitkoSirka, top, kTlacitkoSirka, kVyska);
    d->setFixedSize(sirka, top + kVyska + kOkraj);
    return t;
}

} // namespace qmr::pohled
