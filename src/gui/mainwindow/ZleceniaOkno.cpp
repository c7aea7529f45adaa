/*
 * Shows the job files of a folder as a sortable, filterable table and lets the user open a job,
 * mark it accepted or rejected, and export the shown rows to CSV. ZleceniaModel keeps every row
 * built, narrows them by filter text, status and an optional client, sorts them, and reduces them
 * with NejnovejsiVerze to the rows displayed. The window builds the rows on a worker thread
 * through SestavSeznam. Each build has its own shared Stavba, a 100 ms timer reports progress, and
 * the finished rows come back by a queued call to Dokonceno. Starting a new build or closing the
 * window stops the running one; its thread is parked in zastavene_ and joined when its completion
 * arrives or in the destructor.
 */
#include "gui/mainwindow/ZleceniaOkno.h"

#include "core/Clock.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "gui/core/PomuckyDialogu.h"
#include "core/Funkce.h"
#include "jobfiles/FileDialogs.h"
#include "partners/UZakazdef.h"
#include "jobfiles/StavZapis.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <utility>

namespace qmr {

namespace {

constexpr const char *kTitulek = "Zlecenia";
constexpr const char *kFolder = "Folder:";
constexpr const char *kVyber = "...";
constexpr const char *kPodslozky = "z podfolderami";
constexpr const char *kFiltr = "Filtr:";
constexpr const char *kExport = "Eksport CSV";
constexpr const char *kObnovit = "Odśwież (F5)";
constexpr const char *kStavim = "Wczytywanie zleceń...";
constexpr const char *kVyberSlozky = "Folder zleceń";
constexpr const char *kFiltrCsv = "Plik CSV|*.csv";
constexpr const char *kJmenoCsv = "zlecenia.csv";
constexpr const char *kZakazkyKlienta = "Zlecenia klienta: ";
constexpr const char *kVsechnyZakazky = "Wszystkie zlecenia";
constexpr const char *kStavFiltru = "Status:";
constexpr const char *kVerzeNabidky = "Wersje: ";
constexpr const char *kVsechny = "Wszystkie";
constexpr const char *kNeniZakazka = "To nie jest plik zlecenia z własnym statusem (.qms).";

// A build shows its progress bar only when it takes longer than this.
constexpr int kChvile = 300; // ms
// Changes on disk come in bursts (a save writes a temporary file, then renames it).
constexpr int kKlidPoZmene = 400; // ms
constexpr int kSirkaPopisu = 320;  // px at most for the description column
constexpr int kSirkaTypu = 180;    // px at most for the type (or reason) column
constexpr int kNejmeneZkraceny = 90; // px at least for either when the window is narrow

// Amount and count columns are right-aligned; all other columns are left-aligned.
bool JeCastka(Sloupec c)
{
    return c == Sloupec::CenaNyni || c == Sloupec::CenaUlozena || c == Sloupec::Rozdil || c == Sloupec::Pocet;
}

} // namespace

// ---- Model ---------------------------------------------------------------------------------

void ZleceniaModel::NastavRadky(std::vector<RadekZakazky> radky)
{
    // A full reset is needed because the row set, and with it every index, changes; views drop
    // their selection.
    beginResetModel();
    radky_ = std::move(radky);
    // The filter, status and sort chosen earlier stay in force for the new rows.
    zobrazeneVse_ = ZobrazeneRadky(radky_, filtr_, stav_, sloupec_, vzestupne_);
    JenKlienta();
    // The reduction works on the list already cut by filter, status and client, so the shown rows
    // and their version tooltips see only rows that passed all three.
    zobrazene_ = NejnovejsiVerze(radky_, zobrazeneVse_);
    endResetModel();
}

void ZleceniaModel::NastavFiltr(const std::string &filtr)
{
    filtr_ = filtr;
    Preskup();
}

void ZleceniaModel::NastavKlienta(std::optional<KlientKnihy> klient)
{
    klient_ = std::move(klient);
    Preskup();
}

void ZleceniaModel::NastavStav(std::optional<StavZakazky> stav)
{
    stav_ = stav;
    Preskup();
}

// Reapplies the whole pipeline from radky_ after any change of filter, client, status or sort;
// NastavRadky runs the same steps on new rows.
void ZleceniaModel::Preskup()
{
    beginResetModel();
    zobrazeneVse_ = ZobrazeneRadky(radky_, filtr_, stav_, sloupec_, vzestupne_);
    JenKlienta();
    zobrazene_ = NejnovejsiVerze(radky_, zobrazeneVse_);
    endResetModel();
}

void ZleceniaModel::JenKlienta()
{
    // Without a client the list is left as it is.
    if (klient_)
        std::erase_if(zobrazeneVse_, [this](std::size_t i) { return !ZakazkaKlienta(radky_[i], *klient_); });
}

int ZleceniaModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(zobrazene_.size());
}

int ZleceniaModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kPocetSloupcu;
}

QVariant ZleceniaModel::data(const QModelIndex &index, int role) const
{
    // A row beyond the shown list gives no data rather than reading past the end.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RadekZakazky &r = Radek(index.row());
    const Sloupec c = static_cast<Sloupec>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return QStr(TextBunky(r, c));
    case Qt::TextAlignmentRole:
        return JeCastka(c) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // Rows that are not jobs are grey in every column.
        if (!r.Zakazka)
            return QColor(Qt::gray);
        if (c == Sloupec::Rozdil && r.CenaSeZmenila())
            return QColor(Qt::darkRed);
        return {};
    case Qt::BackgroundRole:
        // The price-change colour is checked first, so on those two columns it wins over the
        // whole-row expiry colour.
        if ((c == Sloupec::Rozdil || c == Sloupec::CenaNyni) && r.CenaSeZmenila())
            return QColor(255, 228, 196);
        // A quote that is about to expire: the whole row.
        if (r.BrzyVyprsi)
            return QColor(255, 244, 163);
        return {};
    case Qt::ToolTipRole:
        // A non-job row shows its reason as the tooltip of every cell.
        if (!r.Zakazka)
            return QStr(r.Duvod);
        if (c == Sloupec::Cislo) {
            // The versions of the quote the row shows the newest of.
            const std::vector<std::string> verze =
                VerzeRadku(radky_, zobrazeneVse_, zobrazene_[static_cast<std::size_t>(index.row())]);
            std::string t;
            for (const std::string &v : verze)
                t += std::string(t.empty() ? kVerzeNabidky : ", ") + v;
            return t.empty() ? QVariant() : QStr(t);
        }
        return c == Sloupec::Popis ? QStr(r.Popis) : QVariant();
    default:
        return {};
    }
}

QVariant ZleceniaModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and sections out of range are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kPocetSloupcu)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(NazevSloupce(static_cast<Sloupec>(section)));
}

void ZleceniaModel::sort(int column, Qt::SortOrder order)
{
    // A column outside the table is ignored, and the current order stays.
    if (column < 0 || column >= kPocetSloupcu)
        return;
    // The column and direction are kept, so every later rebuild sorts the same way.
    sloupec_ = static_cast<Sloupec>(column);
    vzestupne_ = order == Qt::AscendingOrder;
    Preskup();
}

// ---- Window --------------------------------------------------------------------------------

struct ZleceniaOkno::Stavba {
    // Shared between the worker thread and the window: the window sets its Zrusit flag and reads
    // its Celkem and Hotovo counters.
    PrubehSeznamu Prubeh;
    // Filled by the worker and read by the window only after the queued completion arrives.
    std::vector<RadekZakazky> Radky;
    // The text of an exception thrown by the build; when set, it replaces the summary in the
    // status line.
    std::string Chyba;
    // Set when the build is created; the progress bar appears only once the build is kChvile old.
    std::chrono::steady_clock::time_point Zacatek = std::chrono::steady_clock::now();
};

