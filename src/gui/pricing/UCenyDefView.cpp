/*
 * Builds two modal settings dialogs over their logic objects. The price settings (CenyDef) are
 * laid out in three columns for purchase price, sale price and calculation; the defaults (Default)
 * hold a width and a height. Spin boxes are tied to the logic through Svaz, which writes each
 * change and shows back what the logic kept, and radio groups are tied through SvazRadio. The two
 * VAT edits use an input mask and refresh the OK button, which stays enabled only while the logic
 * can confirm. OK runs Potvrd through RunCommand and closes only on success; each Spust returns
 * whether its dialog was accepted.
 */
#include "gui/pricing/UCenyDefView.h"

#include "core/Messages.h"
#include "core/Session.h"
#include "gui/core/PomuckyDialogu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>

namespace qmr {

namespace {

QLabel *NovyPopisek(const char *jmeno, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    // The object name lets the widget be found by name later, for example "Label1".
    l->setObjectName(QString::fromLatin1(jmeno));
    return l;
}

QLabel *Nadpis(const char *jmeno, const QString &text, QWidget *parent)
{
    QLabel *l = NovyPopisek(jmeno, text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QSpinBox *Spin(const char *jmeno, int min, int max, int krok, QWidget *parent)
{
    auto *sp = new QSpinBox(parent);
    sp->setObjectName(QString::fromLatin1(jmeno));
    // Qt keeps every value in min..max, so setValue outside the range stores the nearer bound.
    sp->setRange(min, max);
    sp->setSingleStep(krok);
    sp->setAlignment(Qt::AlignRight);
    return sp;
}

// The VAT edit: two digits, decimal comma, two digits.
QLineEdit *EditDPH(const char *jmeno, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(jmeno));
    // Each 0 in the mask requires a digit, and the part after the semicolon makes a space the
    // blank character, so unfilled positions show as spaces.
    e->setInputMask(QStringLiteral("00,00; "));
    e->setAlignment(Qt::AlignRight);
    // Slightly wider than the masked text, plus 16 pixels of padding.
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000,000")) + 16);
    return e;
}

// The VAT text placed into the mask from the right (" 8,50"), as the masked edit shows it.
QString DoMasky(const std::string &t)
{
    QString q = QString::fromStdString(t);
    // Texts of five characters or more pass unchanged; shorter ones get leading spaces up to five.
    return q.size() < 5 ? q.rightJustified(5, QLatin1Char(' ')) : q;
}

// A radio group: items numbered from 0; an index outside the items checks nothing.
QButtonGroup *Radio(const char *jmeno, const QString &titulek, std::initializer_list<const char *> polozky,
                    int index, QWidget *parent, QGroupBox **box)
{
    *box = new QGroupBox(titulek, parent);
    (*box)->setObjectName(QString::fromLatin1(jmeno));
    // The button group is a child of the box, so the box owns it.
    auto *skupina = new QButtonGroup(*box);
    auto *lay = new QVBoxLayout(*box);
    int i = 0;
    for (const char *p : polozky) {
        auto *rb = new QRadioButton(QString::fromUtf8(p), *box);
        // Buttons are named after the group plus their number, for example "DruhMarze0" and
        // "DruhMarze1". That number is also the id idClicked reports.
        rb->setObjectName(QString::fromLatin1(jmeno) + QString::number(i));
        skupina->addButton(rb, i);
        lay->addWidget(rb);
        ++i;
    }
    // button returns null for an id that no button has, and then the group stays unchecked.
    if (QAbstractButton *b = skupina->button(index))
        b->setChecked(true);
    return skupina;
}

// The ampersand marks the next letter as the Alt shortcut: Alt+K for OK, Alt+A for Anuluj.
const char *const kOK = "O&K";
const char *const kAnuluj = "&Anuluj";

// Binds a spin box to a logic field; the spin shows what the logic kept (a negative
// discount turns into 0 at once).
void Svaz(QSpinBox *sp, int hodnota, std::function<void(int)> nastav, std::function<int()> cti)
{
    // Set before the connection exists, so this first value does not go through the slot.
    sp->setValue(hodnota);
    nastav(sp->value()); // a stored value beyond the spin's range is taken as shown
    // The slot's context is the spin box, so the connection ends with it. When the logic keeps a
    // different value, setValue emits valueChanged again and the slot runs once more with the kept
    // value, which then matches. For example, entering -3 as a discount stores 0 and the spin
    // shows 0.
    QObject::connect(sp, &QSpinBox::valueChanged, sp, [sp, nastav, cti](int v) {
        nastav(v);
        if (cti() != v)
            sp->setValue(cti());
    });
}

void SvazRadio(QButtonGroup *g, std::function<void(int)> nastav)
{
    // idClicked comes only from user clicks, so a setChecked made in code, as in Potvrdit, does
    // not call the setter.
    QObject::connect(g, &QButtonGroup::idClicked, g, [nastav](int id) { nastav(id); });
}

} // namespace

CenyDefView::CenyDefView(Session &s, Messages &m, QWidget *parent) : QDialog(parent), logika_(s), m_(m)
{
    setObjectName(QStringLiteral("CenyDef"));
    setWindowTitle(QString::fromUtf8(CenyDef::kTitulek));
    CenyDef &L = logika_;

    // Purchase price.
    auto *kupna = new QGridLayout;
    kupna->addWidget(Nadpis("Label1", QStringLiteral("Cena kupna"), this), 0, 0, 1, 3);
    dph1_ = EditDPH("ProcDPH1", this);
    kupna->addWidget(NovyPopisek("Label2", QStringLiteral("Procent VAT:"), this), 1, 0);
    kupna->addWidget(dph1_, 1, 1);
    // The discount spins start at -9, so a negative entry can be typed and reaches the logic; Svaz
    // then shows what the logic kept.
    QSpinBox *slevy = Spin("ProcSlevy", -9, CenyDef::kMaxSleva, 1, this);
    kupna->addWidget(NovyPopisek("Label3", QStringLiteral("Rabat dostawcy:"), this), 2, 0);
    kupna->addWidget(slevy, 2, 1);
    QSpinBox *doprava1 = Spin("Doprava1", 0, CenyDef::kMaxDoprava, CenyDef::kKrokDopravy, this);
    kupna->addWidget(NovyPopisek("Label8", QStringLiteral("Cena dowozu:"), this), 3, 0);
    kupna->addWidget(doprava1, 3, 1);
    kupna->addWidget(NovyPopisek("Label16", QStringLiteral("EUR"), this), 3, 2);

    // Sale price.
    auto *prodej = new QGridLayout;
    prodej->addWidget(Nadpis("Label4", QString::fromUtf8("Cena sprzedaży"), this), 0, 0, 1, 3);
    dph2_ = EditDPH("ProcDPH2", this);
    prodej->addWidget(NovyPopisek("Label5", QStringLiteral("Procent VAT:"), this), 1, 0);
    prodej->addWidget(dph2_, 1, 1);
    QSpinBox *marze = Spin("Marze", 0, CenyDef::kMaxMarze, 1, this);
    prodej->addWidget(NovyPopisek("Label6", QString::fromUtf8("Marża handlowa:"), this), 2, 0);
    prodej->addWidget(marze, 2, 1);
    QGroupBox *box = nullptr;
    QButtonGroup *druhMarze = Radio("DruhMarze", QString::fromUtf8("Marża wynosi"), {"w EUR", "w %"},
                                    L.MarzeTyp(), this, &box);
    prodej->addWidget(box, 3, 0, 1, 3);
    QButtonGroup *zpusobMarze = Radio("ZpusobMarze", QString::fromUtf8("Marżę kalkulować z ceny"),
                                      {"przed zniżką", "po zniżce"}, L.MarzeZpusob(), this, &box);
    prodej->addWidget(box, 4, 0, 1, 3);
    QSpinBox *slevyZak = Spin("ProcSlevyZak", -9, CenyDef::kMaxSleva, 1, this);
    prodej->addWidget(NovyPopisek("Label7", QStringLiteral("Rabat dla klienta:"), this), 5, 0);
    prodej->addWidget(slevyZak, 5, 1);
    QSpinBox *doprava2 = Spin("Doprava2", 0, CenyDef::kMaxDoprava, CenyDef::kKrokDopravy, this);
    prodej->addWidget(NovyPopisek("Label9", QStringLiteral("Cena transportu:"), this), 6, 0);
    prodej->addWidget(doprava2, 6, 1);
    prodej->addWidget(NovyPopisek("Label17", QStringLiteral("EUR"), this), 6, 2);

    // Calculation.
    auto *kalk = new QGridLayout;
    kalk->addWidget(Nadpis("Label13", QStringLiteral("Kalkulacja"), this), 0, 0, 1, 3);
    QSpinBox *ram = Spin("CenaRamu", 0, CenyDef::kMaxRam, 1, this);
    kalk->addWidget(NovyPopisek("Label14", QStringLiteral("Cena ramy:"), this), 1, 0);
    kalk->addWidget(ram, 1, 1);
    kalk->addWidget(NovyPopisek("Label18", QStringLiteral("EUR"), this), 1, 2);
    QButtonGroup *zobraz1 = Radio("Zobraz1", QString::fromUtf8("Wyrażenie ceny"),
                                  {"żadnej", "ceny kupna", "ceny sprzedaży"}, L.Zobrazit(), this, &box);
    kalk->addWidget(box, 2, 0, 1, 3);
    QButtonGroup *zobraz2 = Radio("Zobraz2", QString::fromUtf8("Obliczyć cenę"), {"bez podatku", "z podatkiem"},
                                  L.Pocitat(), this, &box);
    kalk->addWidget(box, 3, 0, 1, 3);
    // Kept as a member because Potvrdit re-checks its button after confirming can change the
    // transport choice.
    zobraz3_ = Radio("Zobraz3", QStringLiteral("Transport"), {"nie zaliczyć", "zaliczyć"}, L.Dopravy(), this, &box);
    kalk->addWidget(box, 4, 0, 1, 3);
    auto *zobrNab = new QCheckBox(QStringLiteral("Nie drukowat cenu w prostej ofercie"), this);
    zobrNab->setObjectName(QStringLiteral("ZobrNab"));
    zobrNab->setChecked(L.CenuNab());
    kalk->addWidget(zobrNab, 5, 0, 1, 3);
    // The currency name, rate and conversion switches of the settings are fixed (EUR,
    // 0.0542, converted), so their controls are left out.

    auto *sloupce = new QHBoxLayout;
    sloupce->setSpacing(24);
    for (QGridLayout *g : {kupna, prodej, kalk}) {
        g->setVerticalSpacing(6);
        auto *sloupec = new QVBoxLayout;
        sloupec->addLayout(g);
        sloupec->addStretch(1);
        sloupce->addLayout(sloupec);
    }

    const auto tl = pohled::PridejOkEsc(
        this, kOK, kAnuluj, [this] { Potvrdit(); }, 0, [this] { reject(); });
    ok_ = tl.ok;
    esc_ = tl.esc;
    auto *spodek = new QHBoxLayout;
    QLabel *soubor = NovyPopisek("Label10", QStr(L.Soubor()), this);
    soubor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path is cut at the dialog's edge rather than widening the dialog.
    soubor->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The tooltip holds the whole path for when the label is cut.
    soubor->setToolTip(soubor->text());
    spodek->addWidget(soubor, 1);
    spodek->addWidget(ok_);
    spodek->addWidget(esc_);

    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(sloupce);
    hlavni->addSpacing(8);
    hlavni->addLayout(spodek);

    // Binding.
    dph1_->setText(DoMasky(L.DPHin()));
    dph2_->setText(DoMasky(L.DPHout()));
    // textChanged, unlike textEdited, also fires for changes made in code. Each VAT change
    // rechecks whether OK may be enabled.
    connect(dph1_, &QLineEdit::textChanged, this, [this](const QString &t) {
        logika_.setDPHin(StdStr(t));
        ObnovOK();
    });
    connect(dph2_, &QLineEdit::textChanged, this, [this](const QString &t) {
        logika_.setDPHout(StdStr(t));
        ObnovOK();
    });
    // The mask's text() leaves out the unfilled positions: take that form from the start.
    logika_.setDPHin(StdStr(dph1_->text()));
    logika_.setDPHout(StdStr(dph2_->text()));
    Svaz(slevy, L.SlevaQM(), [&L](int v) { L.setSlevaQM(v); }, [&L] { return L.SlevaQM(); });
    Svaz(slevyZak, L.SlevaZak(), [&L](int v) { L.setSlevaZak(v); }, [&L] { return L.SlevaZak(); });
    Svaz(doprava1, L.DopravaIn(), [&L](int v) { L.setDopravaIn(v); }, [&L] { return L.DopravaIn(); });
    Svaz(doprava2, L.DopravaOut(), [&L](int v) { L.setDopravaOut(v); }, [&L] { return L.DopravaOut(); });
    Svaz(marze, L.MarzeProd(), [&L](int v) { L.setMarzeProd(v); }, [&L] { return L.MarzeProd(); });
    Svaz(ram, L.Ram(), [&L](int v) { L.setRam(v); }, [&L] { return L.Ram(); });
    SvazRadio(druhMarze, [&L](int i) { L.setMarzeTyp(i); });
    SvazRadio(zpusobMarze, [&L](int i) { L.setMarzeZpusob(i); });
    SvazRadio(zobraz1, [&L](int i) { L.setZobrazit(i); });
    SvazRadio(zobraz2, [&L](int i) { L.setPocitat(i); });
    SvazRadio(zobraz3_, [&L](int i) { L.setDopravy(i); });
    connect(zobrNab, &QCheckBox::toggled, this, [&L](bool b) { L.setCenuNab(b); });
    // Runs after every binding, so OK starts in the state the loaded values allow.
    ObnovOK();

    // The size is fixed after the contents are filled, and the placement is computed from that
    // final size.
    ZafixujVelikost(this);
    Umisti(this, UmistiDialogOsy(s, width(), height()));
}

void CenyDefView::ObnovOK() { ok_->setEnabled(logika_.MuzePotvrdit()); }

void CenyDefView::Potvrdit()
{
    // When RunCommand returns false, the dialog stays open with the entries as they are.
    if (!RunCommand(m_, [this] { logika_.Potvrd(); }))
        return;
    // Without a transport price from the supplier the transport was set to "nie zaliczyć".
    if (QAbstractButton *b = zobraz3_->button(logika_.Dopravy()))
        b->setChecked(true);
    accept();
}

bool CenyDefView::Spust(Session &s, Messages &m, QWidget *parent)
{
    CenyDefView d(s, m, parent);
    // The dialog lives only for this call. The result is true only when Potvrdit accepted it.
    return d.exec() == QDialog::Accepted;
}

DefaultView::DefaultView(Session &s, Messages &m, QWidget *parent) : QDialog(parent), logika_(s), m_(m)
{
    setObjectName(QStringLiteral("Default"));
    setWindowTitle(QString::fromUtf8(Default::kTitulek));
    Default &L = logika_;

    auto *hlavni = new QVBoxLayout(this);
    hlavni->addWidget(
        NovyPopisek("Label1", QString::fromUtf8("Zde nastavte své preference pro urychlení kalkulace nabídky"), this));
    hlavni->addSpacing(8);

    auto *mriz = new QGridLayout;
    QSpinBox *sirka = Spin("Sirka", 0, Default::kMaxSirka, 1, this);
    QSpinBox *vyska = Spin("Vyska", 0, Default::kMaxVyska, 1, this);
    mriz->addWidget(NovyPopisek("LSirka", QString::fromUtf8("Šířka:"), this), 0, 0);
    mriz->addWidget(sirka, 0, 1);
    mriz->addWidget(NovyPopisek("LVyska", QString::fromUtf8("Výška:"), this), 1, 0);
    mriz->addWidget(vyska, 1, 1);
    mriz->addWidget(NovyPopisek("LHlinik", QString::fromUtf8("Barva Al strany:"), this), 2, 0, 1, 2);
    mriz->addWidget(NovyPopisek("LABS", QString::fromUtf8("Barva ABS strany:"), this), 3, 0, 1, 2);
    mriz->addWidget(NovyPopisek("LHPL", QString::fromUtf8("Barva HPL strany:"), this), 4, 0, 1, 2);
    // Column 2 takes all the spare width, keeping the captions and spins at their natural width.
    mriz->setColumnStretch(2, 1);
    hlavni->addLayout(mriz);

    const auto tl = pohled::PridejOkEsc(
        this, kOK, kAnuluj,
        [this] {
            // Closes only when Potvrd succeeds through RunCommand; otherwise the dialog stays
            // open.
            if (RunCommand(m_, [this] { logika_.Potvrd(); }))
                accept();
        },
        0, [this] { reject(); });
    ok_ = tl.ok;
    esc_ = tl.esc;
    hlavni->addSpacing(8);
    hlavni->addLayout(pohled::RadekVpravo(tl));

    // Unlike CenyDefView, this dialog never disables OK; only the outcome of Potvrd decides
    // whether it closes.
    Svaz(sirka, L.Sirka(), [&L](int v) { L.setSirka(v); }, [&L] { return L.Sirka(); });
    Svaz(vyska, L.Vyska(), [&L](int v) { L.setVyska(v); }, [&L] { return L.Vyska(); });

    ZafixujVelikost(this);
    Umisti(this, UmistiDialogOsy(s, width(), height()));
}

bool DefaultView::Spust(Session &s, Messages &m, QWidget *parent)
{
    DefaultView d(s, m, parent);
    // As with CenyDefView, true only when OK's confirmation succeeded.
    return d.exec() == QDialog::Accepted;
}

} // namespace qmr
