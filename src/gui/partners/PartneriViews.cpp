/*
 * Builds the Qt dialogs for the partner settings on top of their logic objects. Each view creates
 * its widgets from the logic's captions and fields, forwards every user edit or click to the
 * logic, and then calls its own Obnov to copy the logic's state back into the widgets.
 * PoleFormulare lays the line edits of a field list into a grid and reports each edit by field
 * index. Each view casts that index to its own field enum, so the list order must match the enum.
 * The Spust functions build the logic on the stack, run the view modally and translate exec's
 * result through pohled::Vysledek.
 */
#include "gui/partners/PartneriViews.h"

#include "dialogs/common/Ovladace.h"
#include "gui/core/PomuckyDialogu.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qmr {

namespace {

// Plain text only, so a caption that comes from data is never interpreted as rich text.
QLabel *NovyPopisek(const std::string &text, QWidget *parent)
{
    auto *l = new QLabel(QStr(text), parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// ---- PoleFormulare ------------------------------------------------------------------

PoleFormulare::PoleFormulare(QWidget *parent, QGridLayout *mrizka, int radek, const std::vector<PoleEditu> &pole,
                             std::function<void(int, const std::string &)> nastav)
{
    QHBoxLayout *vedle = nullptr; // the row a postal code shares with the next field
    // Each field gets exactly one edit, and edity_ and popisky_ grow in step with pole, so index i
    // of both vectors always means field i; Obnov relies on the same order and count.
    for (std::size_t i = 0; i < pole.size(); ++i) {
        const PoleEditu &p = pole[i];
        auto *e = new QLineEdit(parent);
        e->setObjectName(QStr(p.Jmeno));
        // textEdited fires only for user input, not for setText, so the refresh that follows each
        // edit does not send the text back through nastav. The field index is captured by value,
        // one per field.
        QObject::connect(e, &QLineEdit::textEdited, parent,
                         [nastav, i](const QString &t) { nastav(static_cast<int>(i), StdStr(t)); });
        edity_.push_back(e);
        QLabel *l = nullptr;
        if (!p.Popisek.empty()) {
            l = NovyPopisek(p.Popisek, parent);
            // The buddy lets the caption's mnemonic move the focus to its edit.
            l->setBuddy(e);
        }
        popisky_.push_back(l);
        // An uncaptioned field directly after a postal code shares the code's row and takes the
        // rest of its width, using no grid row of its own. For example, fields [code, uncaptioned
        // city, street] take rows 0 and 1, not 0 to 2.
        if (vedle && !l) {
            vedle->addWidget(e, 1);
            vedle = nullptr;
            continue;
        }
        // Every other field starts a new grid row. An uncaptioned one lands in column 1 below the
        // previous field, with column 0 left empty.
        vedle = nullptr;
        if (l)
            mrizka->addWidget(l, radek, 0);
        if (p.MaskaPSC) {
            // Fixed to the width of a sample postal code plus 16 pixels of padding, leaving the
            // rest of the row to the field placed beside it.
            e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("MM-00000")) + 16);
            vedle = new QHBoxLayout;
            vedle->addWidget(e);
            mrizka->addLayout(vedle, radek, 1);
        } else {
            e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 40);
            mrizka->addWidget(e, radek, 1);
        }
        ++radek;
        // radku_ counts grid rows used, which is one fewer than the fields for each field sharing
        // a postal code's row.
        ++radku_;
    }
    // Texts and limits are filled only after all edits exist.
    Obnov(pole);
}

void PoleFormulare::Obnov(const std::vector<PoleEditu> &pole)
{
    for (std::size_t i = 0; i < pole.size(); ++i) {
        // pole must have the shape the form was built from, since edity_[i] is read for every i of
        // pole.
        QLineEdit *e = edity_[i];
        const int mez = MaxDelkaPole(pole[i]);
        const QString text = QStr(pole[i].Text);
        // The text is replaced only when it differs, so the refresh after a keystroke leaves the
        // cursor and selection where the user has them.
        if (e->text() != text) {
            // setText cuts a text at the current maximum length, so the limit is lifted to 32767
            // before the text goes in and set to the field's own limit afterwards.
            e->setMaxLength(32767);
            e->setText(text);
        }
        // A limit of zero or less means the field has no limit of its own; 32767 is QLineEdit's
        // default maximum.
        e->setMaxLength(mez > 0 ? mez : 32767);
    }
}

