/*
 * A modal editor for the text held by a TVPoznamky. Each change is pushed to the logic at once, so
 * the logic always has the current text. PoznamkyExit runs in two cases: when focus leaves the
 * editor in a way UzivatelOdesel accepts, or when OK is triggered while the editor still has
 * focus. OK closes with the result of Potvrd, and Cancel closes with IDCANCEL. Both set zavreno_
 * first, so the event filter stops calling the exit from then on.
 */
#include "gui/dialogs/options/PoznamkyView.h"

#include "dialogs/common/Ovladace.h"
#include "gui/core/PomuckyDialogu.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qmr {

PoznamkyView::PoznamkyView(TVPoznamky &v, QWidget *parent) : QDialog(parent), v_(v)
{
    setWindowTitle(QStr(TVPoznamky::kTitulek));
    auto *l = new QVBoxLayout(this);
    poznamky_ = new QPlainTextEdit(this);
    poznamky_->setObjectName(QStringLiteral("Poznamky"));
    poznamky_->setTabChangesFocus(true);
    poznamky_->setLineWrapMode(QPlainTextEdit::NoWrap);
    poznamky_->setPlainText(QStr(v.Text()));
    // The height is eleven text lines plus 12 px. With a line spacing of 16 px this gives 11 * 16
    // + 12 = 188 px.
    poznamky_->setFixedSize(480, 11 * poznamky_->fontMetrics().lineSpacing() + 12);
    poznamky_->installEventFilter(this);
    connect(poznamky_, &QPlainTextEdit::textChanged, this,
            [this] { v_.NastavText(StdStr(poznamky_->toPlainText())); });
    l->addWidget(poznamky_);

    const auto tl = pohled::PridejOkEsc(
        this, TVPoznamky::kOKButton, TVPoznamky::kEscButton,
        [this] {
            // A shortcut leaves the focus in the text: it counts as left all the same.
            if (MaFokus(poznamky_))
                v_.PoznamkyExit();
            zavreno_ = true;
            done(v_.Potvrd());
        },
        pohled::kBezVychoziho,
        [this] {
            zavreno_ = true;
            done(IDCANCEL);
        });
    ok_ = tl.ok;
    esc_ = tl.esc;
    l->addLayout(pohled::RadekVpravo(tl));

    ZafixujVelikost(this);
    qmr::Umisti(this, v.Umisteni(width(), height()));
}

bool PoznamkyView::eventFilter(QObject *o, QEvent *e)
{
    if (o == poznamky_ && e->type() == QEvent::FocusOut && !zavreno_ &&
        UzivatelOdesel(static_cast<QFocusEvent *>(e)))
        v_.PoznamkyExit();
    return QDialog::eventFilter(o, e);
}

int SpustPoznamky(Session &s, Messages &m, QWidget *parent)
{
    // The logic object lives on this stack frame, so it outlives the view and its modal loop.
    TVPoznamky logika(s, m);
    PoznamkyView v(logika, parent);
    return pohled::Vysledek(v.exec());
}

} // namespace qmr
