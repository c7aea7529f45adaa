/*
 * Builds the accessories dialog at fixed coordinates: a checkable list with a picture beside it,
 * then one row per slot, then Nic, OK and Esc. Each slot row has a caption, a mounting check box,
 * and count and thickness fields. Selecting a row goes to Klik, ticking one to Zaskrtni, the check
 * box to MontazExit, and both fields to PoleExit via poleOpusteno. Each call is followed by Obnov,
 * which re-reads ticks, picture, rows and OK's state while plnim_ mutes the resulting signals. Nic
 * and OK close the dialog with Smaz's or Potvrd's code.
 */
#include "gui/dialogs/options/DoplnkyView.h"

#include "gui/core/PomuckyDialogu.h"
#include "gui/core/QtPictureStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace qmr {

namespace {

// Layout: the list and the picture side by side, the four slot rows below them, the
// buttons at the bottom.
constexpr int kOkraj = 10;
// The list and the picture share the same 300-pixel height, kObrazek.
constexpr int kSeznamSirka = 250;
constexpr int kObrazek = 300;
// The slot rows start 30 pixels below the picture: 10 + 300 + 30 = 340.
constexpr int kSlotyTop = kOkraj + kObrazek + 30;
constexpr int kRadekVyska = 28;
constexpr int kJmenoSirka = 330;
// The count field starts at 10 + 330 + 10 = 350, and the thickness field at 350 + 60 + 10 = 420.
constexpr int kPoleLeft = kOkraj + kJmenoSirka + 10;
constexpr int kPoleSirka = 60;
constexpr int kTloustkaLeft = kPoleLeft + kPoleSirka + 10;
// The form is 10 + 250 + 10 + 300 + 10 = 580 wide.
constexpr int kSirka = kOkraj + kSeznamSirka + kOkraj + kObrazek + kOkraj;
// With kSlotu 4, the buttons sit at 340 + 4·28 + 12 = 464, and the form height is 464 + 26 + 10 =
// 500.
constexpr int kTlacitkaTop = kSlotyTop + TVDoplnky::kSlotu * kRadekVyska + 12;
constexpr int kTlacitkoSirka = 84;
constexpr int kTlacitkoVyska = 26;
constexpr int kVyska = kTlacitkaTop + kTlacitkoVyska + kOkraj;

// The range is set first so the value isn't clamped to the old bounds. The value is written only
// when it differs.
void Nastav(QSpinBox *w, const CiselnePole &p)
{
    w->setRange(p.Min, p.Max);
    if (w->value() != p.Hodnota)
        w->setValue(p.Hodnota);
    w->setVisible(p.Viditelny);
    w->setEnabled(p.Povoleny);
}

} // namespace

