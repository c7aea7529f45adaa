#pragma once
// The "Zlecenia" window: the job files of a folder in a table (joblist/SeznamZakazek.h),
// priced with today's catalogue. Non-modal; the list is built on a worker thread (a
// progress bar shows when it takes longer than a moment, the window can be closed while
// it fills) and built again when the folder changes on disk or on F5. Double-click or
// Enter opens a job in the main window (through `otevrit`, which asks about unsaved work).
// Esc closes it. The columns fit the window: a long description or type is cut first.
// The quotes' status: a filter by it, the rows of quotes whose validity ends within seven
// days highlighted, the open quotes summed below, and the customer's answer ("Przyjęta",
// "Odrzucona") set on the chosen job.
#include "joblist/KnihaZakazniku.h"
#include "joblist/SeznamZakazek.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QCheckBox;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace qmr {

// The File menu's item that opens the window.
inline constexpr const char *kMenuZlecenia = "Zlecenia...";
inline constexpr const char *kMenuZleceniaZkratka = "Ctrl+L";

class Clock;
class FileDialogs;
class Messages;

// The rows of the list as a table: the shown rows filtered and sorted by the list logic;
// of the versions of one quote only the newest (the number's tip names them all).
class ZleceniaModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void NastavRadky(std::vector<RadekZakazky> radky);
    void NastavFiltr(const std::string &filtr);
    // Only the jobs of this customer ("Zlecenia klienta"); nothing: every job.
    void NastavKlienta(std::optional<KlientKnihy> klient);
    const std::optional<KlientKnihy> &Klient() const { return klient_; }
    // Only the jobs of a status (nothing: all rows).
    void NastavStav(std::optional<StavZakazky> stav);
    const std::vector<RadekZakazky> &Radky() const { return radky_; }
    const std::vector<std::size_t> &Zobrazene() const { return zobrazene_; }
    // The row shown on line i.
    const RadekZakazky &Radek(int i) const { return radky_[zobrazene_[static_cast<std::size_t>(i)]]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void Preskup();
    // The customer filter on the shown rows.
    void JenKlienta();
    std::vector<RadekZakazky> radky_;
    std::vector<std::size_t> zobrazene_;
    std::vector<std::size_t> zobrazeneVse_; // with the older versions of a quote
    std::string filtr_;
    std::optional<KlientKnihy> klient_;
    std::optional<StavZakazky> stav_;
    Sloupec sloupec_ = Sloupec::Soubor;
    bool vzestupne_ = true;
};

class ZleceniaOkno : public QWidget {
    Q_OBJECT
public:
    // executablePath names the program folder as for the command line.
    ZleceniaOkno(std::string executablePath, const Clock &hodiny, FileDialogs &soubory, Messages &zpravy,
                 QWidget *parent = nullptr);
    ~ZleceniaOkno() override;

    // Shows the folder's list (built anew).
    void NastavSlozku(const std::string &slozka);
    // Builds the list anew (F5, the folder changed).
    void Obnov();
    // Shows only the jobs of a customer of the book (the line above the table names it and
    // offers all jobs again); nothing: every job.
    void NastavKlienta(std::optional<KlientKnihy> klient);
    // Writes the shown rows through the save dialog as CSV a Polish spreadsheet opens.
    void ExportCsv();

    // Opens a job file in the main window.
    std::function<void(const std::string &)> otevrit;
    // The user chose another folder (the folder field or the picker), to be remembered.
    std::function<void(const std::string &)> zmenaSlozky;
    // The customer's answer to the chosen job's quote. The main window takes the job it
    // has open (true); any other job file gets it in its status section here.
    std::function<bool(const std::string &, StavZakazky)> rozhodnuti;
    // Chooses a folder (default: the platform's folder dialog); nothing when cancelled.
    std::function<std::optional<std::string>(const std::string &)> vyberSlozky;

    bool Stavi() const { return stavba_ != nullptr; }
    ZleceniaModel &Model() { return model_; }
    QTableView *Tabulka() const { return tabulka_; }
    QLineEdit *Filtr() const { return filtr_; }
    QLineEdit *Slozka() const { return slozka_; }
    QLabel *StavRadek() const { return stav_; }
    QProgressBar *Prubeh() const { return prubeh_; }
    QCheckBox *Podslozky() const { return podslozky_; }
    QLabel *PopisKlienta() const { return klient_; }
    QPushButton *VsechnyZakazky() const { return vsechny_; }
    QComboBox *StavFiltr() const { return stavFiltr_; }
    QPushButton *Przyjeta() const { return przyjeta_; }
    QPushButton *Odrzucona() const { return odrzucona_; }

signals:
    // The list was built (or the build was stopped).
    void sestaveno();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct Stavba;
    void ZastavStavbu();
    void Dokonceno(std::shared_ptr<Stavba> st);
    void Otevri(const QModelIndex &index);
    void VyberSlozku(const std::string &slozka);
    void PrizpusobSloupce();
    void AktualizujStav();
    void Rozhodni(StavZakazky stav);

    std::string exe_;
    const Clock &hodiny_;
    FileDialogs &soubory_;
    Messages &zpravy_;
    std::string slozkaCesta_;

    ZleceniaModel model_;
    QLineEdit *slozka_ = nullptr;
    QPushButton *vyber_ = nullptr;
    QCheckBox *podslozky_ = nullptr;
    QLineEdit *filtr_ = nullptr;
    QTableView *tabulka_ = nullptr;
    QLabel *stav_ = nullptr;
    QProgressBar *prubeh_ = nullptr;
    QPushButton *export_ = nullptr;
    QLabel *klient_ = nullptr;
    QPushButton *vsechny_ = nullptr;
    QComboBox *stavFiltr_ = nullptr;
    QPushButton *przyjeta_ = nullptr;
    QPushButton *odrzucona_ = nullptr;
    QTimer *tikac_ = nullptr;
    QTimer *zmena_ = nullptr;
    QFileSystemWatcher *hlidac_ = nullptr;

    std::shared_ptr<Stavba> stavba_;
    std::thread vlakno_;
    // Stopped builds still finishing their current job: joined when they report back (at
    // once then) or when the window goes, never while the dealer waits for a click.
    std::map<const Stavba *, std::thread> zastavene_;
    bool obnovitPoStavbe_ = false;
};

} // namespace qmr
