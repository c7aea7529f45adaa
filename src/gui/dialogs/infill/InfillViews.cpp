/*
 * Builds the modal Qt views of the infill dialogs from their logic objects and wires every user
 * action back to them. ObrazekView is the shared picture: it reports clicks and keys, draws the
 * red mark and the focus frame, and is used by every view except TypView and VyztuzView. TypView,
 * FormatView, PravaView and VolbaView build their widgets once and close with the result of the
 * logic call for the clicked item. VyplnView places its widgets by hand and, after each action,
 * calls Obnov to copy the logic's state back into the widgets; plnim_ is true during that copy so
 * the widgets' own signals are not passed back. Every view fixes its size before asking the logic
 * where to put it.
 */
#include "gui/dialogs/infill/InfillViews.h"

#include "dialogs/infill/UFormat.h"
#include "dialogs/infill/UOPrava.h"
#include "dialogs/infill/UOVolba.h"
#include "dialogs/infill/UTyp.h"
#include "dialogs/infill/UVypln.h"
#include "dialogs/infill/UVyztuz.h"
#include "gui/core/PomuckyDialogu.h"
#include "gui/core/QtPictureStore.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace qmr {

namespace {

using pohled::ZavriS;

// The row of a dialog that has no OK: Cancel alone.
QPushButton *ZrusitTlacitko(QDialog *d, const char *text) { return pohled::PridejOkEsc(d, nullptr, text, {}).esc; }

} // namespace

// ---- ObrazekView --------------------------------------------------------------------

ObrazekView::ObrazekView(QWidget *parent, int sirka, int vyska) : QLabel(parent)
{
    // The size is fixed and the picture is stretched to fill it, whatever the image's own size.
    setFixedSize(sirka, vyska);
    setScaledContents(true);
}

void ObrazekView::Nastav(const Obrazek &o)
{
    // The file is decoded only when the path differs from the one last shown, so a refresh that
    // repeats the same picture costs nothing; an empty path sets a null image and clears the
    // label.
    if (o.Cesta != cesta_) {
        cesta_ = o.Cesta;
        const QImage img = cesta_.empty() ? QImage() : QtPictureStore::Nacti(cesta_);
        setPixmap(QPixmap::fromImage(img));
    }
    setToolTip(QStr(o.Tip));
    setVisible(o.Viditelny);
    // povoleny_ is kept apart from isEnabled because the mouse and key handlers test it; NoFocus
    // keeps a disabled picture out of the Tab order.
    povoleny_ = o.Povoleny;
    setEnabled(o.Povoleny);
    setFocusPolicy(o.Povoleny ? Qt::StrongFocus : Qt::NoFocus);
}

void ObrazekView::Oznac(bool oznaceny)
{
    // Repaints only when the mark really changes.
    if (oznaceny_ != oznaceny) {
        oznaceny_ = oznaceny;
        update();
    }
}

void ObrazekView::mousePressEvent(QMouseEvent *e)
{
    // Other buttons, and any press on a disabled picture, do nothing.
    if (e->button() == Qt::LeftButton && povoleny_)
        emit klik();
}

