/*
 * RozmerPole is a spin box whose value lives outside it. Typing is emitted as upraveno, arrow
 * steps as krok without touching the text, and leaving as opusteno. The owner writes the text back
 * with NastavText. RozmerView connects a TVRozmer to the Sirka and Vyska fields, their bound
 * labels, CheckBoxZ with ListZesil, and the notes. Each signal goes to the logic, and Obnov then
 * re-reads the state. When SirkaExit or VyskaExit returns true, focus goes back to that field.
 * vExitu_ blocks nested exits, and zavreno_ stops exits and activation handling once done has
 * started. Aktivace runs on show and whenever the window becomes active.
 */
#include "gui/dialogs/options/RozmerView.h"

#include "dialogs/options/URozmer.h"
#include "gui/core/PomuckyDialogu.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qmr {

// ---- RozmerPole -----------------------------------------------------------------------

RozmerPole::RozmerPole(QWidget *parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // Holding an arrow does not speed up the steps.
    setAccelerated(false);
    setFixedWidth(80);
    // textEdited fires only for user input and not for setText, so NastavText never echoes back as
    // upraveno.
    connect(lineEdit(), &QLineEdit::textEdited, this, &RozmerPole::upraveno);
}

// The text is left as it is and the step count goes to the owner. A PageUp arrives as 10.
void RozmerPole::stepBy(int steps) { emit krok(steps); }

// Any character other than a digit, '+', '-' or a space rejects the whole input. An empty input is
// Acceptable.
QValidator::State RozmerPole::validate(QString &input, int &) const
{
    for (const QChar c : input)
        if (!c.isDigit() && c != u'+' && c != u'-' && c != u' ')
            return QValidator::Invalid;
    return QValidator::Acceptable;
}

QString RozmerPole::Text() const { return lineEdit()->text(); }

void RozmerPole::NastavText(const QString &t)
{
    // setText runs only on a real change, so rewriting the same text does not reset the cursor or
    // selection.
    if (lineEdit()->text() != t)
        lineEdit()->setText(t);
}

void RozmerPole::NastavMaxDelku(int n) { lineEdit()->setMaxLength(n); }

QAbstractSpinBox::StepEnabled RozmerPole::stepEnabled() const
{
    // Both directions are enabled whenever the field is enabled, and the logic applies any bounds.
    return isEnabled() ? (StepUpEnabled | StepDownEnabled) : StepNone;
}

void RozmerPole::focusOutEvent(QFocusEvent *e)
{
    QAbstractSpinBox::focusOutEvent(e);
    // The base handler runs first. opusteno is emitted only for a focus loss that UzivatelOdesel
    // accepts.
    if (UzivatelOdesel(e))
        emit opusteno();
}

// ---- RozmerView -----------------------------------------------------------------------

