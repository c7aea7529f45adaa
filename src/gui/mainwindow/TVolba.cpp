/*
 * Builds the main window from fixed-geometry widgets on a TPlocha surface and mirrors a VolbaStav
 * onto them, while RizeniVolby, given the window and the dialogs, holds the logic. Creation makes
 * the menu, the button and summary panels, the order and quote buttons and the switch, then the
 * controller, then the totals panel, whose rows depend on the state at that moment. Through
 * popisky_ each label is tied to one Popis member, so Pouzij writes only what differs between two
 * states. Paints and activation queue one deferred refresh; clicks reach the controller in surface
 * coordinates, and a close asks the controller first.
 */
#include "gui/mainwindow/TVolba.h"

#include "core/Constants.h"
#include "core/Messages.h"
#include "gui/mainwindow/KlienciView.h"
#include "gui/mainwindow/Nabidky.h"
#include "gui/mainwindow/NastavTipy.h"
#include "gui/mainwindow/OznameniCeny.h"
#include "gui/mainwindow/Start.h"
#include "gui/mainwindow/TPlocha.h"
#include "gui/mainwindow/TVypinac.h"
#include "gui/mainwindow/ZleceniaOkno.h"
#include "jobfiles/NedavneSoubory.h"
#include "mainwindow/UCenyPanel.h"
#include "mainwindow/UGrafika.h"
#include "mainwindow/VolbaTexty.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace qmr {

namespace {

// Converts using the view's length, so the view does not need to end in a terminator.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Layout of the client area (pixels). The model places the panels and buttons from
// their sizes; the rows inside the panels are fixed here.
constexpr int kPanel1Left = 257; // as the model places it
constexpr int kPanel1Sirka = 655;
constexpr int kPanel2Sirka = 80;
constexpr int kPanel3Sirka = 420;
constexpr int kRadek = 17;       // height of a summary line
constexpr int kPrvniRadek = 6;   // top of the first summary line
constexpr int kPocetRadku = 26;
// 6 * 2 + 26 * 17 = 454 pixels: a margin above and below the 26 summary lines.
constexpr int kPanel1Vyska = kPrvniRadek * 2 + kPocetRadku * kRadek;
constexpr int kTlacitkoX = 8, kTlacitkoSirka = 118, kTlacitkoVyska = 26, kTlacitkoKrok = 30;
constexpr int kSloupec0 = 134;   // summary texts (and captions of the captioned lines)
constexpr int kSloupec1 = 282;   // texts of the captioned lines
constexpr int kObjNabSirka = 110, kObjNabVyska = 28;
constexpr int kVypinacLeft = 10;
constexpr int kPismo = 12;       // pixel size of the texts

// The rows of Panel1 (0-based), shared by the amounts of Panel2.
enum Radek {
    rVypln, rTloustka, rPrekryv, rRamecek1, rRamecek2, rBarva1, rBarva12, rBarva2,
    rRozmer, rPrekryvy, rPrekryvy2, rVyztuz, rVitraz, rSklo1, rSkloP, rSkloP2, rSklo2,
    rMrizka, rDoplnek1, rPozn1 = rDoplnek1 + 4,
};
// Keeps the enum in step with kPocetRadku: the last note row must be the last line of Panel1.
static_assert(rPozn1 + 4 == kPocetRadku);

// Row 8 (rRozmer) starts at 6 + 8 * 17 = 142.
int RadekY(int r) { return kPrvniRadek + r * kRadek; }

QColor BarvaPopisu(BarvaTextu b)
{
    // Cervena draws red; every other value draws black.
    return b == BarvaTextu::Cervena ? QColor(Qt::red) : QColor(Qt::black);
}

// A label that reports a click (the frame-colour labels).
class TKlikPopis : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> priKliku;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        // The click is reported before the label's own handling, which still runs afterwards.
        if (e->button() == Qt::LeftButton && priKliku)
            priKliku();
        QLabel::mousePressEvent(e);
    }
};

// A raised, filled panel on which the summary labels are placed by absolute geometry.
QFrame *NovyPanel(QWidget *parent, const char *jmeno)
{
    auto *p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(jmeno));
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(1);
    p->setAutoFillBackground(true);
    return p;
}

} // namespace

// ---- Creation ---------------------------------------------------------------------------

