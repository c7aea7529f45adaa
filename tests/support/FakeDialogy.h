#pragma once
// The dialogs of the tests: each dialog answers from its own script, in order. A step is
// a function that plays the user in the dialog (it may drive the logic object the dialog
// gets, or build the dialog's logic over the session as the view would) and returns the
// modal result; a bare number is a step that only closes with it. A dialog whose script
// has run out plays its `Vzdy` step when it has one, else closes with `vychozi` (IDCANCEL
// unless a test changes it). Every dialog shown is recorded by name, in order.
#include "core/Messages.h"
#include "dialogs/infill/Dialogy.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qmrtest {

class FakeDialogy : public qmr::Dialogy {
public:
    template <class... A> class Skript {
    public:
        using Krok = std::function<int(A &...)>;
        Skript(FakeDialogy &d, const char *jmeno) : d_(d), jmeno_(jmeno) {}
        // Appends a step (or a plain modal result).
        Skript &operator<<(Krok k)
        {
            kroky_.push_back(std::move(k));
            return *this;
        }
        Skript &operator<<(int vysledek)
        {
            kroky_.push_back([vysledek](A &...) { return vysledek; });
            return *this;
        }
        // The step of every showing once the steps have run out.
        Skript &Vzdy(Krok k)
        {
            vzdy_ = std::move(k);
            return *this;
        }
        int operator()(A &...a)
        {
            d_.ukazane.push_back(jmeno_);
            if (kroky_.empty())
                return vzdy_ ? vzdy_(a...) : d_.vychozi;
            Krok k = std::move(kroky_.front());
            kroky_.pop_front();
            return k(a...);
        }
        bool Prazdny() const { return kroky_.empty(); }
        // Whether a step is left or a Vzdy step set.
        bool MaKrok() const { return !kroky_.empty() || vzdy_; }
        // Forgets the steps left.
        void Vycisti()
        {
            kroky_.clear();
            vzdy_ = nullptr;
        }

    private:
        FakeDialogy &d_;
        const char *jmeno_;
        std::deque<Krok> kroky_;
        Krok vzdy_;
    };

    Skript<qmr::TVTyp> typ{*this, "Typ"};
    Skript<qmr::TVVypln> vypln{*this, "Vypln"};
    Skript<qmr::TVFormat> format{*this, "Format"};
    Skript<qmr::TVOPrava> varianta{*this, "Varianta"};
    Skript<qmr::TVORam> oram{*this, "ORam"};
    Skript<qmr::TVOMrizka> omrizka{*this, "OMrizka"};
    Skript<qmr::TVOPaska> opaska{*this, "OPaska"};
    Skript<qmr::TVODrazka> odrazka{*this, "ODrazka"};
    Skript<> barvy{*this, "Barvy"};
    Skript<> barvaRamu{*this, "BarvaRamu"};
    Skript<> rozmer{*this, "Rozmer"};
    Skript<> prekrSpec{*this, "PrekrSpec"};
    Skript<> prekr2Spec{*this, "Prekr2Spec"};
    Skript<> prekryv{*this, "Prekryv"};
    Skript<> vyztuz{*this, "Vyztuz"};
    Skript<> vitraz{*this, "Vitraz"};
    Skript<> dekory{*this, "Dekory"};
    Skript<> mrizky{*this, "Mrizky"};
    Skript<> doplnky{*this, "Doplnky"};
    Skript<> doplSup{*this, "DoplSup"};
    Skript<> poznamky{*this, "Poznamky"};
    Skript<> objednavka{*this, "Objednavka"};
    Skript<> nabidka{*this, "Nabidka"};
    Skript<> heslo{*this, "Heslo"};
    Skript<> cenyDef{*this, "CenyDef"};
    Skript<> predvolby{*this, "Predvolby"};
    Skript<> odberatel{*this, "Odberatel"};
    Skript<> seznamFirem{*this, "SeznamFirem"};
    Skript<> zakaznik{*this, "Zakaznik"};
    Skript<> dodavatel{*this, "Dodavatel"};
    Skript<> prepocet{*this, "Prepocet"};
    Skript<> nastavTisk{*this, "NastavTisk"};

