#pragma once
// The texts of the partner records, each once: its key in the files, its member and its
// dialog field. The readers and writers of the supplier, the dealer's company and the end
// customer, the job file's [Firma] and the partner dialogs all walk these tables.
#include "core/PartnerData.h"
#include "partners/PoleEditu.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace qmr {

template <class Data>
struct KlicPartnera {
    const char *klic;            // key in the files
    std::string Data::*clen;
    const char *jmeno;           // the dialog's control
    const char *popisek;         // caption of its label; empty for a field that shares one
    int delka = 0;               // characters the field takes; 0 for no limit
    bool psc = false;            // the postal-code mask
    int mezer = 0;               // length of the space-filled default a reader is given
};

// The supplier, [Quilmar] of the supplier file, in file and dialog order.
enum class PoleDodavatele { Nazev, Ulice, PSC, Obec, Telefon, Fax, Mail, Stranka };
inline constexpr std::array<KlicPartnera<TQMData>, 8> kKliceDodavatele{{
    {"Nazev", &TQMData::Nazev, "NasNazev", "Nazwa firmy:"},
    {"Ulice", &TQMData::Ulice, "NaseUlice", "Adres - ulica:"},
    {"PSC", &TQMData::PSC, "NasePSC", "Miejscowość:", 0, true},
    {"Obec", &TQMData::Obec, "NaseObec", ""},
    {"Telefon", &TQMData::Telefon, "NasTelefon", "telefon: "},
    {"Fax", &TQMData::Fax, "NasFax", "fax:     "},
    {"Mail", &TQMData::Mail, "NasMail", "e-mail:  "},
    {"Stranka", &TQMData::Stranka, "NaseStranka", "internet:"},
}};

// The dealer's company, [Firma], in the dialog's order; MapiGroup is no text and is
// read and written beside them.
enum class PoleFirmy {
    Nazev1, Nazev2, Ulice, PSC, Obec, DUlice, DPSC, DObec, ICO, DIC, PracDoba, Telefon, Fax, Mail, Osoba, Kod
};
inline constexpr std::array<KlicPartnera<TFirmaData>, 16> kKliceFirmy{{
    {"Nazev1", &TFirmaData::Nazev1, "jNazev1", "Nazwa firmy:", 40},
    {"Nazev2", &TFirmaData::Nazev2, "jNazev2", "", 40},
    {"Ulice", &TFirmaData::Ulice, "jUlice", "Siedziba firmy:", 40},
    {"PSC", &TFirmaData::PSC, "jPSC", "", 0, true},
    {"Obec", &TFirmaData::Obec, "jObec", "", 40},
    {"DUlice", &TFirmaData::DUlice, "jDUlice", "Adres transportu:", 40},
    {"DPSC", &TFirmaData::DPSC, "jDPSC", "", 0, true},
    {"DObec", &TFirmaData::DObec, "jDObec", "", 40},
    {"ICO", &TFirmaData::ICO, "jICO", "Regon:", 20},
    {"DIC", &TFirmaData::DIC, "jDIC", "NIP:", 20},
    {"PracDoba", &TFirmaData::PracDoba, "jPracDoba", "Czasy pracy dla przyjęcia towaru:", 30},
    {"Telefon", &TFirmaData::Telefon, "jTelefon", "telefon: ", 20},
    {"Fax", &TFirmaData::Fax, "jFax", "fax:     ", 20},
    {"Mail", &TFirmaData::Mail, "jMail", "e-mail:  ", 40},
    {"Osoba", &TFirmaData::Osoba, "jOsoba", "Kontakt:", 40},
    {"Kod", &TFirmaData::Kod, "jKod", "Numer klienta u dostawcy: ", 5},
}};
constexpr const KlicPartnera<TFirmaData> &KlicFirmy(PoleFirmy p) { return kKliceFirmy[std::size_t(p)]; }