RozmerView::RozmerView(TVRozmer &d, QWidget *parent) : QDialog(parent), d_(d)
{
    setWindowTitle(QStr(TVRozmer::kTitulek));
    auto *l = new QVBoxLayout(this);

    auto *g = new QGridLayout;
    g->setHorizontalSpacing(10);
    g->addWidget(new QLabel(QStr(TVRozmer::kLabel1), this), 0, 0);
    sirka_ = new RozmerPole(this);
    sirka_->setObjectName(QStringLiteral("Sirka"));
    // A maximum length is set only for Sirka. Vyska keeps the line edit's default.
    sirka_->NastavMaxDelku(TVRozmer::kMaxDelkaSirky);
    g->addWidget(sirka_, 0, 1);
    hraniceSirky_ = new QLabel(this);
    g->addWidget(hraniceSirky_, 0, 2);
    g->addWidget(new QLabel(QStr(TVRozmer::kLabel2), this), 1, 0);
    vyska_ = new RozmerPole(this);
    vyska_->setObjectName(QStringLiteral("Vyska"));
    g->addWidget(vyska_, 1, 1);
    hraniceVysky_ = new QLabel(this);
    g->addWidget(hraniceVysky_, 1, 2);
    g->setColumnStretch(2, 1);
    l->addLayout(g);

    // Thickening: the list 10 px right of the wider of LabelZ and LabelU, "mm" 10 px
    // right of the list.
    auto *z = new QHBoxLayout;
    z->setSpacing(0);
    checkBoxZ_ = new QCheckBox(this);
    checkBoxZ_->setObjectName(QStringLiteral("CheckBoxZ"));
    z->addWidget(checkBoxZ_, 0, Qt::AlignTop);
    auto *popisky = new QVBoxLayout;
    labelZ_ = new QLabel(this);
    labelU_ = new QLabel(this);
    popisky->addWidget(labelZ_);
    popisky->addWidget(labelU_);
    popisky->addStretch();
    z->addLayout(popisky);
    z->addSpacing(10);
    listZesil_ = new QListWidget(this);
    listZesil_->setObjectName(QStringLiteral("ListZesil"));
    listZesil_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const std::string &t : d.ListZesil().Polozky)
        listZesil_->addItem(QStr(t));
    // The list is 60 px wide and four rows tall, plus its frame at top and bottom.
    listZesil_->setFixedSize(60, 4 * listZesil_->sizeHintForRow(0) + 2 * listZesil_->frameWidth());
    z->addWidget(listZesil_, 0, Qt::AlignTop);
    z->addSpacing(10);
    z->addWidget(new QLabel(QStr(TVRozmer::kMm), this), 0, Qt::AlignTop);
    z->addStretch();
    l->addLayout(z);

    l->addWidget(new QLabel(QStr(TVRozmer::kLabel3), this));
    poznamky_ = new QPlainTextEdit(this);
    poznamky_->setObjectName(QStringLiteral("Poznamky"));
    poznamky_->setTabChangesFocus(true);
    poznamky_->setLineWrapMode(QPlainTextEdit::NoWrap);
    poznamky_->setFixedHeight(8 * poznamky_->fontMetrics().lineSpacing());
    poznamky_->installEventFilter(this);
    l->addWidget(poznamky_);

    const auto tl =
        pohled::PridejOkEsc(this, TVRozmer::kOKButton, TVRozmer::kEscButton, [this] { OKClick(); });
    ok_ = tl.ok;
    zrusit_ = tl.esc;
    // A click leaves the focus where it is: OK runs the exit of the focused field itself.
    ok_->setFocusPolicy(Qt::TabFocus);
    zrusit_->setFocusPolicy(Qt::TabFocus);
    l->addLayout(pohled::RadekVpravo(tl));

    connect(sirka_, &RozmerPole::upraveno, this, [this](const QString &t) {
        d_.NastavSirku(StdStr(t));
        Obnov();
    });
    connect(vyska_, &RozmerPole::upraveno, this, [this](const QString &t) {
        d_.NastavVysku(StdStr(t));
        Obnov();
    });
    connect(sirka_, &RozmerPole::krok, this, [this](int k) {
        d_.KrokSirky(k);
        Obnov();
    });
    connect(vyska_, &RozmerPole::krok, this, [this](int k) {
        d_.KrokVysky(k);
        Obnov();
    });
    connect(sirka_, &RozmerPole::opusteno, this, [this] { Opusteno(sirka_); });
    connect(vyska_, &RozmerPole::opusteno, this, [this] { Opusteno(vyska_); });
    connect(checkBoxZ_, &QCheckBox::clicked, this, [this] {
        d_.CheckBoxZClick();
        Obnov();
    });
    connect(listZesil_, &QListWidget::currentRowChanged, this, [this](int r) {
        // setCurrentRow in Obnov emits currentRowChanged, so that signal must not reach
        // VyberZesil.
        if (obnovuji_)
            return;
        d_.VyberZesil(r);
        Obnov();
    });
    connect(poznamky_, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText in Obnov emits textChanged, so that echo is ignored.
        if (obnovuji_)
            return;
        d_.NastavPoznamky(StdStr(poznamky_->toPlainText()));
    });

    Obnov();
    // Obnov runs before the size is fixed, so the size is measured with the real texts and
    // visibility.
    ZafixujVelikost(this);
    Umisti(this, d.Umisteni(width(), height()));
}

