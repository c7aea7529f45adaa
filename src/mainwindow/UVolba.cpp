/*
 * Carries out the main window's commands on the shared Session and the window state VolbaStav
 * without showing dialogs. Creation loads the settings and fresh records, VolbaZrusVse clears the
 * choices, and the function run after each dialog sets flags and apEdited. NovyPlik and
 * StartDokonci both call NovaZakazka before OcenOkno, so the price panel's caption already carries
 * the new file name. The start flow expects StartNovaVypln, StartRozhodniFormat,
 * StartPotrebujeVariantu and StartDokonci in that order. The command-line path checked at creation
 * is loaded at most once, through NacistPriPrvnimObnoveni.
 */
#include "mainwindow/UVolba.h"

#include "core/Clock.h"
#include "core/Errors.h"
#include "core/Funkce.h"
#include "core/Messages.h"
#include "mainwindow/UCenyPanel.h"
#include "mainwindow/VolbaTexty.h"
#include "partners/UJejichDef.h"
#include "partners/UNaseDef.h"
#include "partners/UZakazdef.h"
#include "pricing/UCenyDef.h"
#include "pricing/UOcen.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qmr {

namespace {

// An accessory slot as a new slot object holds it.
TODoplnek novyDoplnek()
{
    TODoplnek d;
    // Polozka -1 marks the slot empty, and KontrolaDoplnku skips such slots.
    d.DDoplnek.Polozka = -1;
    d.DDoplnek.MaxTloust = 99;
    d.DDoplnek.SBarvaDR = -1;
    d.DDoplnek.PocetKs = 1;
    return d;
}

// The panel's records as the window creates them: no infill, colours, glass, muntin or
// accessory, no notes, no reinforcement.
void novePolozky(Session &s)
{
    s.SVypln = TOVypln{};
    s.SVypln.DVypln.Polozka = -1;
    for (TOBarva *b : {&s.SBarva1, &s.SBarva2, &s.SBarva12})
        *b = TOBarva{};
    for (TROBarva *b : {&s.RBarva1, &s.RBarva2, &s.PBarva1, &s.PBarva2})
        *b = TROBarva{};
    s.SVitraz = TOVitraz{};
    for (TDekor *d : {&s.SDekor1, &s.SDekor2, &s.SDekorP, &s.SDekor4})
        *d = TDekor{};
    s.SMrizka = TOMrizka{};
    for (TODoplnek *d : SlotyDoplnku(s))
        *d = novyDoplnek();
    s.SPoznamky.clear();
    s.PrepisMadlo = false;
    s.FixRozmer = false;
    s.SVyztuz = -1;
    // The overlay's fastening points and the second overlay's sides belong to the panel
    // they were set on.
    for (int *k : {&s.KotH1, &s.KotH2, &s.KotD1, &s.KotD2, &s.KotL1, &s.KotL2, &s.KotL3, &s.KotL4, &s.KotP1,
                   &s.KotP2, &s.KotP3, &s.KotP4, &s.PVL2, &s.PVP2, &s.PVH2, &s.PVD2})
        *k = 0;
}

void skryjTvary(VolbaStav &st)
{
    // Only visibility changes; the positions stay for the next placement.
    st.Rantl.Viditelny = false;
    st.Prekryv.Viditelny = false;
    st.PomRys.Viditelny = false;
    for (auto *pole : {&st.Shape, &st.MShape, &st.SShape})
        for (Tvar &t : *pole)
            t.Viditelny = false;
    for (Tvar &t : st.PH)
        t.Viditelny = false;
    for (Tvar &t : st.PV)
        t.Viditelny = false;
}

std::string velkymi(std::string t)
{
    // Only ASCII letters change; any other byte, non-ASCII ones included, passes through
    // unchanged.
    for (char &c : t)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return t;
}

} // namespace

std::pair<int, int> VystredOkno(Session &s, int screenW, int screenH, int winW, int winH)
{
    // A window larger than the screen starts at 0. Otherwise the spare space is halved and rounded
    // with halves to even: 1921 - 1000 = 921 gives 460.
    const int left = screenW < winW ? 0 : Zaokrouhli((screenW - winW) / 2.0);
    const int top = screenH < winH ? 0 : Zaokrouhli((screenH - winH) / 2.0);
    s.VolbaLeft = left;
    s.VolbaTop = top;
    return {left, top};
}

