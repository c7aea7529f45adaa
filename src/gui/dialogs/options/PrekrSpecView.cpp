/*
 * Builds the overlay-dimensions dialog from the sections a TSpecPrekryvu describes. Each section
 * becomes a grid of letter, text and value rows, with the section picture to the right. A value is
 * a RozmerPole field, a label showing CSirka or CVyska, or the ListZesil list. Edits, arrow steps,
 * field exits and list selections go to the logic. Obnov then copies every text, enabled state and
 * selection back. While Obnov writes the widgets, obnovuji_ is set, so the edit and selection
 * handlers ignore what it triggers. SpustPrekrSpec picks TPrekr2spec when SPrekryv is above 1,
 * otherwise TPrekrSpec.
 */
#include "gui/dialogs/options/PrekrSpecView.h"

#include "dialogs/options/UPrekr2spec.h"
#include "gui/core/PomuckyDialogu.h"
#include "gui/core/QtPictureStore.h"
#include "gui/dialogs/options/RozmerView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace qmr {

namespace {

constexpr int kObrazek = 240; // longer side of a section picture, px

// The table holds kPocetPoliSpec names indexed by the PoleSpec value, so p must be below
// kPocetPoliSpec.
const char *JmenoPole(PoleSpec p)
{
    static const char *const jmena[kPocetPoliSpec] = {"Sirka", "Vyska", "PPL", "PPP", "PPH", "PPD", "Tloustka"};
    return jmena[std::size_t(p)];
}

// The section picture scaled to fit kObrazek; hidden when the file is missing.
QLabel *ObrazekSekce(const Obrazek &o, QWidget *parent)
{
    auto *l = new QLabel(parent);
    // An empty path skips loading and leaves a null image. A null image keeps the label hidden on
    // the next line.
    const QImage img = o.Cesta.empty() ? QImage() : QtPictureStore::Nacti(o.Cesta);
    if (!img.isNull())
        l->setPixmap(QPixmap::fromImage(img).scaled(kObrazek, kObrazek, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The label is shown only when the logic marks the picture visible and the image actually
    // loaded.
    l->setVisible(o.Viditelny && !img.isNull());
    return l;
}

} // namespace

PrekrSpecView::PrekrSpecView(TSpecPrekryvu &d, QWidget *parent) : QDialog(parent), d_(d)
{
    setWindowTitle(QStr(TSpecPrekryvu::kTitulek));
    auto *l = new QVBoxLayout(this);
    QFont tucne = font();
    tucne.setBold(true);

    for (const SekceSpec &sekce : d.Sekce()) {
        auto *blok = new QHBoxLayout;
        auto *g = new QGridLayout;
        g->setHorizontalSpacing(10);
        g->setColumnMinimumWidth(0, 24);
        g->setColumnMinimumWidth(1, 320); // the fields of all sections in one column
        auto *nadpis = new QLabel(QStr(sekce.Nadpis.Text), this);
        nadpis->setFont(tucne);
        nadpis->setVisible(sekce.Nadpis.Viditelny);
        // The heading spans all three columns of row 0, so the value rows start at row 1.
        g->addWidget(nadpis, 0, 0, 1, 3);
        int radek = 1;
        for (const RadekSpec &r : sekce.Radky) {
            auto *pismeno = new QLabel(QStr(r.Pismeno), this);
            pismeno->setFont(tucne);
            QString text = QStr(r.Text);
            // A second text line goes under the first in the same label.
            if (!r.Text2.empty())
                text += QStringLiteral("\n") + QStr(r.Text2);
            auto *popis = new QLabel(text, this);
            QWidget *hodnota = nullptr;
            switch (r.Druh) {
            case HodnotaSpec::Pole: {
                auto *p = new RozmerPole(this);
                p->setObjectName(QString::fromLatin1(JmenoPole(r.Pole)));
                p->NastavMaxDelku(TSpecPrekryvu::kMaxDelka);
                const PoleSpec ktere = r.Pole;
                connect(p, &RozmerPole::upraveno, this, [this, ktere](const QString &t) {
                    // Obnov writes these widgets, so anything arriving while it runs is not sent
                    // back to the logic as a user edit.
                    if (obnovuji_)
                        return;
                    d_.Napis(ktere, StdStr(t));
                    Obnov();
                });
                connect(p, &RozmerPole::krok, this, [this, ktere](int k) {
                    d_.Krok(ktere, k);
                    Obnov();
                });
                connect(p, &RozmerPole::opusteno, this, [this, ktere] {
                    d_.Opust(ktere);
                    Obnov();
                });
                // Only fields that have a row get a widget. The others stay nullptr, which Obnov
                // and Pole() both allow for.
                pole_[std::size_t(r.Pole)] = p;
                hodnota = p;
                break;
            }
            case HodnotaSpec::CSirka:
            case HodnotaSpec::CVyska: {
                auto *c = new QLabel(this);
                c->setObjectName(r.Druh == HodnotaSpec::CSirka ? QStringLiteral("CSirka") : QStringLiteral("CVyska"));
                c->setFont(tucne);
                (r.Druh == HodnotaSpec::CSirka ? cSirka_ : cVyska_) = c;
                hodnota = c;
                break;
            }
            case HodnotaSpec::ListZesil: {
                listZesil_ = new QListWidget(this);
                listZesil_->setObjectName(QStringLiteral("ListZesil"));
                pohled::NaplnSeznam(listZesil_, d.ListZesil().Polozky);
                // The list is 80 px wide and five rows tall, plus its frame at top and bottom.
                listZesil_->setFixedSize(80, 5 * listZesil_->sizeHintForRow(0) + 2 * listZesil_->frameWidth());
                connect(listZesil_, &QListWidget::itemSelectionChanged, this, [this] {
                    if (obnovuji_)
                        return;
                    d_.VyberZesil(pohled::VybranyRadek(listZesil_));
                    Obnov();
                });
                hodnota = listZesil_;
                break;
            }
            }
            g->addWidget(pismeno, radek, 0, Qt::AlignTop);
            g->addWidget(popis, radek, 1, Qt::AlignTop);
            g->addWidget(hodnota, radek, 2, Qt::AlignTop | Qt::AlignLeft);
            // A hidden row hides all three of its widgets, but the row still takes its grid index.
            for (QWidget *w : {static_cast<QWidget *>(pismeno), static_cast<QWidget *>(popis), hodnota})
                w->setVisible(r.Viditelny);
            ++radek;
        }
        // The stretch row after the last row keeps the rows packed at the top of the grid.
        g->setRowStretch(radek, 1);
        blok->addLayout(g);
        blok->addSpacing(10);
        blok->addWidget(ObrazekSekce(sekce.Obraz, this), 0, Qt::AlignTop);
        blok->addStretch();
        l->addLayout(blok);
    }

    // Potvrd runs first and may change values, so Obnov shows them before ZavriS receives the
    // result.
    const auto tl = pohled::PridejOkEsc(this, TSpecPrekryvu::kOKButton, TSpecPrekryvu::kEscButton, [this] {
        const int r = d_.Potvrd();
        Obnov();
        pohled::ZavriS(this, r);
    });
    ok_ = tl.ok;
    esc_ = tl.esc;
    l->addLayout(pohled::RadekVpravo(tl));

    // Obnov runs before the size is fixed, so the size is measured with the real texts and
    // visibility.
    Obnov();
    ZafixujVelikost(this);
    Umisti(this, d.Umisteni(width(), height()));
}

void PrekrSpecView::Obnov()
{
    obnovuji_ = true;
    // Runs over every PoleSpec index and skips fields this dialog did not create.
    for (int i = 0; i < kPocetPoliSpec; ++i) {
        RozmerPole *w = pole_[std::size_t(i)];
        if (!w)
            continue;
        const SpinPole &p = d_.Pole(PoleSpec(i));
        w->NastavText(QStr(p.Text));
        w->setEnabled(p.Povoleny);
    }
    if (cSirka_)
        cSirka_->setText(QString::number(d_.CSirka()));
    if (cVyska_)
        cVyska_->setText(QString::number(d_.CVyska()));
    if (listZesil_) {
        pohled::VyberRadek(listZesil_, d_.ListZesil().Index);
        listZesil_->setEnabled(d_.ListZesil().Povoleny);
    }
    // OK is enabled only while the logic says the current values can be confirmed.
    ok_->setEnabled(d_.OKPovoleno());
    obnovuji_ = false;
}

int SpustPrekrSpec(Session &s, Messages &m, QWidget *parent)
{
    std::unique_ptr<TSpecPrekryvu> d;
    // SPrekryv above 1 selects TPrekr2spec, and 0 or 1 selects TPrekrSpec. The object is kept in a
    // unique_ptr, so it lives until the modal loop returns.
    if (s.SPrekryv > 1)
        d = std::make_unique<TPrekr2spec>(s, m);
    else
        d = std::make_unique<TPrekrSpec>(s, m);
    PrekrSpecView v(*d, parent);
    return pohled::Vysledek(v.exec());
}

} // namespace qmr