DoplnkyView::DoplnkyView(TVDoplnky &v, QWidget *parent) : QDialog(parent), v_(v)
{
    setWindowTitle(QStr(TVDoplnky::kTitulek));
    setFixedSize(kSirka, kVyska);

    seznam_ = new QListWidget(this);
    seznam_->setObjectName(QStringLiteral("Seznam"));
    seznam_->setToolTip(QStr(TVDoplnky::kNapoveda));
    seznam_->setSelectionMode(QAbstractItemView::SingleSelection);
    seznam_->setGeometry(kOkraj, kOkraj, kSeznamSirka, kObrazek);
    // Every item is checkable and starts unchecked. Obnov then applies the logic object's ticks.
    for (const std::string &n : v.Seznam()) {
        auto *it = new QListWidgetItem(QStr(n), seznam_);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    connect(seznam_, &QListWidget::itemSelectionChanged, this, [this] {
        if (plnim_)
            return;
        // An emptied selection is ignored. Under single selection, the first item is the only one.
        const auto vybrane = seznam_->selectedItems();
        if (vybrane.isEmpty())
            return;
        v_.Klik(seznam_->row(vybrane.front()));
        Obnov();
    });
    // itemChanged also fires for setCheckState calls in Obnov; plnim_ keeps those from reaching
    // Zaskrtni.
    connect(seznam_, &QListWidget::itemChanged, this, [this](QListWidgetItem *it) {
        if (plnim_)
            return;
        v_.Zaskrtni(seznam_->row(it), it->checkState() == Qt::Checked);
        Obnov();
    });

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setScaledContents(true);
    image1_->setGeometry(kOkraj + kSeznamSirka + kOkraj, kOkraj, kObrazek, kObrazek);

    label5_ = new QLabel(QStr(TVDoplnky::kLabel5), this);
    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->setGeometry(kTloustkaLeft, kSlotyTop - 22, 100, 20);

    static const char *const jmena[TVDoplnky::kSlotu][4] = {
        {"Label1", "CheckBox1", "DPocet1", "TL1"},
        {"Label2", "CheckBox2", "DPocet2", "Tl2"},
        {"Label3", "CheckBox3", "DPocet3", "Tl3"},
        {"Label4", "CheckBox4", "Dpocet4", "TL4"},
    };
    for (int i = 0; i < TVDoplnky::kSlotu; ++i) {
        Slot &sl = sloty_[std::size_t(i)];
        const int top = kSlotyTop + i * kRadekVyska;
        sl.jmeno = new QLabel(this);
        sl.jmeno->setObjectName(QString::fromLatin1(jmena[i][0]));
        sl.jmeno->setGeometry(kOkraj, top + 2, kJmenoSirka, 20);
        sl.montaz = new QCheckBox(QStr(TVDoplnky::kMontaz), this);
        sl.montaz->setObjectName(QString::fromLatin1(jmena[i][1]));
        // The check box and the count field share this spot. Obnov's visibility flags decide which
        // one shows.
        sl.montaz->setGeometry(kPoleLeft, top, 100, 24);
        connect(sl.montaz, &QCheckBox::clicked, this, [this, i](bool zaskrtnuto) {
            if (plnim_)
                return;
            v_.MontazExit(i, zaskrtnuto);
            Obnov();
        });
        sl.pocet = new QSpinBox(this);
        sl.pocet->setObjectName(QString::fromLatin1(jmena[i][2]));
        sl.pocet->setGeometry(kPoleLeft, top, kPoleSirka, 24);
        sl.tloustka = new QSpinBox(this);
        sl.tloustka->setObjectName(QString::fromLatin1(jmena[i][3]));
        sl.tloustka->setGeometry(kTloustkaLeft, top, kPoleSirka, 24);
        for (QSpinBox *pole : {sl.pocet, sl.tloustka}) {
            // Both signals lead to poleOpusteno, so a single edit may reach PoleExit more than
            // once. Each call sends both fields' current values.
            connect(pole, &QSpinBox::editingFinished, this, [this, i] { poleOpusteno(i); });
            connect(pole, &QSpinBox::valueChanged, this, [this, i] { poleOpusteno(i); });
        }
    }

    nic_ = new QPushButton(QStr(TVDoplnky::kNicButton), this);
    nic_->setObjectName(QStringLiteral("NicButton"));
    nic_->setGeometry(kOkraj, kTlacitkaTop, 160, kTlacitkoVyska);
    // Nic ends the dialog at once with Smaz's code, without refreshing.
    connect(nic_, &QPushButton::clicked, this, [this] { done(v_.Smaz()); });
    const auto tl = pohled::PridejOkEsc(
        this, TVDoplnky::kOKButton, TVDoplnky::kEscButton,
        [this] {
            // A field still being edited counts as left.
            for (int i = 0; i < TVDoplnky::kSlotu; ++i)
                poleOpusteno(i);
            done(v_.Potvrd());
        },
        pohled::kEscPrvni);
    ok_ = tl.ok;
    esc_ = tl.esc;
    // Esc is right-aligned to the margin at x = 580 - 10 - 84 = 486. OK sits 8 pixels to its left,
    // at 486 - 8 - 84 = 394.
    esc_->setGeometry(kSirka - kOkraj - kTlacitkoSirka, kTlacitkaTop, kTlacitkoSirka, kTlacitkoVyska);
    ok_->setGeometry(esc_->x() - 8 - kTlacitkoSirka, kTlacitkaTop, kTlacitkoSirka, kTlacitkoVyska);

    Obnov();
    qmr::Umisti(this, v.Umisteni(width(), height()));
}

void DoplnkyView::poleOpusteno(int i)
{
    if (plnim_)
        return;
    const Slot &sl = sloty_[std::size_t(i)];
    // When neither field is enabled, the slot's values are not sent, so hidden or locked fields
    // never reach PoleExit.
    if (!v_.Slot(i).Pocet.Povoleny && !v_.Slot(i).Tloustka.Povoleny)
        return;
    v_.PoleExit(i, sl.pocet->value(), sl.tloustka->value());
    Obnov();
}

void DoplnkyView::Obnov()
{
    plnim_ = true;
    const auto &znacky = v_.Zaskrtnute();
    // The loop stops at the shorter of the list and the tick vector. Ticks are written only when
    // they differ, which limits itemChanged signals.
    for (int r = 0; r < seznam_->count() && r < int(znacky.size()); ++r) {
        const Qt::CheckState st = znacky[std::size_t(r)] ? Qt::Checked : Qt::Unchecked;
        if (seznam_->item(r)->checkState() != st)
            seznam_->item(r)->setCheckState(st);
    }
    const Obrazek &o = v_.Image1();
    // The picture is reloaded only when its path changes. An empty path gives a null image.
    if (o.Cesta != cesta_) {
        cesta_ = o.Cesta;
        const QImage img = cesta_.empty() ? QImage() : QtPictureStore::Nacti(cesta_);
        image1_->setPixmap(QPixmap::fromImage(img));
    }
    // A null pixmap hides the label even when the logic asks for it to be visible.
    image1_->setVisible(o.Viditelny && !image1_->pixmap().isNull());
    for (int i = 0; i < TVDoplnky::kSlotu; ++i) {
        const RadekDoplnku &r = v_.Slot(i);
        Slot &sl = sloty_[std::size_t(i)];
        sl.jmeno->setText(QStr(r.Jmeno.Text));
        sl.jmeno->setVisible(r.Jmeno.Viditelny);
        sl.montaz->setText(QStr(r.Montaz.Text));
        sl.montaz->setChecked(r.Montaz.Zaskrtnuto);
        sl.montaz->setVisible(r.Montaz.Viditelny);
        sl.montaz->setEnabled(r.Montaz.Povoleny);
        Nastav(sl.pocet, r.Pocet);
        Nastav(sl.tloustka, r.Tloustka);
    }
    label5_->setText(QStr(v_.Label5().Text));
    label5_->setVisible(v_.Label5().Viditelny);
    ok_->setEnabled(v_.OKPovolen());
    plnim_ = false;
}

int SpustDoplnky(Session &s, Messages &m, const PictureStore &obrazky, QWidget *parent)
{
    // The logic object outlives the view, which is destroyed first and holds only a reference.
    TVDoplnky logika(s, m, obrazky);
    DoplnkyView v(logika, parent);
    return pohled::Vysledek(v.exec());
}

} // namespace qmr
