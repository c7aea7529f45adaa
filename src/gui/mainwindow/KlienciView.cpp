/*
 * Shows the customer book TKlienci as a dialog. The view keeps no customer data: each user action
 * goes to TKlienci, and Obnov then redraws the table, the search text and the button states from
 * it. Which buttons exist depends on TKlienci's selection mode, and the dialog's exit code carries
 * the chosen action. SpustKlienty runs the dialog modally and turns the exit code and the selected
 * customer into a VolbaKlienta.
 */
#include "gui/mainwindow/KlienciView.h"

#include "core/Messages.h"
#include "core/Session.h"
#include "gui/core/PomuckyDialogu.h"
#include "gui/partners/PartneriViews.h"
#include "partners/UZakazdefDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstring>

namespace qmr {

KlienciView::KlienciView(TKlienci &v, Session &s, Messages &m, QWidget *parent)
    : QDialog(parent), v_(v), s_(s), m_(m)
{
    setObjectName(QStringLiteral("Klienci"));
    setWindowTitle(QString::fromUtf8(TKlienci::kTitulek));
    resize(820, 460);

    hledani_ = new QLineEdit(this);
    hledani_->setObjectName(QStringLiteral("Szukaj"));
    hledani_->setClearButtonEnabled(true);
    auto *popis = new QLabel(QString::fromUtf8(TKlienci::kHledej), this);
    popis->setBuddy(hledani_);
    auto *nahore = new QHBoxLayout;
    nahore->addWidget(popis);
    nahore->addWidget(hledani_, 1);

    seznam_ = new QTableWidget(0, TKlienci::kPocetSloupcu, this);
    seznam_->setObjectName(QStringLiteral("Lista"));
    QStringList hlavicky;
    for (const char *c : TKlienci::kSloupce)
        hlavicky << QString::fromUtf8(c);
    seznam_->setHorizontalHeaderLabels(hlavicky);
    seznam_->setSelectionBehavior(QAbstractItemView::SelectRows);
    seznam_->setSelectionMode(QAbstractItemView::SingleSelection);
    seznam_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    seznam_->verticalHeader()->hide();
    // The columns as wide as their texts, the last one takes the rest (also after a search).
    for (int c = 0; c + 1 < TKlienci::kPocetSloupcu; ++c)
        seznam_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    seznam_->horizontalHeader()->setSectionResizeMode(TKlienci::kPocetSloupcu - 1, QHeaderView::Stretch);
    seznam_->setAlternatingRowColors(true);
    seznam_->setWordWrap(false);

    auto *dole = new QHBoxLayout;
    // Each button is registered in tlacitka_ so Tlacitko can find it by caption. Turning off
    // auto-default keeps Enter in the search field from pressing the first button.
    const auto tlacitko = [&](const char *text, std::function<void()> klik) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, std::move(klik));
        tlacitka_.push_back(b);
        dole->addWidget(b);
        return b;
    };
    tlacitko(TKlienci::kNovy, [this] { NovyKlient(); });
    // In selection mode the optional buttons are Wybierz only; otherwise they are Usuń, Zlecenia
    // and Nowa oferta. Tlacitko returns null for the missing ones, and Obnov skips those.
    if (v_.RezimVyberu()) {
        dole->addStretch();
        tlacitko(TKlienci::kVyber, [this] { done(kVybrano); })->setDefault(true);
    } else {
        tlacitko(TKlienci::kOdeber, [this] {
            v_.Odeber();
            Obnov();
        });
        dole->addStretch();
        tlacitko(TKlienci::kZakazky, [this] { done(kZakazky); });
        tlacitko(TKlienci::kNovaOferta, [this] { done(kNovaOferta); });
    }
    tlacitko(TKlienci::kZavrit, [this] { reject(); });

    auto *l = new QVBoxLayout(this);
    l->addLayout(nahore);
    l->addWidget(seznam_, 1);
    l->addLayout(dole);

    // textEdited fires only for the user's edits, so the text that Obnov writes back does not
    // start another search.
    connect(hledani_, &QLineEdit::textEdited, this, [this](const QString &t) {
        v_.Hledej(StdStr(t));
        Obnov();
    });
    // Refilling the table in Obnov emits currentCellChanged. Without the plnim_ guard, each refill
    // would select again and call Obnov recursively.
    connect(seznam_, &QTableWidget::currentCellChanged, this, [this](int radek) {
        if (plnim_)
            return;
        v_.Vyber(radek);
        Obnov();
    });
    // A double-click always selects the row, but it closes the dialog only in selection mode when
    // choosing is allowed.
    connect(seznam_, &QTableWidget::cellDoubleClicked, this, [this](int radek) {
        v_.Vyber(radek);
        if (v_.RezimVyberu() && v_.VyberPovolen())
            done(kVybrano);
    });
    // F5 makes TKlienci read the folder again before the table is redrawn.
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] {
        v_.Obnov();
        Obnov();
    });
    Obnov();
    hledani_->setFocus();
}