ZleceniaOkno::ZleceniaOkno(std::string executablePath, const Clock &hodiny, FileDialogs &soubory,
                           Messages &zpravy, QWidget *parent)
    : QWidget(parent, Qt::Window), exe_(std::move(executablePath)), hodiny_(hodiny), soubory_(soubory),
      zpravy_(zpravy), model_(this)
{
    setObjectName(QStringLiteral("Zlecenia"));
    setWindowTitle(QString::fromUtf8(kTitulek));
    resize(1260, 560);

    slozka_ = new QLineEdit(this);
    slozka_->setObjectName(QStringLiteral("Folder"));
    vyber_ = new QPushButton(QString::fromUtf8(kVyber), this);
    vyber_->setObjectName(QStringLiteral("VyberFolder"));
    podslozky_ = new QCheckBox(QString::fromUtf8(kPodslozky), this);
    podslozky_->setObjectName(QStringLiteral("Podfoldery"));
    filtr_ = new QLineEdit(this);
    filtr_->setObjectName(QStringLiteral("Filtr"));
    filtr_->setClearButtonEnabled(true);
    export_ = new QPushButton(QString::fromUtf8(kExport), this);
    export_->setObjectName(QStringLiteral("EksportCsv"));
    stavFiltr_ = new QComboBox(this);
    stavFiltr_->setObjectName(QStringLiteral("StavFiltr"));
    // Item data -1 stands for all statuses; the other items carry the status as an int, which is
    // read back when the choice changes.
    stavFiltr_->addItem(QString::fromUtf8(kVsechny), -1);
    for (StavZakazky st : kVsechnyStavy)
        stavFiltr_->addItem(QString::fromUtf8(TextStavu(st)), static_cast<int>(st));
    przyjeta_ = new QPushButton(QString::fromUtf8(kStavPrzyjeta), this);
    przyjeta_->setObjectName(QStringLiteral("Przyjeta"));
    odrzucona_ = new QPushButton(QString::fromUtf8(kStavOdrzucona), this);
    odrzucona_->setObjectName(QStringLiteral("Odrzucona"));
    auto *obnovit = new QPushButton(QString::fromUtf8(kObnovit), this);
    obnovit->setObjectName(QStringLiteral("Odswiez"));

    tabulka_ = new QTableView(this);
    tabulka_->setObjectName(QStringLiteral("Tabela"));
    tabulka_->setModel(&model_);
    tabulka_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabulka_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabulka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabulka_->setAlternatingRowColors(true);
    tabulka_->setSortingEnabled(true);
    // Sorts by the first column, ascending, from the start; with sorting enabled the view calls
    // the model's sort.
    tabulka_->sortByColumn(0, Qt::AscendingOrder);
    tabulka_->verticalHeader()->hide();
    tabulka_->setWordWrap(false);
    tabulka_->horizontalHeader()->setStretchLastSection(false);

    klient_ = new QLabel(this);
    klient_->setObjectName(QStringLiteral("Klient"));
    klient_->setTextFormat(Qt::PlainText);
    vsechny_ = new QPushButton(QString::fromUtf8(kVsechnyZakazky), this);
    vsechny_->setObjectName(QStringLiteral("WszystkieZlecenia"));
    klient_->setVisible(false);
    vsechny_->setVisible(false);
    stav_ = new QLabel(this);
    stav_->setObjectName(QStringLiteral("Stav"));
    prubeh_ = new QProgressBar(this);
    prubeh_->setObjectName(QStringLiteral("Prubeh"));
    prubeh_->setVisible(false);
    prubeh_->setMaximumWidth(300);

    auto *radek1 = new QHBoxLayout;
    radek1->addWidget(new QLabel(QString::fromUtf8(kFolder), this));
    radek1->addWidget(slozka_, 1);
    radek1->addWidget(vyber_);
    radek1->addWidget(podslozky_);
    auto *radek2 = new QHBoxLayout;
    auto *popisFiltru = new QLabel(QString::fromUtf8(kFiltr), this);
    popisFiltru->setBuddy(filtr_);
    radek2->addWidget(popisFiltru);
    radek2->addWidget(filtr_, 1);
    auto *popisStavu = new QLabel(QString::fromUtf8(kStavFiltru), this);
    popisStavu->setBuddy(stavFiltr_);
    radek2->addWidget(popisStavu);
    radek2->addWidget(stavFiltr_);
    radek2->addWidget(przyjeta_);
    radek2->addWidget(odrzucona_);
    radek2->addWidget(obnovit);
    radek2->addWidget(export_);
    auto *radekKlienta = new QHBoxLayout;
    radekKlienta->addWidget(klient_, 1);
    radekKlienta->addWidget(vsechny_);
    auto *dole = new QHBoxLayout;
    dole->addWidget(stav_, 1);
    dole->addWidget(prubeh_);
    auto *l = new QVBoxLayout(this);
    l->addLayout(radek1);
    l->addLayout(radek2);
    l->addLayout(radekKlienta);
    l->addWidget(tabulka_, 1);
    l->addLayout(dole);

    tikac_ = new QTimer(this);
    // Polls progress every 100 ms while a build runs; Obnov starts this timer, and ZastavStavbu
    // and Dokonceno stop it.
    tikac_->setInterval(100);
    connect(tikac_, &QTimer::timeout, this, [this] { AktualizujStav(); });
    zmena_ = new QTimer(this);
    zmena_->setSingleShot(true);
    zmena_->setInterval(kKlidPoZmene);
    connect(zmena_, &QTimer::timeout, this, [this] { Obnov(); });
    hlidac_ = new QFileSystemWatcher(this);
    // Each change restarts the single-shot timer, so a burst of changes leads to one rebuild
    // kKlidPoZmene after the last of them.
    connect(hlidac_, &QFileSystemWatcher::directoryChanged, this, [this] { zmena_->start(); });

    connect(slozka_, &QLineEdit::editingFinished, this, [this] {
        // Only a real change of path rebuilds; leaving the field with the same path does nothing.
        if (StdStr(slozka_->text()) != slozkaCesta_)
            VyberSlozku(StdStr(slozka_->text()));
    });
    connect(vyber_, &QPushButton::clicked, this, [this] {
        // The folder chooser is a replaceable function; when it is empty or returns no folder,
        // nothing changes.
        const std::optional<std::string> s = vyberSlozky ? vyberSlozky(slozkaCesta_) : std::nullopt;
        if (s)
            VyberSlozku(*s);
    });
    // The default chooser treats an empty result from the dialog as a cancel.
    vyberSlozky = [this](const std::string &od) -> std::optional<std::string> {
        const QString s = QFileDialog::getExistingDirectory(this, QString::fromUtf8(kVyberSlozky), QStr(od));
        return s.isEmpty() ? std::nullopt : std::optional<std::string>(StdStr(s));
    };
    // The set of files changes, so the rows are rebuilt from disk straight away.
    connect(podslozky_, &QCheckBox::toggled, this, [this] { Obnov(); });
    connect(filtr_, &QLineEdit::textChanged, this, [this](const QString &t) {
        // Filter and status changes only reshuffle the model's rows and do not rebuild from disk.
        model_.NastavFiltr(StdStr(t));
        AktualizujStav();
    });
    connect(stavFiltr_, &QComboBox::currentIndexChanged, this, [this] {
        const int st = stavFiltr_->currentData().toInt();
        model_.NastavStav(st < 0 ? std::nullopt : std::optional<StavZakazky>(static_cast<StavZakazky>(st)));
        AktualizujStav();
    });
    connect(przyjeta_, &QPushButton::clicked, this, [this] { Rozhodni(StavZakazky::Przyjeta); });
    connect(odrzucona_, &QPushButton::clicked, this, [this] { Rozhodni(StavZakazky::Odrzucona); });
    connect(obnovit, &QPushButton::clicked, this, [this] { Obnov(); });
    connect(vsechny_, &QPushButton::clicked, this, [this] { NastavKlienta(std::nullopt); });
    connect(export_, &QPushButton::clicked, this, [this] { ExportCsv(); });
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] { Obnov(); });
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes the window, which stops a running build through closeEvent.
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    // Double-click and Enter open the job (seen before the view's own handling, so that
    // one gesture opens it once).
    tabulka_->viewport()->installEventFilter(this);
    // The view receives key presses and its viewport receives the mouse, so both need the filter.
    tabulka_->installEventFilter(this);
}

