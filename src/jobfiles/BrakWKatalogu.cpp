/*
 * Finds the panel items whose code is set but whose catalogue name came back as kNenalezeno, and
 * formats them as one line for the dealer. VarovaniCeny gathers that line with the other price
 * warnings, so the warnings come in the order of its checks.
 */
#include "jobfiles/BrakWKatalogu.h"

#include "catalogues/Katalog.h"

namespace qmr {

namespace {

constexpr const char *kBrakWKatalogu = "Brak w katalogu: ";

} // namespace

std::vector<NeznamaPolozka> NeznamePolozky(const Session &s)
{
    std::vector<NeznamaPolozka> out;
    const auto zkus = [&out](const char *druh, const std::string &kod, const std::string &nazev) {
        // An empty code is an unused slot, not a missing item, so it is skipped.
        if (!kod.empty() && nazev == kNenalezeno)
            out.push_back({druh, kod});
    };
    for (const TOBarva *b : {&s.SBarva1, &s.SBarva12, &s.SBarva2})
        zkus("kolor", b->DBarva.Kod, b->DBarva.Nazev);
    for (const TROBarva *b : {&s.RBarva1, &s.RBarva2})
        zkus("kolor", b->RBarva.Kod, b->RBarva.Nazev);
    for (const TDekor *d : {&s.SDekor1, &s.SDekor2, &s.SDekorP, &s.SDekor4})
        zkus("szkło", d->DDekor.Kod, d->DDekor.Nazev);
    zkus("witraż", s.SVitraz.DVitraz.Kod, s.SVitraz.DVitraz.Nazev);
    zkus("kratka", s.SMrizka.DMrizka.Kod, s.SMrizka.DMrizka.Nazev);
    for (const TODoplnek *d : SlotyDoplnku(s))
        if (d->DDoplnek.Polozka >= 0)
            zkus("akcesorium", d->DDoplnek.Kod, d->DDoplnek.Nazev);
    return out;
}

std::string TextNeznamych(const std::vector<NeznamaPolozka> &p)
{
    if (p.empty())
        return {};
    std::string t = kBrakWKatalogu;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (i > 0)
            t += ", ";
        t += p[i].Druh + " " + p[i].Kod;
    }
    return t;
}

std::vector<std::string> VarovaniCeny(const Session &s)
{
    std::vector<std::string> v;
    if (s.BezNastaveniCen)
        v.push_back(kBezNastaveniCen);
    if (!s.VyplnVybrana && !s.NeznamaVypln.empty())
        v.push_back(TextNeznamych({{"wypełnienie", s.NeznamaVypln}}));
    const std::string nezname = TextNeznamych(NeznamePolozky(s));
    if (!nezname.empty())
        v.push_back(nezname);
    return v;
}

} // namespace qmr
