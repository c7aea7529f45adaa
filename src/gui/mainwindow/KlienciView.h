#pragma once
// The customer book "Klienci" as a modal dialog bound to TKlienci (joblist/
// KnihaZakazniku.h): the search field filters the list as the user types; "Nowy
// klient..." enters a customer without a job; "Usuń" removes one of those. Opened from
// the main window it ends with "Zlecenia klienta" or "Nowa oferta" for the selected
// customer; opened from the customer dialog ("Wybierz z listy...") with "Wybierz" (or a
// double-click). Esc and "Zamknij" close it; F5 reads the folder again.
#include "joblist/KnihaZakazniku.h"

#include <QDialog>

#include <string>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qmr {

// The File menu's items: the book and the job's customer.
inline constexpr const char *kMenuKlienci = "Klienci...";
inline constexpr const char *kMenuKlienciZkratka = "Ctrl+K";
inline constexpr const char *kMenuDaneKlienta = "Dane klienta...";

class Messages;
struct Session;

class KlienciView : public QDialog {
    Q_OBJECT
public:
    enum Vysledek { kZakazky = 10, kNovaOferta = 11, kVybrano = 12 };

    KlienciView(TKlienci &v, Session &s, Messages &m, QWidget *parent);
    QLineEdit *Hledani() const { return hledani_; }
    QTableWidget *Seznam() const { return seznam_; }
    QPushButton *Tlacitko(const char *text) const; // by its caption
    void Obnov();

private:
    void NovyKlient();

    TKlienci &v_;
    Session &s_;
    Messages &m_;
    QLineEdit *hledani_ = nullptr;
    QTableWidget *seznam_ = nullptr;
    std::vector<QPushButton *> tlacitka_;
    bool plnim_ = false;
};

// What the book ended with: the action and the customer it concerns.
struct VolbaKlienta {
    enum class Akce { Nic, Vybrano, Zakazky, NovaOferta } Akce = Akce::Nic;
    KlientKnihy Klient;
};

// The book of the job folder slozka, modally; vyber: opened to choose a customer.
VolbaKlienta SpustKlienty(const std::string &slozka, Session &s, Messages &m, QWidget *parent, bool vyber);

} // namespace qmr
