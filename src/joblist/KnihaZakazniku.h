#pragma once
// The customer book "Klienci": every end customer of the job files in the dealer's job
// folder (their [Zakaznik] sections, the folder walked as the job list walks it) and the
// customers entered without a job yet, kept in the book's own file beside the jobs
// (kSouborKnihy: UTF-8, sections "Klient1", "Klient2"... with the keys of [Zakaznik],
// replaced as a whole in one atomic write).
//
// Records of one person are shown as one customer: records that share an e-mail address
// (without regard to case) or a telephone number (digits only, a leading "00" and the
// Polish "48" of an eleven-digit number dropped), and records that are the same without
// regard to case. The customer shows the spelling of the newest job (the own file counts
// as older than any job), its blank fields filled from the other records.
//
// Toolkit-free: the window ("Klienci", Ctrl+K) shows TKlienci.
#include "core/Messages.h"
#include "core/PartnerData.h"
#include "joblist/SeznamZakazek.h"

#include <cstddef>
#include <string>
#include <vector>

namespace qmr {

inline constexpr const char *kSouborKnihy = ".klienci.ini";

struct KlientKnihy {
    TZakazData Data;                  // the spelling shown
    std::vector<std::string> Zakazky; // the customer's job files (full paths), sorted
    std::vector<TZakazData> Zapisy;   // every record merged into it, newest first
    bool Vlastni = false;             // at least one record is in the book's own file
};

class KnihaZakazniku {
public:
    // The book of the job folder slozka (nothing is read yet).
    explicit KnihaZakazniku(std::string slozka);

    const std::string &Slozka() const { return slozka_; }
    // The book's own file in the folder.
    std::string Soubor() const;

    // Reads the job files and the own file and merges their records. A job file that
    // cannot be read is left out; a folder or own file that cannot be read throws
    // EFileError.
    void Nacti();
    // Only the own file again (after a change of it), the job files as read last.
    void NactiVlastni();

    const std::vector<KlientKnihy> &Klienci() const { return klienci_; }

    // The customers whose name, surname, town, telephone numbers or e-mail hold every word
    // of text (without regard to case; a telephone also by its digits alone), in the
    // order of Klienci.
    std::vector<std::size_t> Hledej(const std::string &text) const;

    // Changes of the own file. When the file changed on disk since it was read here
    // (another desk), the question kZmenenJinde comes first: Yes writes this desk's
    // book with the change, No adds the change to the book on disk, Cancel writes nothing
    // (the book is read again). True when the file was written; a file that cannot be
    // written throws EFileError.
    // Adds a customer without a job.
    bool Pridej(const TZakazData &d, Messages &m);
    // Removes the own file's records of customer i (its jobs keep theirs).
    bool Odeber(std::size_t i, Messages &m);

private:
    template <class F> bool Zmen(Messages &m, F &&zmena);
    void Sluc();

    struct Zaznam {
        TZakazData Data;
        std::string Cesta; // the job file; empty for the own file
        long long Cas = 0; // the job file's modification time (newest first)
    };
    std::string slozka_;
    std::vector<Zaznam> zeZakazek_;
    std::vector<TZakazData> vlastni_;
    std::string razitko_; // fingerprint of the own file as read
    std::vector<KlientKnihy> klienci_;
};

// The job list's customer filter ("Zlecenia klienta"): whether the row is one of the
// customer's job files.
bool ZakazkaKlienta(const RadekZakazky &r, const KlientKnihy &k);

// A telephone number as the book compares it ("+48 600-100-200" gives "600100200"); empty
// when it has fewer than six digits.
std::string NormalizujTelefon(const std::string &t);

// The customer book window's logic: the search field, the list it shows and the commands.
// Every command that can fail reports it through Messages.
class TKlienci {
public:
    static constexpr const char *kTitulek = "Klienci";
    static constexpr const char *kHledej = "Szukaj:";
    static constexpr const char *kNovy = "Nowy klient...";
    static constexpr const char *kOdeber = "Usuń";
    static constexpr const char *kZakazky = "Zlecenia klienta";
    static constexpr const char *kNovaOferta = "Nowa oferta";
    static constexpr const char *kVyber = "Wybierz";
    static constexpr const char *kZavrit = "Zamknij";
    static constexpr const char *kOdebratDotaz = "Usunąć klienta z listy? Jego zlecenia pozostaną bez zmian.";
    // Column captions of the list.
    static constexpr const char *kSloupce[] = {"Klient", "Miejscowość", "Telefon", "E-mail", "Zlecenia"};
    static constexpr int kPocetSloupcu = 5;

    // Reads the book of the folder (a folder that cannot be read is reported and the book
    // stays empty). Vyber: opened from the customer dialog to choose a customer.
    TKlienci(const std::string &slozka, Messages &m, bool Vyber = false);

    // The search field: the list shows the matching customers; the selection stays on its
    // customer while it is shown, else goes to the first shown.
    void Hledej(const std::string &text);
    const std::string &Text() const { return text_; }
    // The shown customers (indices into Kniha().Klienci()).
    const std::vector<std::size_t> &Zobrazene() const { return zobrazene_; }
    std::string Bunka(std::size_t radek, int sloupec) const;
    // Selection: a row of the shown list, -1 none.
    void Vyber(int radek);
    int Radek() const { return radek_; }
    const KlientKnihy *Vybrany() const;

    // What the buttons allow.
    bool RezimVyberu() const { return vyber_; }
    bool VyberPovolen() const { return Vybrany() != nullptr; }
    bool OdeberPovolen() const { return Vybrany() && Vybrany()->Vlastni; }
    bool ZakazkyPovoleny() const { return Vybrany() && !Vybrany()->Zakazky.empty(); }
    bool NovaOfertaPovolena() const { return Vybrany() != nullptr; }

    // "Nowy klient...": d entered in the customer dialog goes to the own file; the new
    // customer is selected. "Usuń" after the question.
    bool Pridej(const TZakazData &d);
    bool Odeber();
    // F5 and the folder changed: read again, the search and selection kept where possible.
    void Obnov();

    const KnihaZakazniku &Kniha() const { return kniha_; }

private:
    void Zobraz(const TZakazData *drzet);

    KnihaZakazniku kniha_;
    Messages &m_;
    bool vyber_;
    std::string text_;
    std::vector<std::size_t> zobrazene_;
    int radek_ = -1;
};

} // namespace qmr
