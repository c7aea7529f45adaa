/*
 * The stained-glass dialog, laid out with absolute rectangles. The list is on the left, the
 * picture on the right, a text line below both, and the OK, Nic and Esc row below that. A row
 * choice goes to Vyber, and Obnov re-reads the row, text, picture and OK state. plnim_ is set
 * during Obnov, so the selection it makes is not sent back. OK closes with the result of Potvrd,
 * and Nic with the result of Nic.
 */
#include "gui/dialogs/options/VitrazView.h"

#include "gui/core/PomuckyDialogu.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace qmr {

namespace {
constexpr int kOkraj = 10;
constexpr int kSeznamSirka = 300;
constexpr int kSeznamVyska = 300;
constexpr int kObrazekSirka = 200; // the pictures are 2 : 3
constexpr int kTextVyska = 20;
} // namespace

VitrazView::VitrazView(TVVitraz &v, QWidget *parent) : QDialog(parent), v_(v)
{
    setWindowTitle(QStr(TVVitraz::kTitulek));
    seznam_ = pohled::PridejSeznam(this, QRect(kOkraj, kOkraj, kSeznamSirka, kSeznamVyska), v.Seznam(), [this](int r) {
        if (plnim_)
            return;
        v_.Vyber(r);
        Obnov();
    });
    // With the constants, vpravo = 10 + 300 + 10 = 320 and sirka = 320 + 200 + 10 = 530. textTop =
    // 10 + 300 + 10 = 320, and tlTop = 320 + 20 + 10 = 350.
    const int vpravo = kOkraj + kSeznamSirka + kOkraj;
    image1_ = pohled::PridejObrazek(this, QRect(vpravo, kOkraj, kObrazekSirka, kSeznamVyska));
    const int sirka = vpravo + kObrazekSirka + kOkraj;
    const int textTop = kOkraj + kSeznamVyska + kOkraj;
    text_ = pohled::PridejPopisek(this, "TextVitraze", QString(), QRect(kOkraj, textTop, sirka - 2 * kOkraj, kTextVyska));
    const int tlTop = textTop + kTextVyska + kOkraj;

    tl_ = pohled::PridejTlacitka(this, sirka, tlTop, TVVitraz::kOKButton, TVVitraz::kNicButton, TVVitraz::kEscButton,
                                 [this] { return v_.Potvrd(); }, [this] { return v_.Nic(); });
    Obnov();
    qmr::Umisti(this, v.Umisteni(width(), height()));
}

void VitrazView::Obnov()
{
    plnim_ = true;
    // Selecting the row from code would otherwise reach the list callback, which plnim_ stops.
    pohled::VyberRadek(seznam_, v_.Radek());
    text_->setText(QStr(v_.TextVitraze().Text));
    text_->setVisible(v_.TextVitraze().Viditelny);
    pohled::Ukaz(image1_, v_.Image1(), cesta_);
    tl_.ok->setEnabled(v_.OKPovolen());
    plnim_ = false;
}

int SpustVitraz(Session &s, const PictureStore &obrazky, QWidget *parent)
{
    TVVitraz logika(s, obrazky);
    VitrazView v(logika, parent);
    return pohled::Vysledek(v.exec());
}

} // namespace qmr