TVolba::TVolba(Session &s, Platforma p, Dialogy &d, const std::vector<std::string> &argumenty,
               QWidget *parent)
    : QMainWindow(parent), s_(s), p_(p)
{
    setObjectName(Q(kMainWindowClass));
    Vytvor();

    // The controller gets the window itself and the platform's services; the surface callbacks set
    // in Vytvor call rizeni_, which exists before the window can be painted or clicked.
    rizeni_ = std::make_unique<RizeniVolby>(s_, SluzbyVolby{p_.Zpravy, p_.Soubory, p_.Obrazky, p_.Hodiny}, d,
                                            *this, argumenty);

    setWindowIcon(NactiIkonu(s_));
    setWindowIconText(Q(kTitulAplikace));

    // Without a primary screen, the window's own size stands in for the screen, so the screen is
    // no larger than the window.
    const QSize okno = sizeHint();
    int sw = okno.width(), sh = okno.height();
    if (const QScreen *scr = QGuiApplication::primaryScreen()) {
        sw = scr->geometry().width();
        sh = scr->geometry().height();
    }
    const auto [left, top] = VystredOkno(s_, sw, sh, okno.width(), okno.height());
    move(left, top);

    // The surcharge lines are decided at creation: rows only for the shown ones.
    VytvorPanel3();
    // Old and new state are the same object, but vse forces every write, so all widgets start in
    // step with the state.
    Pouzij(Stav(), Stav(), true);

    // A job opened (menu, command line, job list) is checked against its saved price.
    oznameni_ = new OznameniCeny(plocha_);
    // Runs last, so every named widget, including the totals panel and the notice, exists when the
    // table is applied.
    NastavTipy(this);
}

TVolba::~TVolba() = default;