// ---- NaseDefView --------------------------------------------------------------------

NaseDefView::NaseDefView(TNaseDef &v, Messages &zpravy, QWidget *parent) : QDialog(parent), v_(v)
{
    setWindowTitle(QString::fromUtf8(TNaseDef::kTitulek));
    auto *svisle = new QVBoxLayout(this);
    text1_ = NovyPopisek(TNaseDef::kStaticText1, this);
    text1_->setObjectName(QStringLiteral("StaticText1"));
    svisle->addWidget(text1_);
    auto *mrizka = new QGridLayout;
    // The edit goes to the logic as a PoleDodavatele value, and the whole form is re-read, so
    // anything the logic changed in reply shows at once.
    pole_ = std::make_unique<PoleFormulare>(this, mrizka, 0, v.Pole(), [this](int i, const std::string &t) {
        v_.Nastav(static_cast<PoleDodavatele>(i), t);
        Obnov();
    });
    svisle->addLayout(mrizka);
    const auto tl = pohled::PridejOkEsc(this, TNaseDef::kOKButton, TNaseDef::kEscButton, [this, &zpravy] {
        // A false result from Potvrd keeps the dialog open; its checks and write errors go through
        // zpravy.
        if (v_.Potvrd(zpravy))
            done(IDOK);
    });
    ok_ = tl.ok;
    esc_ = tl.esc;
    svisle->addLayout(pohled::RadekVpravo(tl));
    // Filled before ZafixujVelikost, so the fixed size and the placement come from the final
    // contents.
    Obnov();
    ZafixujVelikost(this);
    qmr::Umisti(this, v.Umisteni(width(), height()));
}

void NaseDefView::Obnov() { pole_->Obnov(v_.Pole()); }

// ---- JejichDefView ------------------------------------------------------------------