void ObrazekView::keyPressEvent(QKeyEvent *e)
{
    // Enter on the picture already chosen goes to the dialog (its default button).
    const int k = e->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    // Space chooses even the marked picture; Enter chooses only an unmarked one and otherwise goes
    // to QLabel unhandled.
    if (povoleny_ && (k == Qt::Key_Space || (enter && !oznaceny_))) {
        e->accept();
        emit klik();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ObrazekView::paintEvent(QPaintEvent *e)
{
    // The base class draws the picture first so the frames lie on top; with no mark and no focus
    // nothing more is drawn.
    QLabel::paintEvent(e);
    if (!oznaceny_ && !hasFocus())
        return;
    QPainter p(this);
    p.setBrush(Qt::NoBrush);
    if (oznaceny_) {
        p.setPen(QPen(Qt::red, 3));
        // For a 180x300 picture the rectangle becomes (1,1) with size 177x297, so the 3 px pen
        // centred on its edges stays inside the widget.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    if (hasFocus()) {
        // Inside the red mark, in the colour of a selection, so both can be seen.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        // Inset by 5 px so the dashed frame lies inside the 3 px red one.
        p.drawRect(rect().adjusted(5, 5, -6, -6));
    }
}

// ---- TypView ------------------------------------------------------------------------

TypView::TypView(TVTyp &typ, QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // A frameless dialog: a 20 px margin around the raised panel of buttons.
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(20, 20, 20, 20);
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    // The panel's background is painted cyan.
    pal.setColor(QPalette::Window, QColor(0, 255, 255));
    panel->setPalette(pal);
    auto *pl = new QVBoxLayout(panel);
    // One button per entry of Tlacitka(), kept in tlacitka_ in the same order for the accessor.
    for (const auto &t : typ.Tlacitka()) {
        auto *b = new QPushButton(QStr(t.Text), panel);
        b->setObjectName(QStr(t.Jmeno));
        b->setMinimumWidth(300);
        b->setVisible(t.Viditelny);
        b->setEnabled(t.Povoleny);
        const auto id = t.Id;
        // typ is captured by reference, so the logic object must outlive the dialog; id is copied
        // so each button sends its own entry to Stisk.
        connect(b, &QPushButton::clicked, this, [this, &typ, id] { ZavriS(this, typ.Stisk(id)); });
        pl->addWidget(b);
        tlacitka_.push_back(b);
    }
    l->addWidget(panel);
    // Each warning gets a label named Upo1, Upo2 and so on; only the first is bold and 1.2 times
    // the font size.
    for (size_t i = 0; i < typ.Upozorneni().size(); ++i) {
        auto *u = new QLabel(QString::fromUtf8(typ.Upozorneni()[i]), this);
        u->setObjectName(QStringLiteral("Upo%1").arg(i + 1));
        if (i == 0) {
            QFont f = u->font();
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 1.2);
            u->setFont(f);
        }
        l->addWidget(u);
    }
    // Cancel alone, centred under the warnings.
    zrusit_ = ZrusitTlacitko(this, TVTyp::kEscButton);
    l->addWidget(zrusit_, 0, Qt::AlignHCenter);
    // The size must be fixed first: Umisteni positions the dialog from the final width and height.
    ZafixujVelikost(this);
    Umisti(this, typ.Umisteni(width(), height()));
}

// ---- VyplnView ----------------------------------------------------------------------

// The infill selection is laid out by hand at its design size: the list at the left,
// the three pictures side by side with their titles above, the execution radio and the
// overlay radio below them, then the two side rows and the buttons.
namespace {
// Fixed geometry of the infill dialog, in pixels from its top left corner.
constexpr int kOkraj = 8;
constexpr int kSeznamSirka = 200;
// 8 + 200 + 16 = 224: the pictures start 16 px right of the list.
constexpr int kObrX = kOkraj + kSeznamSirka + 16; // first picture
constexpr int kObrY = 30;
constexpr int kObrKrok = 200;                      // picture 180 + gap 20
// 30 + 300 + 10 = 340: 10 px below the 300 px high pictures.
constexpr int kPodObrY = kObrY + 300 + 10;         // radios
// 224 + 320 = 544: 10 px right of the 310 px wide execution box that starts at 224.
constexpr int kPrekryvX = kObrX + 320;
constexpr int kRadekVyska = 22;
constexpr int kTlacitkoSirka = 84;
constexpr int kTlacitkoVyska = 26;
} // namespace

// v_ is a reference: the logic object must outlive the view.
VyplnView::VyplnView(TVVypln &v, QWidget *parent) : QDialog(parent), v_(v)
{
    setWindowTitle(QStr(TVVypln::kTitulek));
    setFixedSize(TVVypln::kSirka, TVVypln::kVyska);
    seznam_ = new QListWidget(this);
    // The list fills the whole height of the dialog except the two margins.
    seznam_->setGeometry(kOkraj, kOkraj, kSeznamSirka, TVVypln::kVyska - 2 * kOkraj);
    QPalette pal = seznam_->palette();
    pal.setColor(QPalette::Base, QColor(0, 255, 255));
    seznam_->setPalette(pal);
    for (const auto &n : v.Seznam())
        seznam_->addItem(QStr(n));
    // Obnov calls setCurrentRow, which emits this signal; without the plnim_ test the refresh
    // would call VyberRadek again. A row of -1 (no current row) is ignored.
    connect(seznam_, &QListWidget::currentRowChanged, this, [this](int r) {
        if (plnim_ || r < 0)
            return;
        v_.VyberRadek(r);
        Obnov();
    });

    // Three picture slots; the logic numbers them 1 to 3.
    for (int i = 0; i < 3; ++i) {
        lf_[i] = new QLabel(this);
        // Each picture is 180x300 and they are 200 px apart, leaving 20 px gaps.
        obr_[i] = new ObrazekView(this, 180, 300);
        obr_[i]->move(kObrX + i * kObrKrok, kObrY);
        connect(obr_[i], &ObrazekView::klik, this, [this, i] {
            v_.KlikObrazek(i + 1);
            Obnov();
        });
    }

    volitkoBox_ = new QGroupBox(this);
    volitkoBox_->move(kObrX, kPodObrY);

    // mk makes a check box whose click passes its new state to the given setter and then
    // refreshes; all six share the plnim_ test.
    auto mk = [this](std::function<void(TVVypln &, bool)> akce) {
        auto *c = new QCheckBox(this);
        connect(c, &QCheckBox::clicked, this, [this, akce = std::move(akce)](bool z) {
            if (plnim_)
                return;
            akce(v_, z);
            Obnov();
        });
        return c;
    };
    // cb1_, r1AK_ and r1KK_ form the first side row and cb2_, r2AK_ and r2KK_ the second, in the
    // order rozloz places them.
    cb1_ = mk([](TVVypln &v, bool z) { v.NastavCheckBox1(z); });
    cb2_ = mk([](TVVypln &v, bool z) { v.NastavCheckBox2(z); });
    r1AK_ = mk([](TVVypln &v, bool z) { v.NastavRam1AK(z); });
    r1KK_ = mk([](TVVypln &v, bool z) { v.NastavRam1KK(z); });
    r2AK_ = mk([](TVVypln &v, bool z) { v.NastavRam2AK(z); });
    r2KK_ = mk([](TVVypln &v, bool z) { v.NastavRam2KK(z); });

    prekryvBox_ = new QGroupBox(this);
    prekryvBox_->move(kPrekryvX, kPodObrY);
    // Qt does not uncheck the other overlay buttons; Obnov sets each from the logic's Index after
    // every click.
    for (int i = 0; i < 3; ++i) {
        prekryv_[i] = new QRadioButton(prekryvBox_);
        prekryv_[i]->setAutoExclusive(false);
        prekryv_[i]->setGeometry(10, 10 + 20 * i, 250, 20);
        connect(prekryv_[i], &QRadioButton::clicked, this, [this, i] {
            if (plnim_)
                return;
            // The overlay is passed 0-based, unlike the pictures.
            v_.NastavPrekryv(i);
            Obnov();
        });
    }

    // OK closes the dialog with the result of Potvrd.
    const auto tl = pohled::PridejOkEsc(this, TVVypln::kOKButton, TVVypln::kEscButton,
                                        [this] { ZavriS(this, v_.Potvrd()); });
    ok_ = tl.ok;
    zrusit_ = tl.esc;
    // The buttons sit at the bottom right: Cancel 8 px from the right edge, OK 8 px to its left,
    // both 84x26.
    const int tlY = TVVypln::kVyska - kOkraj - kTlacitkoVyska;
    zrusit_->setGeometry(TVVypln::kSirka - kOkraj - kTlacitkoSirka, tlY, kTlacitkoSirka, kTlacitkoVyska);
    ok_->setGeometry(zrusit_->x() - 8 - kTlacitkoSirka, tlY, kTlacitkoSirka, kTlacitkoVyska);

    // The logic computes its state before the widgets first read it.
    v_.Obnov();
    Obnov();
    Umisti(this, v_.Umisteni(width(), height()));
}

QRadioButton *VyplnView::Volitko(int i) const
{
    // The number of execution buttons follows the logic, so an index outside them gives nullptr.
    return i >= 0 && i < int(volitko_.size()) ? volitko_[i] : nullptr;
}

QRadioButton *VyplnView::Prekryv(int i) const { return i >= 0 && i < 3 ? prekryv_[i] : nullptr; }

void VyplnView::stavVolitka()
{
    const Prepinac &p = v_.Volitko();
    // The buttons are rebuilt only when the item count changes; otherwise the existing ones just
    // get new texts.
    if (int(volitko_.size()) != int(p.Polozky.size())) {
        // The clicked item may be among them: its signal is still running.
        for (auto *r : volitko_) {
            // Hidden at once because the deferred deletion leaves them on screen until the event
            // loop runs.
            r->hide();
            r->deleteLater();
        }
        volitko_.clear();
        for (size_t i = 0; i < p.Polozky.size(); ++i) {
            auto *r = new QRadioButton(volitkoBox_);
            r->setAutoExclusive(false);
            // One 20 px row per item, 10 px from the top of the box.
            r->setGeometry(10, 10 + 20 * int(i), 290, 20);
            r->show();
            const int k = int(i);
            connect(r, &QRadioButton::clicked, this, [this, k] {
                if (plnim_)
                    return;
                v_.KlikVolitko(k);
                Obnov();
            });
            volitko_.push_back(r);
        }
    }
    // Only the item at p.Index is checked; an Index outside the items checks none.
    for (size_t i = 0; i < volitko_.size(); ++i) {
        volitko_[i]->setText(QStr(p.Polozky[i]));
        volitko_[i]->setChecked(int(i) == p.Index);
    }
    // The radio grows with its items: 20 per item and 20 for the frame.
    const int vyska = v_.VolitkoVyska() > 0 ? v_.VolitkoVyska() : 20 * int(volitko_.size()) + 20;
    // With three items and no height from the logic the box is 310x80.
    volitkoBox_->resize(310, vyska);
    volitkoBox_->setVisible(p.Viditelny);
    volitkoBox_->setEnabled(p.Povoleny);
}

void VyplnView::rozloz()
{
    // Titles above the pictures; the third one moves with the code (LF3Posun).
    for (int i = 0; i < 3; ++i) {
        // The title starts over its picture; only the third is shifted by LF3Posun.
        const int x = obr_[i]->x() + (i == 2 ? v_.LF3Posun() : 0);
        // The label gets its preferred width, cut at the dialog's right margin, and never below
        // zero when x is past it.
        const int sirka = std::min(lf_[i]->sizeHint().width(), TVVypln::kSirka - kOkraj - x);
        lf_[i]->setGeometry(x, kObrY - 22, std::max(sirka, 0), 20);
    }
    // The side rows below the radios: side box, then the AX and AK boxes.
    int y = kPodObrY + std::max(volitkoBox_->isVisible() ? volitkoBox_->height() : 0,
                                prekryvBox_->isVisible() ? prekryvBox_->height() : 0) + 8;
    // Keeps both 22 px rows and a 4 px gap above the buttons: y is at most kVyska minus 82.
    y = std::min(y, TVVypln::kVyska - kOkraj - kTlacitkoVyska - 2 * kRadekVyska - 4);
    const std::array<std::array<QCheckBox *, 3>, 2> rady{{{cb1_, r1AK_, r1KK_}, {cb2_, r2AK_, r2KK_}}};
    for (const auto &rada : rady) {
        // isVisibleTo is used because rozloz runs in the constructor, before the dialog is shown,
        // when isVisible is still false.
        const bool materialy = rada[1]->isVisibleTo(this) || rada[2]->isVisibleTo(this);
        int sirka = rada[0]->sizeHint().width();
        // SirokeStrany widens the side box to at least kSirkaStran.
        if (v_.SirokeStrany())
            sirka = std::max(sirka, TVVypln::kSirkaStran);
        // When an AK or KK box is shown the side box is capped at 380 px; with a preferred width
        // of 120 the AK box starts at x = 224 + 120 + 10 = 354.
        int x = kObrX + (materialy ? std::min(sirka, 380) : sirka) + 10;
        rada[0]->setGeometry(kObrX, y, x - 10 - kObrX, kRadekVyska);
        for (int k = 1; k < 3; ++k) {
            const int w = rada[k]->sizeHint().width();
            // AK then KK, each at its preferred width, 10 px apart; hidden boxes are placed too.
            rada[k]->setGeometry(x, y, w, kRadekVyska);
            x += w + 10;
        }
        y += kRadekVyska;
    }
}

void VyplnView::Obnov()
{
    // Every setter below may emit a signal; the handlers return while plnim_ is true, and it is
    // reset only at the end, so this method must not return early.
    plnim_ = true;
    // The row is set only when it differs, so an unchanged list sends no signal.
    if (v_.VybranyRadek() != seznam_->currentRow())
        seznam_->setCurrentRow(v_.VybranyRadek());
    for (int i = 0; i < 3; ++i) {
        obr_[i]->Nastav(v_.Image(i + 1));
        // The mark goes to the picture whose number equals Oznaceny, so 0 marks none.
        obr_[i]->Oznac(v_.Oznaceny() == i + 1);
        lf_[i]->setText(QStr(v_.LF(i + 1).Text));
        lf_[i]->setVisible(v_.LF(i + 1).Viditelny);
    }
    // Must run before rozloz, which reads the execution box's height and visibility.
    stavVolitka();
    auto zaskrt = [](QCheckBox *c, const Zaskrtavatko &z) {
        c->setText(QStr(z.Text));
        c->setVisible(z.Viditelny);
        c->setEnabled(z.Povoleny);
        c->setChecked(z.Zaskrtnuto);
    };
    zaskrt(cb1_, v_.CheckBox1());
    zaskrt(cb2_, v_.CheckBox2());
    zaskrt(r1AK_, v_.Ram1AK());
    zaskrt(r2AK_, v_.Ram2AK());
    zaskrt(r1KK_, v_.Ram1KK());
    zaskrt(r2KK_, v_.Ram2KK());
    const Prepinac &pk = v_.RadioPrekryv();
    for (int i = 0; i < 3; ++i) {
        // At most three overlay items are shown; buttons beyond the logic's items are hidden and
        // emptied.
        const bool je = i < int(pk.Polozky.size());
        prekryv_[i]->setVisible(je);
        prekryv_[i]->setText(je ? QStr(pk.Polozky[i]) : QString());
        prekryv_[i]->setChecked(i == pk.Index);
    }
    // 20 px per item and 20 for the frame, so three items give 80.
    prekryvBox_->resize(270, 20 * int(pk.Polozky.size()) + 20);
    prekryvBox_->setVisible(pk.Viditelny);
    prekryvBox_->setEnabled(pk.Povoleny);
    ok_->setEnabled(v_.OKPovolen());
    // Last, because the placement reads the size hints and visibility set above.
    rozloz();
    plnim_ = false;
}

// ---- FormatView ---------------------------------------------------------------------

FormatView::FormatView(TVFormat &f, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStr(TVFormat::kTitulek));
    auto *l = new QVBoxLayout(this);
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *pl = new QHBoxLayout(panel);
    // The seven layout pictures are numbered 0 to 6; only the first may be 150 px wide, when
    // Image0Ctverec is set, the others are 100x150.
    for (int z = 0; z < 7; ++z) {
        const Obrazek &o = f.Obrazky()[z];
        const int sirka = (z == 0 && f.Image0Ctverec()) ? 150 : 100;
        obr_[z] = new ObrazekView(panel, sirka, 150);
        obr_[z]->setObjectName(QStringLiteral("Image%1").arg(z));
        obr_[z]->Nastav(o);
        // Only the layouts that have a picture take room.
        obr_[z]->setVisible(o.Viditelny && !o.Cesta.empty());
        // The picture number goes to Klik 0-based; f is captured by reference and must outlive the
        // dialog.
        connect(obr_[z], &ObrazekView::klik, this, [this, &f, z] { ZavriS(this, f.Klik(z)); });
        pl->addWidget(obr_[z]);
    }
    l->addWidget(panel);
    zrusit_ = ZrusitTlacitko(this, TVFormat::kEscButton);
    l->addWidget(zrusit_, 0, Qt::AlignHCenter);
    ZafixujVelikost(this);
    Umisti(this, f.Umisteni(width(), height()));
}