void TVolba::Vytvor()
{
    plocha_ = new TPlocha(this);
    plocha_->setObjectName(QStringLiteral("Plocha"));
    // The surface has a fixed size; together with the layout's fixed constraint set in Vytvor, the
    // window cannot be resized.
    plocha_->setFixedSize(kSirka, kVyska);
    QFont pismo(QStringLiteral("DejaVu Sans"));
    pismo.setPixelSize(kPismo);
    plocha_->setFont(pismo);
    setCentralWidget(plocha_);
    // Each paint asks for a refresh; the first paint also runs poPrvnimVykresleni once, on a later
    // pass of the event loop so that it runs after the paint has finished.
    plocha_->priKresleni = [this] {
        NaplanujObnovu();
        if (prvniVykresleni_) {
            prvniVykresleni_ = false;
            QTimer::singleShot(0, this, [this] {
                if (poPrvnimVykresleni)
                    poPrvnimVykresleni();
            });
        }
    };
    // Clicks arrive in surface coordinates, the same coordinates the totals panel's filter
    // converts to.
    plocha_->priStisku = [this](QPoint p) { rizeni_->Stisk(p.x(), p.y()); };

    VytvorMenu();
    VytvorPanel1();
    VytvorPanel2();

    objButton_ = new QPushButton(Q(kObjButton), plocha_);
    objButton_->setObjectName(QStringLiteral("ObjButton"));
    objButton_->resize(kObjNabSirka, kObjNabVyska);
    nabButton_ = new QPushButton(Q(kNabButton), plocha_);
    nabButton_->setObjectName(QStringLiteral("NabButton"));
    nabButton_->resize(kObjNabSirka, kObjNabVyska);
    connect(objButton_, &QPushButton::clicked, this, &TVolba::ObjButtonClick);
    connect(nabButton_, &QPushButton::clicked, this, &TVolba::NabButtonClick);

    vypinac_ = new TVypinac(plocha_);
    vypinac_->setObjectName(QStringLiteral("Vypinac"));
    vypinac_->move(kVypinacLeft, 0);
    connect(vypinac_, &QAbstractButton::clicked, this, [this] { close(); });

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TVolba::VytvorMenu()
{
    QMenuBar *mb = menuBar();
    mb->setObjectName(QStringLiteral("MainMenu"));
    // handler is either a member function or a lambda; connect accepts both with this as context,
    // so the connections end together with the window.
    auto polozka = [this](QMenu *m, const char *jmeno, std::string_view text, auto handler) {
        QAction *a = m->addAction(Q(text));
        a->setObjectName(QString::fromLatin1(jmeno));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    QMenu *soubor = mb->addMenu(Q(kMenuSoubor));
    soubor->setObjectName(QStringLiteral("mSoubor"));
    polozka(soubor, "Novy", kMenuNovy, &TVolba::NovyClick)->setShortcut(QKeySequence(Q(kMenuNovyZkratka)));
    polozka(soubor, "Otevrit", kMenuOtevrit, &TVolba::OtevritClick)
        ->setShortcut(QKeySequence(Q(kMenuOtevritZkratka)));
    // Save, Save as, the defaults and the edit item are kept so that Pouzij can enable them from
    // the state.
    ulozit_ = polozka(soubor, "Ulozit", kMenuUlozit, &TVolba::UlozitClick);
    ulozit_->setShortcut(QKeySequence(Q(kMenuUlozitZkratka)));
    jako_ = polozka(soubor, "Jako", kMenuJako, &TVolba::JakoClick);
    // A chosen recent path goes to OtevriSoubor.
    PridejNedavne(soubor, s_, [this](const std::string &c) { OtevriSoubor(c); });
    polozka(soubor, "Zlecenia", kMenuZlecenia, &TVolba::ZleceniaClick)
        ->setShortcut(QKeySequence(QString::fromUtf8(kMenuZleceniaZkratka)));
    polozka(soubor, "Klienci", kMenuKlienci, &TVolba::KlienciClick)
        ->setShortcut(QKeySequence(QString::fromUtf8(kMenuKlienciZkratka)));
    polozka(soubor, "DaneKlienta", kMenuDaneKlienta, &TVolba::KlientClick);
    QMenu *stav = soubor->addMenu(Q(kMenuStavOferty));
    stav->setObjectName(QStringLiteral("mStavOferty"));
    // The decisions on the offer go straight to the controller.
    polozka(stav, "Przyjeta", kStavPrzyjeta, [this] { rizeni_->Rozhodnuti(StavZakazky::Przyjeta); });
    polozka(stav, "Odrzucona", kStavOdrzucona, [this] { rizeni_->Rozhodnuti(StavZakazky::Odrzucona); });
    stav->addSeparator();
    edytuj_ = polozka(stav, "EdytujMimoTo", kMenuEdytujMimoTo, [this] { rizeni_->EdytujMimoTo(); });
    // Starts disabled; the full write in the constructor then sets it from the state.
    edytuj_->setEnabled(false);
    soubor->addSeparator();
    polozka(soubor, "Konec", kMenuKonec, [this] { close(); });

    QMenu *nast = mb->addMenu(Q(kMenuNastaveni));
    nast->setObjectName(QStringLiteral("Nastaveni"));
    polozka(nast, "Definicecen", kMenuDefinicecen, &TVolba::DefinicecenClick);
    predvolby_ = polozka(nast, "Predvolby", kMenuPredvolby, &TVolba::PredvolbyClick);
    nast->addSeparator();
    // The caption is chosen once from apVyberOdb; a later change of that value does not relabel
    // the item.
    polozka(nast, "DefiniceOdb", s_.apVyberOdb ? kMenuDefiniceOdbVyber : kMenuDefiniceOdb,
            &TVolba::DefiniceOdbClick);
    polozka(nast, "DefiniceDod", kMenuDefiniceDod, &TVolba::DefiniceDodClick);
    nast->addSeparator();
    polozka(nast, "Prepocet", kMenuPrepocet, &TVolba::PrepocetClick);
    nast->addSeparator();
    polozka(nast, "NastavTisk", kMenuNastavTisk, &TVolba::NastavTiskClick);

    QMenu *nap = mb->addMenu(Q(kMenuNapoveda));
    nap->setObjectName(QStringLiteral("Napoveda"));
    PridejPodrecznik(nap, s_, p_.Zpravy);
    polozka(nap, "Oprogramu", kMenuOprogramu, &TVolba::OprogramuClick);
    test_ = polozka(nap, "Test", kMenuTest, &TVolba::TestClick);
    // After each toggle, TestClick takes the check mark from s_.TestMysi.
    test_->setCheckable(true);
}

// Amounts get a plain, right-aligned monospaced label; everything else is a TKlikPopis, which is
// what lets ramecek cast the result.
QLabel *TVolba::Popisek(QWidget *parent, const char *jmeno, QRect r, bool castka)
{
    QLabel *l = castka ? new QLabel(parent) : new TKlikPopis(parent);
    l->setObjectName(QString::fromLatin1(jmeno));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(r);
    if (castka) {
        // Asks for DejaVu Sans Mono on top of the system's fixed font, so the digits of the
        // amounts line up.
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setFamily(QStringLiteral("DejaVu Sans Mono"));
        f.setPixelSize(kPismo);
        l->setFont(f);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return l;
}

// Each pair binds a label to the Popis it shows; Pouzij calls the accessor on both the old and the
// new state.
void TVolba::Svaz(QLabel *w, std::function<const Popis &(const VolbaStav &)> clen)
{
    popisky_.emplace_back(w, std::move(clen));
}

// Binds w to the member clen of the state through an accessor with no captures.
#define QMR_SVAZ(w, clen) Svaz(w, [](const VolbaStav &st) -> const Popis & { return st.clen; })

void TVolba::VytvorPanel1()
{
    panel1_ = NovyPanel(plocha_, "Panel1");
    panel1_->resize(kPanel1Sirka, kPanel1Vyska);

    // One button: where to store it, its object name, its caption and its click handler.
    struct Tl {
        QPushButton **w;
        const char *jmeno;
        std::string_view text;
        void (TVolba::*handler)();
    };
    const Tl tlacitka[] = {
        {&startButton_, "StartButton", kStartButton, &TVolba::StartButtonClick},
        {&barvyButton_, "BarvyButton", kBarvyButton, &TVolba::BarvyButtonClick},
        {&rozmerButton_, "RozmerButton", kRozmerButton, &TVolba::RozmerButtonClick},
        {&vyztuzButton_, "VyztuzButton", kVyztuzButton, &TVolba::VyztuzButtonClick},
        {&vitrazButton_, "VitrazButton", kVitrazButton, &TVolba::VitrazButtonClick},
        {&dekoryButton_, "DekoryButton", kDekoryButton, &TVolba::DekoryButtonClick},
        {&mrizkyButton_, "MrizkyButton", kMrizkyButton, &TVolba::MrizkyButtonClick},
        {&doplnkyButton_, "DoplnkyButton", kDoplnkyButton, &TVolba::DoplnkyButtonClick},
        {&commentButton_, "CommentButton", kCommentButton, &TVolba::CommentButtonClick},
    };
    // The buttons start at y 8 and step 30, so the ninth, CommentButton, sits at 248.
    int y = 8;
    for (const Tl &t : tlacitka) {
        auto *b = new QPushButton(Q(t.text), panel1_);
        b->setObjectName(QString::fromLatin1(t.jmeno));
        b->setGeometry(kTlacitkoX, y, kTlacitkoSirka, kTlacitkoVyska);
        connect(b, &QPushButton::clicked, this, t.handler);
        *t.w = b;
        y += kTlacitkoKrok;
    }

    // With these constants, plna is 515, text is 367 and popis is 144.
    const int plna = kPanel1Sirka - kSloupec0 - 6;  // a line without a caption
    const int text = kPanel1Sirka - kSloupec1 - 6;  // the text of a captioned line
    const int popis = kSloupec1 - kSloupec0 - 4;    // the caption of a captioned line
    // radek spans the full width from column 0; vlevo holds a caption, and vpravo holds the text
    // to the right of it.
    auto radek = [&](const char *jmeno, int r) { return Popisek(panel1_, jmeno, QRect(kSloupec0, RadekY(r), plna, kRadek)); };
    auto vlevo = [&](const char *jmeno, int r) { return Popisek(panel1_, jmeno, QRect(kSloupec0, RadekY(r), popis, kRadek)); };
    auto vpravo = [&](const char *jmeno, int r) { return Popisek(panel1_, jmeno, QRect(kSloupec1, RadekY(r), text, kRadek)); };

    QMR_SVAZ(radek("JmenoVyplne", rVypln), JmenoVyplne);
    // Profile and thickness share one row and one geometry; which of them shows follows their
    // Viditelny flags.
    QMR_SVAZ(radek("TextProfilu", rTloustka), TextProfilu);
    QMR_SVAZ(radek("TextTloustky", rTloustka), TextTloustky);
    QMR_SVAZ(radek("TextPrekryv", rPrekryv), TextPrekryv);

    // The side extras and their frame colours: clickable (frame-colour dialog).
    const int pulka = plna / 2;
    auto ramecek = [&](const char *jmeno, int r, int x, int w, int strana) {
        // The cast holds because the labels made here are not amounts, and for those Popisek makes
        // a TKlikPopis.
        auto *l = static_cast<TKlikPopis *>(Popisek(panel1_, jmeno, QRect(x, RadekY(r), w, kRadek)));
        // strana picks the dialog of side 1 or of side 2.
        l->priKliku = [this, strana] { strana == 1 ? TextRamecku1Click() : TextRamecku2Click(); };
        l->setCursor(Qt::PointingHandCursor);
        return l;
    };
    QMR_SVAZ(ramecek("TextRamecku1", rRamecek1, kSloupec0, pulka - 4, 1), TextRamecku1);
    QMR_SVAZ(ramecek("BarvaRam1", rRamecek1, kSloupec0 + pulka, plna - pulka, 1), BarvaRam1);
    QMR_SVAZ(ramecek("TextRamecku2", rRamecek2, kSloupec0, pulka - 4, 2), TextRamecku2);
    QMR_SVAZ(ramecek("BarvaRam2", rRamecek2, kSloupec0 + pulka, plna - pulka, 2), BarvaRam2);

    QMR_SVAZ(vlevo("Label1", rBarva1), Label1);
    QMR_SVAZ(vpravo("TextBarvy1", rBarva1), TextBarvy1);
    QMR_SVAZ(vlevo("Label5", rBarva12), Label5);
    QMR_SVAZ(vpravo("TextBarvy12", rBarva12), TextBarvy12);
    QMR_SVAZ(vlevo("Label2", rBarva2), Label2);
    QMR_SVAZ(vpravo("TextBarvy2", rBarva2), TextBarvy2);

    QMR_SVAZ(radek("TextRozmeru", rRozmer), TextRozmeru);
    QMR_SVAZ(radek("Prekryvy", rPrekryvy), Prekryvy);
    QMR_SVAZ(radek("Prekryvy2", rPrekryvy2), Prekryvy2);
    // TextB1 and TextB2 are always empty; they sit at the end of the reinforcement line,
    // below its text.
    QMR_SVAZ(Popisek(panel1_, "TextB1", QRect(kPanel1Sirka - 106, RadekY(rVyztuz), 50, kRadek)), TextB1);
    QMR_SVAZ(Popisek(panel1_, "TextB2", QRect(kPanel1Sirka - 56, RadekY(rVyztuz), 50, kRadek)), TextB2);
    QMR_SVAZ(radek("TextVyztuze", rVyztuz), TextVyztuze);
    QMR_SVAZ(radek("TextVitraze", rVitraz), TextVitraze);
    QMR_SVAZ(vlevo("Label3", rSklo1), Label3);
    QMR_SVAZ(vpravo("TextDekoru1", rSklo1), TextDekoru1);
    QMR_SVAZ(vlevo("TextProstredni", rSkloP), TextProstredni);
    QMR_SVAZ(vpravo("TextDP", rSkloP), TextDP);
    QMR_SVAZ(vlevo("TextProstredni2", rSkloP2), TextProstredni2);
    QMR_SVAZ(vpravo("TextDP2", rSkloP2), TextDP2);
    QMR_SVAZ(vlevo("Label4", rSklo2), Label4);
    QMR_SVAZ(vpravo("TextDekoru2", rSklo2), TextDekoru2);
    QMR_SVAZ(radek("TextMrizky", rMrizka), TextMrizky);

    // The red lines under the drawing and left of the totals (below the order and quote
    // buttons): what an order still lacks, then the items the catalogue does not have
    // (wrapped).
    {
        // The red lines start at y 454 + 56 = 510 and are 257 + 655 + 80 - 420 - 8 - 10 = 554
        // pixels wide; BrakWKatalogu below them takes three lines (51 pixels).
        const int left = kVypinacLeft, top = kPanel1Vyska + 56;
        const int sirka = kPanel1Left + kPanel1Sirka + kPanel2Sirka - kPanel3Sirka - 8 - left;
        QMR_SVAZ(Popisek(plocha_, "DoObjednavky", QRect(left, top, sirka, kRadek)), DoObjednavky);
        QLabel *brak = Popisek(plocha_, "BrakWKatalogu", QRect(left, top + kRadek, sirka, 3 * kRadek));
        brak->setWordWrap(true);
        brak->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QMR_SVAZ(brak, BrakWKatalogu);
    }

    static const char *const doplnky[] = {"TextDoplnku1", "TextDoplnku2", "TextDoplnku3", "TextDoplnku4"};
    static const char *const poznamky[] = {"TxPozn1", "TxPozn2", "TxPozn3", "TxPozn4"};
    for (int i = 0; i < 4; ++i) {
        // i is copied into each accessor; a reference to it would dangle after the loop.
        Svaz(radek(doplnky[i], rDoplnek1 + i), [i](const VolbaStav &st) -> const Popis & { return st.TextDoplnku[i]; });
        Svaz(radek(poznamky[i], rPozn1 + i), [i](const VolbaStav &st) -> const Popis & { return st.TxPozn[i]; });
    }
}

void TVolba::VytvorPanel2()
{
    panel2_ = NovyPanel(plocha_, "Panel2");
    panel2_->resize(kPanel2Sirka, kPanel1Vyska);
    // Amounts are 72 pixels wide from x 3, on the same rows as their Panel1 lines.
    auto castka = [&](const char *jmeno, int r) {
        return Popisek(panel2_, jmeno, QRect(3, RadekY(r), kPanel2Sirka - 8, kRadek), true);
    };
    QMR_SVAZ(castka("CenaVyplne", rVypln), CenaVyplne);
    QMR_SVAZ(castka("CenaBarvy1", rBarva1), CenaBarvy1);
    QMR_SVAZ(castka("CenaBarvy12", rBarva12), CenaBarvy12);
    QMR_SVAZ(castka("CenaBarvy2", rBarva2), CenaBarvy2);
    // Beside the line that names the HPL oversize surcharge (Prekryvy).
    QMR_SVAZ(castka("CenaRozmeru", rPrekryvy), CenaRozmeru);
    QMR_SVAZ(castka("CenaVyztuze", rVyztuz), CenaVyztuze);
    QMR_SVAZ(castka("CenaVitraze", rVitraz), CenaVitraze);
    QMR_SVAZ(castka("CenaSkla1", rSklo1), CenaSkla1);
    QMR_SVAZ(castka("CenaSklaP", rSkloP), CenaSklaP);
    QMR_SVAZ(castka("CenaSklaP2", rSkloP2), CenaSklaP2);
    QMR_SVAZ(castka("CenaSkla2", rSklo2), CenaSkla2);
    QMR_SVAZ(castka("CenaMrizky", rMrizka), CenaMrizky);
    static const char *const jmena[] = {"CenaDoplnku1", "CenaDoplnku2", "CenaDoplnku3", "CenaDoplnku4"};
    for (int i = 0; i < 4; ++i)
        Svaz(castka(jmena[i], rDoplnek1 + i), [i](const VolbaStav &st) -> const Popis & { return st.CenaDoplnku[i]; });
}

void TVolba::VytvorPanel3()
{
    panel3_ = NovyPanel(plocha_, "Panel3");
    // eventFilter forwards this panel's mouse presses to the controller.
    panel3_->installEventFilter(this);
    // A totals row: its caption and amount labels, with the state members they show.
    struct R {
        const char *popis;
        Popis VolbaStav::*popisClen;
        const char *castka;
        Popis VolbaStav::*castkaClen;
    };
    const R radky[] = {
        {"Celkem", &VolbaStav::Celkem, "CenaPredSlevou", &VolbaStav::CenaPredSlevou},
        {"LabTz1", &VolbaStav::LabTz1, "TZ1", &VolbaStav::TZ1},
        {"LabTZ2", &VolbaStav::LabTZ2, "TZ2", &VolbaStav::TZ2},
        {"LabMezisouc", &VolbaStav::LabMezisouc, "Mezisouc", &VolbaStav::Mezisouc},
        {"ProcentoSlevy", &VolbaStav::ProcentoSlevy, "CenaSlevy", &VolbaStav::CenaSlevy},
        {"Label6", &VolbaStav::Label6, "CenaNet", &VolbaStav::CenaNet},
        {"Nakonec", &VolbaStav::Nakonec, "CenaPoSleve", &VolbaStav::CenaPoSleve},
    };
    // The amount column is 92 pixels wide, and visible rows are 18 pixels apart.
    constexpr int kCastka = 92, kKrok = 18;
    int y = 6;
    for (const R &r : radky) {
        // Lines hidden at creation (the surcharges of old configuration versions) stay
        // hidden for the whole run: they take no room.
        const bool radekVidim = (Stav().*r.popisClen).Viditelny || (Stav().*r.castkaClen).Viditelny;
        // A hidden row's labels sit at y 0 and y does not advance, so the next row takes its
        // place; captions are 420 - 92 - 14 = 314 wide, right-aligned against the amount at x 322.
        QLabel *p = Popisek(panel3_, r.popis, QRect(6, radekVidim ? y : 0, kPanel3Sirka - kCastka - 14, kRadek));
        p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel *c = Popisek(panel3_, r.castka, QRect(kPanel3Sirka - kCastka - 6, radekVidim ? y : 0, kCastka, kRadek), true);
        auto pc = r.popisClen, cc = r.castkaClen;
        Svaz(p, [pc](const VolbaStav &st) -> const Popis & { return st.*pc; });
        Svaz(c, [cc](const VolbaStav &st) -> const Popis & { return st.*cc; });
        if (radekVidim)
            y += kKrok;
    }
    // With all seven rows shown, y ends at 6 + 7 * 18 = 132 and the panel is 138 high; with two
    // rows hidden it is 102 high.
    panel3_->resize(kPanel3Sirka, y + 6);
    // The final price stands out.
    for (const char *j : {"Nakonec", "CenaPoSleve"}) {
        // Found by name among the labels just made, so the lookup does not fail.
        QLabel *l = panel3_->findChild<QLabel *>(QString::fromLatin1(j));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
}

#undef QMR_SVAZ

// ---- Applying the state ----------------------------------------------------------------

VolbaRozmery TVolba::Rozmery() const
{
    // The controller is created before VytvorPanel3; until the panel exists, its width is taken as
    // kPanel3Sirka and its height as 0.
    VolbaRozmery r;
    r.Panel1 = {panel1_->width(), panel1_->height()};
    r.Panel2 = {panel2_->width(), panel2_->height()};
    r.Panel3 = {panel3_ ? panel3_->width() : kPanel3Sirka, panel3_ ? panel3_->height() : 0};
    r.ObjButton = {objButton_->width(), objButton_->height()};
    r.NabButton = {nabButton_->width(), nabButton_->height()};
    r.Vypinac = {vypinac_->width(), vypinac_->height()};
    r.VypinacLeft = kVypinacLeft;
    // Without a picture source, the drawing sizes keep their defaults.
    if (p_.Obraz) {
        const QImage a = p_.Obraz(PictureStore::Target::Picture);
        const QImage b = p_.Obraz(PictureStore::Target::PomRys);
        r.HlavniRys = {a.width(), a.height()};
        r.PomRys = {b.width(), b.height()};
    }
    return r;
}

// Pictures are fetched only for drawings the state shows; the rest of the shape data is copied.
Kresba TVolba::KresbaZ(const VolbaStav &st) const
{
    Kresba k;
    k.HlavniRys = st.HlavniRys;
    k.PomRys = st.PomRys;
    if (p_.Obraz) {
        if (st.HlavniRys.Viditelny)
            k.HlavniRysObraz = p_.Obraz(PictureStore::Target::Picture);
        if (st.PomRys.Viditelny)
            k.PomRysObraz = p_.Obraz(PictureStore::Target::PomRys);
    }
    k.Rantl = st.Rantl;
    // Dotted only for the black dotted pen.
    k.RantlTeckovany = st.RantlPero == PeroRantlu::CerneTeckovane;
    k.Prekryv = st.Prekryv;
    k.Zakryt = st.Zakryt;
    k.PH = st.PH;
    k.PV = st.PV;
    k.Shape = st.Shape;
    k.MShape = st.MShape;
    k.SShape = st.SShape;
    return k;
}

void TVolba::Pouzij(const VolbaStav &novy, const VolbaStav &stary, bool vse)
{
    // With vse, every comparison counts as a change, so everything is written.
    auto zmena = [&](auto const &a, auto const &b) { return vse || !(a == b); };

    if (zmena(novy.Titulek, stary.Titulek)) {
        setWindowTitle(QString::fromStdString(novy.Titulek));
        // zapisy_ counts each widget write, so applying the same state again adds nothing to it.
        ++zapisy_;
    }

    // Moves only; the sizes stay as created. Visibility is applied only where viditelnost is true,
    // that is for Panel2 and Panel3.
    auto umisti = [&](QWidget *w, const Tvar &n, const Tvar &o, bool viditelnost) {
        if (zmena(n.Left, o.Left) || zmena(n.Top, o.Top)) {
            w->move(n.Left, n.Top);
            ++zapisy_;
        }
        if (viditelnost && zmena(n.Viditelny, o.Viditelny)) {
            w->setVisible(n.Viditelny);
            ++zapisy_;
        }
    };
    umisti(panel1_, novy.Panel1, stary.Panel1, false);
    umisti(panel2_, novy.Panel2, stary.Panel2, true);
    umisti(panel3_, novy.Panel3, stary.Panel3, true);
    umisti(objButton_, novy.ObjButton, stary.ObjButton, false);
    umisti(nabButton_, novy.NabButton, stary.NabButton, false);
    umisti(vypinac_, novy.Vypinac, stary.Vypinac, false);

    auto povol = [&](QWidget *w, bool n, bool o) {
        if (zmena(n, o)) {
            w->setEnabled(n);
            ++zapisy_;
        }
    };
    povol(startButton_, novy.StartButton, stary.StartButton);
    povol(barvyButton_, novy.BarvyButton, stary.BarvyButton);
    povol(rozmerButton_, novy.RozmerButton, stary.RozmerButton);
    povol(vyztuzButton_, novy.VyztuzButton, stary.VyztuzButton);
    povol(vitrazButton_, novy.VitrazButton, stary.VitrazButton);
    povol(dekoryButton_, novy.DekoryButton, stary.DekoryButton);
    povol(mrizkyButton_, novy.MrizkyButton, stary.MrizkyButton);
    povol(doplnkyButton_, novy.DoplnkyButton, stary.DoplnkyButton);
    povol(commentButton_, novy.CommentButton, stary.CommentButton);
    povol(objButton_, novy.ObjButtonPovolen, stary.ObjButtonPovolen);
    povol(nabButton_, novy.NabButtonPovolen, stary.NabButtonPovolen);
    auto povolAkci = [&](QAction *a, bool n, bool o) {
        if (zmena(n, o)) {
            a->setEnabled(n);
            ++zapisy_;
        }
    };
    povolAkci(ulozit_, novy.Ulozit, stary.Ulozit);
    povolAkci(jako_, novy.Jako, stary.Jako);
    povolAkci(predvolby_, novy.Predvolby, stary.Predvolby);
    povolAkci(edytuj_, novy.EdytujMimoTo, stary.EdytujMimoTo);

    // Labels that share a row are separate entries; each is compared on its own four fields.
    for (auto &[w, clen] : popisky_) {
        const Popis &n = clen(novy);
        const Popis &o = clen(stary);
        if (zmena(n.Text, o.Text)) {
            w->setText(QString::fromStdString(n.Text));
            ++zapisy_;
        }
        if (zmena(n.Barva, o.Barva)) {
            // Only the text colour role changes; the rest of the label's palette stays as it is.
            QPalette pal = w->palette();
            pal.setColor(QPalette::WindowText, BarvaPopisu(n.Barva));
            w->setPalette(pal);
            ++zapisy_;
        }
        if (zmena(n.Viditelny, o.Viditelny)) {
            w->setVisible(n.Viditelny);
            ++zapisy_;
        }
        if (zmena(n.Povoleny, o.Povoleny)) {
            w->setEnabled(n.Povoleny);
            ++zapisy_;
        }
    }

    // The drawing is compared with what the surface holds, not with stary, so a drawing set
    // elsewhere is replaced as well.
    const Kresba k = KresbaZ(novy);
    if (vse || !(k == plocha_->kresba())) {
        plocha_->Nastav(k);
        ++zapisy_;
    }
}

// The controller's input: the measured sizes plus the window's position and width.
VolbaVstup TVolba::Vstup() const
{
    VolbaVstup vstup;
    vstup.Rozmery = Rozmery();
    vstup.OknoLeft = x();
    vstup.OknoTop = y();
    vstup.OknoWidth = width();
    return vstup;
}

// Only schedules a paint; the paint in turn asks for a refresh through priKresleni.
void TVolba::Vykresli() { plocha_->update(); }

void TVolba::PoObnove()
{
    // The notice is made at the end of the constructor; a refresh that comes before then has no
    // notice to show.
    if (!oznameni_)
        return;
    // A notice handed over by the controller is shown above the totals panel.
    if (const std::optional<OznameniZmeny> o = rizeni_->VezmiOznameni()) {
        oznameni_->Ukaz(o->Text, o->Cesta, panel3_);
    } else if (oznameni_->isVisible()) {
        // Another job (new, started) hides the notice of the one opened.
        if (s_.apPath != oznameni_->Cesta())
            oznameni_->hide();
        else
            oznameni_->Prisun(panel3_);
    }
}

void TVolba::PoUlozeni()
{
    // Saving hides the notice, whatever job it is about.
    if (oznameni_)
        oznameni_->hide();
}

// The job list with no client filter.
void TVolba::ZleceniaClick() { OtevriZlecenia(nullptr); }

void TVolba::KlienciClick()
{
    // The book's answer leads either to the job list filtered to that client or to a new offer for
    // the client's data; any other answer does nothing.
    const VolbaKlienta v = SpustKlienty(SlozkaZakazek(s_), s_, p_.Zpravy, this, false);
    if (v.Akce == VolbaKlienta::Akce::Zakazky)
        OtevriZlecenia(&v.Klient);
    else if (v.Akce == VolbaKlienta::Akce::NovaOferta)
        rizeni_->NowaOferta(v.Klient.Data);
}

void TVolba::OtevriZlecenia(const KlientKnihy *klient)
{
    // Made on first use with the window as parent, then reused; its callbacks are set only once.
    if (!zlecenia_) {
        zlecenia_ = new ZleceniaOkno(s_.apCesta + "quilmar", p_.Hodiny, p_.Soubory, p_.Zpravy, this);
        zlecenia_->otevrit = [this](const std::string &cesta) { rizeni_->OtevritZeSeznamu(cesta); };
        // The job open here takes the answer through the window, so that both agree.
        zlecenia_->rozhodnuti = [this](const std::string &cesta, StavZakazky stav) {
            // An answer for another job is left to the job window (false).
            if (cesta != s_.apPath)
                return false;
            rizeni_->Rozhodnuti(stav);
            return true;
        };
        // The folder chosen in the list is passed to ZapamatujSlozkuZlecen with the session.
        zlecenia_->zmenaSlozky = [this](const std::string &slozka) { ZapamatujSlozkuZlecen(s_, slozka); };
    }
    // A null client clears the filter of a reused window.
    zlecenia_->NastavKlienta(klient ? std::optional<KlientKnihy>(*klient) : std::nullopt);
    // The folder chosen last, else the folder of the jobs.
    zlecenia_->NastavSlozku(SlozkaZakazek(s_));
    zlecenia_->show();
    zlecenia_->raise();
    zlecenia_->activateWindow();
}

void TVolba::NaplanujObnovu()
{
    // No refresh is queued while one runs or while one is already pending, so many paints lead to
    // a single Obnov.
    if (rizeni_->VObnove() || obnovaNaplanovana_)
        return;
    obnovaNaplanovana_ = true;
    QTimer::singleShot(0, this, [this] {
        // The flag drops before Obnov runs; once the window is closed (zavreno_), nothing is
        // refreshed.
        obnovaNaplanovana_ = false;
        if (!zavreno_)
            Obnov();
    });
}

void TVolba::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // Each activation of this window queues a refresh.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        NaplanujObnovu();
}

// ---- Window, close, exit code ---------------------------------------------------------

void TVolba::Aktivuj()
{
    // Restores a minimized window, shows a hidden one and brings it to the front.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

void TVolba::closeEvent(QCloseEvent *e)
{
    // The switch shows off while the controller is asked and goes back on when it refuses.
    vypinac_->setChecked(false);
    if (!rizeni_->MuzeZavrit()) {
        vypinac_->setChecked(true);
        e->ignore();
        return;
    }
    // kod_ is the exit code the controller returns; poZavreni receives it.
    kod_ = rizeni_->Zavri();
    zavreno_ = true;
    e->accept();
    if (poZavreni)
        poZavreni(kod_);
}

int TVolba::UkonciBezDotazu()
{
    // The MuzeZavrit question is skipped, and hide() sends no close event, so closeEvent does not
    // call Zavri a second time.
    kod_ = rizeni_->Zavri();
    zavreno_ = true;
    hide();
    if (poZavreni)
        poZavreni(kod_);
    return kod_;
}

// ---- Mouse-coordinate test mode -------------------------------------------------------------

void TVolba::TestClick()
{
    // The check mark is taken from the session after the toggle, so it shows the mode actually in
    // force.
    rizeni_->Test();
    test_->setChecked(s_.TestMysi);
}

bool TVolba::eventFilter(QObject *o, QEvent *e)
{
    if (o == panel3_ && e->type() == QEvent::MouseButtonPress) {
        const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
        // The press position is relative to the panel; adding the panel's position gives surface
        // coordinates, the same ones priStisku uses.
        rizeni_->Stisk(p.x() + panel3_->x(), p.y() + panel3_->y());
    }
    // The press is not consumed, so the panel still receives it.
    return QMainWindow::eventFilter(o, e);
}

} // namespace qmr