// Compares captions one by one and returns null when no button has this caption.
QPushButton *KlienciView::Tlacitko(const char *text) const
{
    for (QPushButton *b : tlacitka_)
        if (b->text() == QString::fromUtf8(text))
            return b;
    return nullptr;
}

void KlienciView::Obnov()
{
    plnim_ = true;
    const std::vector<std::size_t> &z = v_.Zobrazene();
    // Every cell gets a new item; the table owns the items and drops the previous ones.
    seznam_->setRowCount(static_cast<int>(z.size()));
    for (std::size_t r = 0; r < z.size(); ++r)
        for (int c = 0; c < TKlienci::kPocetSloupcu; ++c) {
            auto *i = new QTableWidgetItem(QStr(v_.Bunka(r, c)));
            if (c == TKlienci::kPocetSloupcu - 1)
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            seznam_->setItem(static_cast<int>(r), c, i);
        }
    // The current row is restored from TKlienci; -1 clears the current cell.
    if (v_.Radek() >= 0)
        seznam_->setCurrentCell(v_.Radek(), 0);
    else
        seznam_->setCurrentCell(-1, -1);
    // The search field is rewritten only when it differs, so the cursor stays in place while the
    // user types.
    if (hledani_->text() != QStr(v_.Text()))
        hledani_->setText(QStr(v_.Text()));
    const std::pair<const char *, bool> stavy[] = {
        {TKlienci::kVyber, v_.VyberPovolen()},
        {TKlienci::kOdeber, v_.OdeberPovolen()},
        {TKlienci::kZakazky, v_.ZakazkyPovoleny()},
        {TKlienci::kNovaOferta, v_.NovaOfertaPovolena()},
    };
    for (const auto &[text, povolen] : stavy)
        if (QPushButton *b = Tlacitko(text))
            b->setEnabled(povolen);
    plnim_ = false;
}

void KlienciView::NovyKlient()
{
    // A new customer is entered through the job definition dialog with empty data, and is added
    // only when the dialog ends with OK.
    TZakazdef d(s_, m_, TZakazData{});
    ZakazdefView v(d, this);
    if (pohled::Vysledek(v.exec()) != IDOK)
        return;
    v_.Pridej(d.Data());
    Obnov();
}

VolbaKlienta SpustKlienty(const std::string &slozka, Session &s, Messages &m, QWidget *parent, bool vyber)
{
    TKlienci logika(slozka, m, vyber);
    KlienciView v(logika, s, m, parent);
    const int r = v.exec();
    VolbaKlienta volba;
    const KlientKnihy *k = logika.Vybrany();
    // Without a selected customer the action stays Nic, whichever button closed the dialog.
    if (!k)
        return volba;
    volba.Klient = *k;
    switch (r) {
    case KlienciView::kVybrano:
        volba.Akce = VolbaKlienta::Akce::Vybrano;
        break;
    case KlienciView::kZakazky:
        volba.Akce = VolbaKlienta::Akce::Zakazky;
        break;
    case KlienciView::kNovaOferta:
        volba.Akce = VolbaKlienta::Akce::NovaOferta;
        break;
    // Closing with Zamknij or Esc leaves the action Nic, but Klient still holds the selected
    // customer.
    default:
        break;
    }
    return volba;
}

} // namespace qmr
