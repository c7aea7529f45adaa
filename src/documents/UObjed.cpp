/*
 * Runs the order form on top of TFormular. The constructor sets the transport choice and whether
 * the save button shows from the session, then Ocen builds the price line. Leaving a field stores
 * the number or the date in the session. Print, preview, save and mail all call UlozPole before
 * anything else, and save and mail also write the job file apPriloha. Odesli then routes by the
 * MapiGroup mode: the mail client in mode 0, the gateway inside PresBranu in mode 1. The menu
 * commands reopen the price, customer and supplier dialogs and reload the session from them.
 */
#include "documents/UObjed.h"

#include "core/Clock.h"
#include "core/DateCore.h"
#include "core/Funkce.h"
#include "core/MailClient.h"
#include "core/Messages.h"
#include "jobfiles/Odeslani.h"
#include "jobfiles/StavZapis.h"
#include "jobfiles/UZapis.h"
#include "jobfiles/UlozeneCeny.h"
#include "partners/UJejichDef.h"
#include "partners/UNaseDef.h"
#include "partners/UZakazdef.h"

#include <utility>

namespace qmr {

namespace {

constexpr const char *CRLF = "\r\n";

// A customer number the supplier has not given yet.
bool BezKodu(const std::string &kod)
{
    // Trimmed first, so " 00000 " and "   " both count as having no code.
    const std::string k = Trim(kod);
    return k.empty() || k == "00000";
}

} // namespace

TObjed::TObjed(Session &s, Messages &m, const Clock &hodiny, MailClient &mail, ObecneDialogy &dialogy, ObjedAkce akce)
    : TFormular(s, m, hodiny, mail, dialogy, std::move(static_cast<AkceFormulare &>(akce)), kTitulek,
                Formular::Objed),
      tisk_(std::move(akce.Tisk)), nahled_(std::move(akce.Nahled)), testZapisu_(std::move(akce.TestZapisu)),
      vlastniPriloha_(std::move(akce.VlastniPriloha))
{
    // A transport price above zero; without one the customer cannot choose transport.
    const bool maDopravu = s_.Cena.nDopravaIn > Currency();
    // Transport is preselected only when the settings include it (Dopravy > 0) and it has a price.
    // Otherwise it starts off, and the choice stays open only if a price exists.
    if (s_.SCeny.CenyData.Dopravy > 0 && maDopravu) {
        doprava_ = 1;
    } else {
        doprava_ = 0;
        dopravaPovolena_ = maDopravu;
    }

    // The save button exists only in mode 2 and above; UlozClick checks the same flag, so it does
    // nothing in other modes.
    ulozViditelny_ = s_.Firma.Data.MapiGroup >= 2;

    // Runs last, so the price line reflects the transport choice made above.
    Ocen();
}

void TObjed::Ocen()
{
    // Refreshes the pricing outputs in the session before the price after discount is read.
    akce_.Ocen(s_);
    Currency p = s_.Cena.nPoSleve1;
    if (doprava_ == 1 && s_.Cena.nDopravaIn > Currency()) {
        p += s_.Cena.nDopravaIn;
        txCena_ = "Z transportem";
    } else {
        txCena_ = "Bez transportu";
    }
    // Rounding applies only to job type 1 that is not abroad and has no lPrepObj. Transport is
    // added first, so the rounding covers it too.
    if (s_.TypZakazky == 1 && !s_.Cizina && !s_.Cena.lPrepObj)
        p = ZaokrCurr(p, 10);
    // A quantity of 0 or 1 leaves the piece price. For example, 100 after discount plus 20
    // transport, with quantity 3, gives 360 before rounding.
    if (pocet_ > 1)
        p = p * static_cast<long double>(pocet_);
    // Only the purchase view shows the dealer's price.
    txCenaViditelna_ = s_.SCeny.CenyData.Zobrazit == 1;
    // The caption text is always set; the amount and " bez podatku" are appended only when the
    // settings show prices.
    if (txCenaViditelna_)
        txCena_ += Castka(p, s_.Cena.cMenaObj) + " bez podatku";
}

// ---- Edits ------------------------------------------------------------------------------

void TObjed::DopravaClick(int i)
{
    // Any index other than 0 or 1 is ignored.
    if (i != 0 && i != 1)
        return;
    if (s_.Cena.nDopravaIn > Currency()) {
        doprava_ = i;
        // RunCommand reports any error from the pricing engine instead of letting it escape the
        // click.
        RunCommand(m_, [this] { Ocen(); });
        s_.apEdited = true;
    } else {
        // Without a transport price the choice snaps back to 0, and the session is not marked
        // edited.
        doprava_ = 0;
    }
}

// ---- Leaving a field --------------------------------------------------------------------

bool TObjed::CisloExit(CilFokusu Cil)
{
    // When CisloChybi reports a missing number, true sends the focus back and apCislo keeps its
    // old value.
    if (CisloChybi(Cil, kVyplnCislo))
        return true;
    const std::string c = Trim(cislo_);
    // Only a number that actually changed marks the job edited, so tabbing through the field
    // leaves it clean.
    if (c != s_.apCislo) {
        s_.apCislo = c;
        s_.apEdited = true;
    }
    return false;
}

bool TObjed::TerminExit()
{
    // A text that is no date is reported and keeps the focus too, so that the command
    // the user went for does not report it a second time.
    bool zpet = true;
    RunCommand(m_, [&] {
        // A text that is no date fails here: RunCommand reports the error and zpet stays true.
        const double d = MyStrToDate(termin_, hodiny_);
        // A day that is no working day keeps the focus without any message and stores nothing.
        if (!JePracovni(d))
            return;
        zpet = false;
        s_.apTermin = d;
        // The date is stored before the range message, so a date outside the allowed range is kept
        // anyway.
        HlasMimoTermin(d, kTerminHlaska);
    });
    return zpet;
}

void TObjed::PoznamkyExit() { HlasPoznamky(kPozor, kMax10Radku); }

// ---- Commands ---------------------------------------------------------------------------

void TObjed::TiskClick() { Tiskni(tisk_); }

void TObjed::NahledClick() { Tiskni(nahled_); }

// Shared by print and preview. UlozPole runs first so that Data() reads the fields just typed.
void TObjed::Tiskni(const std::function<void(const DataObjednavky &)> &cil)
{
    RunCommand(m_, [&] {
        UlozPole();
        // The unsaved-changes question is asked only for an edited job that has an end customer.
        // Any answer but IDYES stops the command, while a missing test lets it go on.
        if (MaZakaznika(s_) && s_.apEdited && testZapisu_ && testZapisu_() != IDYES)
            return;
        // An empty print function skips the printing but keeps the stored fields.
        if (cil)
            cil(Data());
    });
}

void TObjed::UlozClick()
{
    if (!ulozViditelny_)
        return;
    // The fields are stored and the job file is written before the save dialog. UlozitJako is
    // optional, so without it only the file is written.
    RunCommand(m_, [this] {
        UlozPole();
        std::string priloha = s_.apPriloha;
        FileZapis(s_, priloha, false, hodiny_);
        if (akce_.UlozitJako)
            akce_.UlozitJako();
    });
}

std::string TObjed::TeloZpravy() const
{
    const TFirmaData &f = s_.Firma.Data;
    std::string t;
    // Blank name and street lines are left out rather than sent as empty lines.
    for (const std::string *r : {&f.Nazev1, &f.Nazev2, &f.Ulice})
        if (!Empty(*r))
            t += *r + CRLF;
    t += TeloObec() + "Numer klienta: " + f.Kod + CRLF;

    // The number and date go out as typed and the date of writing is today; no price appears
    // anywhere in the body.
    t += "Zamówienie Nr.    " + cislo_ + "   " + "Data sporządzenia: " + FormatDate(hodiny_.Today()) + CRLF +
         "Termin dostawy:   " + termin_ + CRLF + "Transport: " +
         (doprava_ == 1 ? "Transport zabezpiecza dostawca" : "Transport zabezpiecza odbiorca") + CRLF + CRLF +
         TeloRadky(kTxLine1, kTxLine2) + TeloPodpis() + TeloKontakt(9);
    // The delivery block is added when either the street or the town is filled in.
    if (!Empty(f.DUlice) || !Empty(f.DObec))
        t += "Adres dostawy:" + std::string(CRLF) + f.DUlice + CRLF + f.DPSC + "  " + f.DObec + CRLF;
    if (!Empty(f.PracDoba))
        t += "Czasy pracy:  " + f.PracDoba + CRLF;
    return t;
}

std::string TObjed::TextPotvrzeni(const std::string &Obsah)
{
    // The content is framed above and below by a line of 50 asterisks.
    const std::string hvezdy(50, '*');
    return "Potwierdzamy wysyłkę poniższego zamówienia" + std::string(CRLF) + hvezdy + CRLF + Obsah + CRLF + hvezdy +
           CRLF + "team Quilmar" + CRLF;
}

DataObjednavky TObjed::Data() const
{
    DataObjednavky d;
    VyplnData(d);
    return d;
}

void TObjed::MailClick()
{
    if (!mailPovoleny_)
        return;
    RunCommand(m_, [this] {
        // Sending continues after the customer dialog whatever its result. The firm is reloaded
        // and repriced so the message uses its new data.
        if (BezKodu(s_.Firma.Data.Kod)) {
            dialogy_.Odberatel(); // sending goes on whatever the dialog's result
            Nacti(s_, s_.Firma);
            Ocen();
        }
        // The fields and the job file are written before Odesli, which reads apPriloha as the
        // attachment.
        UlozPole();
        std::string priloha = s_.apPriloha;
        FileZapis(s_, priloha, false, hodiny_);
        Odesli();
    });
}

void TObjed::Odesli()
{
    const std::string obsah = TeloZpravy();
    const std::string adresat = s_.Quilmar.QMData.Mail;
    const std::string predmet = "Zamówienie " + cislo_;
    const std::string priloha = s_.apPriloha;

    const int rezim = s_.Firma.Data.MapiGroup;
    // SMail keeps the mail client's result, and the job is marked as ordered only when the
    // handover succeeded.
    if (rezim == 0) {
        s_.SMail = PosliMailem({adresat, predmet, obsah, priloha});
        if (s_.SMail)
            ObjednavkaOdeslana(s_, hodiny_.Now(), CestaObjednavky::Mail);
        return;
    }
    // In mode 2 and above the mail command disables itself and sends nothing.
    if (rezim >= 2) {
        mailPovoleny_ = false;
        return;
    }

    // An order that went out before, or may have, goes again only when the dealer says so.
    if (const OdeslaniZakazky *pred = PosledniOdeslani(s_); pred && !m_.AnoNe(kQuilmar, OtazkaOpakovani(*pred)))
        return;

    PresBranu([&] {
        ZpravaBrany z;
        z.Typ = 2;
        z.Adresat = adresat;
        z.Predmet = predmet;
        z.Obsah = obsah;
        z.PredmetPotvr = "Potwierdzenie: " + predmet;
        z.ObsahPotvr = TextPotvrzeni(obsah);
        z.Priloha = priloha;
        z.NazevRysu = s_.NazevRysu;
        z.TypZakazky = s_.TypZakazky;
        // Every send asks the status first; an order goes out only to a gateway that
        // answers (a slow one would take it long after the dealer was told it failed).
        if (!akce_.Status || !akce_.Status() || !akce_.Posli)
            return;
        // The own-attachment question is asked even when there is no open dialog. A chosen file is
        // also named in the confirmation text.
        if (m_.AnoNe(kQuilmar, kVlastniPriloha) && vlastniPriloha_) {
            z.Priloha2 = vlastniPriloha_();
            if (!z.Priloha2.empty())
                z.ObsahPotvr += std::string(CRLF) + CRLF + "Załącznik: " + z.Priloha2 + CRLF;
        }
        // The time the order went out, not the time its outcome was acknowledged.
        const double kdy = hodiny_.Now();
        const VysledekOdeslani v = akce_.Posli(z);
        // Every post is recorded, whatever its result, so the next send can ask OtazkaOpakovani.
        ZaznamenejOdeslani(s_, {kdy, v});
        // An unanswered send may have reached the supplier: the job counts as ordered.
        if (v != VysledekOdeslani::Nedoruceno)
            ObjednavkaOdeslana(s_, kdy, CestaObjednavky::Brana);
        // The delivered message, with the dealer's address for the confirmation, appears only on a
        // confirmed delivery.
        if (v == VysledekOdeslani::Doruceno)
            Odeslano(kOdeslano, kPotvrzeniNa + s_.Firma.Data.Mail);
    });
}

std::string TObjed::OtazkaOpakovani(const OdeslaniZakazky &o)
{
    // A delivered send asks plainly. Any other result warns that arrival is unknown and tells the
    // dealer to check with the supplier.
    if (o.Vysledek == VysledekOdeslani::Doruceno)
        return "Zamówienie zostało już wysłane " + DatumCas(o.Kdy) + ". Wysłać ponownie?";
    return "Zamówienie wysłano " + DatumCas(o.Kdy) +
           ", ale nie wiadomo, czy dostawca je otrzymał. Sprawdź u dostawcy. Wysłać ponownie?";
}

// ---- Menu -------------------------------------------------------------------------------

void TObjed::DefiniceCenClick()
{
    RunCommand(m_, [this] {
        if (!HesloPovoli())
            return;
        // The price is recalculated even after Cancel. Only a result other than IDCANCEL marks the
        // job edited.
        const int r = dialogy_.CenyDef();
        Ocen();
        if (r != IDCANCEL)
            s_.apEdited = true;
        // With no transport in the settings, the choice is cleared and locked. Otherwise it is
        // opened again.
        if (s_.SCeny.CenyData.DopravaIn < 1) {
            doprava_ = 0;
            dopravaPovolena_ = false;
        } else {
            dopravaPovolena_ = true;
        }
    });
}

void TObjed::DefiniceOdbClick()
{
    RunCommand(m_, [this] {
        // The dialog's result is ignored: the firm is always reloaded and the job marked edited.
        dialogy_.Odberatel();
        Nacti(s_, s_.Firma);
        s_.apEdited = true;
    });
}

void TObjed::DefiniceDodClick()
{
    RunCommand(m_, [this] {
        // Like the customer dialog, but it reloads the supplier's data.
        dialogy_.Dodavatel();
        Nacti(s_, s_.Quilmar);
        s_.apEdited = true;
    });
}

} // namespace qmr
