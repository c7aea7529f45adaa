/*
 * Builds the glass dialog from the logic object's layout: a raised panel for each Tabule value,
 * each holding a caption, a list and a picture, plus OK and Esc buttons. A list selection goes to
 * the logic object's Vyber, and the view then re-reads everything through Obnov. While Obnov
 * writes the widgets, plnim_ is set, so the selection signals it raises itself are ignored. After
 * a show where the logic reports no activation yet, a zero-delay timer runs Aktivuj and refreshes.
 * OK ends the dialog with Potvrd's code.
 */
#include "gui/dialogs/options/DekoryView.h"

#include "gui/core/PomuckyDialogu.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace qmr {

namespace {

} // namespace

void DekoryView::vytvor(Tabule t)
{
    // Rows are indexed by the Tabule value, matching pole_'s four entries; the columns name the
    // panel, caption, list and picture.
    static const char *const jmena[4][4] = {
        {"Panel1", "Label1", "Seznam1", "Image1"},
        {"PanelP", "LabelP", "SeznamP", "ImageP"},
        {"PanelP2", "LabelP2", "SeznamP2", "ImageP2"},
        {"Panel2", "Label2", "Seznam2", "Image2"},
    };
    const auto &j = jmena[std::size_t(t)];
    const RozlozeniDekoru &r = v_.Rozlozeni();
    Pole &p = pole(t);
    p.panel = new QFrame(this);
    p.panel->setObjectName(j[0]);
    p.panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Umisti(p.panel, r.Panel[std::size_t(t)]);
    p.nadpis = new QLabel(p.panel);
    p.nadpis->setObjectName(j[1]);
    Umisti(p.nadpis, r.Nadpis);
    p.seznam = new QListWidget(p.panel);
    p.seznam->setObjectName(j[2]);
    Umisti(p.seznam, r.Seznam);
    // The list is filled only here. Obnov later just selects a row in it and never refills it.
    pohled::NaplnSeznam(p.seznam, v_.Panel(t).Seznam);
    // The list pointer is captured so the lambda reads the row from this very list. The plnim_
    // check drops selections made by Obnov.
    connect(p.seznam, &QListWidget::itemSelectionChanged, this, [this, t, l = p.seznam] {
        if (plnim_)
            return;
        v_.Vyber(t, pohled::VybranyRadek(l));
        Obnov();
    });
    p.vzorek = new QLabel(p.panel);
    p.vzorek->setObjectName(j[3]);
    p.vzorek->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Umisti(p.vzorek, r.Vzorek);
}

DekoryView::DekoryView(TVDekory &v, QWidget *parent) : QDialog(parent), v_(v)
{
    setWindowTitle(QStr(TVDekory::kTitulek));
    const RozlozeniDekoru &r = v.Rozlozeni();
    setFixedSize(r.Sirka, r.Vyska);
    for (Tabule t : kTabule)
        vytvor(t);

    tl_ =
        pohled::PridejOkEsc(this, TVDekory::kOKButton, TVDekory::kEscButton, [this] { done(v_.Potvrd()); });
    tl_.Umisti(r.OKButton, r.EscButton);

    // Widgets get their state before placement. Umisteni is given the fixed size set from the
    // layout.
    Obnov();
    qmr::Umisti(this, v.Umisteni(width(), height()));
}

void DekoryView::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The activation may show a message box: run it once the dialog is on the screen.
    if (!v_.Aktivovan())
        QTimer::singleShot(0, this, [this] {
            // Obnov follows because the activation may make choices that change what the panels
            // show.
            v_.Aktivuj();
            Obnov();
        });
}

void DekoryView::Obnov()
{
    // The flag stays set until the last widget is written, so no signal in between reaches the
    // logic object.
    plnim_ = true;
    for (Tabule t : kTabule) {
        const PanelDekoru &st = v_.Panel(t);
        Pole &p = pole(t);
        p.panel->setVisible(st.Viditelny);
        p.panel->setEnabled(st.Povoleny);
        p.nadpis->setText(QStr(st.Nadpis.Text));
        p.nadpis->setVisible(st.Nadpis.Viditelny);
        p.seznam->setEnabled(st.SeznamPovolen);
        pohled::VyberRadek(p.seznam, st.Radek);
        pohled::Ukaz(p.vzorek, st.Vzorek, p.cesta);
    }
    tl_.ok->setEnabled(v_.OKPovolen());
    plnim_ = false;
}

int SpustDekory(Session &s, Messages &m, const PictureStore &obrazky, QWidget *parent)
{
    // The view holds only a reference, and it is destroyed first, in reverse order of declaration.
    TVDekory logika(s, m, obrazky);
    DekoryView v(logika, parent);
    return pohled::Vysledek(v.exec());
}

} // namespace qmr