void RozmerView::Obnov()
{
    obnovuji_ = true;
    const auto pole = [](RozmerPole *w, const SpinPole &p) {
        w->NastavText(QStr(p.Text));
        w->setEnabled(p.Povoleny);
    };
    pole(sirka_, d_.Sirka());
    pole(vyska_, d_.Vyska());
    hraniceSirky_->setText(QStr(d_.HraniceSirky().Text));
    hraniceVysky_->setText(QStr(d_.HraniceVysky().Text));

    const Zaskrtavatko &c = d_.CheckBoxZ();
    checkBoxZ_->setText(QStr(c.Text));
    checkBoxZ_->setChecked(c.Zaskrtnuto);
    checkBoxZ_->setVisible(c.Viditelny);
    checkBoxZ_->setEnabled(c.Povoleny);
    labelZ_->setText(QStr(d_.LabelZ().Text));
    labelZ_->setVisible(d_.LabelZ().Viditelny);
    labelU_->setText(QStr(d_.LabelU().Text));
    labelU_->setVisible(d_.LabelU().Viditelny);

    const Prepinac &p = d_.ListZesil();
    listZesil_->setVisible(p.Viditelny);
    listZesil_->setEnabled(p.Povoleny);
    // A negative index clears both the current row and the selection, so no row looks chosen.
    if (p.Index < 0) {
        listZesil_->setCurrentRow(-1);
        listZesil_->clearSelection();
    } else {
        listZesil_->setCurrentRow(p.Index);
    }

    const QString text = QStr(d_.Poznamky());
    // The text is replaced only when it differs, so refreshing does not reset the cursor while the
    // user types.
    if (poznamky_->toPlainText() != text)
        poznamky_->setPlainText(text);
    ok_->setEnabled(d_.OKPovoleno());
    obnovuji_ = false;
}

void RozmerView::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The logic gets Aktivace on first show, then the widgets are refreshed from it.
    d_.Aktivace();
    Obnov();
}

void RozmerView::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // ActivationChange fires on both gaining and losing activation. isActiveWindow limits this to
    // gaining, and zavreno_ skips it once closing has started.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !zavreno_) {
        d_.Aktivace();
        Obnov();
    }
}

bool RozmerView::eventFilter(QObject *o, QEvent *e)
{
    if (o == poznamky_ && e->type() == QEvent::FocusOut && !zavreno_ &&
        UzivatelOdesel(static_cast<QFocusEvent *>(e)))
        d_.PoznamkyExit();
    return QDialog::eventFilter(o, e);
}

void RozmerView::Opusteno(RozmerPole *pole)
{
    // Ignored while closing, and while another exit runs. The setFocus below can cause a focus-out
    // of its own, which must not start a nested exit.
    if (zavreno_ || vExitu_)
        return;
    vExitu_ = true;
    const bool zpet = pole == sirka_ ? d_.SirkaExit() : d_.VyskaExit();
    Obnov();
    // A true result from the exit means the value was not accepted as it stands, so focus returns
    // to the field.
    if (zpet)
        pole->setFocus(Qt::OtherFocusReason);
    vExitu_ = false;
}

void RozmerView::OKClick()
{
    if (zavreno_ || vExitu_)
        return;
    // The buttons do not take focus on click, so the focused field's exit runs here. If it returns
    // true, the dialog stays open and focus goes back to the field.
    for (RozmerPole *pole : {sirka_, vyska_}) {
        if (!MaFokus(pole))
            continue;
        vExitu_ = true;
        const bool zpet = pole == sirka_ ? d_.SirkaExit() : d_.VyskaExit();
        vExitu_ = false;
        Obnov();
        if (zpet) {
            pole->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (MaFokus(poznamky_))
        d_.PoznamkyExit();
    // done is reached only after every exit passed, and it closes with the result of Potvrd.
    done(d_.Potvrd());
}

void RozmerView::done(int r)
{
    // Every way of closing comes through here, Esc included, so zavreno_ is set before any focus
    // change the close causes.
    zavreno_ = true;
    QDialog::done(r);
}

int SpustRozmer(Session &s, Messages &m, QWidget *parent)
{
    TVRozmer d(s, m);
    RozmerView v(d, parent);
    return pohled::Vysledek(v.exec());
}

} // namespace qmr
