/*
 * Turns a priced session into the main window's caption and price-panel labels. OcenOkno prices
 * the session and then always calls CenyDoPanelu, which rebuilds the texts and visibility flags in
 * VolbaStav for the view to apply. The display mode c.Zobrazit decides what is shown: mode 1 shows
 * part amounts and the full breakdown, mode 2 only the totals and discount, and any other mode
 * hides Panel3. FloatToStrPL and ZaokrouhliNaJednotky format the percentages and delivery sums
 * used in the labels.
 */
#include "mainwindow/UCenyPanel.h"

#include "core/Errors.h"
#include "core/Funkce.h"
#include "mainwindow/VolbaTexty.h"
#include "pricing/UOcen.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qmr {

std::string FloatToStrPL(double x)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0)
        return "0";

    // 15 significant digits and the decimal exponent.
    char buf[64];
    // %.14e gives 15 significant digits. The loop collects them without the point and reads the
    // exponent after 'e'. For example, 1234.5 gives "1.23450000000000e+03", which becomes cislice
    // "12345" after trimming and e = 3.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    std::string cislice;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            cislice += *p;
    const int e = *p == 'e' ? std::atoi(p + 1) : 0;
    while (cislice.size() > 1 && cislice.back() == '0')
        cislice.pop_back();

    std::string t = x < 0 ? "-" : "";
    // Plain notation is used for exponents -5 through 14, and scientific notation otherwise, such
    // as "1" sep "5E20".
    if (e < 15 && e >= -5) {
        if (e >= 0) {
            const std::size_t cele = static_cast<std::size_t>(e) + 1;
            // Integers are padded with zeros: 1500 gives cislice "15" and cele 4, so the text is
            // "1500". In 1234.5 the digits split after cele 4 into "1234" and "5".
            if (cislice.size() <= cele) {
                t += cislice + std::string(cele - cislice.size(), '0');
            } else {
                t += cislice.substr(0, cele) + kDecimalSeparator + cislice.substr(cele);
            }
        } else {
            // For 0.0125, e = -2, so the text is "0", the separator, one zero, then "125".
            t += std::string("0") + kDecimalSeparator + std::string(static_cast<std::size_t>(-e - 1), '0') +
                 cislice;
        }
        return t;
    }
    t += cislice.substr(0, 1);
    if (cislice.size() > 1)
        t += kDecimalSeparator + cislice.substr(1);
    t += "E" + std::to_string(e);
    return t;
}

long long ZaokrouhliNaJednotky(Currency c)
{
    const std::int64_t raw = c.Raw();
    // Division truncates toward zero, so r has the sign of raw. Ties round to even: 2.5 units
    // stays 2, 3.5 becomes 4, and -2.5 stays -2.
    long long q = raw / Currency::Scale;
    const std::int64_t r = raw % Currency::Scale;
    const std::int64_t pul = Currency::Scale / 2;
    if (r > pul || (r == pul && (q % 2 != 0)))
        ++q;
    else if (r < -pul || (r == -pul && (q % 2 != 0)))
        --q;
    return q;
}

std::string TitulekOkna(const Session &s)
{
    std::string t = std::string(kTitulOkna) + s.apSoubor;
    // The customer company is added in parentheses only when apVyberOdb is set.
    if (s.apVyberOdb)
        t += " (" + s.apFirma + ")";
    return t;
}

void OcenOkno(Session &s, VolbaStav &st)
{
    try {
        // When Ocen throws, s.Cena keeps its previous figures. The message is kept for the view,
        // and the panel is still refilled from those figures.
        s.Cena = Ocen(s);
        st.ChybaOceneni.clear();
    } catch (const QmrError &e) {
        st.ChybaOceneni = e.what();
    }
    CenyDoPanelu(s, st);
}