// ---- PravaView ----------------------------------------------------------------------

PravaView::PravaView(TVOPrava &p, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStr(TVOPrava::kTitulek));
    auto *l = new QVBoxLayout(this);
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *pl = new QHBoxLayout(panel);
    // Two 200x300 pictures, named Image1 and Image2 and passed to Klik as 1 and 2.
    for (int i = 0; i < 2; ++i) {
        obr_[i] = new ObrazekView(panel, 200, 300);
        obr_[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        obr_[i]->Nastav(p.Obrazky()[i]);
        connect(obr_[i], &ObrazekView::klik, this, [this, &p, i] { ZavriS(this, p.Klik(i + 1)); });
        pl->addWidget(obr_[i]);
    }
    l->addWidget(panel);
    zrusit_ = ZrusitTlacitko(this, TVOPrava::kEscButton);
    l->addWidget(zrusit_, 0, Qt::AlignHCenter);
    ZafixujVelikost(this);
    Umisti(this, p.Umisteni(width(), height()));
}

// ---- VolbaView ----------------------------------------------------------------------

VolbaView::VolbaView(TVOVolba &v, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStr(v.Titulek()));
    auto *l = new QVBoxLayout(this);
    auto *pl = new QHBoxLayout;
    // As many pictures as the logic gives, each 200x440; the one matching Oznaceny (1-based) is
    // marked.
    for (size_t i = 0; i < v.Obrazky().size(); ++i) {
        auto *o = new ObrazekView(this, 200, 440);
        o->Nastav(v.Obrazky()[i]);
        const int k = int(i) + 1;
        o->Oznac(v.Oznaceny() == k);
        connect(o, &ObrazekView::klik, this, [this, &v, k] { ZavriS(this, v.Klik(k)); });
        pl->addWidget(o);
        obr_.push_back(o);
    }
    l->addLayout(pl);
    zrusit_ = ZrusitTlacitko(this, TVOVolba::kEscButton);
    l->addWidget(zrusit_, 0, Qt::AlignHCenter);
    ZafixujVelikost(this);
    Umisti(this, v.Umisteni(width(), height()));
}

