/*
 * Builds the quote form from FormularView's shared pieces in tab order and adds the quote's own
 * widgets: the validity spin box, the client line with its button, the version group and the
 * attach-PDF box. Each user edit of these goes to TNabidka and is followed by Obnov, which
 * re-reads the logic and calls ObnovDalsi to write the values back. SpustNabidku fills the missing
 * actions, creates the logic and then the view, shows the miniature and runs the dialog modally.
 */
#include "gui/documents/NabidkaView.h"

#include "dialogs/infill/Dialogy.h"
#include "documents/UNabidka.h"
#include "gui/core/PomuckyDialogu.h"
#include "gui/documents/FormularPrvky.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace qmr {

using namespace formular;

NabidkaView::NabidkaView(TNabidka &d, QWidget *parent) : FormularView(d, parent), d_(d)
{
    QVBoxLayout *l = Zacni();

    // Number, date, validity.
    QHBoxLayout *h = RadekCisla(TNabidka::kTxObjed);
    h->addSpacing(20);
    h->addWidget(new QLabel(QStr(TNabidka::kTxPlat1), this));
    platnost_ = new QSpinBox(this);
    platnost_->setObjectName(QStringLiteral("Platnost"));
    platnost_->setRange(TNabidka::kMinPlatnost, TNabidka::kMaxPlatnost);
    h->addWidget(platnost_);
    h->addWidget(new QLabel(QStr(TNabidka::kTxPlat2), this));
    h->addStretch();
    l->addLayout(h);

    // The end customer the quote is addressed to.
    auto *k = new QHBoxLayout;
    k->addWidget(new QLabel(QStr(TNabidka::kKlient), this));
    klient_ = new QLabel(this);
    klient_->setObjectName(QStringLiteral("Klient"));
    klient_->setTextFormat(Qt::PlainText);
    k->addWidget(klient_, 1);
    klientButton_ = new QPushButton(QStr(TNabidka::kKlientButton), this);
    klientButton_->setObjectName(QStringLiteral("DaneKlienta"));
    klientButton_->setAutoDefault(false);
    k->addWidget(klientButton_);
    l->addLayout(k);

    // With nullptr as the second label it is not fixed here; ObnovDalsi sets it from the logic's
    // TxLine2 on every refresh.
    RadekPoctu(l, TNabidka::kTxLine1, nullptr);
    RadkyZakazky(l);
    PolePoznamek(l);

    // Version, transport, price.
    auto *v = new QHBoxLayout;
    auto *verzeBox = new QGroupBox(QStr(TNabidka::kVerze), this);
    verzeBox->setObjectName(QStringLiteral("Verze"));
    // The group's button ids are what VerzeClick receives, and what Verze() returns for ObnovDalsi
    // to check back.
    verze_ = Skupina(this, verzeBox, TNabidka::kVerzeProsta, TNabidka::kVerzePlna);
    v->addWidget(verzeBox);
    prilozitPdf_ = new QCheckBox(QStr(TNabidka::kPrilozitPdf), this);
    prilozitPdf_->setObjectName(QStringLiteral("PrilozitPdf"));
    v->addWidget(prilozitPdf_);
    DopravaACena(v);
    l->addLayout(v);

    RadekPodpisu(l);

    // obnovuji_ is set while Obnov writes the logic's values into the widgets. Without this check,
    // setValue in ObnovDalsi would feed the value back into the logic and start another Obnov.
    connect(platnost_, &QSpinBox::valueChanged, this, [this](int n) {
        if (obnovuji_)
            return;
        d_.NastavPlatnost(n);
        Obnov();
    });
    connect(prilozitPdf_, &QCheckBox::toggled, this, [this](bool ano) {
        if (obnovuji_)
            return;
        d_.NastavPrilozitPdf(ano);
        Obnov();
    });
    // Clicks need no obnovuji_ guard, because clicked and idClicked are not emitted by setChecked
    // or setText during a refresh.
    connect(klientButton_, &QPushButton::clicked, this, [this] {
        d_.KlientClick();
        Obnov();
    });
    connect(verze_, &QButtonGroup::idClicked, this, [this](int i) {
        d_.VerzeClick(i);
        Obnov();
    });
    Dokonci();
}

void NabidkaView::ObnovDalsi()
{
    platnost_->setValue(d_.Platnost());
    TxLine2()->setText(QStr(d_.TxLine2()));
    // button() gives null for an id the group lacks, so Verze must be one of the ids passed to
    // Skupina.
    verze_->button(d_.Verze())->setChecked(true);
    prilozitPdf_->setChecked(d_.PrilozitPdf());
    klient_->setText(QStr(d_.TextKlienta()));
}

// Returns false whatever TerminExit decides, so leaving the quote's date field never takes the
// focus back to it.
bool NabidkaView::TerminOdchod()
{
    d_.TerminExit();
    return false;
}

int SpustNabidku(Session &s, Messages &m, const Clock &hodiny, MailClient &mail, Dialogy &dialogy,
                 NabidkaAkce akce, QWidget *parent)
{
    // Without a picture store the miniature shows outlines and marks only.
    return SpustNabidku(s, m, hodiny, mail, dialogy, std::move(akce), parent, nullptr);
}

int SpustNabidku(Session &s, Messages &m, const Clock &hodiny, MailClient &mail, Dialogy &dialogy,
                 NabidkaAkce akce, QWidget *parent, const QtPictureStore *obrazky)
{
    // false: the quote's save action saves the job itself, not as an attachment file.
    DoplnAkce(akce, s, m, hodiny, false);
    TNabidka d(s, m, hodiny, mail, dialogy, std::move(akce));
    // The view holds d by reference, so d must outlive v; as locals declared in this order, v is
    // destroyed first.
    NabidkaView v(d, parent);
    v.UkazMiniaturu(s, obrazky);
    return SpustFormular(v);
}

} // namespace qmr
