/*
 * The quote form keeps validity, version, transport, number and delivery date. Each edit reprices
 * the quote through Ocen under RunCommand, so failures go to Messages. Print and preview save the
 * fields and hand Data() to a callback; a true result stamps the quote as sent with its validity.
 * Mail goes to the mail client or to the gateway depending on MapiGroup. Menu commands open
 * dialogs and then refresh the price, the job text or the dealer's data.
 */
#include "documents/UNabidka.h"

#include "core/Clock.h"
#include "core/DateCore.h"
#include "core/Funkce.h"
#include "core/IniFile.h"
#include "core/MailClient.h"
#include "core/Messages.h"
#include "jobfiles/StavZapis.h"
#include "partners/UJejichDef.h"
#include "partners/UZakazdef.h"

#include <algorithm>
#include <utility>

namespace qmr {

namespace {

constexpr const char *CRLF = "\r\n";

} // namespace

// The base part of akce is moved into TFormular first; Tisk, Nahled and Pdf are then moved into
// the form's own members.
TNabidka::TNabidka(Session &s, Messages &m, const Clock &hodiny, MailClient &mail, ObecneDialogy &dialogy,
                   NabidkaAkce akce)
    : TFormular(s, m, hodiny, mail, dialogy, std::move(static_cast<AkceFormulare &>(akce)), kTitulek,
                Formular::Nabidka),
      tisk_(std::move(akce.Tisk)), nahled_(std::move(akce.Nahled)), pdf_(std::move(akce.Pdf))
{
    // Attaching a PDF defaults to on when the key is absent.
    prilozitPdf_ = IniFile(s_.apConf).ReadBool(kVolby, kKlicPdf, true);
    NastavTxLine2();
    const TCenyData &c = s_.SCeny.CenyData;
    // Transport starts on only when transports are defined and DopravaOut is nonzero.
    doprava_ = c.Dopravy > 0 && c.DopravaOut != 0 ? 1 : 0;
    // Pricing once here makes txCena_ ready before any edit.
    Ocen();
}

void TNabidka::NastavTxLine2()
{
    // A Ram value below 1 selects the infill wording; otherwise the door wording is used.
    txLine2_ = s_.SCeny.CenyData.Ram < 1 ? kTxLine2Vypln : kTxLine2Dvere;
}

void TNabidka::Ocen()
{
    // The session's prices are recomputed first, because the lines below read s_.Cena.
    akce_.Ocen(s_);
    const TCenyData &c = s_.SCeny.CenyData;
    Currency p = s_.Cena.nPoSleve2 + s_.Cena.nabDopravaIn;
    txCena_.clear();
    if (doprava_ == 1) {
        p += s_.Cena.nDopravaOut;
        if (verze_ == 1)
            txCena_ = "Z transportem";
    } else if (verze_ == 1) {
        txCena_ = "Bez transportu";
    }
    if (!s_.Cizina && !s_.Cena.lPrepNab && s_.TypZakazky != 2)
        p = ZaokrCurr(p, 10);
    p = p * static_cast<long double>(pocet_);
    txCena_ += Castka(p, s_.Cena.cMenaNab) + (c.Pocitat == 1 ? " z podatkiem" : " bez podatku");
    // Hiding the price also clears the transport prefix.
    if (c.Zobrazit == 0)
        txCena_.clear();
}

// ---- Edits ------------------------------------------------------------------------------

void TNabidka::NastavPlatnost(int n)
{
    // A value that is unchanged after clamping neither reprices nor marks the job edited.
    n = std::clamp(n, kMinPlatnost, kMaxPlatnost);
    if (n == platnost_)
        return;
    platnost_ = n;
    RunCommand(m_, [this] { Ocen(); });
    s_.apEdited = true;
}

void TNabidka::VerzeClick(int i)
{
    // Unlike validity and transport, a change of version reprices but does not set apEdited.
    if (i != 0 && i != 1)
        return;
    verze_ = i;
    RunCommand(m_, [this] { Ocen(); });
}

void TNabidka::DopravaClick(int i)
{
    if (i != 0 && i != 1)
        return;
    doprava_ = i;
    RunCommand(m_, [this] { Ocen(); });
    s_.apEdited = true;
}

// ---- Leaving a field --------------------------------------------------------------------

bool TNabidka::CisloExit(CilFokusu Cil)
{
    // True means "stay in the field", which makes the print path refuse.
    if (CisloChybi(Cil, kVyplnCislo))
        return true;
    s_.apCislo = Trim(cislo_);
    return false;
}

void TNabidka::TerminExit()
{
    double d = 0;
    // An unparsable date is ignored here; a parsed one outside the allowed range only warns.
    if (TryParseDate(ComprStr(termin_, U' '), d, YearOf(hodiny_.Today())))
        HlasMimoTermin(d, kTxTermin);
}

void TNabidka::PoznamkyExit() { HlasPoznamky(kUwaga, kMax10Radku); }

// ---- Commands ---------------------------------------------------------------------------

void TNabidka::TiskClick() { Tiskni(tisk_); }

void TNabidka::NahledClick() { Tiskni(nahled_); }

void TNabidka::Tiskni(const std::function<bool(const DataNabidky &)> &cil)
{
    RunCommand(m_, [&] {
        // Fields are saved before Data() reads them. Save-as is offered only for an edited job
        // with a customer.
        UlozPole();
        if (s_.apEdited && MaZakaznika(s_) && akce_.UlozitJako)
            akce_.UlozitJako();
        if (cil && cil(Data()))
            Odeslana();
    });
}

// The sent stamp records the current time and the validity.
void TNabidka::Odeslana() { NabidkaOdeslana(s_, hodiny_.Now(), platnost_); }

void TNabidka::NastavPrilozitPdf(bool ano)
{
    if (ano == prilozitPdf_)
        return;
    prilozitPdf_ = ano;
    // Written only on change, as "1" or "0".
    RunCommand(m_, [&] { IniFile(s_.apConf).WriteString(kVolby, kKlicPdf, ano ? "1" : "0"); });
}

std::string TNabidka::TeloZpravy() const
{
    std::string t = "Oferta Nr.: " + cislo_ + CRLF + "Data sporządzenia: " + FormatDate(hodiny_.Today()) + CRLF;
    if (verze_ == 1)
        t += std::string("Termin dostawy:   ") + termin_ + CRLF + "Transport" + ": " +
             (doprava_ == 1 ? "Transport zabezpieczamy my" : "Transport zabezpiecza odbiorca") + CRLF;
    t += std::string(CRLF) + TeloRadky(kTxLine1, txLine2_);
    // The price appears in the full version, or whenever CenuNab is false.
    if (verze_ == 1 || !s_.SCeny.CenyData.CenuNab)
        t += CRLF + txCena_ + CRLF;
    if (platnost_ > 0)
        t += std::string(CRLF) + "Ważność oferty:" + " " + std::to_string(platnost_) + " " + "dni" + CRLF;
    t += TeloPodpis();

    const TFirmaData &f = s_.Firma.Data;
    t += f.Nazev1 + CRLF;
    if (!Empty(f.Nazev2))
        t += f.Nazev2 + CRLF;
    if (!Empty(f.Ulice))
        t += f.Ulice + CRLF;
    t += TeloObec() + CRLF + TeloKontakt(10);
    return t;
}

DataNabidky TNabidka::Data() const
{
    DataNabidky d;
    VyplnData(d);
    d.Platnost = platnost_;
    d.Verze = verze_;
    return d;
}

void TNabidka::MailClick()
{
    // Does nothing while mail is disabled.
    if (!mailPovoleny_)
        return;
    RunCommand(m_, [this] {
        UlozPole();
        Odesli();
    });
}

void TNabidka::Odesli()
{
    const std::string obsah = TeloZpravy();
    std::string adresat;
    if (MaZakaznika(s_))
        adresat = Trim(s_.Zakaznik.Data.Email);
    if (adresat.empty())
        adresat = kBezAdresata;
    const std::string predmet = "Oferta  " + cislo_;
    const std::string rys = s_.TypZakazky == 1 ? s_.NazevRysu : std::string();

    // 0 uses the mail client and 1 the gateway; any other value sends nothing.
    const int rezim = s_.Firma.Data.MapiGroup;
    if (rezim == 0) {
        // A blank drawing name means the job has no drawing: nothing to attach.
        ZpravaMailu z{adresat, predmet, obsah, Empty(rys) ? std::string() : rys, {}};
        if (prilozitPdf_ && pdf_) {
            const std::string pdf = pdf_(Data());
            // An empty PDF path stops the send, and nothing is stamped.
            if (pdf.empty())
                return;
            z.DalsiPrilohy.push_back(pdf);
        }
        if (PosliMailem(z))
            Odeslana();
        return;
    }
    if (rezim != 1 || !akce_.Status || !akce_.Posli)
        return;

    PresBranu([&] {
        // A false status aborts before anything is sent.
        if (!akce_.Status())
            return;
        ZpravaBrany z;
        z.Typ = 3;
        z.Adresat = adresat;
        z.Predmet = z.PredmetPotvr = predmet;
        z.Obsah = z.ObsahPotvr = obsah;
        z.NazevRysu = rys;
        z.TypZakazky = s_.TypZakazky;
        const VysledekOdeslani v = akce_.Posli(z);
        // An unanswered send may have reached the customer: it counts as sent.
        if (v != VysledekOdeslani::Nedoruceno)
            Odeslana();
        // Only a confirmed delivery is reported, naming the dealer's e-mail.
        if (v == VysledekOdeslani::Doruceno)
            Odeslano(kOdeslano, s_.Firma.Data.Mail);
    });
}

// ---- Menu -------------------------------------------------------------------------------

void TNabidka::DefiniceCenClick()
{
    RunCommand(m_, [this] {
        // Price definitions open only after the password check.
        if (!HesloPovoli())
            return;
        dialogy_.CenyDef();
        Ocen();
        s_.apEdited = true;
        // The price definitions may change Ram, so the job wording is reselected.
        NastavTxLine2();
    });
}

std::string TNabidka::TextKlienta() const
{
    if (!MaZakaznika(s_))
        return kBezKlienta;
    const TZakazData &z = s_.Zakaznik.Data;
    std::string t = JmenoZakaznika(z);
    // Appends the town and e-mail, each trimmed and only if non-empty, joined by ", ".
    for (const std::string &dalsi : {Trim(z.Mesto), Trim(z.Email)})
        if (!dalsi.empty())
            t += (t.empty() ? "" : ", ") + dalsi;
    return t;
}

void TNabidka::KlientClick()
{
    RunCommand(m_, [this] {
        // A copy taken before the dialog shows whether the customer changed.
        const TZakazData pred = s_.Zakaznik.Data;
        if (dialogy_.Zakaznik(false) == IDOK && !StejnyZakaznik(pred, s_.Zakaznik.Data))
            s_.apEdited = true;
    });
}

void TNabidka::DefiniceOdbClick()
{
    RunCommand(m_, [this] {
        dialogy_.Odberatel();
        // The dealer's data is reloaded so the form shows the edited definition.
        Nacti(s_, s_.Firma);
    });
}

void TNabidka::DefiniceDodClick()
{
    RunCommand(m_, [this] { dialogy_.Dodavatel(); });
}

} // namespace qmr