ZleceniaOkno::~ZleceniaOkno()
{
    // Stopping first moves a running thread into zastavene_, so the loop below waits for every
    // thread, including the last one started. Each thread captures this and must end before the
    // window is gone.
    ZastavStavbu();
    for (auto &[st, vlakno] : zastavene_)
        vlakno.join();
    zastavene_.clear();
    // The children outlive the members during the base's destruction: no more signals
    // (the folder field reports a focus loss when the window goes), and the view must not
    // ask the model.
    for (QObject *c : findChildren<QObject *>())
        c->disconnect(this);
    tabulka_->setModel(nullptr);
}

bool ZleceniaOkno::eventFilter(QObject *o, QEvent *e)
{
    // Only a double-click with the left button opens a row; other double-clicks go on to the view.
    if (o == tabulka_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        const auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton) {
            // An empty spot gives an invalid index, which Otevri ignores; the event is consumed
            // all the same.
            Otevri(tabulka_->indexAt(m->position().toPoint()));
            return true;
        }
    } else if (o == tabulka_ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        // Return and the keypad Enter both open the current row; other keys reach the view as
        // usual.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Otevri(tabulka_->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void ZleceniaOkno::NastavSlozku(const std::string &slozka)
{
    slozkaCesta_ = slozka;
    slozka_->setText(QStr(slozka));
    // All watched folders are dropped first, so only the current folder is watched; an empty path
    // leaves none watched.
    if (!hlidac_->directories().isEmpty())
        hlidac_->removePaths(hlidac_->directories());
    if (!slozka.empty())
        hlidac_->addPath(QStr(slozka));
    // Rebuilds even when the path is the same as before.
    Obnov();
}

void ZleceniaOkno::NastavKlienta(std::optional<KlientKnihy> klient)
{
    const bool je = klient.has_value();
    if (je) {
        std::string popis = JmenoZakaznika(klient->Data);
        // A client without a name is shown by its trimmed email address.
        if (popis.empty())
            popis = Trim(klient->Data.Email);
        klient_->setText(QStr(kZakazkyKlienta + popis));
    }
    // Clearing the client hides the label and the button but leaves the old text in the label.
    klient_->setVisible(je);
    vsechny_->setVisible(je);
    model_.NastavKlienta(std::move(klient));
    AktualizujStav();
}

void ZleceniaOkno::VyberSlozku(const std::string &slozka)
{
    NastavSlozku(slozka);
    // Unlike NastavSlozku, a folder chosen in the window is also reported through zmenaSlozky when
    // that callback is set.
    if (zmenaSlozky)
        zmenaSlozky(slozka);
}

void ZleceniaOkno::ZastavStavbu()
{
    if (stavba_) {
        // Sets the cancel flag, then parks the thread in zastavene_ keyed by the Stavba's address.
        // The thread's own shared pointer keeps that Stavba alive, so a later build cannot reuse
        // the address while the entry remains.
        stavba_->Prubeh.Zrusit = true;
        // The build stops after the job it is pricing; the window does not wait for it.
        if (vlakno_.joinable())
            zastavene_.emplace(stavba_.get(), std::move(vlakno_));
    }
    // With no build running, this only stops the timer and hides the bar.
    stavba_.reset();
    tikac_->stop();
    prubeh_->setVisible(false);
}

void ZleceniaOkno::Obnov()
{
    ZastavStavbu();
    zmena_->stop();
    // Without a folder the table is emptied and no thread starts.
    if (slozkaCesta_.empty()) {
        model_.NastavRadky({});
        AktualizujStav();
        return;
    }
    // Each build gets its own Stavba, held both by stavba_ and by the thread.
    auto st = std::make_shared<Stavba>();
    stavba_ = st;
    stav_->setText(QString::fromUtf8(kStavim));
    // Copies are taken here so the thread reads no member of the window; the clock is taken by
    // reference and must outlive the thread.
    const std::string exe = exe_, slozka = slozkaCesta_;
    const bool pod = podslozky_->isChecked();
    const Clock &hodiny = hodiny_;
    vlakno_ = std::thread([this, st, exe, slozka, pod, &hodiny] {
        try {
            // An exception ends the build with no rows and its message in Chyba.
            st->Radky = SestavSeznam(exe, slozka, pod, hodiny, &st->Prubeh);
        } catch (const std::exception &e) {
            st->Chyba = e.what();
        }
        // Dropped with the window when it is destroyed before the event arrives.
        QMetaObject::invokeMethod(this, [this, st] { Dokonceno(st); }, Qt::QueuedConnection);
    });
    tikac_->start();
}

void ZleceniaOkno::Dokonceno(std::shared_ptr<Stavba> st)
{
    // st is compared with the current build, so a late result from a stopped build never replaces
    // the rows.
    if (st != stavba_) {
        // A build that was stopped: its thread has nothing left to do but end.
        if (const auto i = zastavene_.find(st.get()); i != zastavene_.end()) {
            // The thread posted this call as its last step, so joining here waits at most for it
            // to return.
            i->second.join();
            zastavene_.erase(i);
        }
        return;
    }
    // The current build's thread has finished its work; joining it frees vlakno_ for the next
    // build.
    if (vlakno_.joinable())
        vlakno_.join();
    stavba_.reset();
    tikac_->stop();
    prubeh_->setVisible(false);
    model_.NastavRadky(std::move(st->Radky));
    PrizpusobSloupce();
    AktualizujStav();
    // An error replaces the summary that AktualizujStav has just written.
    if (!st->Chyba.empty())
        stav_->setText(QStr(st->Chyba));
    // Emitted only for the current build, after the rows are in the model.
    emit sestaveno();
}

void ZleceniaOkno::PrizpusobSloupce()
{
    // Columns as wide as their texts; a long description or reason is cut (the tip shows it).
    tabulka_->resizeColumnsToContents();
    const std::pair<Sloupec, int> zkratitelne[] = {{Sloupec::Popis, kSirkaPopisu}, {Sloupec::Typ, kSirkaTypu}};
    for (const auto &[sloupec, nejvic] : zkratitelne) {
        const int i = static_cast<int>(sloupec);
        // Popis is capped at kSirkaPopisu and Typ at kSirkaTypu; columns that are already narrower
        // keep their content width.
        tabulka_->setColumnWidth(i, std::min(tabulka_->columnWidth(i), nejvic));
    }
    // The last column (the status) stays in sight: what does not fit comes off
    // the description, then the type, down to a readable width.
    // (Only once the window is laid out: a hidden one has no width yet.)
    int navic = isVisible() ? tabulka_->horizontalHeader()->length() - tabulka_->viewport()->width() : 0;
    // Example: a 1400 px header in a 1200 px viewport leaves navic at 200. A 320 px description
    // becomes max(90, 120) = 120 and navic drops to 0, so the type keeps its width.
    for (const auto &[sloupec, nejvic] : zkratitelne) {
        if (navic <= 0)
            break;
        const int i = static_cast<int>(sloupec);
        const int sirka = tabulka_->columnWidth(i);
        // The cut never goes below kNejmeneZkraceny. A 200 px description with navic 300 goes to
        // 90, taking 110 px; the remaining 190 comes off the type, which also stops at 90.
        // Whatever still does not fit scrolls.
        const int nova = std::max(kNejmeneZkraceny, sirka - navic);
        if (nova < sirka) {
            tabulka_->setColumnWidth(i, nova);
            navic -= sirka - nova;
        }
    }
}

void ZleceniaOkno::AktualizujStav()
{
    // While a build runs, the status line keeps the loading text. The bar appears only after
    // kChvile, with its maximum and value taken from the builder's counters.
    if (stavba_) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                              stavba_->Zacatek)
                            .count();
        if (ms >= kChvile) {
            prubeh_->setMaximum(static_cast<int>(stavba_->Prubeh.Celkem.load()));
            prubeh_->setValue(static_cast<int>(stavba_->Prubeh.Hotovo.load()));
            prubeh_->setVisible(true);
        }
        return;
    }
    // With no build running, the line summarises all rows against the ones shown.
    stav_->setText(QStr(TextSouhrnu(SouhrnRadku(model_.Radky(), model_.Zobrazene()))));
}