void CenyDoPanelu(const Session &s, VolbaStav &st)
{
    st.Titulek = TitulekOkna(s);
    const TCenyData &c = s.SCeny.CenyData;
    const int rezim = c.Zobrazit;

    // Part amounts are shown only with purchase prices; a zero amount leaves its label empty.
    auto vyprazdni = [&](Popis &p, Currency n) {
        if (n.IsZero() || rezim != 1)
            p.Text.clear();
    };
    vyprazdni(st.CenaVyplne, s.Cena.nVypln);
    vyprazdni(st.CenaBarvy1, s.Cena.nBarva1);
    vyprazdni(st.CenaBarvy12, s.Cena.nBarva12);
    vyprazdni(st.CenaBarvy2, s.Cena.nBarva2);
    vyprazdni(st.CenaRozmeru, s.Cena.nRozmer);
    vyprazdni(st.CenaVyztuze, s.Cena.nVyztuz);
    vyprazdni(st.CenaVitraze, s.Cena.nVitraz);
    vyprazdni(st.CenaSkla1, s.Cena.nDekor1);
    vyprazdni(st.CenaSklaP, s.Cena.nDekorP);
    vyprazdni(st.CenaSklaP2, s.Cena.nDekor4);
    vyprazdni(st.CenaSkla2, s.Cena.nDekor2);
    vyprazdni(st.CenaMrizky, s.Cena.nMrizka);
    vyprazdni(st.CenaDoplnku[0], s.Cena.nDoplnek1);
    vyprazdni(st.CenaDoplnku[1], s.Cena.nDoplnek2);
    vyprazdni(st.CenaDoplnku[2], s.Cena.nDoplnek3);
    vyprazdni(st.CenaDoplnku[3], s.Cena.nDoplnek4);

    // Delivery is rounded to whole units: mode 1 uses the inbound cost only, mode 2 inbound plus
    // outbound. In other modes t stays 0, so the text without delivery is shown.
    long long t = 0;
    if (rezim == 1) {
        t = ZaokrouhliNaJednotky(s.Cena.nDopravaIn);
    } else if (rezim == 2) {
        t = ZaokrouhliNaJednotky(s.Cena.nDopravaIn + s.Cena.nDopravaOut);
    } else {
        st.Panel3.Viditelny = false;
    }
    if (rezim >= 1 && t >= 1 && c.Dopravy >= 1)
        st.Nakonec.Text = std::string(kSDopravou) + std::to_string(t) + "):";
    else
        st.Nakonec.Text = std::string(kBezDopravy);

    // The totals are filled only when an infill is chosen, or the job is accessories-only, and the
    // mode is at least 1. Otherwise the labels cleared above stay empty.
    if (!((s.VyplnVybrana || s.TypZakazky == 2) && rezim >= 1))
        return;

    st.Panel3.Viditelny = true;
    st.Panel2.Viditelny = true;

    std::string sleva{kRabat};
    // A nonzero nProcSlevy decides whether a percentage is shown. The percentage shown is the
    // supplier's (nProcSlevy1) in mode 1 and the client's (nProcSlevy2) in mode 2.
    if (s.Cena.nProcSlevy != 0) {
        if (rezim == 1)
            sleva = std::string(kRabatDodavatele) + FloatToStrPL(s.Cena.nProcSlevy1) + std::string(kProcentKonec);
        else if (rezim == 2)
            sleva = std::string(kRabatKlienta) + FloatToStrPL(s.Cena.nProcSlevy2) + std::string(kProcentKonec);
    }
    std::string celkem{rezim == 1 ? kKupnoOgolem : kProdejOgolem};
    // The VAT rate is named only when Pocitat is 1 and the rate is nonzero.
    if (c.Pocitat == 1 && s.Cena.nDPH != 0)
        celkem += std::string(kSDani) + " (" + FloatToStrPL(s.Cena.nDPH) + std::string(kProcentKonec);
    else
        celkem += kBezDane;
    st.Celkem.Text = celkem;
    st.ProcentoSlevy.Text = sleva;
    st.CenaPoSleve.Text = MyCurrStr(s.Cena.nKonecna, 10);

    if (rezim == 1) {
        // A label is written only for a nonzero amount whose condition holds. For example, the
        // second-colour amount nBarva12 is written only with SDvojbarva.
        auto zapis = [](Popis &p, Currency n, bool podminka = true) {
            if (!n.IsZero() && podminka)
                p.Text = MyCurrStr(n, 8);
        };
        zapis(st.CenaVyplne, s.Cena.nVypln);
        zapis(st.CenaBarvy1, s.Cena.nBarva1);
        zapis(st.CenaBarvy12, s.Cena.nBarva12, s.SDvojbarva);
        zapis(st.CenaBarvy2, s.Cena.nBarva2);
        zapis(st.CenaVyztuze, s.Cena.nVyztuz);
        zapis(st.CenaVitraze, s.Cena.nVitraz);
        zapis(st.CenaSkla1, s.Cena.nDekor1);
        zapis(st.CenaSklaP, s.Cena.nDekorP, s.STrojsklo || s.SCtyrsklo);
        zapis(st.CenaSklaP2, s.Cena.nDekor4, s.SPrekryvna && s.SPrekryv == 2 && s.SCtyrsklo);
        zapis(st.CenaSkla2, s.Cena.nDekor2);
        zapis(st.CenaMrizky, s.Cena.nMrizka);
        zapis(st.CenaDoplnku[0], s.Cena.nDoplnek1);
        zapis(st.CenaDoplnku[1], s.Cena.nDoplnek2);
        zapis(st.CenaDoplnku[2], s.Cena.nDoplnek3);
        zapis(st.CenaDoplnku[3], s.Cena.nDoplnek4);

        // With HPL, the infill amount stays empty until colours are chosen. A positive nRozmer
        // shows the red surcharge note, unless SPosunOs is set, in which case the note is left
        // unchanged.
        if (s.SHPL1 || s.SHPL2) {
            if (!s.BarvyVybrany)
                st.CenaVyplne.Text.clear();
            if (s.Cena.nRozmer > Currency{}) {
                if (!s.SPosunOs) {
                    st.Prekryvy.Text = std::string(kDoplatekHPL);
                    st.Prekryvy.Barva = BarvaTextu::Cervena;
                }
                st.CenaRozmeru.Text = MyCurrStr(s.Cena.nRozmer, 8);
            } else {
                if (!s.SPosunOs) {
                    st.Prekryvy.Text.clear();
                    st.Prekryvy.Barva = BarvaTextu::Okno;
                }
                st.CenaRozmeru.Text.clear();
            }
        }

        st.CenaPredSlevou.Text = MyCurrStr(s.Cena.nPredSlevou, 10);
        st.TZ1.Text = MyCurrStr(s.Cena.nTZ1, 10);
        st.TZ2.Text = MyCurrStr(s.Cena.nTZ2, 10);
        st.Mezisouc.Text = MyCurrStr(s.Cena.nMezisouc, 10);
        st.CenaSlevy.Text = MyCurrStr(s.Cena.nSleva, 10);
        st.Label6.Viditelny = true;
        st.CenaNet.Text = MyCurrStr(s.Cena.SNetto, 10);
    } else if (rezim == 2) {
        // Mode 2 hides the net amount and the subtotal rows, showing only the price before
        // discount and the discount.
        st.CenaNet.Text.clear();
        st.Label6.Viditelny = false;
        for (Popis *p : {&st.LabTz1, &st.LabTZ2, &st.LabMezisouc, &st.TZ1, &st.TZ2, &st.Mezisouc})
            p->Viditelny = false;
        st.CenaPredSlevou.Text = MyCurrStr(s.Cena.nPredSlevou, 10);
        st.CenaSlevy.Text = MyCurrStr(s.Cena.nSleva, 10);
    }
}

} // namespace qmr
