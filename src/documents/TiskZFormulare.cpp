#include "documents/TiskZFormulare.h"

#include "core/MailClient.h"
#include "documents/UObjed.h"

namespace qmr {

namespace {

// The print command hands nothing to the mail client.
class ZadnaPosta : public MailClient {
public:
    bool Posli(const ZpravaMailu &) override { return false; }
};

// Creates the form, types the values (Vlastni: the form's own fields; false when the
// form keeps the focus there), leaves the number towards the print button and prints.
template <class Formular, class Akce, class Data, class VlastniPole>
std::optional<Data> Vytiskni(Session &s, Messages &m, const Clock &h, const PoleFormulare &p, VlastniPole Vlastni)
{
    ZadnaPosta posta;
    ZadneObecneDialogy dialogy;
    std::optional<Data> data;
    Akce akce;
    // The page goes to a file the caller names: no quote leaves the office here, the
    // job's status stays as it is.
    akce.Tisk = [&data](const Data &d) {
        data = d;
        return false;
    };
    Formular f(s, m, h, posta, dialogy, std::move(akce));
    if (p.Cislo)
        f.NastavCislo(*p.Cislo);
    if (p.Podpis)
        f.NastavPodpis(*p.Podpis);
    if (p.Pocet)
        f.NastavPocet(*p.Pocet);
    if (p.Doprava)
        f.DopravaClick(*p.Doprava);
    if (p.Termin)
        f.NastavTermin(*p.Termin, true);
    if (!Vlastni(f) || f.CisloExit(CilFokusu::Tisk))
        return std::nullopt;
    f.TiskClick();
    f.Zavri();
    return data;
}

} // namespace

std::optional<DataNabidky> TiskNabidkyZFormulare(Session &s, Messages &m, const Clock &h, const PoleFormulare &p)
{
    return Vytiskni<TNabidka, NabidkaAkce, DataNabidky>(s, m, h, p, [&p](TNabidka &f) {
        if (p.Platnost)
            f.NastavPlatnost(*p.Platnost);
        if (p.Verze)
            f.VerzeClick(*p.Verze);
        // Out of range only warns.
        if (p.Termin)
            f.TerminExit();
        return true;
    });
}

std::optional<DataObjednavky> TiskObjednavkyZFormulare(Session &s, Messages &m, const Clock &h,
                                                       const PoleFormulare &p)
{
    return Vytiskni<TObjed, ObjedAkce, DataObjednavky>(s, m, h, p,
                                                       [&p](TObjed &f) { return !p.Termin || !f.TerminExit(); });
}

} // namespace qmr