VolbaStav VolbaVytvor(Session &s, const Clock &hodiny)
{
    VytvorJmeno(s, false);
    s.ObjMozna = false;
    s.TypZakazky = 0;

    novePolozky(s);

    VolbaStav st = PocatecniStav(s);
    // A settings file that cannot be read is reported (the first failure) and the window
    // still comes up.
    const auto nacti = [&st](auto &&krok) {
        try {
            krok();
        } catch (const QmrError &e) {
            if (st.ChybaOceneni.empty())
                st.ChybaOceneni = e.what();
        }
    };
    // Both files share one step: when SCeny fails, SVolby is not read either and keeps what it
    // held.
    nacti([&] {
        Nacti(s, s.SCeny);
        Nacti(s, s.SVolby);
    });

    s.apTermin = hodiny.Today();
    s.apDatObj = hodiny.Today();
    s.apCislo.clear();
    s.apPodpis.clear();
    s.apPocet = 0;
    s.apOdvoz = false;

    nacti([&] { Nacti(s, s.Quilmar); });
    st.HlavniRys.Left = 0;
    st.HlavniRys.Top = 0;
    nacti([&] { Nacti(s, s.Firma); }); // apFirma and DataPath
    // DataPath comes from the Firma step just above. If that step failed, the path is built with
    // the DataPath held before.
    s.apPath = s.DataPath + s.apSoubor;

    // The reset runs after all loading, so the sizes and choices it sets are the ones the window
    // starts with. The caption is built last, once apSoubor and apFirma are known.
    VolbaZrusVse(s, st);
    s.VolbaNeniNil = true;
    st.Titulek = TitulekOkna(s);
    return st;
}

void VolbaZrusVse(Session &s, VolbaStav &st)
{
    s.apCislo.clear();
    s.apPocet = 0;
    s.SMail = false;
    s.SVyska = 2200;
    s.SSirka = 1000;
    s.PVL = s.PVP = s.PVH = s.PVD = 10;
    s.SPrekryvna = false;
    s.SPrekryv = 0;
    s.PrekryvVybran = false;
    s.Prekryv2Vybran = false;
    s.SVypln.DVypln.Polozka = -1;
    s.VyplnVybrana = false;
    s.NeznamaVypln.clear();
    // There is no profile to choose: the window's profile line (TextProfilu) stays empty.
    s.SFormat = -1;
    s.SZaskleni = -1;
    s.RozmerVybran = false;
    s.BarvyVybrany = false;
    s.VitrazVybrana = false;
    s.DekoryVybrany = false;
    s.MrizkaVybrana = false;
    s.SVyztuz = -1;
    s.SMadlo = false;
    for (int *n : {&s.SRamecek1, &s.SRamecek2, &s.SOMrizka, &s.SOPaska1, &s.SOPaska2, &s.SODrazka1,
                   &s.SODrazka2, &s.SODr1, &s.SODr2})
        *n = 0;
    for (bool *f : {&s.SKamen, &s.SKamen1, &s.SKamen2, &s.SDvojbarva, &s.ProjitVyztuze, &s.ProselVyztuze,
                    &s.ZmensenyVyrez, &s.STrojsklo, &s.SCtyrsklo, &s.Zesilena, &s.SZetkova, &s.SEnkova,
                    &s.SRameckova, &s.SPosunOs})
        *f = false;
    s.SZesil = 0;
    s.SHPosun = 0;
    s.SVPosun = 0;
    s.SBarva1.DBarva.ObjDni = 0;
    s.SBarva2.DBarva.ObjDni = 0;
    s.RBarva1.RBarva.ObjDni = 0;
    s.RBarva2.RBarva.ObjDni = 0;
    skryjTvary(st);
    s.VidimPomRys = false;
    for (TODoplnek *d : SlotyDoplnku(s))
        d->DDoplnek.Namontovat = false;
    s.SPoznamky.clear();
    s.apEdited = false;
    // SZetkova was cleared above, so the line layout is always cleared with false here.
    VynulujCary(s, s.SZetkova);
}

int KodUkonceni(const VolbaStav &st, const Session &s)
{
    // The order button decides first: even a mailed order gives 0 while the button is disabled.
    if (!st.ObjButtonPovolen)
        return 0;
    return s.SMail ? 2 : 1;
}