// ---- VyztuzView ---------------------------------------------------------------------

VyztuzView::VyztuzView(TVVyztuz &v, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStr(TVVyztuz::kTitulek));
    auto *l = new QVBoxLayout(this);
    auto *box = new QGroupBox(QStr(TVVyztuz::kSkupina), this);
    box->setObjectName(QStringLiteral("Vyztuz"));
    auto *bl = new QVBoxLayout(box);
    const Prepinac &p = v.Vyztuz();
    // The radios share one box, so Qt keeps them exclusive; a click only calls Vyber and neither
    // closes the dialog nor re-reads the state.
    for (size_t i = 0; i < p.Polozky.size(); ++i) {
        auto *r = new QRadioButton(QStr(p.Polozky[i]), box);
        r->setChecked(int(i) == p.Index);
        const int k = int(i);
        connect(r, &QRadioButton::clicked, this, [&v, k] { v.Vyber(k); });
        bl->addWidget(r);
        polozky_.push_back(r);
    }
    l->addWidget(box);
    // Only the non-empty texts get a label, each wrapped to the dialog's width.
    for (const std::string &t : {v.Label1(), v.Label2(), v.Label3()}) {
        if (t.empty())
            continue;
        auto *lab = new QLabel(QStr(t), this);
        lab->setWordWrap(true);
        l->addWidget(lab);
    }
    // OK closes with the result of Potvrd; the dialog then takes the size of its layout.
    const auto tl =
        pohled::PridejOkEsc(this, TVVyztuz::kOKButton, TVVyztuz::kEscButton, [this, &v] { ZavriS(this, v.Potvrd()); });
    ok_ = tl.ok;
    zrusit_ = tl.esc;
    l->addLayout(pohled::RadekVpravo(tl));
    ZafixujVelikost(this);
    Umisti(this, v.Umisteni(width(), height()));
}

} // namespace qmr