void ZleceniaOkno::Otevri(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= model_.rowCount())
        return;
    const RadekZakazky &r = model_.Radek(index.row());
    // Only job rows open, and only when an opener is set.
    if (!r.Zakazka || !otevrit)
        return;
    const std::string cesta = r.Cesta; // the model may be rebuilt while the job opens
    otevrit(cesta);
}

void ZleceniaOkno::Rozhodni(StavZakazky stav)
{
    const QModelIndex i = tabulka_->currentIndex();
    if (!i.isValid() || i.row() >= model_.rowCount() || !model_.Radek(i.row()).Zakazka)
        return;
    const std::string cesta = model_.Radek(i.row()).Cesta;
    try {
        // The callback is tried first. When it is missing or returns false, the status is written
        // into the job file itself with the current time; only when that also fails is the row
        // reported as not being a job with its own status.
        if (!(rozhodnuti && rozhodnuti(cesta, stav)) && !RozhodnutiVSouboru(cesta, stav, hodiny_.Now()))
            zpravy_.Chyba("Quilmar", kNeniZakazka);
    } catch (const std::exception &e) {
        zpravy_.Chyba("Quilmar", e.what());
    }
    // Rebuilds after every attempt, whether it succeeded or not, so the table is read again.
    Obnov();
}

void ZleceniaOkno::ExportCsv()
{
    const std::optional<std::string> cil = soubory_.Save(kJmenoCsv, slozkaCesta_, kFiltrCsv);
    // A cancelled save dialog exports nothing.
    if (!cil)
        return;
    // Only the rows the table currently shows go into the file.
    const std::string csv = CsvSeznamu(model_.Radky(), model_.Zobrazene(), FormaCsv::Tabulkova);
    // Beside the target, checked and synced, then renamed; a FIFO or a folder is refused.
    try {
        WriteFileAtomically(*cil, csv);
    } catch (const std::exception &e) {
        zpravy_.Chyba("Quilmar", e.what());
    }
}

void ZleceniaOkno::closeEvent(QCloseEvent *e)
{
    // Closing stops a build that is still running; the next opening builds anew.
    ZastavStavbu();
    QWidget::closeEvent(e);
}

} // namespace qmr