bool JeSouborZakazky(const std::string &cesta)
{
    // extension() keeps the dot: "job.qmr" gives ".QMR" and matches. A name without an extension
    // gives an empty string and does not.
    const std::string ext = velkymi(std::filesystem::path(cesta).extension().string());
    return ext == ".QMS" || ext == ".QMR";
}

PrikazovaRadka KontrolaPrikazoveRadky(const std::vector<std::string> &argumenty, Messages &m)
{
    PrikazovaRadka r;
    r.PocetArgumentu = static_cast<int>(argumenty.size());
    // Zero or several arguments leave only the count; Cesta stays empty and NacistData false.
    if (argumenty.size() != 1)
        return r;
    std::error_code ec;
    // When the absolute path cannot be built, the argument is used as given. lexically_normal then
    // drops "." segments and resolves ".." against the preceding name.
    std::filesystem::path p = std::filesystem::absolute(argumenty[0], ec);
    if (ec)
        p = argumenty[0];
    r.Cesta = p.lexically_normal().string();
    if (!JeSouborZakazky(r.Cesta))
        return r;
    // A directory, a missing file or an error while checking is reported as not found.
    if (std::filesystem::is_regular_file(r.Cesta, ec))
        r.NacistData = true;
    else
        m.Chyba(std::string(kTitulQuilmar), std::string(kSouborNenalezen) + r.Cesta);
    return r;
}

bool NacistPriPrvnimObnoveni(const Session &s, PrikazovaRadka &r)
{
    // The flag is cleared only when the load is due, so the load happens at most once. While the
    // window does not exist yet, the request waits.
    if (!r.NacistData || r.PocetArgumentu != 1 || !s.VolbaNeniNil)
        return false;
    r.NacistData = false;
    return JeSouborZakazky(r.Cesta);
}

void NovyPlik(Session &s, VolbaStav &st, const Clock &hodiny)
{
    VolbaZrusVse(s, st);
    // Nothing of the job before: neither its status nor its order's sends.
    s.apStav = {};
    s.apStavObsah.clear();
    s.apJenCteni = false;
    s.apOdeslani.clear();
    s.DoplnkyVybrany = false;
    s.SMadlo = false;
    s.SPoznamky.clear();
    s.apTermin = hodiny.Today() + 5;
    s.apDatObj = hodiny.Today();
    s.apCislo.clear();
    s.apPodpis.clear();
    s.apPocet = 0;
    s.apOdvoz = false;
    // NovaZakazka runs before OcenOkno, so the caption OcenOkno builds uses the new name.
    NovaZakazka(s, st);
    OcenOkno(s, st);
}

void NovaZakazka(Session &s, VolbaStav &st)
{
    // A new job is nobody's until its customer is chosen: it never inherits the customer
    // of the job shown before.
    ZrusZakaznika(s.Zakaznik.Data);
    s.apNovaZakazka = true;
    s.apSoubor = std::string(kNovyPlik);
    s.apPath = s.DataPath + s.apSoubor;
    st.Titulek = std::string(kTitulOkna) + s.apSoubor;
}

std::string TitulekPoUlozeni(const Session &s) { return std::string(kTitulOkna) + s.apSoubor; }

void PoDefiniciCen(Session &s, VolbaStav &st, bool potvrzeno)
{
    // New settings change the price of a configured job only; an empty window stays
    // unchanged (nothing to save).
    if (potvrzeno && PanelNastaven(s))
        s.apEdited = true;
    OcenOkno(s, st);
}

void TestClick(Session &s) { s.TestMysi = !s.TestMysi; }

std::string TestTitulek(int x, int y) { return std::to_string(x) + ", " + std::to_string(y); }

// ---- Start flow ----------------------------------------------------------------------

