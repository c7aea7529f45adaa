/*
 * Shows the colour dialog with three side panels and the frame colour dialog, both driven by their
 * logic objects. The three panels of BarvaView are placed by the rectangles of RozlozeniBarev,
 * with each panel's children placed in panel coordinates. A list selection or a RAL edit goes to
 * the logic, then Obnov copies the whole state back while plnim_ blocks the widgets' own signals.
 * Pictures are decoded only when their path changes, and OK closes with the result of Potvrd.
 * SpustBarvy and SpustBarvuRamu create the logic and the view locally and return the converted
 * exit code.
 */
#include "gui/dialogs/options/BarvaView.h"

#include "dialogs/options/UBarvaR.h"
#include "gui/core/PolePrepisu.h"
#include "gui/core/PomuckyDialogu.h"
#include "gui/core/QtPictureStore.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qmr {

namespace {

// The order of the panels: index 0, 1 and 2 in pole_ and in the object names.
constexpr std::array<StranaBarvy, 3> kStrany{StranaBarvy::Vnejsi, StranaBarvy::Pozice2, StranaBarvy::Vnitrni};

// Shows the picture of o in the label; hidden when o is hidden, has no file or the file
// cannot be decoded. cesta remembers the file shown, so it is decoded once.
void Ukaz(QLabel *l, const Obrazek &o, std::string &cesta)
{
    // The file is decoded only when its path differs from the remembered one; an empty path clears
    // the picture.
    if (o.Cesta != cesta) {
        cesta = o.Cesta;
        const QImage img = cesta.empty() ? QImage() : QtPictureStore::Nacti(cesta);
        l->setPixmap(QPixmap::fromImage(img));
    }
    l->setVisible(o.Viditelny && !l->pixmap().isNull());
}

// The RAL number: four digit positions that typing overwrites.
class EditRAL : public PolePrepisu {
public:
    // The mask is kDelkaRAL '9' characters followed by ";_"; a length of 4 gives "9999;_".
    explicit EditRAL(QWidget *parent)
        : PolePrepisu(QString(int(TVBarva::kDelkaRAL), QLatin1Char('9')) + QStringLiteral(";_"), parent)
    {
    }
};

using pohled::NaplnSeznam;
using pohled::VybranyRadek;
using pohled::VyberRadek;

} // namespace

// ---- BarvaView ----------------------------------------------------------------------

BarvaView::Pole &BarvaView::pole(StranaBarvy strana)
{
    // Vnejsi gives slot 0, Pozice2 slot 1 and any other side slot 2.
    return pole_[strana == StranaBarvy::Vnejsi ? 0 : strana == StranaBarvy::Pozice2 ? 1 : 2];
}

const BarvaView::Pole &BarvaView::pole(StranaBarvy strana) const
{
    return pole_[strana == StranaBarvy::Vnejsi ? 0 : strana == StranaBarvy::Pozice2 ? 1 : 2];
}

void BarvaView::vytvor(StranaBarvy strana)
{
    const RozlozeniBarev &r = v_.Rozlozeni();
    Pole &p = pole(strana);
    // Object names per side; the Pozice2 row uses the names Panel12, Label5 and Image3, and the
    // third row is for the inner side.
    const char *jmena[3][6] = {
        {"Panel1", "Label1", "Seznam1", "Image1", "Label3", "RAL1"},
        {"Panel12", "Label5", "Seznam12", "Image3", "Label6", "RAL12"},
        {"Panel2", "Label2", "Seznam2", "Image2", "Label4", "RAL2"},
    };
    const auto &j = jmena[strana == StranaBarvy::Vnejsi ? 0 : strana == StranaBarvy::Pozice2 ? 1 : 2];
    p.panel = new QFrame(this);
    p.panel->setObjectName(j[0]);
    p.panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Only the panel has its own rectangle per side; the children use the same rectangles inside
    // each panel.
    Umisti(p.panel, strana == StranaBarvy::Vnejsi ? r.Panel1 : strana == StranaBarvy::Pozice2 ? r.Panel12 : r.Panel2);
    p.nadpis = new QLabel(p.panel);
    p.nadpis->setObjectName(j[1]);
    Umisti(p.nadpis, r.Nadpis);
    p.seznam = new QListWidget(p.panel);
    p.seznam->setObjectName(j[2]);
    Umisti(p.seznam, r.Seznam);
    NaplnSeznam(p.seznam, v_.Panel(strana).Seznam);
    // VyberRadek in Obnov changes the selection and emits this signal, so the plnim_ test keeps
    // the refresh from calling Vyber again.
    connect(p.seznam, &QListWidget::itemSelectionChanged, this, [this, strana, l = p.seznam] {
        if (plnim_)
            return;
        v_.Vyber(strana, VybranyRadek(l));
        Obnov();
    });
    p.vzorek = new QLabel(p.panel);
    p.vzorek->setObjectName(j[3]);
    p.vzorek->setScaledContents(true);
    Umisti(p.vzorek, r.Vzorek);
    p.popisRAL = new QLabel(p.panel);
    p.popisRAL->setObjectName(j[4]);
    Umisti(p.popisRAL, r.PopisRAL);
    p.ral = new EditRAL(p.panel);
    p.ral->setObjectName(j[5]);
    Umisti(p.ral, r.RAL);
    // The same handler runs on each keystroke and when editing ends, so the logic sees every
    // change.
    const auto zmena = [this, strana, e = p.ral] {
        if (plnim_)
            return;
        v_.NastavRAL(strana, StdStr(e->text()));
        Obnov();
    };
    connect(p.ral, &QLineEdit::textEdited, this, zmena);
    connect(p.ral, &QLineEdit::editingFinished, this, zmena);
}