JejichDefView::JejichDefView(TJejichDef &v, QWidget *parent) : QDialog(parent), v_(v)
{
    setWindowTitle(QString::fromUtf8(TJejichDef::kTitulek));
    auto *svisle = new QVBoxLayout(this);
    label1_ = NovyPopisek(TJejichDef::kLabel1, this);
    label1_->setObjectName(QStringLiteral("Label1"));
    svisle->addWidget(label1_);
    auto *mrizka = new QGridLayout;
    pole_ = std::make_unique<PoleFormulare>(this, mrizka, 0, v.Pole(), [this](int i, const std::string &t) {
        v_.Nastav(static_cast<PoleFirmy>(i), t);
        Obnov();
    });
    svisle->addLayout(mrizka);

    mapi_ = new QGroupBox(QStr(v.MapiGroup().Nadpis), this);
    mapi_->setObjectName(QStringLiteral("jMapiGroup"));
    auto *skupina = new QVBoxLayout(mapi_);
    // One radio button per item of the logic's group. Clicking item i passes i to NastavMapiGroup
    // and re-reads everything, including whether the gateway address row is shown.
    for (std::size_t i = 0; i < v.MapiGroup().Polozky.size(); ++i) {
        auto *r = new QRadioButton(QStr(v.MapiGroup().Polozky[i]), mapi_);
        skupina->addWidget(r);
        polozky_.push_back(r);
        connect(r, &QRadioButton::clicked, this, [this, i] {
            v_.NastavMapiGroup(static_cast<int>(i));
            Obnov();
        });
    }
    svisle->addWidget(mapi_);

    auto *radekAdresy = new QHBoxLayout;
    popisekAdresy_ = NovyPopisek(TJejichDef::kAdresaBrany, this);
    adresa_ = new QLineEdit(QStr(v.AdresaBrany()), this);
    adresa_->setObjectName(QStringLiteral("jAdresaBrany"));
    adresa_->setPlaceholderText(QStringLiteral("https://serwer:5001"));
    popisekAdresy_->setBuddy(adresa_);
    // The row keeps its place while hidden: the dialog's size is fixed at creation.
    for (QWidget *w : {static_cast<QWidget *>(popisekAdresy_), static_cast<QWidget *>(adresa_)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    radekAdresy->addWidget(popisekAdresy_);
    radekAdresy->addWidget(adresa_, 1);
    svisle->addLayout(radekAdresy);
    // Address edits go straight to the logic without a refresh, so typing there never rewrites the
    // edit under the cursor.
    connect(adresa_, &QLineEdit::textEdited, this, [this](const QString &t) { v_.NastavAdresuBrany(StdStr(t)); });

    // Label14's text is read only here; Obnov does not update it.
    label14_ = NovyPopisek(v.Label14(), this);
    label14_->setObjectName(QStringLiteral("Label14"));
    svisle->addWidget(label14_);
    const auto tl = pohled::PridejOkEsc(this, TJejichDef::kOKButton, TJejichDef::kEscButton, [this] {
        if (v_.Potvrd())
            done(IDOK);
    });
    ok_ = tl.ok;
    esc_ = tl.esc;
    // Cancel takes no focus, so that leaving a rejected address for it asks nothing.
    esc_->setFocusPolicy(Qt::NoFocus);
    svisle->addLayout(pohled::RadekVpravo(tl));
    // Listens to the focus changes of the whole application, because a dialog gets no signal when
    // focus leaves one of its children; zmenaFokusu filters out moves that end outside this
    // dialog.
    fokus_ = connect(qApp, &QApplication::focusChanged, this,
                     [this](QWidget *stary, QWidget *novy) { zmenaFokusu(stary, novy); });
    Obnov();
    ZafixujVelikost(this);
    qmr::Umisti(this, v.Umisteni(width(), height()));
}

// Disconnected by hand because the automatic disconnect through the context object happens only in
// QObject's destructor. That comes after this class's members and child widgets are gone, and
// deleting children can still move the focus.
JejichDefView::~JejichDefView() { disconnect(fokus_); }

// The checks run when the focus moves from jMail, or from the group, to another control
// of this dialog (not when another window takes it, e.g. the message box itself).
void JejichDefView::zmenaFokusu(QWidget *stary, QWidget *novy)
{
    if (!stary || !novy || !isAncestorOf(novy) || !isVisible())
        return;
    QLineEdit *mail = Edit(PoleFirmy::Mail);
    const bool zMailu = stary == mail && novy != mail;
    // Leaving the group counts only when the focus goes outside it to something other than jMail,
    // so stepping from a radio button into jMail runs no check.
    const bool zeSkupiny = mapi_->isAncestorOf(stary) && !mapi_->isAncestorOf(novy) && novy != mail;
    if (!zMailu && !zeSkupiny)
        return;
    // After the event that moved the focus, so that no message box opens inside it.
    QTimer::singleShot(0, this, [this, mail, zMailu] {
        // A true result from the leave check sends the focus back to jMail. isVisible skips that
        // when the dialog has closed meanwhile, and the timer bound to this never fires after the
        // dialog is destroyed.
        if ((zMailu ? v_.OpustMail() : v_.OpustMapiGroup()) && isVisible())
            mail->setFocus(Qt::OtherFocusReason);
    });
}

void JejichDefView::Obnov()
{
    pole_->Obnov(v_.Pole());
    const SkupinaVoleb &g = v_.MapiGroup();
    mapi_->setVisible(g.Viditelny);
    for (std::size_t i = 0; i < polozky_.size(); ++i) {
        // Auto-exclusivity is off while states are set, because an exclusive radio button cannot
        // be unchecked with setChecked(false). This way an Index that matches no item, such as -1,
        // leaves every item unchecked.
        polozky_[i]->setAutoExclusive(false);
        polozky_[i]->setChecked(static_cast<int>(i) == g.Index);
        polozky_[i]->setAutoExclusive(true);
    }
    popisekAdresy_->setVisible(v_.AdresaBranyViditelna());
    adresa_->setVisible(v_.AdresaBranyViditelna());
    // Set only when differing, so the cursor stays where the user left it.
    if (adresa_->text() != QStr(v_.AdresaBrany()))
        adresa_->setText(QStr(v_.AdresaBrany()));
}

// ---- VKFirmyView --------------------------------------------------------------------

namespace {
// Object names of the detail labels. They are in the same order as the state array in Obnov, which
// pairs them by index.
constexpr const char *kStitky[] = {"Pomkod", "Naz1", "Naz2", "SUlice", "SObec", "STelef",
                                   "SFax", "SMail", "SOsoba", "DDUlice", "DDObec"};
}

VKFirmyView::VKFirmyView(TVKFirmy &v, QWidget *parent) : QDialog(parent), v_(v)
{
    setWindowTitle(QString::fromUtf8(TVKFirmy::kTitulek));
    auto *svisle = new QVBoxLayout(this);
    auto *vodorovne = new QHBoxLayout;
    seznam_ = new QListWidget(this);
    seznam_->setObjectName(QStringLiteral("Seznam"));
    seznam_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const std::string &n : v.Seznam())
        seznam_->addItem(QStr(n));
    seznam_->setMinimumSize(220, 300);
    connect(seznam_, &QListWidget::itemSelectionChanged, this, [this] {
        // Ignores the selection changes that Obnov itself causes through setCurrentRow. A user's
        // change passes the chosen row to Vyber, or -1 when the selection was cleared.
        if (plnim_)
            return;
        const auto vybrane = seznam_->selectedItems();
        v_.Vyber(vybrane.isEmpty() ? -1 : seznam_->row(vybrane.front()));
        Obnov();
    });
    vodorovne->addWidget(seznam_);
    auto *detail = new QVBoxLayout;
    for (const char *jmeno : kStitky) {
        QLabel *l = NovyPopisek("", this);
        l->setObjectName(QString::fromUtf8(jmeno));
        l->setMinimumWidth(300);
        detail->addWidget(l);
        stitky_.push_back(l);
    }
    // These two labels react to a click through eventFilter.
    Stitek("SMail")->installEventFilter(this);
    Stitek("SOsoba")->installEventFilter(this);
    detail->addStretch(1);
    vodorovne->addLayout(detail, 1);
    svisle->addLayout(vodorovne);
    const auto tl = pohled::PridejOkEsc(this, TVKFirmy::kOKButton, TVKFirmy::kEscButton, [this] {
        if (v_.Potvrd())
            done(IDOK);
    });
    ok_ = tl.ok;
    esc_ = tl.esc;
    svisle->addLayout(pohled::RadekVpravo(tl));
    Obnov();
    ZafixujVelikost(this);
    qmr::Umisti(this, v.Umisteni(width(), height()));
}

QLabel *VKFirmyView::Stitek(const char *jmeno) const
{
    // Linear search by object name; returns null for a name not in kStitky.
    for (QLabel *l : stitky_)
        if (l->objectName() == QString::fromUtf8(jmeno))
            return l;
    return nullptr;
}

bool VKFirmyView::eventFilter(QObject *o, QEvent *e)
{
    // A mouse release on the mail or contact-person label goes to KlikMail and is consumed there;
    // every other event passes on.
    if (e->type() == QEvent::MouseButtonRelease && (o == Stitek("SMail") || o == Stitek("SOsoba"))) {
        v_.KlikMail();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void VKFirmyView::Obnov()
{
    plnim_ = true;
    const qmr::Stitek *stavy[] = {&v_.Pomkod(), &v_.Naz1(),  &v_.Naz2(),   &v_.SUlice(),  &v_.SObec(), &v_.STelef(),
                                  &v_.SFax(),   &v_.SMail(), &v_.SOsoba(), &v_.DDUlice(), &v_.DDObec()};
    for (std::size_t i = 0; i < stitky_.size(); ++i) {
        stitky_[i]->setText(QStr(stavy[i]->Text));
        stitky_[i]->setToolTip(QStr(stavy[i]->Tip));
    }
    // A negative row leaves the list's selection as it is. Otherwise the list follows the logic's
    // row while plnim_ is still set, so this does not call Vyber again.
    const int radek = v_.Radek();
    if (radek >= 0 && seznam_->currentRow() != radek)
        seznam_->setCurrentRow(radek, QItemSelectionModel::ClearAndSelect);
    ok_->setEnabled(v_.OKPovolen());
    plnim_ = false;
}

// ---- ZakazdefView -------------------------------------------------------------------

ZakazdefView::ZakazdefView(TZakazdef &v, QWidget *parent, VyberZKnihy zKnihy) : QDialog(parent), v_(v)
{
    setWindowTitle(QString::fromUtf8(TZakazdef::kTitulek));
    auto *svisle = new QVBoxLayout(this);
    auto *mrizka = new QGridLayout;
    pole_ = std::make_unique<PoleFormulare>(this, mrizka, 0, v.Pole(), [this](int i, const std::string &t) {
        v_.Nastav(static_cast<PoleZakaznika>(i), t);
        Obnov();
    });
    svisle->addLayout(mrizka);
    const auto tl = pohled::PridejOkEsc(this, TZakazdef::kOKButton, TZakazdef::kEscButton, [this] {
        if (v_.Potvrd())
            done(IDOK);
    });
    ok_ = tl.ok;
    esc_ = tl.esc;
    QHBoxLayout *radek = pohled::RadekVpravo(tl);
    // The list button exists only when a book picker is given. With autoDefault off, Enter keeps
    // going to the dialog's default button even after this button has taken the focus.
    if (zKnihy) {
        zListy_ = new QPushButton(QString::fromUtf8(TZakazdef::kZListy), this);
        zListy_->setObjectName(QStringLiteral("ZListy"));
        zListy_->setAutoDefault(false);
        radek->insertWidget(0, zListy_);
        connect(zListy_, &QPushButton::clicked, this, [this, zKnihy] {
            // A picked customer replaces the form's data through Prevezmi; cancelling the picker
            // changes nothing.
            if (const std::optional<TZakazData> d = zKnihy(this)) {
                v_.Prevezmi(*d);
                Obnov();
            }
        });
    }
    if (v.BezKlientaViditelny()) {
        bezKlienta_ = new QPushButton(QString::fromUtf8(TZakazdef::kBezKlientaButton), this);
        bezKlienta_->setObjectName(QStringLiteral("BezKlienta"));
        bezKlienta_->setAutoDefault(false);
        // Inserted at the start of the row, after the list button when that exists.
        radek->insertWidget(zListy_ ? 1 : 0, bezKlienta_);
        // Closes with IDNO, which SpustZakaznika passes through pohled::Vysledek just like OK and
        // Cancel.
        connect(bezKlienta_, &QPushButton::clicked, this, [this] { done(IDNO); });
    }
    svisle->addLayout(radek);
    Obnov();
    ZafixujVelikost(this);
    qmr::Umisti(this, v.Umisteni(width(), height()));
}

void ZakazdefView::Obnov() { pole_->Obnov(v_.Pole()); }

// ---- Runners ------------------------------------------------------------------------

int SpustDodavatele(Session &s, Messages &zpravy, QWidget *parent)
{
    // The logic lives on the stack for this call only. The view keeps a reference to it, and both
    // end when exec returns.
    TNaseDef logika(s);
    NaseDefView v(logika, zpravy, parent);
    return pohled::Vysledek(v.exec());
}

int SpustOdberatele(Session &s, Messages &zpravy, QWidget *parent)
{
    TJejichDef logika(s, zpravy);
    JejichDefView v(logika, parent);
    return pohled::Vysledek(v.exec());
}

int SpustVyberOdberatele(Session &s, Messages &zpravy, MailClient &posta, QWidget *parent)
{
    TVKFirmy logika(s, zpravy, posta);
    VKFirmyView v(logika, parent);
    return pohled::Vysledek(v.exec());
}

int SpustZakaznika(Session &s, Messages &zpravy, QWidget *parent, bool prvniUlozeni, VyberZKnihy zKnihy)
{
    // prvniUlozeni selects the first-save purpose, the case in which the header promises the Bez
    // klienta result.
    TZakazdef logika(s, zpravy, prvniUlozeni ? TZakazdef::Ucel::PrvniUlozeni : TZakazdef::Ucel::Zakazka);
    ZakazdefView v(logika, parent, std::move(zKnihy));
    return pohled::Vysledek(v.exec());
}

} // namespace qmr