void StartNovaVypln(Session &s, PictureStore &obrazky, VolbaStav &st)
{
    try {
        // A false Load leaves VidimPomRys as it was. Only QmrError is caught; any other exception
        // propagates.
        if (obrazky.Load(PictureStore::Target::Picture, s.SImage))
            s.VidimPomRys = true;
    } catch (const QmrError &) {
        // A picture that cannot be decoded leaves the drawing as it was.
    }
    // NastavMaxima runs first, because the size is then set to the limits it computed.
    NastavMaxima(s, false);
    s.SSirka = s.MaxSirka;
    s.SVyska = s.MaxVyska;
    s.SMail = false;
    st.Rantl.Viditelny = false;
    st.PomRys.Viditelny = false;
    for (bool *f : {&s.BarvyVybrany, &s.DekoryVybrany, &s.RozmerVybran, &s.Zesilena, &s.PrekryvVybran,
                    &s.Prekryv2Vybran, &s.ZmensenyVyrez, &s.VitrazVybrana, &s.MrizkaVybrana, &s.ProjitVyztuze,
                    &s.ProselVyztuze, &s.SPosunOs, &s.DoplnkyVybrany})
        *f = false;
    s.SZesil = 0;
    s.SHPosun = 0;
    s.SVPosun = 0;
    s.SPoznamky.clear();
    s.apCislo.clear();
    s.apPocet = 0;
}

void StartBezPredchozihoPanelu(Session &s, VolbaStav &st)
{
    novePolozky(s);
    // novePolozky empties the records first, then the reset clears the choice flags.
    // DoplnkyVybrany is cleared here because the reset keeps it.
    VolbaZrusVse(s, st);
    s.DoplnkyVybrany = false;
    s.SMadlo = false;
}

bool StartRozhodniFormat(Session &s)
{
    // A fixed format counts only with single glazing and a non-empty SFixFormat.
    const bool pevnyFormat = s.SJednoZask && !s.SFixFormat.empty();
    if (!(s.SDyha || s.SHlinik || s.SHlinik2 || s.SRadaK || s.SPulpanel || pevnyFormat))
        return false;
    if (pevnyFormat) {
        // "F<format>S<glazing>"
        const std::string f = SubStr(s.SFixFormat, 2, 1);
        const std::string z = SubStr(s.SFixFormat, 4, 1);
        auto cislice = [](const std::string &c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; };
        if (!cislice(f) || !cislice(z))
            return false;
        s.SFormat = f[0] - '0';
        s.SZaskleni = z[0] - '0';
        return true;
    }
    const std::string &kod = s.SVypln.DVypln.Kod;
    const bool bezSkla = kod == "B0" || kod == "K0" || kod == "D0" || kod == "W0" || s.SZetkova || s.SEnkova ||
                         s.SKamen || s.SPulpanel;
    s.SZaskleni = bezSkla ? 0 : 1;
    // The previous SFormat is read here: K0 at 3 becomes 2, and K0 at -1 becomes 1. A half panel
    // always gets 2.
    s.SFormat = (s.SPulpanel || (kod == "K0" && s.SFormat >= 2)) ? 2 : 1;
    return true;
}

bool StartPotrebujeVariantu(const Session &s)
{
    return (s.SVypln.DVypln.Kod == "NI" && s.SFormat == 2) || s.SExcentr || s.SAsymp;
}

void StartDokonci(Session &s, PictureStore &obrazky, VolbaStav &st)
{
    s.apEdited = true;
    // Not the job shown before: saving it must not overwrite that job's file.
    NovaZakazka(s, st);
    // The drawing is loaded for the format decided in the flow, and the price comes last.
    ZpracujRys(s, obrazky);
    OcenOkno(s, st);
}

// ---- Option commands -------------------------------------------------------------------

void PoBarvach(Session &s, bool potvrzeno)
{
    if (potvrzeno)
        s.apEdited = true;
    s.apPocet = 0;
    // Reinforcement 3 or 4 cannot stay with an HPL-only colour on either side. Dropping it also
    // clears ProselVyztuze, which PoVyztuzi sets on a confirmed reinforcement.
    if ((s.SVyztuz == 3 || s.SVyztuz == 4) && (s.SBarva1.DBarva.JenomHPL || s.SBarva2.DBarva.JenomHPL)) {
        s.SVyztuz = -1;
        s.ProselVyztuze = false;
    }
}

void PoVyztuzi(Session &s, bool potvrzeno)
{
    if (potvrzeno) {
        s.apEdited = true;
        s.ProselVyztuze = true;
    }
}

void PoVitrazi(Session &s, bool potvrzeno)
{
    if (potvrzeno)
        s.apEdited = true;
    s.apPocet = 0;
}

void PoDekorech(Session &s, bool potvrzeno, Messages &m)
{
    if (potvrzeno) {
        s.apEdited = true;
        KontrolaSkel(s, m);
    }
    s.apPocet = 0;
}

void PoMrizce(Session &s, bool potvrzeno)
{
    if (potvrzeno)
        s.apEdited = true;
}

