#pragma once
// The end-customer dialog "Dane klienta": the person a quote is addressed to. Over the
// job (s.Zakaznik, kept in the job file) OK stores the fields with the session's free
// line and prices; over an entry of the customer book it only leaves them in Data().
// Cancel stores nothing. OK checks the e-mail address and the postal code (a blank one
// of either is accepted) and keeps the dialog open with a message when one is wrong.
// Asked by the first save of a new job, the dialog also offers "Bez klienta": the job
// is saved without a customer.
#include "core/Messages.h"
#include "core/Session.h"
#include "core/Umisteni.h"
#include "partners/KlicePartneru.h"
#include "partners/PoleEditu.h"

#include <string>
#include <vector>

namespace qmr {

class TZakazdef {
public:
    static constexpr const char *kTitulek = "Dane klienta";
    static constexpr const char *kOKButton = "O&K";
    static constexpr const char *kEscButton = "&Anuluj";
    static constexpr const char *kZListy = "Wybierz z listy...";
    static constexpr const char *kBezKlientaButton = "Bez klienta";
    static constexpr const char *kZlyMail = "Nieprawidłowy adres e-mail: ";
    static constexpr const char *kTvarMailu = "Adres wpisz w postaci nazwa@domena.pl albo zostaw pole puste.";
    static constexpr const char *kZlyKod = "Nieprawidłowy kod pocztowy: ";
    static constexpr const char *kTvarKodu = "Kod wpisz w postaci 00-000 (np. 02-495) albo zostaw pole puste.";

    enum class Ucel {
        Zakazka,        // the job's customer (menu, quote form)
        PrvniUlozeni,   // the job's customer, asked by the first save: "Bez klienta" shown
        Kniha,          // an entry of the customer book: the session is not written
    };

    // The fields start from s.Zakaznik.Data, for the book from Zaznam.
    TZakazdef(Session &s, Messages &m, Ucel u = Ucel::Zakazka);
    TZakazdef(Session &s, Messages &m, const TZakazData &Zaznam);

    const std::vector<PoleEditu> &Pole() const { return pole_; }
    const PoleEditu &Pole(PoleZakaznika p) const { return pole_[static_cast<int>(p)]; }
    void Nastav(PoleZakaznika p, const std::string &Text);
    // "Wybierz z listy...": the eight fields take a customer of the book.
    void Prevezmi(const TZakazData &Zaznam);

    bool BezKlientaViditelny() const { return ucel_ == Ucel::PrvniUlozeni; }

    // OK: false (with a message) when the e-mail address or the postal code is wrong.
    // Otherwise the postal code takes its usual form and, over the job, the eight texts go
    // to s.Zakaznik.Data with apVolna1, apVCena1 and apMontaz (PotvrdZakaznika).
    bool Potvrd();
    // The texts of the fields (after Potvrd, as stored).
    TZakazData Data() const;

    Bod Umisteni(int Sirka, int Vyska) const { return UmistiDialog(s_, Sirka, Vyska); }

private:
    Session &s_;
    Messages &m_;
    Ucel ucel_;
    std::vector<PoleEditu> pole_;
};

} // namespace qmr
