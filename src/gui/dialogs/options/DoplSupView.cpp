/*
 * Runs the accessory placement dialog. A sketch covering the whole form is painted behind the
 * controls, and each slot has a coloured draggable marker and a row of labelled spin boxes.
 * Markers report drags in form coordinates to Tahni, which hands them to the logic object over
 * either the glass picture or the outline. Spin box edits go to Zmena and the Nic button goes to
 * Smaz. After each change, Obnov re-reads every slot's geometry, visibility, ranges and values,
 * then repaints the sketch. plnim_ mutes the spin box signals caused by those writes.
 */
#include "gui/dialogs/options/DoplSupView.h"

#include "gui/core/PomuckyDialogu.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

namespace qmr {

namespace {

// QColor::fromRgb with a QRgb ignores alpha, so each slot colour is opaque. The sketch's handle
// bars and the markers use the same colour per slot.
QColor Barva(int i) { return QColor::fromRgb(QRgb(TVDoplSup::Barva(i))); }

// The sketch under the controls: drawing, outline, glass picture, lines, centre lines,
// corner texts and the handle bars of the placed vertical handles.
class Skica : public QWidget {
public:
    // The sketch reads the logic object's layout on every paint, so it depends on that object
    // staying alive. Both pictures are held as QImage members.
    Skica(const TVDoplSup &v, const QImage &obraz, const QImage &skla, QWidget *parent)
        : QWidget(parent), v_(v), obraz_(obraz), skla_(skla)
    {
        setObjectName(QStringLiteral("Skica"));
    }

protected:
    // Later drawing covers earlier drawing. The pictures come first, then the black bars, dashed
    // centre lines, outline, corner texts and slot handles.
    void paintEvent(QPaintEvent *) override
    {
        const RozlozeniUmisteni &r = v_.Rozlozeni();
        QPainter p(this);
        if (r.Vypln.Viditelny && !obraz_.isNull())
            p.drawImage(Obd(r.Vypln), obraz_);
        if (r.Skla.Viditelny && !skla_.isNull())
            p.drawImage(Obd(r.Skla), skla_);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        // PH and PV are drawn alike: each visible Tvar is a filled black rectangle with no pen.
        for (const auto *cary : {&r.PH, &r.PV})
            for (const Tvar &c : *cary)
                if (c.Viditelny)
                    p.drawRect(Obd(c));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        p.drawLine(r.VOsa.Left, r.VOsa.Top, r.VOsa.Left, r.VOsa.Bottom());
        p.drawLine(r.HOsa.Left, r.HOsa.Top, r.HOsa.Right(), r.HOsa.Top);
        // The outline is dotted black when RantlTeckovany is set and solid red otherwise.
        p.setPen(r.RantlTeckovany ? QPen(Qt::black, 1, Qt::DotLine) : QPen(Qt::red, 1));
        // A 1-pixel pen makes drawRect cover one extra pixel right and below. Shrinking by one
        // keeps the outline inside the Rantl rectangle.
        p.drawRect(Obd(r.Rantl).adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        const QFontMetrics fm(font());
        // Half the ascent is added to the baseline, which centres the text roughly on the anchor's
        // top coordinate.
        const int stred = fm.ascent() / 2;
        p.drawText(r.Nula.Left, r.Nula.Top + stred, QString::fromUtf8(TVDoplSup::kNula));
        const QString maxa = QStr(v_.Maxa());
        // The text is shifted left by its own width so it ends at Maxa.Left, i.e. it is
        // right-aligned there.
        p.drawText(r.Maxa.Left - fm.horizontalAdvance(maxa), r.Maxa.Top + stred, maxa);
        for (int i = 0; i < TVDoplSup::kSlotu; ++i) {
            const SlotUmisteni &sl = v_.Slot(i);
            if (sl.SShape.Viditelny) {
                // The ring is inset by one pixel and drawn with a 2-pixel pen so it stays within
                // MShape.
                p.fillRect(Obd(sl.SShape), Barva(i));
                p.setPen(QPen(Barva(i), 2));
                p.drawEllipse(Obd(sl.MShape).adjusted(1, 1, -1, -1));
                p.setPen(Qt::black);
                p.drawLine(sl.DOsa.Left, sl.DOsa.Top, sl.DOsa.Left, sl.DOsa.Bottom());
            }
        }
    }

private:
    const TVDoplSup &v_;
    QImage obraz_;
    QImage skla_;
};

// A draggable marker.
class TahaciZnacka : public QWidget {
public:
    // The parent is the dialog, not the sketch, so the marker's geometry is in form coordinates,
    // as Obnov and Tahni use them.
    TahaciZnacka(int i, DoplSupView *dialog) : QWidget(dialog), i_(i), dialog_(dialog) { setCursor(Qt::OpenHandCursor); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Barva(i_));
        p.setPen(Qt::black);
        p.drawEllipse(rect().adjusted(0, 0, -1, -1));
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        // Only the left button starts a drag; any other press cancels one in progress.
        tahnu_ = e->button() == Qt::LeftButton;
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        // The marker does not move itself. Obnov repositions it from the logic object's Shape
        // after Tahni.
        if (tahnu_)
            dialog_->Tahni(i_, mapTo(dialog_, e->position().toPoint()));
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // The release point is sent too, so the final position counts even without a preceding
        // move.
        if (tahnu_)
            dialog_->Tahni(i_, mapTo(dialog_, e->position().toPoint()));
        tahnu_ = false;
    }

private:
    int i_;
    DoplSupView *dialog_;
    bool tahnu_ = false;
};

} // namespace

DoplSupView::DoplSupView(TVDoplSup &v, const QImage &obraz, const QImage &skla, QWidget *parent)
    : QDialog(parent), v_(v)
{
    setWindowTitle(QStr(TVDoplSup::kTitulek));
    const RozlozeniUmisteni &r = v.Rozlozeni();
    setFixedSize(r.Sirka, r.Vyska);
    // Created first, the sketch lies beneath every later sibling. It spans the whole fixed form.
    plocha_ = new Skica(v, obraz, skla, this);
    plocha_->setGeometry(0, 0, r.Sirka, r.Vyska);

    auto *nadpis = new QLabel(QStr(TVDoplSup::kNadpis), this);
    nadpis->setObjectName(QStringLiteral("Nadpis"));
    Umisti(nadpis, r.Nadpis);

    for (int i = 0; i < TVDoplSup::kSlotu; ++i) {
        Slot &sl = sloty_[std::size_t(i)];
        const std::size_t k = std::size_t(i);
        const QString n = QString::number(i + 1);
        sl.znacka = new TahaciZnacka(i, this);
        sl.znacka->setObjectName(QStringLiteral("Shape") + n);
        sl.jmeno = new QLabel(this);
        sl.jmeno->setObjectName(QStringLiteral("Jmeno") + n);
        Umisti(sl.jmeno, r.Jmeno[k]);
        sl.popisZleva = new QLabel(QStr(TVDoplSup::kZleva), this);
        Umisti(sl.popisZleva, r.PopisZleva[k]);
        sl.zleva = new QSpinBox(this);
        sl.zleva->setObjectName(QStringLiteral("D%1Left").arg(i + 1));
        Umisti(sl.zleva, r.PoleZleva[k]);
        sl.popisZdola = new QLabel(QStr(TVDoplSup::kZdola), this);
        Umisti(sl.popisZdola, r.PopisZdola[k]);
        sl.zdola = new QSpinBox(this);
        sl.zdola->setObjectName(QStringLiteral("D%1Top").arg(i + 1));
        Umisti(sl.zdola, r.PoleZdola[k]);
        sl.misto = new QLabel(this);
        sl.misto->setObjectName(QStringLiteral("Misto") + n);
        Umisti(sl.misto, r.Misto[k]);
        // One lambda serves both boxes, and zleva tells which box changed. The logic object
        // receives the displayed text, not value().
        for (QSpinBox *pole : {sl.zleva, sl.zdola}) {
            const bool zleva = pole == sl.zleva;
            connect(pole, &QSpinBox::valueChanged, this, [this, i, zleva, pole] {
                if (plnim_)
                    return;
                v_.Zmena(i, zleva, StdStr(pole->cleanText()));
                Obnov();
            });
        }
    }

    nic_ = new QPushButton(QStr(TVDoplSup::kNicButton), this);
    nic_->setObjectName(QStringLiteral("NicButton"));
    Umisti(nic_, r.NicButton);
    connect(nic_, &QPushButton::clicked, this, [this] {
        v_.Smaz();
        Obnov();
    });
    // OK closes through ZavriS with Potvrd's code. Esc is handled by the helper.
    tl_ = pohled::PridejOkEsc(this, TVDoplSup::kOKButton, TVDoplSup::kEscButton,
                                        [this] { pohled::ZavriS(this, v_.Potvrd()); });
    tl_.Umisti(r.OKButton, r.EscButton);

    Obnov();
    qmr::Umisti(this, v.Umisteni(width(), height()));
}

// The glass picture is tested first, so a point inside both it and the outline goes to
// TahniNadSkly. Coordinates become relative to the hit rectangle: with Skla.Left 40 and p.x 100,
// the logic gets 60. A point outside both changes nothing and triggers no refresh.
void DoplSupView::Tahni(int i, QPoint p)
{
    const RozlozeniUmisteni &r = v_.Rozlozeni();
    if (r.Skla.Viditelny && Obd(r.Skla).contains(p))
        v_.TahniNadSkly(i, p.x() - r.Skla.Left, p.y() - r.Skla.Top);
    else if (Obd(r.Rantl).contains(p))
        v_.TahniNadRantl(i, p.x() - r.Rantl.Left, p.y() - r.Rantl.Top);
    else
        return;
    Obnov();
}

void DoplSupView::Obnov()
{
    plnim_ = true;
    for (int i = 0; i < TVDoplSup::kSlotu; ++i) {
        const SlotUmisteni &st = v_.Slot(i);
        Slot &sl = sloty_[std::size_t(i)];
        Umisti(sl.znacka, st.Shape);
        sl.znacka->setVisible(st.Shape.Viditelny);
        // Labels and spin boxes created after the markers would otherwise stack above them.
        sl.znacka->raise();
        sl.jmeno->setText(QStr(st.Jmeno));
        for (QWidget *w : {static_cast<QWidget *>(sl.jmeno), static_cast<QWidget *>(sl.popisZleva),
                           static_cast<QWidget *>(sl.zleva), static_cast<QWidget *>(sl.popisZdola),
                           static_cast<QWidget *>(sl.zdola)})
            w->setVisible(st.Nabizen);
        // The range is set before the value so the new value isn't clamped to the old range. A
        // clamp by setRange emits valueChanged, which plnim_ drops.
        for (auto [pole, hodnota] : {std::pair{sl.zleva, st.Zleva}, {sl.zdola, st.Zdola}}) {
            pole->setRange(hodnota.Min, hodnota.Max);
            if (pole->value() != hodnota.Hodnota)
                pole->setValue(hodnota.Hodnota);
        }
        sl.misto->setText(QStr(st.Misto));
        sl.misto->setVisible(st.Madlo);
    }
    tl_.ok->setEnabled(v_.OKPovolen());
    // The sketch's geometry comes from the logic object, so it needs a repaint after each change.
    plocha_->update();
    plnim_ = false;
}

int SpustDoplSup(Session &s, const QImage &obraz, const QImage &skla, QWidget *parent)
{
    // The logic object gets only the picture sizes; the pixels go to the view for painting.
    TVDoplSup logika(s, obraz.width(), obraz.height(), skla.width(), skla.height());
    DoplSupView v(logika, obraz, skla, parent);
    return pohled::Vysledek(v.exec());
}

} // namespace qmr
