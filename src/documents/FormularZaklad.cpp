/*
 * Implements the part of the quote and order forms that both share. The constructor fills every
 * field from the session, the proposed date and the job lines. The setters cut or clamp what the
 * view passes in. UlozPole and Zavri write the fields back into the session. The Telo helpers
 * build CRLF-ended pieces of the message body for the derived forms to join. Commands run through
 * RunCommand with m_, and PresBranu surrounds a gateway request with the oznameni_ flag and a
 * Prekresli call.
 */
#include "documents/FormularZaklad.h"

#include "core/Clock.h"
#include "core/DateCore.h"
#include "core/Funkce.h"
#include "core/MailClient.h"
#include "core/Messages.h"
#include "jobfiles/DalsiCislo.h"
#include "jobfiles/UZapis.h"
#include "pricing/UOcen.h"

#include <algorithm>
#include <utility>

namespace qmr {

namespace {

constexpr const char *CRLF = "\r\n";

} // namespace

TFormular::TFormular(Session &s, Messages &m, const Clock &hodiny, MailClient &mail, ObecneDialogy &dialogy,
                     AkceFormulare akce, const char *titulek, Formular druh)
    : s_(s), m_(m), hodiny_(hodiny), mail_(mail), dialogy_(dialogy), akce_(std::move(akce))
{
    // When the caller gives no pricing action, a default is installed that stores qmr::Ocen's
    // result in the session's Cena, so akce_.Ocen is never empty after construction.
    if (!akce_.Ocen)
        akce_.Ocen = [](Session &x) { x.Cena = qmr::Ocen(x); };

    titulek_ = titulek;
    if (s_.apVyberOdb)
        titulek_ += " (" + s_.apFirma + ")";

    // NavrhniTermin returns the stored apTermin for a job whose apPocet is non-zero, so a job that
    // was stored before keeps its date.
    const NavrhTerminu n = NavrhniTermin(s_, hodiny_, druh);
    termin_ = FormatDate(n.Termin);
    terminTip_ = n.Napoveda;
    radky_ = DejRadky(s_, druh);

    poznamky_ = SpojRadkyMemo(s_.SPoznamky);
    cislo_ = SubStr(s_.apCislo, 1, kMaxCislo);
    // A job without a number gets the next one of the dealer's series in its folder.
    if (Empty(cislo_))
        cislo_ = SubStr(NavrhniCislo(s_.DataPath), 1, kMaxCislo);
    // A non-zero apPocet marks a job whose fields UlozPole stored earlier, so its quantity comes
    // back (for example 1500 becomes 999) with its signature. Otherwise pocet_ stays 1 and the
    // signature defaults to the dealer's Osoba.
    if (s_.apPocet != 0) {
        pocet_ = std::clamp(s_.apPocet, kMinPocet, kMaxPocet);
        podpis_ = SubStr(s_.apPodpis, 1, kMaxPodpis);
    } else {
        podpis_ = SubStr(s_.Firma.Data.Osoba, 1, kMaxPodpis);
    }

    // MapiGroup 0 gives the Mail caption and 1 gives WWW, and both enable the button. A value of 2
    // or more disables the button and keeps the Mail caption.
    const int rezim = s_.Firma.Data.MapiGroup;
    mailPovoleny_ = rezim < 2;
    mailText_ = rezim == 1 ? kWWWButton : kMailButton;
}

// ---- Edits ------------------------------------------------------------------------------

void TFormular::NastavCislo(const std::string &t) { cislo_ = SubStr(t, 1, kMaxCislo); }

void TFormular::NastavPodpis(const std::string &t) { podpis_ = SubStr(t, 1, kMaxPodpis); }

void TFormular::NastavTermin(const std::string &t, bool Uzivatel)
{
    termin_ = t;
    if (Uzivatel)
        s_.apEdited = true;
}

void TFormular::NastavPocet(int n)
{
    n = std::clamp(n, kMinPocet, kMaxPocet);
    // If clamping gives the current quantity (for example 0 when pocet_ is 1), the method returns
    // early, so the price line is not rebuilt and the session is not marked edited.
    if (n == pocet_)
        return;
    pocet_ = n;
    RunCommand(m_, [this] { Ocen(); });
    s_.apEdited = true;
}

void TFormular::NastavPoznamky(const std::string &t) { poznamky_ = t; }

std::vector<std::string> TFormular::RadkyPoznamek() const { return RadkyMemo(poznamky_); }

// ---- Leaving a field --------------------------------------------------------------------

bool TFormular::CisloChybi(CilFokusu Cil, const char *hlaska)
{
    // Only a move toward a command (Tisk, Mail or Uloz) with a blank number gives the stop
    // message. Moving to another field is allowed even when the number is empty.
    if (Cil == CilFokusu::Jinam || !Empty(cislo_))
        return false;
    m_.Hlaska(kUwaga, hlaska, MB_OK | MB_ICONSTOP);
    return true;
}

void TFormular::HlasMimoTermin(double d, const std::string &text)
{
    const double dnes = hodiny_.Today();
    // Both bounds are inclusive: today + 5 through today + 40 pass. The message shows the date
    // field's text, not d.
    if (d < dnes + kTerminOd || d > dnes + kTerminDo)
        m_.Hlaska(kUwaga, text + termin_ + "!", MB_OK | MB_ICONSTOP);
}

void TFormular::HlasPoznamky(const char *titulek, const char *text)
{
    // Too many note lines only produce a message; the notes are not cut.
    if (RadkyPoznamek().size() > std::size_t(kMaxRadkuPoznamek))
        m_.Hlaska(titulek, text, MB_OK);
}

// ---- Commands ---------------------------------------------------------------------------

void TFormular::UlozPole()
{
    // apTermin is converted last, so if MyStrToDate throws, the other four fields are already
    // stored.
    s_.apCislo = Trim(cislo_);
    s_.apPodpis = podpis_;
    s_.apPocet = pocet_;
    s_.apOdvoz = doprava_ == 1;
    s_.apTermin = MyStrToDate(termin_, hodiny_);
}

bool TFormular::KonecClick()
{
    // VytvorJmeno runs only if UlozPole did not throw, because an exception from the date
    // conversion leaves the lambda early.
    return RunCommand(m_, [this] {
        UlozPole();
        VytvorJmeno(s_, false);
    });
}

void TFormular::Zavri() { s_.SPoznamky = RadkyPoznamek(); }

void TFormular::NastavTiskClick()
{
    RunCommand(m_, [this] { dialogy_.NastavTisk(); });
}

// With no password set, the command passes at once; otherwise only IDOK from the password dialog
// lets it through.
bool TFormular::HesloPovoli() { return !s_.apHeslo || dialogy_.Heslo() == IDOK; }

// ---- The message ------------------------------------------------------------------------

std::string TFormular::TeloRadky(const char *line1, const std::string &line2) const
{
    std::string t = line1;
    // For example, an infill job with quantity 3 gives line1 + " 3 " + line2 and then a blank
    // line; other jobs get line1 and a blank line. Each job line joins its two columns with three
    // blanks.
    if (s_.TypZakazky == 1)
        t += " " + std::to_string(pocet_) + " " + line2 + CRLF + CRLF;
    else
        t += std::string(CRLF) + CRLF;
    for (std::size_t i = 0; i < radky_.Pocet(); ++i)
        t += radky_.Radky1[i] + "   " + radky_.Radky2[i] + CRLF;
    const std::vector<std::string> poznamky = RadkyPoznamek();
    if (!poznamky.empty()) {
        t += std::string(CRLF) + "Uwagi i wymagania niestandardowe:" + CRLF;
        for (const std::string &r : poznamky)
            t += r + CRLF;
    }
    return t;
}

std::string TFormular::TeloPodpis() const { return CRLF + std::string(kTxPodpis) + " " + podpis_ + CRLF + CRLF; }

std::string TFormular::TeloObec() const
{
    const TFirmaData &f = s_.Firma.Data;
    std::string t;
    if (!Empty(f.Obec))
        t += f.PSC + "  " + f.Obec + CRLF;
    if (!Empty(f.ICO))
        t += "Regon: " + f.ICO + CRLF;
    if (!Empty(f.DIC))
        t += "NIP: " + f.DIC + CRLF;
    return t;
}

std::string TFormular::TeloKontakt(std::size_t sirka) const
{
    const TFirmaData &f = s_.Firma.Data;
    std::string t;
    const std::pair<const char *, const std::string *> radky[] = {
        {"telefon:", &f.Telefon}, {"fax:", &f.Fax}, {"e-mail:", &f.Mail}};
    for (const auto &[popis, hodnota] : radky) {
        if (Empty(*hodnota))
            continue;
        std::string p = popis;
        // Labels are padded with blanks but never cut. With sirka 10, "fax:" becomes ten
        // characters, while a longer label keeps its own length.
        p.resize(std::max(sirka, p.size()), ' ');
        t += p + *hodnota + CRLF;
    }
    return t;
}

std::string TFormular::Castka(Currency p, const std::string &mena) { return " " + Trim(MyCurrStr(p, 10)) + " " + mena; }

// ---- Sending ----------------------------------------------------------------------------

bool TFormular::PosliMailem(const ZpravaMailu &z)
{
    // If the mail client does not take the message, the failure is reported here, so callers only
    // need the returned flag.
    const bool prevzato = mail_.Posli(z);
    if (!prevzato)
        m_.Chyba(kCommandErrorCaption, kMailNepredan);
    return prevzato;
}

void TFormular::PresBranu(const std::function<void()> &pozadavek)
{
    // The lines of the job stay in view: a form printed or looked at meanwhile shows them.
    oznameni_ = true;
    if (Prekresli)
        Prekresli();
    RunCommand(m_, pozadavek);
    // The notice flag drops as soon as RunCommand returns, but nothing repaints here. Odeslano
    // repaints when a send is delivered.
    oznameni_ = false;
}

void TFormular::Odeslano(const std::string &titulek, const std::string &text)
{
    // The notice is hidden and the view repainted before the message box opens, so the message
    // appears over a view without the notice.
    oznameni_ = false;
    if (Prekresli)
        Prekresli();
    m_.Hlaska(titulek, text, MB_OK);
}

} // namespace qmr