BarvaView::BarvaView(TVBarva &v, QWidget *parent) : QDialog(parent), v_(v)
{
    setWindowTitle(QStr(TVBarva::kTitulek));
    const RozlozeniBarev &r = v.Rozlozeni();
    setFixedSize(r.Sirka, r.Vyska);
    image4_ = new QLabel(this);
    image4_->setObjectName(QStringLiteral("Image4"));
    image4_->setScaledContents(true);
    Umisti(image4_, r.Image4);
    // cesta4 is local: Image4 is shown once here and is not refreshed by Obnov.
    std::string cesta4;
    Ukaz(image4_, v.Image4(), cesta4);
    for (StranaBarvy strana : kStrany)
        vytvor(strana);

    tl_ = pohled::PridejOkEsc(this, TVBarva::kOKButton, TVBarva::kEscButton,
                                        [this] { pohled::ZavriS(this, v_.Potvrd()); });
    // tl_ is kept because Obnov enables and disables its OK button.
    tl_.Umisti(r.OKButton, r.EscButton);

    // The state is copied in before the dialog is placed; its size is already fixed.
    Obnov();
    qmr::Umisti(this, v.Umisteni(width(), height()));
}

void BarvaView::Obnov()
{
    plnim_ = true;
    for (StranaBarvy strana : kStrany) {
        const PanelBarvy &st = v_.Panel(strana);
        Pole &p = pole(strana);
        p.panel->setVisible(st.Viditelny);
        p.panel->setEnabled(st.Povoleny);
        p.nadpis->setText(QStr(st.Nadpis.Text));
        p.nadpis->setVisible(st.Nadpis.Viditelny);
        VyberRadek(p.seznam, st.Radek);
        Ukaz(p.vzorek, st.Vzorek, p.cesta);
        p.popisRAL->setText(QStr(st.PopisRAL.Text));
        p.popisRAL->setVisible(st.PopisRAL.Viditelny);
        // The text is set only when it differs, because setText would move the cursor while the
        // user is typing.
        if (StdStr(p.ral->text()) != st.RAL.Text)
            p.ral->setText(QStr(st.RAL.Text));
        p.ral->setVisible(st.RAL.Viditelny);
        p.ral->setEnabled(st.RAL.Povoleny);
    }
    // OK follows the logic after every change.
    tl_.ok->setEnabled(v_.OKPovolen());
    plnim_ = false;
}

// ---- BarvaRView ---------------------------------------------------------------------

namespace {
constexpr int kROkraj = 10;
constexpr int kRSeznamSirka = 300;
constexpr int kRSeznamVyska = 300;
constexpr int kRVzorek = 100;
} // namespace

BarvaRView::BarvaRView(TVBarvaR &v, QWidget *parent) : QDialog(parent), v_(v)
{
    setWindowTitle(QStr(v.Titulek()));
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(kROkraj, kROkraj, kRSeznamSirka, 20);
    seznam_ = new QListWidget(this);
    seznam_->setObjectName(QStringLiteral("Seznam1"));
    seznam_->setGeometry(kROkraj, kROkraj + 22, kRSeznamSirka, kRSeznamVyska);
    NaplnSeznam(seznam_, v.Seznam());
    connect(seznam_, &QListWidget::itemSelectionChanged, this, [this] {
        if (plnim_)
            return;
        v_.Vyber(VybranyRadek(seznam_));
        Obnov();
    });
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setScaledContents(true);
    // 10 + 300 + 10 = 320: the column right of the list.
    const int vpravo = kROkraj + kRSeznamSirka + kROkraj;
    image1_->setGeometry(vpravo, kROkraj + 22, kRVzorek, kRVzorek);
    // Only an OK button is created; it closes with the result of Potvrd.
    ok_ = pohled::PridejOkEsc(this, TVBarvaR::kOKButton, nullptr, [this] { pohled::ZavriS(this, v_.Potvrd()); }).ok;
    // OK sits at the bottom of the right column: y = 10 + 22 + 300 - 26 = 306.
    ok_->setGeometry(vpravo, kROkraj + 22 + kRSeznamVyska - 26, kRVzorek, 26);
    // 320 + 100 + 10 = 430 wide and 10 + 22 + 300 + 10 = 342 high.
    setFixedSize(vpravo + kRVzorek + kROkraj, kROkraj + 22 + kRSeznamVyska + kROkraj);
    Obnov();
    qmr::Umisti(this, v.Umisteni(width(), height()));
}

void BarvaRView::Obnov()
{
    plnim_ = true;
    label1_->setText(QStr(v_.Label1().Text));
    label1_->setVisible(v_.Label1().Viditelny);
    VyberRadek(seznam_, v_.Radek());
    Ukaz(image1_, v_.Image1(), cesta_);
    ok_->setEnabled(v_.OKPovolen());
    plnim_ = false;
}

// ---- Runners ------------------------------------------------------------------------

int SpustBarvy(Session &s, const PictureStore &obrazky, QWidget *parent)
{
    // The logic is local and lives until the modal view has closed.
    TVBarva logika(s, obrazky);
    BarvaView v(logika, parent);
    return pohled::Vysledek(v.exec());
}

int SpustBarvuRamu(Session &s, const PictureStore &obrazky, QWidget *parent)
{
    TVBarvaR logika(s, obrazky);
    BarvaRView v(logika, parent);
    return pohled::Vysledek(v.exec());
}

} // namespace qmr
