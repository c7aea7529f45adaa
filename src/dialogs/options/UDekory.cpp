/*
 * Decides which panes of the glazing are asked for, filters the glass catalogue into one sorted
 * list per pane, lays out the visible columns and keeps each pane's choice until Potvrd writes all
 * of them to the session. The filter uses role flags, reinforcement, stained glass and a price
 * read from the infill catalogue. The constructor must keep its order: Pozadovane, then column
 * visibility, then seznamy and rozloz (which counts visible columns), then enableOk. Aktivuj makes
 * the automatic choices once. Vyber checks the column before passing a click to vyber, which
 * Aktivuj calls directly. SklaUplna reuses Pozadovane to check the glass already stored in the
 * session.
 */
#include "dialogs/options/UDekory.h"

#include "catalogues/Katalog.h"
#include "dialogs/common/Razeni.h"

#include <algorithm>

namespace qmr {

namespace {

// Layout: with only the outer and inner pane two columns of 440 (lists of 420); a third
// and a fourth column make all of them narrower.
constexpr int kOkraj = 10;
constexpr int kPanelTop = 10;
constexpr int kNadpisTop = 6;
constexpr int kNadpisVyska = 20;
constexpr int kSeznamTop = 28;
constexpr int kSeznamVyska = 260;
constexpr int kObrazekTop = 298;
constexpr int kObrazek = 200; // pictures are square
constexpr int kPanelVyska = kObrazekTop + kObrazek + kOkraj;
constexpr int kTlacitkoSirka = 84;
constexpr int kTlacitkoVyska = 26;

// The outer and inner columns are always visible, so the count is at least 2. Two columns give a
// form 10+450+450 = 910 wide; four give 10+4·235 = 950.
int sirkaSloupce(int pocet) { return pocet <= 2 ? 440 : pocet == 3 ? 300 : 225; }

// rfind starting at position 0 can only match at the start, so this is a prefix test.
bool zacina(const std::string &s, const char *pre) { return s.rfind(pre, 0) == 0; }

} // namespace

std::string KlicCenySkla(int TypSkla, int SFormat, int SZaskleni)
{
    static constexpr const char *kPredpona[] = {"BM", "PS", "SSM", "VS"};
    // A type outside 1..4 yields an empty key. The caller then skips the price lookup and leaves
    // the price at 0.
    if (TypSkla < 1 || TypSkla > 4)
        return {};
    // Type 2 picks index 1, "PS"; with format 1 and variant 3 this gives "PSF1S3".
    return std::string(kPredpona[TypSkla - 1]) + "F" + std::to_string(SFormat) + "S" + std::to_string(SZaskleni);
}

PozadovaneTabule Pozadovane(const Session &s, bool vitraz, int VitrPis)
{
    PozadovaneTabule p;
    const bool vicevrstve = s.STrojsklo || s.SCtyrsklo;
    // The outer pane is not needed with SGlas or with stained glass of kind 3.
    p.MaByt1 = !(s.SGlas || (vitraz && VitrPis == 3));
    p.Mabyt2 = true;
    // The middle pane is needed with triple or quadruple glazing, or with an overlay of more than
    // 1, unless stained glass other than kind 3 is chosen. Plain double glazing has no middle
    // pane, and stained glass of kind 1 also drops the outer pane there.
    if (vicevrstve || (s.SPrekryvna && s.SPrekryv > 1)) {
        p.MaBytP = !vitraz || VitrPis == 3;
    } else {
        p.MaBytP = false;
        if (vitraz && VitrPis == 1)
            p.MaByt1 = false;
    }
    p.MaBytP2 = s.SCtyrsklo;
    p.Vnejsi = p.MaByt1;
    // An overlay alone can set MaBytP, but the second column is shown only with triple or
    // quadruple glazing.
    p.Druha = vicevrstve && p.MaBytP;
    p.Treti = s.SCtyrsklo && p.MaBytP2;
    return p;
}

bool SklaUplna(const Session &s)
{
    const PozadovaneTabule p = Pozadovane(s, s.VitrazVybrana, s.SVitraz.DVitraz.VitrPis);
    // A pane counts as filled when its code is non-empty; the inner pane is always required.
    const auto ma = [](const TDekor &d) { return !d.DDekor.Kod.empty(); };
    return (!p.Vnejsi || ma(s.SDekor1)) && ma(s.SDekor2) && (!p.Druha || ma(s.SDekorP)) &&
           (!p.Treti || ma(s.SDekor4));
}

TVDekory::TVDekory(Session &s, Messages &m, const PictureStore &obrazky) : s_(s), m_(m), obrazky_(obrazky)
{
    pozadovane_ = Pozadovane(s, s.VitrazVybrana, s.SVitraz.DVitraz.VitrPis);
    jeflt8_ = s.SVyztuz == 4 || s.SVyztuz == 5;

    const struct {
        Tabule t;
        const char *nadpis;
    } nadpisy[] = {{Tabule::Vnejsi, kStranaVnejsi},
                   {Tabule::Druha, kSzyba2},
                   {Tabule::Treti, kSzyba3},
                   {Tabule::Vnitrni, kStranaVnitrni}};
    for (const auto &n : nadpisy) {
        Sloupec &c = sloupec(n.t);
        c.panel.Nadpis.Text = n.nadpis;
        c.panel.Vzorek.Viditelny = false;
        // The outer column stays, with its list disabled, when that pane is not asked for.
        c.panel.Viditelny = c.panel.Povoleny = zadana(n.t) || n.t == Tabule::Vnejsi;
    }
    // With the list disabled, Vyber ignores clicks there. Aktivuj still reaches it through vyber
    // when the reinforcement dictates the pane.
    sloupec(Tabule::Vnejsi).panel.SeznamPovolen = pozadovane_.MaByt1;

    seznamy();
    rozloz();
    enableOk();
}

bool TVDekory::vicevrstve() const { return s_.STrojsklo || s_.SCtyrsklo; }

bool TVDekory::MaByt(Tabule t) const
{
    switch (t) {
    case Tabule::Vnejsi:
        return pozadovane_.MaByt1;
    case Tabule::Vnitrni:
        return pozadovane_.Mabyt2;
    case Tabule::Druha:
        return pozadovane_.MaBytP;
    case Tabule::Treti:
        return pozadovane_.MaBytP2;
    }
    return false;
}

bool TVDekory::zadana(Tabule t) const
{
    switch (t) {
    case Tabule::Vnejsi:
        return pozadovane_.Vnejsi;
    case Tabule::Vnitrni:
        return true;
    case Tabule::Druha:
        return pozadovane_.Druha;
    case Tabule::Treti:
        return pozadovane_.Treti;
    }
    return false;
}

bool TVDekory::Jeden(Tabule t) const { return zadana(t) && sloupec(t).panel.Seznam.size() == 1; }

void TVDekory::seznamy()
{
    Session &s = s_;
    const TSifraSoubor &dekory = Katalog(s, kDekory);
    const TSifraSoubor &vyplne = Katalog(s, kVyplne);
    const std::string &vypln = s.SVypln.DVypln.Nazev;
    const bool maByt1 = pozadovane_.MaByt1;
    const bool maBytP = pozadovane_.MaBytP;
    const bool maBytP2 = pozadovane_.MaBytP2;

    std::array<std::vector<std::string>, 4> nazvy;
    // Lists are indexed by the Tabule value, matching sloupce_.
    const auto pridej = [&nazvy](Tabule t, const std::string &nazev) { nazvy[std::size_t(t)].push_back(nazev); };

    for (const std::string &sekce : dekory.ReadSections()) {
        TDdekor d;
        NactiDekor(dekory, sekce, d);
        const RoleSkla role = NactiRoleSkla(dekory, sekce);
        const std::string &kod = d.Kod;

        // The glass the reinforcement prescribes goes to the outer list, and nowhere else.
        // It skips the eligibility filter below: the reinforcement needs that pane
        // whatever the infill's own glass rules would offer.
        if (kod == "flt08" || kod == "cx444") {
            // flt08 only with SVyztuz 5 and cx444 only with SVyztuz 4. Otherwise these two glasses
            // appear in no list at all.
            if ((kod == "flt08" && s.SVyztuz == 5) || (kod == "cx444" && s.SVyztuz == 4))
                pridej(Tabule::Vnejsi, sekce);
            continue;
        }

        // Connex glass (prefix cx or cp) with reinforcement 4 and thickening up to 14 (triple
        // glazing) or 3 is kept off the inner pane.
        const bool lConnex = (zacina(kod, "cx") || zacina(kod, "cp")) && s.SVyztuz == 4 &&
                             s.SZesil <= (s.STrojsklo ? 14 : 3);
        int typ = d.TypSkla;
        int cena = 0;
        // Prices are read under the infill's name. Type 0 glass needs no price; any other type is
        // dropped unless its price is above zero.
        const std::string klic = KlicCenySkla(typ, s.SFormat, s.SZaskleni);
        if (!klic.empty())
            cena = vyplne.ReadSifra(vypln, klic);
        // With SGlas, cx331 loses its price and cx333 becomes type 0, so cx333 always passes.
        // cx442 and nflt1 become type 2 at price 0, so the check below drops them. Only the local
        // typ changes: d.TypSkla, used later for pictures and the convex check, keeps the
        // catalogue value.
        if (s.SGlas) {
            if (kod == "cx331") {
                cena = 0;
            } else if (kod == "cx333") {
                typ = 0;
            } else if (kod == "cx442" || kod == "nflt1") {
                typ = 2;
                cena = 0;
            }
        }
        if (typ != 0 && cena <= 0)
            continue;

        if (vicevrstve()) {
            // With the reinforcement dictating the outer pane, every ordinary glass is kept out of
            // that list, leaving only the glass added above.
            if (maByt1 && role.LTroj1 && !jeflt8_ && !role.LNeDvojsklo)
                pridej(Tabule::Vnejsi, sekce);
            // With SGlas only cx333 goes to the inner pane; otherwise it needs LTroj2 and must not
            // be connex.
            if (s.SGlas ? kod == "cx333" : role.LTroj2 && !lConnex)
                pridej(Tabule::Vnitrni, sekce);
            if (role.LTrojU) {
                if (maBytP)
                    pridej(Tabule::Druha, sekce);
                if (maBytP2)
                    pridej(Tabule::Treti, sekce);
            }
        } else {
            // In double glazing, LNeDvojsklo keeps a glass out of both lists.
            if (maByt1 && !jeflt8_ && !role.LNeDvojsklo)
                pridej(Tabule::Vnejsi, sekce);
            if (!role.LNeDvojsklo && !lConnex)
                pridej(Tabule::Vnitrni, sekce);
        }
    }

    for (Tabule t : kTabule) {
        const auto &n = nazvy[std::size_t(t)];
        auto &seznam = sloupec(t).panel.Seznam;
        for (std::size_t i : SeradNazvy(n))
            seznam.push_back(n[i]);
    }
}

void TVDekory::rozloz()
{
    RozlozeniDekoru &r = rozlozeni_;
    int pocet = 0;
    // Visibility was set in the constructor before this runs; hidden columns get no rectangle and
    // take no width.
    for (Tabule t : kTabule)
        pocet += Panel(t).Viditelny ? 1 : 0;
    const int sirka = sirkaSloupce(pocet);
    int left = kOkraj;
    for (Tabule t : kTabule) {
        if (!Panel(t).Viditelny)
            continue;
        r.Panel[std::size_t(t)] = {left, kPanelTop, sirka, kPanelVyska};
        left += sirka + kOkraj;
    }
    // The inner width is 420, 280 or 205, so the picture stays 200 square in every case.
    const int vnitrni = sirka - 2 * kOkraj;
    r.Nadpis = {kOkraj, kNadpisTop, vnitrni, kNadpisVyska};
    r.Seznam = {kOkraj, kSeznamTop, vnitrni, kSeznamVyska};
    const int obrazek = std::min(kObrazek, vnitrni);
    r.Vzorek = {kOkraj, kObrazekTop, obrazek, obrazek};
    r.Sirka = left;
    // kPanelVyska is 298+200+10 = 508, so the buttons sit at 528 and the form is 564 high.
    const int tlTop = kPanelTop + kPanelVyska + kOkraj;
    r.Vyska = tlTop + kTlacitkoVyska + kOkraj;
    r.EscButton = {r.Sirka - kOkraj - kTlacitkoSirka, tlTop, kTlacitkoSirka, kTlacitkoVyska};
    // Cancel is right-aligned inside the margin, and OK sits 8 px to its left.
    r.OKButton = {r.EscButton.Left - 8 - kTlacitkoSirka, tlTop, kTlacitkoSirka, kTlacitkoVyska};
}

Bod TVDekory::Umisteni(int sirka, int vyska) const { return UmistiDialogOsy(s_, sirka, vyska); }

void TVDekory::Aktivuj()
{
    // A second activation of the same dialog changes nothing, so the automatic choices and the
    // warning happen once.
    if (aktivovan_)
        return;
    aktivovan_ = true;
    const Session &s = s_;
    if (s.VitrazVybrana && s.SVitraz.DVitraz.VitrPis == 2)
        m_.Hlaska(kUwaga, kMarteleCisty, kVarovani);
    if (jeflt8_) {
        // The rows are taken at index 0 whatever the list length; vyber ignores an empty list. The
        // third pane is not chosen automatically here.
        vyber(Tabule::Vnejsi, 0);
        if (Panel(Tabule::Druha).Povoleny)
            vyber(Tabule::Druha, 0);
        vyber(Tabule::Vnitrni, 0);
    } else {
        // Only panes asked for whose list has exactly one row are chosen.
        for (Tabule t : {Tabule::Vnejsi, Tabule::Vnitrni, Tabule::Druha, Tabule::Treti})
            if (Jeden(t))
                vyber(t, 0);
    }
}

void TVDekory::Vyber(Tabule t, int radek)
{
    const PanelDekoru &p = Panel(t);
    // Clicks on hidden columns, disabled columns or disabled lists are ignored.
    if (!p.Viditelny || !p.Povoleny || !p.SeznamPovolen)
        return;
    vyber(t, radek);
}

void TVDekory::vyber(Tabule t, int radek)
{
    Sloupec &c = sloupec(t);
    // A row outside the list, including -1, keeps the previous choice.
    if (radek < 0 || radek >= int(c.panel.Seznam.size()))
        return;
    c.panel.Radek = radek;
    TDdekor d;
    // enableOk treats a Polozka of 0 or more as chosen.
    d.Polozka = radek;
    NactiDekor(s_, c.panel.Seznam[std::size_t(radek)], d);
    c.sel.DDekor = d;
    obrazek(c);

    const Session &s = s_;
    // This warning repeats each time the inner pane of a multi-layer glazing is chosen with
    // stained glass of kind 0.
    if (t == Tabule::Vnitrni && vicevrstve() && s.VitrazVybrana && s.SVitraz.DVitraz.VitrPis == 0)
        m_.Hlaska(kUwaga, kWitrazU, kVarovani);
    enableOk();
}

// Convex glass has a picture per infill and glazing variant, with one per infill as the
// fallback; any other glass one of its own.
void TVDekory::obrazek(Sloupec &c)
{
    const TDdekor &d = c.sel.DDekor;
    const std::string &vypln = s_.SVypln.DVypln.Kod;
    std::vector<std::string> jmena;
    if (d.TypSkla == 4) {
        // For a code "A", infill "B" and variant 3 the names tried are "ABS3", then "AB".
        jmena.push_back(d.Kod + vypln + "S" + std::to_string(s_.SZaskleni));
        jmena.push_back(d.Kod + vypln);
    } else {
        jmena.push_back(d.Kod);
    }
    Obrazek &o = c.panel.Vzorek;
    // The picture is cleared first, so it stays hidden when none of the names is found.
    o.Cesta.clear();
    o.Viditelny = false;
    for (const std::string &jmeno : jmena) {
        const std::string cesta = CestaObrazku(s_, "DEKORY", jmeno);
        if (!cesta.empty() && obrazky_.Exists(cesta)) {
            o.Cesta = cesta;
            o.Viditelny = true;
            return;
        }
    }
}

void TVDekory::enableOk()
{
    // A pane is done when it is not asked for or has a row chosen.
    const auto hotova = [this](Tabule t) { return !zadana(t) || SelDekor(t).DDekor.Polozka >= 0; };
    ok_ = hotova(Tabule::Vnejsi) && hotova(Tabule::Vnitrni) && hotova(Tabule::Druha) && hotova(Tabule::Treti);
}

int TVDekory::Potvrd()
{
    const TDdekor &vnejsi = SelDekor(Tabule::Vnejsi).DDekor;
    const TDdekor &vnitrni = SelDekor(Tabule::Vnitrni).DDekor;
    // The check runs only when the outer pane is asked for and both panes are chosen. It returns
    // before anything is written, so the session keeps its old glass.
    if (zadana(Tabule::Vnejsi) && vnejsi.Polozka >= 0 && vnitrni.Polozka >= 0 && vnejsi.TypSkla == 4 &&
        vnitrni.TypSkla == 4) {
        m_.Hlaska(kUwaga, kWypukleJednou, kVarovani);
        return IDOK;
    }
    if (!ok_)
        return IDOK;
    Session &s = s_;
    s.DekoryVybrany = true;
    // Panes not asked for are stored empty, which clears any glass they held in the session
    // before.
    const auto uloz = [this](Tabule t) { return zadana(t) ? SelDekor(t) : TDekor{}; };
    s.SDekor1 = uloz(Tabule::Vnejsi);
    s.SDekor2 = uloz(Tabule::Vnitrni);
    s.SDekorP = uloz(Tabule::Druha);
    s.SDekor4 = uloz(Tabule::Treti);
    return IDOK;
}

} // namespace qmr