// The order of [Firma] in the configuration file: these texts, then MapiGroup, then Kod.
inline constexpr std::array<PoleFirmy, 15> kFirmaVKonfiguraci{
    PoleFirmy::Nazev1, PoleFirmy::Nazev2, PoleFirmy::Ulice, PoleFirmy::PSC,    PoleFirmy::Obec,
    PoleFirmy::Osoba,  PoleFirmy::DUlice, PoleFirmy::DPSC,  PoleFirmy::DObec,  PoleFirmy::PracDoba,
    PoleFirmy::ICO,    PoleFirmy::DIC,    PoleFirmy::Telefon, PoleFirmy::Fax,  PoleFirmy::Mail,
};
// The order of [Firma] in a job file and of a company's section in the customer list.
inline constexpr std::array<PoleFirmy, 16> kFirmaVZakazce{
    PoleFirmy::Kod,   PoleFirmy::Nazev1,  PoleFirmy::Nazev2, PoleFirmy::Ulice,  PoleFirmy::PSC,
    PoleFirmy::Obec,  PoleFirmy::Osoba,   PoleFirmy::ICO,    PoleFirmy::DIC,    PoleFirmy::Telefon,
    PoleFirmy::Fax,   PoleFirmy::Mail,    PoleFirmy::DUlice, PoleFirmy::DPSC,   PoleFirmy::DObec,
    PoleFirmy::PracDoba,
};

// Each field at most once in an order; a job file's order holds them all.
template <std::size_t N>
constexpr bool KazdeJednou(const std::array<PoleFirmy, N> &Poradi)
{
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (Poradi[i] == Poradi[j])
                return false;
    return true;
}
static_assert(KazdeJednou(kFirmaVKonfiguraci) && KazdeJednou(kFirmaVZakazce));
static_assert(kFirmaVZakazce.size() == kKliceFirmy.size());
static_assert(kFirmaVKonfiguraci.size() + 1 == kKliceFirmy.size()); // Kod after MapiGroup

// The end customer, [Zakaznik] of a job file, in file and dialog order. The postal code
// is typed freely and checked when the dialog is confirmed (KodPocztowy).
enum class PoleZakaznika { Jmeno, Prijmeni, Ulice, Mesto, PSC, Mobil, Telefon, Email };
inline constexpr std::array<KlicPartnera<TZakazData>, 8> kKliceZakaznika{{
    {"ZJmeno", &TZakazData::Jmeno, "Jmeno", "Imię:", 80, false, 80},
    {"ZPrijmeni", &TZakazData::Prijmeni, "Prijmeni", "Nazwisko:", 80, false, 80},
    {"ZUlice", &TZakazData::Ulice, "Ulice", "Ulica:", 80, false, 80},
    {"ZMesto", &TZakazData::Mesto, "Mesto", "Miejscowość:", 80, false, 80},
    {"ZPSC", &TZakazData::PSC, "PSC", "Kod pocztowy:", 8, false, 8},
    {"ZMobil", &TZakazData::Mobil, "Mobil", "Tel. komórkowy:", 20, false, 20},
    {"ZTelefon", &TZakazData::Telefon, "Telefon", "Telefon:", 20, false, 20},
    {"ZEmail", &TZakazData::Email, "Email", "E-mail:", 80, false, 80},
}};

// The dialog's fields of a table, filled from Data.
template <class Data, std::size_t N>
std::vector<PoleEditu> PoleZKlicu(const std::array<KlicPartnera<Data>, N> &Klice, const Data &Zdroj)
{
    std::vector<PoleEditu> pole;
    pole.reserve(N);
    for (const KlicPartnera<Data> &k : Klice) {
        PoleEditu e;
        e.Jmeno = k.jmeno;
        e.Popisek = k.popisek;
        e.MaxDelka = k.delka;
        e.MaskaPSC = k.psc;
        e.Text = Zdroj.*k.clen;
        pole.push_back(std::move(e));
    }
    return pole;
}

// The fields' texts back into Cil (the fields in the table's order).
template <class Data, std::size_t N>
void TextyZPoli(const std::array<KlicPartnera<Data>, N> &Klice, const std::vector<PoleEditu> &Pole, Data &Cil)
{
    for (std::size_t i = 0; i < N && i < Pole.size(); ++i)
        Cil.*Klice[i].clen = Pole[i].Text;
}

} // namespace qmr
