#pragma once
// The client of the supplier's order gateway. Dealers in gateway mode (Firma MapiGroup 1)
// post orders and quotes as JSON over HTTP(S) instead of mailing them; the gateway delivers
// them and answers to the dealer's own address. Every request is synchronous and uses
// its own HTTP connection, released before the call returns.
//
// The address, TLS, time-outs and answer limit come from NastaveniBrany ([Brana] of the
// configuration file). While a request runs, a Cekani shows the wait and lets the dealer
// end it. A message whose request went out whole but got no answer (time-out, Cancel, a
// broken connection) may still reach the supplier: its outcome is unknown, not failed.
//
// One TMujJas serves the quote and the order form (through the functions they are given).
// Its text fields keep the last message, already base64-encoded, so that DejJSN can be
// rebuilt from them.
#include "core/Session.h"
#include "partners/NastaveniBrany.h"

#include <string>
#include <utility>
#include <vector>

namespace qmr {

class Cekani;
class Messages;
struct OdpovedBrany;
struct Session;

class TMujJas {
public:
    // Every resource lies below this path.
    static constexpr const char *kKoren = "/apiqmr/1.0.0";
    // Message kinds.
    static constexpr int kObjednavka = 2;
    static constexpr int kNabidka = 3;

    static constexpr const char *kNadpis = "Quilmar";
    static constexpr const char *kNespojeno = "Nie nawiązano połączenia (działa Internet?)!";
    // The status check's failures that are no matter of the Internet connection.
    static constexpr const char *kCertyfikat =
        "Nie nawiązano bezpiecznego połączenia: certyfikat bramy nie został potwierdzony!";
    static constexpr const char *kZaDlugaOdpowiedz = "Odpowiedź bramy jest za długa!";
    static constexpr const char *kSpatnaAdresa = "Niezrozumiały adres ";
    static constexpr const char *kNepredano = "Nie udało się przekazać wiadomości!";
    // The message went out and no answer came.
    static constexpr const char *kNeznamoObjednavka =
        "Nie wiadomo, czy dostawca otrzymał zamówienie. Sprawdź u dostawcy przed ponownym wysłaniem.";
    static constexpr const char *kNeznamoNabidka =
        "Nie wiadomo, czy bramka przyjęła ofertę. Sprawdź pocztę przed ponownym wysłaniem.";

    // cekani shows the wait of every request; null: the request runs on the calling thread.
    TMujJas(Session &s, Messages &m, NastaveniBrany n = {}, Cekani *cekani = nullptr);

    // "/ORDER" for 2, "/OFFER" for 3, "/STATUS" otherwise.
    static std::string DejPrikaz(int Typ);
    // The extra header lines verze, subverze, zakaznik and jazyk, joined by CRLF (no CRLF
    // after the last one). A blank customer number is sent as "00000".
    std::string DejParsH(int Typ) const;
    // The query string; the address is percent-encoded where the query needs it.
    std::string DejParsQ(int Typ) const;
    // The message as compact JSON (members in insertion order).
    std::string DejJSN(int Typ) const;

    // True when the gateway answers its status request with exactly "V1". When not and
    // Nahlas is set, the failure is reported: kCertyfikat when the gateway's certificate
    // was not verified, kZaDlugaOdpowiedz for an answer beyond the limit, else kNespojeno.
    bool DejStatus(bool Keep, bool Nahlas);
    // Posts JASON to the resource Prikaz (path and query, below kKoren) with the header
    // block Parametry (lines "name:value" separated by CRLF). True when the gateway
    // answered "200", or with an empty body and status 200. Reports nothing; Vysledek
    // tells a refused message from one that went out without an answer.
    bool PosliPars(const std::string &Prikaz, const std::string &Parametry,
                   const std::string &JASON, bool Nahlas);
    // Encodes and sends one message (Typ 2 an order, 3 a quote). The recipient is always
    // the dealer's own address (Firma.Data.Mail); Adresat is ignored. Priloha is the job
    // file (orders only), Priloha2 the dealer's own attachment or empty, NazevRysu the
    // drawing picture (infill jobs, TypZakazky 1). Failures are reported (an unknown
    // outcome as such); a missing drawing picture throws EFileError.
    bool PosliNeco(int Typ, const std::string &Adresat, const std::string &Predmet,
                   const std::string &Obsah, const std::string &PredmetPotvr,
                   const std::string &ObsahPotvr, const std::string &Priloha,
                   const std::string &Priloha2, const std::string &NazevRysu, int TypZakazky);

    const NastaveniBrany &Nastaveni() const { return n_; }
    void Nastav(NastaveniBrany n) { n_ = std::move(n); }
    // "http://host:port" (or "https://") + kKoren.
    std::string Zaklad() const;
    // The dealer ended the last request.
    bool Preruseno() const { return preruseno_; }
    // How the last post (PosliPars, PosliNeco) ended; Nedoruceno also when nothing was posted.
    VysledekOdeslani Vysledek() const { return vysledek_; }

    // The message last prepared by PosliNeco.
    std::string pAdresat;
    std::string pPredmet;
    std::string pObsah;
    std::string pPriloha;
    std::string pPriloha2;
    std::string pObrazek;
    std::string pJmenoPril;
    std::string pJmenoPril2;
    std::string pJmenoObr;
    std::string pPredmetPotvr;
    std::string pObsahPotvr;

private:
    // One request through the wait (Cancel included); notes whether the dealer ended it.
    OdpovedBrany Pozadavek(const std::string &url, bool Post, const std::string &Telo,
                             const std::vector<std::string> &Hlavicky, bool Keep);

    Session &s_;
    Messages &m_;
    NastaveniBrany n_;
    Cekani *cekani_;
    bool preruseno_ = false;
    VysledekOdeslani vysledek_ = VysledekOdeslani::Nedoruceno;
};

} // namespace qmr
