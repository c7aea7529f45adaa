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

// The fields both forms have, typed as the dealer would.
template <class Formular> void Vypln(Formular &f, const PoleFormulare &p)
{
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
}

} // namespace

std::optional<DataNabidky> TiskNabidkyZFormulare(Session &s, Messages &m, const Clock &h, const PoleFormulare &p)
{
    ZadnaPosta posta;
    std::optional<DataNabidky> data;
    NabidkaAkce akce;
    akce.Tisk = [&data](const DataNabidky &d) { data = d; };
    TNabidka f(s, m, h, posta, std::move(akce));
    Vypln(f, p);
    if (p.Platnost)
        f.NastavPlatnost(*p.Platnost);
    if (p.Verze)
        f.VerzeClick(*p.Verze);
    if (p.Termin)
        f.TerminExit();
    if (f.CisloExit(CilFokusu::Tisk))
        return std::nullopt;
    f.TiskClick();
    f.Zavri();
    return data;
}

std::optional<DataObjednavky> TiskObjednavkyZFormulare(Session &s, Messages &m, const Clock &h,
                                                       const PoleFormulare &p)
{
    ZadnaPosta posta;
    std::optional<DataObjednavky> data;
    ObjedAkce akce;
    akce.Tisk = [&data](const DataObjednavky &d) { data = d; };
    TObjed f(s, m, h, posta, std::move(akce));
    Vypln(f, p);
    if (p.Termin && f.TerminExit())
        return std::nullopt;
    if (f.CisloExit(CilFokusu::Tisk))
        return std::nullopt;
    f.TiskClick();
    f.Zavri();
    return data;
}

} // namespace qmr