void PredDoplnky(Session &s) { s.PrepisMadlo = false; }

bool DoplnkyPotrebujiUmisteni(const Session &s)
{
    // Only infill jobs (TypZakazky 1) with accessories chosen qualify. One slot to be mounted
    // without automatic placement is enough.
    if (s.TypZakazky != 1 || !s.DoplnkyVybrany)
        return false;
    for (const TODoplnek *d : SlotyDoplnku(s))
        if (d->DDoplnek.Namontovat && !d->DDoplnek.AutoMontaz)
            return true;
    return false;
}

void PoDoplncich(Session &s, bool potvrzeno)
{
    if (potvrzeno)
        s.apEdited = true;
}

void PoPoznamkach(Session &s, bool potvrzeno)
{
    if (potvrzeno)
        s.apEdited = true;
}

void RozmerZacniPrekryv(Session &s) { s.SStrana = 1; }

bool RozmerDvoustranny(const Session &s) { return s.SPrekryv >= 2; }

void RozmerDruhaStrana(Session &s) { s.SStrana = 2; }

void RozmerPoPrvniStrane(Session &s) { s.apEdited = true; }

void PrepoctiZmensenyVyrez(Session &s) { s.ZmensenyVyrez = s.SSirka < s.hraSirka || s.SVyska < s.hraVyska; }

void RozmerPoSpecifikaci(Session &s)
{
    s.SStrana = 1;
    PrepoctiZmensenyVyrez(s);
    s.apEdited = true;
}

void RozmerPoPrekryvu(Session &s)
{
    s.PrekryvVybran = true;
    // The second overlay counts as chosen only when there is more than one overlay.
    if (s.SPrekryv > 1)
        s.Prekryv2Vybran = true;
}

void RozmerPoRozmerech(Session &s, Messages &m)
{
    s.apEdited = true;
    // The accessory thickness check runs before the glass check.
    KontrolaDoplnku(s);
    KontrolaSkel(s, m);
}

void RozmerKonec(Session &s, bool posledniPotvrzen, Messages &m)
{
    PrepoctiZmensenyVyrez(s);
    if (posledniPotvrzen)
        KontrolaSkel(s, m);
}

bool BarvaRamuMuze(const Session &s, int strana)
{
    // Any side other than 1 reads the second side's stone flag and frame colour.
    const bool kamen = strana == 1 ? s.SKamen1 : s.SKamen2;
    const TRbarva &r = (strana == 1 ? s.RBarva1 : s.RBarva2).RBarva;
    if (s.SHlinik && !kamen)
        return false;
    return !r.Hlinik && !r.Kod.empty();
}

void PredBarvouRamu(Session &s, int strana) { s.StranaR = static_cast<std::uint8_t>(strana == 1 ? 1 : 2); }

void PoBarveRamu(Session &s, int strana, bool potvrzeno)
{
    if (!potvrzeno)
        return;
    // The colour chosen in the dialog (PBarva) becomes the side's frame colour only when the
    // dialog is confirmed.
    if (strana == 1)
        s.RBarva1 = s.PBarva1;
    else
        s.RBarva2 = s.PBarva2;
    s.apEdited = true;
}

void KontrolaDoplnku(Session &s)
{
    // Four slots are read, indexes 0 to 3.
    const auto sloty = SlotyDoplnku(s);
    for (int i = 0; i < 4; ++i) {
        const TDDoplnek &d = sloty[i]->DDoplnek;
        // Empty slots (Polozka below 0) and slots without a thickness limit are skipped.
        if (d.Polozka < 0 || !d.MaxTl)
            continue;
        // Minimum makes MaxTloust a lower limit, so MaxTloust 40 with CTloustka 36 removes the
        // slot. Otherwise MaxTloust is an upper limit, so 36 against 30 removes it.
        const bool nevejde = d.Minimum ? s.CTloustka < d.MaxTloust : s.CTloustka > d.MaxTloust;
        if (!nevejde)
            continue;
        // Whole slots move up one place, and the loop goes on at i + 1.
        for (int j = i; j < 3; ++j)
            *sloty[j] = *sloty[j + 1];
        // Slot 4 keeps its other contents but is marked empty by Polozka -1.
        sloty[3]->DDoplnek.Polozka = -1;
    }
}

} // namespace qmr
