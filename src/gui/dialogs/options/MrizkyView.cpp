/*
 * Builds the muntin dialog with the shared helpers: the list at top left, the picture to its
 * right, a group of width radio buttons below, then a caption and the OK, Nic and Esc buttons. The
 * list reports to Vyber and each radio button to VyberSirku. After each, Obnov re-reads the row,
 * picture, width items and OK state, with plnim_ set so its own changes are not passed back. The
 * radio buttons are rebuilt only when their texts change.
 */
#include "gui/dialogs/options/MrizkyView.h"

#include "gui/core/PomuckyDialogu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace qmr {

namespace {
constexpr int kOkraj = 10;
constexpr int kSeznamSirka = 300;
constexpr int kSeznamVyska = 300;
constexpr int kObrazekPole = 135; // the widest picture (format 1)
constexpr int kSirkaVyska = 56;
constexpr int kLabelVyska = 20;
} // namespace

MrizkyView::MrizkyView(TVMrizky &v, QWidget *parent) : QDialog(parent), v_(v)
{
    setWindowTitle(QStr(TVMrizky::kTitulek));
    seznam_ = pohled::PridejSeznam(this, QRect(kOkraj, kOkraj, kSeznamSirka, kSeznamVyska), v.Seznam(), [this](int r) {
        if (plnim_)
            return;
        v_.Vyber(r);
        Obnov();
    });
    const int vpravo = kOkraj + kSeznamSirka + kOkraj;
    // The picture takes its width from the logic object. The form's width instead uses
    // kObrazekPole: 10 + 300 + 10 + 135 + 10 = 465.
    image1_ = pohled::PridejObrazek(this, QRect(vpravo, kOkraj, v.ObrazekSirka(), kSeznamVyska));
    const int sirka = vpravo + kObrazekPole + kOkraj;

    const int sirkaTop = kOkraj + kSeznamVyska + kOkraj;
    sirka_ = new QGroupBox(QStr(TVMrizky::kSirka), this);
    sirka_->setObjectName(QStringLiteral("Sirka"));
    // The group spans the form minus both margins, 465 - 20 = 445 pixels.
    sirka_->setGeometry(kOkraj, sirkaTop, sirka - 2 * kOkraj, kSirkaVyska);
    mrizka_ = new QGridLayout(sirka_);
    // Equal stretch gives every column the same share of the group's width.
    for (int c = 0; c < TVMrizky::kSloupcuSirky; ++c)
        mrizka_->setColumnStretch(c, 1);
    const int labelTop = sirkaTop + kSirkaVyska + kOkraj;
    label1_ = pohled::PridejPopisek(this, "Label1", QStr(TVMrizky::kLabel1),
                                    QRect(kOkraj, labelTop, sirka - 2 * kOkraj, kLabelVyska));
    const int tlTop = labelTop + kLabelVyska + kOkraj;

    // OK yields Potvrd's code and Nic yields Nic's code.
    tl_ = pohled::PridejTlacitka(this, sirka, tlTop, TVMrizky::kOKButton, TVMrizky::kNicButton, TVMrizky::kEscButton,
                                 [this] { return v_.Potvrd(); }, [this] { return v_.Nic(); });
    Obnov();
    qmr::Umisti(this, v.Umisteni(width(), height()));
}

void MrizkyView::Obnov()
{
    plnim_ = true;
    pohled::VyberRadek(seznam_, v_.Radek());
    pohled::Ukaz(image1_, v_.Image1(), cesta_);

    const Prepinac &p = v_.Sirka();
    // When the texts differ, the old buttons are deleted and new ones are laid out row-major. For
    // example, with three columns, item 4 lands in row 1, column 1.
    if (p.Polozky != texty_) {
        for (QRadioButton *r : sirky_)
            delete r;
        sirky_.clear();
        texty_ = p.Polozky;
        for (std::size_t i = 0; i < texty_.size(); ++i) {
            auto *r = new QRadioButton(QStr(texty_[i]), sirka_);
            r->setObjectName(QStringLiteral("Sirka%1").arg(i + 1));
            const int k = int(i);
            connect(r, &QRadioButton::clicked, this, [this, k] {
                if (plnim_)
                    return;
                v_.VyberSirku(k);
                Obnov();
            });
            mrizka_->addWidget(r, k / TVMrizky::kSloupcuSirky, k % TVMrizky::kSloupcuSirky);
            sirky_.push_back(r);
        }
    }
    // If Index matches no button, for example -1, every button is left unchecked.
    for (std::size_t i = 0; i < sirky_.size(); ++i)
        sirky_[i]->setChecked(int(i) == p.Index);
    sirka_->setVisible(p.Viditelny);
    sirka_->setEnabled(p.Povoleny);
    tl_.ok->setEnabled(v_.OKPovolen());
    plnim_ = false;
}

int SpustMrizky(Session &s, const PictureStore &obrazky, QWidget *parent)
{
    // The logic object outlives the view, which holds only a reference to it.
    TVMrizky logika(s, obrazky);
    MrizkyView v(logika, parent);
    return pohled::Vysledek(v.exec());
}

} // namespace qmr