    // The answer of a dialog without a step left.
    int vychozi = qmr::IDCANCEL;
    // The names of the dialogs shown, in order ("Oprogramu" included).
    std::vector<std::string> ukazane;
    // Whether the end-customer dialog shown last was the first save's (with "Bez klienta").
    bool zakaznikPrvni = false;
    // Played when the about box is shown (it has no result).
    std::function<void()> priOprogramu;

    // Forgets every step left (and every Vzdy step), the dialogs shown and the about box's
    // step; the default answer is IDCANCEL again.
    void Vycisti()
    {
        typ.Vycisti(), vypln.Vycisti(), format.Vycisti(), varianta.Vycisti();
        oram.Vycisti(), omrizka.Vycisti(), opaska.Vycisti(), odrazka.Vycisti();
        for (Skript<> *k : {&barvy, &barvaRamu, &rozmer, &prekrSpec, &prekr2Spec, &prekryv, &vyztuz, &vitraz, &dekory,
                            &mrizky, &doplnky, &doplSup, &poznamky, &objednavka, &nabidka, &heslo, &cenyDef,
                            &predvolby, &odberatel, &seznamFirem, &zakaznik, &dodavatel, &prepocet, &nastavTisk})
            k->Vycisti();
        vychozi = qmr::IDCANCEL;
        ukazane.clear();
        priOprogramu = nullptr;
    }

    int Typ(qmr::TVTyp &x) override { return typ(x); }
    int Vypln(qmr::TVVypln &x) override { return vypln(x); }
    int Format(qmr::TVFormat &x) override { return format(x); }
    int Varianta(qmr::TVOPrava &x) override { return varianta(x); }
    int ORam(qmr::TVORam &x) override { return oram(x); }
    int OMrizka(qmr::TVOMrizka &x) override { return omrizka(x); }
    int OPaska(qmr::TVOPaska &x) override { return opaska(x); }
    int ODrazka(qmr::TVODrazka &x) override { return odrazka(x); }
    int Barvy() override { return barvy(); }
    int BarvaRamu() override { return barvaRamu(); }
    int Rozmer() override { return rozmer(); }
    int PrekrSpec() override { return prekrSpec(); }
    int Prekr2Spec() override { return prekr2Spec(); }
    int Prekryv() override { return prekryv(); }
    int Vyztuz() override { return vyztuz(); }
    int Vitraz() override { return vitraz(); }
    int Dekory() override { return dekory(); }
    int Mrizky() override { return mrizky(); }
    int Doplnky() override { return doplnky(); }
    int DoplSup() override { return doplSup(); }
    int Poznamky() override { return poznamky(); }
    int Objednavka() override { return objednavka(); }
    int Nabidka() override { return nabidka(); }
    int Heslo() override { return heslo(); }
    int CenyDef() override { return cenyDef(); }
    int Predvolby() override { return predvolby(); }
    int Odberatel() override { return odberatel(); }
    int SeznamFirem() override { return seznamFirem(); }
    // Without a step, the first save's question is answered "Bez klienta" (the dealer who
    // keeps no customers) and the other showings are cancelled.
    int Zakaznik(bool prvni) override
    {
        zakaznikPrvni = prvni;
        if (!zakaznik.MaKrok() && prvni) {
            ukazane.push_back("Zakaznik");
            return qmr::IDNO;
        }
        return zakaznik();
    }
    int Dodavatel() override { return dodavatel(); }
    int Prepocet() override { return prepocet(); }
    int NastavTisk() override { return nastavTisk(); }
    void Oprogramu() override
    {
        ukazane.push_back("Oprogramu");
        if (priOprogramu)
            priOprogramu();
    }
};

} // namespace qmrtest
