/*
 * Builds the order form from FormularView's shared pieces with one extra save button. RadekPodpisu
 * places it between mail and finish, and it runs through Tlacitko so the focused field's exit
 * handler runs first. ObnovDalsi makes the transport box, the price line and the save button
 * follow TObjed's state. SpustObjednavku fills the shared actions plus the write test and the
 * own-attachment chooser, then runs the dialog modally.
 */
#include "gui/documents/ObjedView.h"

#include "dialogs/infill/Dialogy.h"
#include "documents/UObjed.h"
#include "gui/core/PomuckyDialogu.h"
#include "gui/core/QtFileDialogs.h"
#include "gui/partners/PartneriViews.h"
#include "jobfiles/UZapis.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace qmr {

ObjedView::ObjedView(TObjed &d, QWidget *parent) : FormularView(d, parent), d_(d)
{
    QVBoxLayout *l = Zacni();

    // Number and date.
    QHBoxLayout *h = RadekCisla(TObjed::kTxObjed);
    h->addStretch();
    l->addLayout(h);

    RadekPoctu(l, TObjed::kTxLine1, TObjed::kTxLine2);
    RadkyZakazky(l);
    PolePoznamek(l);

    // Transport and price.
    auto *v = new QHBoxLayout;
    DopravaACena(v);
    l->addLayout(v);

    // CilFokusu::Uloz lets the number's exit handler tell a move to this button from a move
    // anywhere else.
    uloz_ = RadekPodpisu(l, TObjed::kUlozButton, "UlozButton", CilFokusu::Uloz);
    connect(uloz_, &QPushButton::clicked, this, Tlacitko(CilFokusu::Uloz, [this] { d_.UlozClick(); }));
    Dokonci();
}

void ObjedView::ObnovDalsi()
{
    dopravaBox_->setEnabled(d_.DopravaPovolena());
    TxCena()->setVisible(d_.TxCenaViditelna());
    uloz_->setVisible(d_.UlozViditelny());
    uloz_->setEnabled(d_.UlozViditelny());
}

// TerminExit's answer is passed on, so a refused date can take the focus back to the date field.
bool ObjedView::TerminOdchod() { return d_.TerminExit(); }

int SpustObjednavku(Session &s, Messages &m, const Clock &hodiny, MailClient &mail, Dialogy &dialogy,
                    ObjedAkce akce, QWidget *parent)
{
    return SpustObjednavku(s, m, hodiny, mail, dialogy, std::move(akce), parent, nullptr);
}

int SpustObjednavku(Session &s, Messages &m, const Clock &hodiny, MailClient &mail, Dialogy &dialogy,
                    ObjedAkce akce, QWidget *parent, const QtPictureStore *obrazky)
{
    DoplnAkce(akce, s, m, hodiny, true);
    // Each default is set only when the member is empty, so a caller's own function is kept.
    if (!akce.TestZapisu)
        akce.TestZapisu = [&s, &m, &hodiny] {
            QtFileDialogs dialogy;
            TZapis zapis(s, m, hodiny, dialogy);
            return zapis.TestZapisu();
        };
    if (!akce.VlastniPriloha)
        akce.VlastniPriloha = [&s]() -> std::string {
            QtFileDialogs dialogy;
            // A cancelled open dialog yields an empty path.
            return dialogy.Open("", s.DataPath, "").value_or(std::string());
        };
    TObjed d(s, m, hodiny, mail, dialogy, std::move(akce));
    ObjedView v(d, parent);
    v.UkazMiniaturu(s, obrazky);
    return SpustFormular(v);
}

} // namespace qmr
