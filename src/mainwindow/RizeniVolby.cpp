#include "mainwindow/RizeniVolby.h"

#include "catalogues/Katalog.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "jobfiles/StavZapis.h"
#include "mainwindow/StartFlow.h"
#include "mainwindow/UGrafika.h"
#include "mainwindow/ZmenaCeny.h"
#include "partners/UJejichDef.h"
#include "partners/UNaseDef.h"
#include "partners/UZakazdef.h"

#include <utility>

namespace qmr {

namespace {

// The controller's steps around the start flow's dialogs.
class OknoRizeni : public OknoStartu {
public:
    explicit OknoRizeni(RizeniVolby &r) : r_(r) {}
    int TestZapisu() override { return r_.Zapis().TestZapisu(); }
    void Prekresli() override { r_.Prekresli(); }

private:
    RizeniVolby &r_;
};

} // namespace

// ---- Creation ---------------------------------------------------------------------------

RizeniVolby::RizeniVolby(Session &s, SluzbyVolby sluzby, Dialogy &dialogy, PohledVolby &pohled,
                         const std::vector<std::string> &argumenty)
    : s_(s), sluzby_(sluzby), dialogy_(dialogy), pohled_(pohled),
      zapis_(s, sluzby.Zpravy, sluzby.Hodiny, sluzby.Soubory)
{
    // The supplier and the customer company first: the customer file gives apFirma (for
    // the caption) and the folder of job files DataPath (for apPath).
    const bool dodavatel = RunCommand(sluzby_.Zpravy, [this] { Nacti(s_, s_.Quilmar); });
    const bool odberatel = RunCommand(sluzby_.Zpravy, [this] { Nacti(s_, s_.Firma); });
    stav_ = VolbaVytvor(s_, sluzby_.Hodiny);
    // A file that cannot be read has been reported just above: once is enough.
    if (!stav_.ChybaOceneni.empty() && dodavatel && odberatel)
        ShowCommandError(sluzby_.Zpravy, stav_.ChybaOceneni);

    radka_ = KontrolaPrikazoveRadky(argumenty, sluzby_.Zpravy);

    // A job opened (menu, command line, job list) is checked against its saved price.
    zapis_.PoNacteni = [this](const std::string &cesta) {
        kontrolaCeny_ = NactiUlozeneCeny(cesta);
        kontrolaCesta_ = cesta;
        obnovenoPoNacteni_ = false;
    };
    zapis_.PoUlozeni = [this](const std::string &) { pohled_.PoUlozeni(); };
    zapis_.Zakaznik = [this](Session &) { return dialogy_.Zakaznik(true); };
}

RizeniVolby::~RizeniVolby()
{
    s_.VolbaNeniNil = false;
}

// ---- Refresh ------------------------------------------------------------------------------

void RizeniVolby::Obnov()
{
    if (vObnove_)
        return;
    vObnove_ = true;
    const std::string chyba = stav_.ChybaOceneni;
    RunCommand(sluzby_.Zpravy, [this] {
        if (NacistPriPrvnimObnoveni(s_, radka_) && zapis_.NactiData(radka_.Cesta))
            ZpracujRys(s_, sluzby_.Obrazky);
    });
    VolbaVstup vstup = pohled_.Vstup();
    vstup.Predchozi = &stav_;
    const bool mrizka = s_.MrizkaVybrana;
    VolbaStav novy = qmr::Obnov(s_, vstup);
    if (mrizka && !s_.MrizkaVybrana) {
        // The refresh took the muntin out of the panel (a stained glass, triple glazing):
        // out of the drawing too, or the window and the documents would still show it.
        RunCommand(sluzby_.Zpravy, [this] { ZpracujRys(s_, sluzby_.Obrazky); });
        novy = qmr::Obnov(s_, vstup);
    }
    const VolbaStav stary = std::move(stav_);
    stav_ = std::move(novy);
    // A job just read: its status belongs to the content as refreshed.
    if (s_.apStavObsah.empty() && s_.apStav != StavOferty{} && !s_.apEdited)
        StavPoUlozeni(s_);
    pohled_.Pouzij(stav_, stary);
    vObnove_ = false;
    // A pricing failure is reported once, when it first appears.
    if (!stav_.ChybaOceneni.empty() && stav_.ChybaOceneni != chyba)
        ShowCommandError(sluzby_.Zpravy, stav_.ChybaOceneni);
    obnovenoPoNacteni_ = true;
    pohled_.PoObnove();
}

void RizeniVolby::Prekresli()
{
    Obnov();
    pohled_.Vykresli();
}

std::optional<OznameniZmeny> RizeniVolby::VezmiOznameni()
{
    if (!kontrolaCeny_ || !obnovenoPoNacteni_)
        return std::nullopt;
    const std::optional<UlozeneCeny> ulozene = *kontrolaCeny_;
    kontrolaCeny_.reset();
    return OznameniZmeny{TextZmenyCeny(ulozene, s_.Cena.nKonecna), kontrolaCesta_};
}

template <class F>
void RizeniVolby::Prikaz(F &&f)
{
    RunCommand(sluzby_.Zpravy, std::forward<F>(f));
}

template <class F>
void RizeniVolby::ZmenStav(F &&f)
{
    const VolbaStav stary = stav_;
    std::forward<F>(f)(stav_);
    pohled_.Pouzij(stav_, stary);
}

void RizeniVolby::NastavTitulek(const std::string &t)
{
    // Kept in the state as well, so that the next refresh that decides the caption
    // writes it again when it differs.
    ZmenStav([&t](VolbaStav &st) { st.Titulek = t; });
}

// ---- Commands -----------------------------------------------------------------------------

void RizeniVolby::Start()
{
    Prikaz([this] {
        OknoRizeni okno(*this);
        ZmenStav([&](VolbaStav &st) { StartButtonClick(s_, dialogy_, okno, sluzby_.Obrazky, st); });
    });
}

void RizeniVolby::NowaOferta(const TZakazData &zakaznik)
{
    Prikaz([&] {
        OknoRizeni okno(*this);
        VysledekStartu v = VysledekStartu::Zastaveno;
        ZmenStav([&](VolbaStav &st) { v = StartButtonClick(s_, dialogy_, okno, sluzby_.Obrazky, st); });
        if (v == VysledekStartu::Vypln || v == VysledekStartu::Doplnky) {
            PotvrdZakaznika(s_, zakaznik);
            Prekresli();
        }
    });
}

void RizeniVolby::Klient()
{
    Prikaz([this] {
        const TZakazData pred = s_.Zakaznik.Data;
        if (dialogy_.Zakaznik(false) == IDOK && !StejnyZakaznik(pred, s_.Zakaznik.Data) && PanelNastaven(s_))
            s_.apEdited = true;
        Prekresli();
    });
}

void RizeniVolby::Barvy()
{
    Prikaz([this] {
        Prekresli();
        PoBarvach(s_, dialogy_.Barvy() != IDCANCEL);
        Prekresli();
    });
}

void RizeniVolby::Rozmer()
{
    Prikaz([this] {
        Prekresli();
        bool potvrzen = false;
        if (s_.SPrekryvna) {
            RozmerZacniPrekryv(s_);
            if (!RozmerDvoustranny(s_)) {
                potvrzen = dialogy_.PrekrSpec() != IDCANCEL;
            } else {
                potvrzen = dialogy_.Prekr2Spec() != IDCANCEL;
                RozmerDruhaStrana(s_);
                if (potvrzen) {
                    RozmerPoPrvniStrane(s_);
                    potvrzen = dialogy_.Prekr2Spec() != IDCANCEL;
                }
            }
            if (potvrzen) {
                RozmerPoSpecifikaci(s_);
                ZpracujRys(s_, sluzby_.Obrazky);
                Prekresli();
                potvrzen = dialogy_.Prekryv() != IDCANCEL;
                if (potvrzen)
                    RozmerPoPrekryvu(s_);
            }
        } else {
            potvrzen = dialogy_.Rozmer() != IDCANCEL;
            if (potvrzen)
                RozmerPoRozmerech(s_, sluzby_.Zpravy);
        }
        RozmerKonec(s_, potvrzen, sluzby_.Zpravy);
        Prekresli();
        ZpracujRys(s_, sluzby_.Obrazky);
        Prekresli();
    });
}

void RizeniVolby::Vyztuz()
{
    Prikaz([this] {
        Prekresli();
        PoVyztuzi(s_, dialogy_.Vyztuz() != IDCANCEL);
        Prekresli();
    });
}

void RizeniVolby::Vitraz()
{
    Prikaz([this] {
        Prekresli();
        PoVitrazi(s_, dialogy_.Vitraz() != IDCANCEL);
        Prekresli();
    });
}

void RizeniVolby::Dekory()
{
    Prikaz([this] {
        Prekresli();
        PoDekorech(s_, dialogy_.Dekory() != IDCANCEL, sluzby_.Zpravy);
        Prekresli();
    });
}

void RizeniVolby::Mrizky()
{
    Prikaz([this] {
        Prekresli();
        const bool potvrzen = dialogy_.Mrizky() != IDCANCEL;
        PoMrizce(s_, potvrzen);
        if (potvrzen) {
            Prekresli();
            if (ObnovObr(s_, sluzby_.Obrazky))
                Prekresli();
            // The drawing name the printouts and the order carry follows the muntin too,
            // and the window shows the picture a reopened job will show.
            ZpracujRys(s_, sluzby_.Obrazky);
        }
        Prekresli();
    });
}

void RizeniVolby::Doplnky()
{
    Prikaz([this] {
        Prekresli();
        DoplnkyAUmisteni(s_, dialogy_);
        Prekresli();
        if (s_.PrepisMadlo)
            Prekresli();
    });
}

void RizeniVolby::Poznamky()
{
    Prikaz([this] {
        Prekresli();
        PoPoznamkach(s_, dialogy_.Poznamky() != IDCANCEL);
        Prekresli();
    });
}

void RizeniVolby::Objednavka()
{
    Prikaz([this] {
        Prekresli();
        dialogy_.Objednavka();
        Prekresli();
    });
}

void RizeniVolby::Nabidka()
{
    Prikaz([this] {
        Prekresli();
        dialogy_.Nabidka();
        Prekresli();
    });
}

void RizeniVolby::BarvaRamu(int strana)
{
    Prikaz([this, strana] {
        if (BarvaRamuMuze(s_, strana)) {
            PredBarvouRamu(s_, strana);
            PoBarveRamu(s_, strana, dialogy_.BarvaRamu() != IDCANCEL);
        }
        Prekresli();
    });
}

void RizeniVolby::Novy()
{
    Prikaz([this] {
        if (zapis_.TestZapisu() == IDCANCEL)
            return;
        ZmenStav([this](VolbaStav &st) { NovyPlik(s_, st, sluzby_.Hodiny); });
        Prekresli();
    });
}

void RizeniVolby::Otevrit()
{
    Prikaz([this] {
        zapis_.FileOpen();
        ZpracujRys(s_, sluzby_.Obrazky);
        Prekresli();
    });
}

void RizeniVolby::Ulozit()
{
    Prikaz([this] {
        Prekresli();
        if (zapis_.Ulozit() == IDYES)
            NastavTitulek(TitulekPoUlozeni(s_));
        Prekresli();
    });
}

void RizeniVolby::UlozitJako()
{
    Prikaz([this] {
        Prekresli();
        if (zapis_.UlozitJako(false) == IDYES)
            NastavTitulek(TitulekPoUlozeni(s_));
        Prekresli();
    });
}

void RizeniVolby::DefiniceCen()
{
    Prikaz([this] {
        if (s_.apHeslo && dialogy_.Heslo() == IDCANCEL)
            return;
        const bool potvrzen = dialogy_.CenyDef() != IDCANCEL;
        ZmenStav([&](VolbaStav &st) { PoDefiniciCen(s_, st, potvrzen); });
        Prekresli();
    });
}

void RizeniVolby::Predvolby()
{
    Prikaz([this] {
        dialogy_.Predvolby();
        Prekresli();
    });
}

void RizeniVolby::DefiniceOdb()
{
    Prikaz([this] {
        // The company list needs no password; the customer definition does.
        if (s_.apHeslo && !s_.apVyberOdb && dialogy_.Heslo() == IDCANCEL)
            return;
        if (s_.apVyberOdb)
            dialogy_.SeznamFirem();
        else
            dialogy_.Odberatel();
        Nacti(s_, s_.Firma);
        Prekresli();
    });
}

void RizeniVolby::DefiniceDod()
{
    Prikaz([this] {
        dialogy_.Dodavatel();
        Nacti(s_, s_.Quilmar);
        Prekresli();
    });
}

void RizeniVolby::Prepocet()
{
    Prikaz([this] {
        if (dialogy_.Prepocet() != IDCANCEL) {
            // The catalogue changed on disk (a recalculation or a restore): the open job
            // takes today's prices of its items, and the price-change notice is decided
            // again against the figures saved in its file. An edited job is no longer
            // what was saved, so it gets no notice.
            NactiCenyVybranych(s_);
            kontrolaCeny_ = s_.apEdited ? std::nullopt : NactiUlozeneCeny(s_.apPath);
            kontrolaCesta_ = s_.apPath;
            obnovenoPoNacteni_ = false;
        }
        Prekresli();
    });
}

void RizeniVolby::NastavTisk()
{
    Prikaz([this] { dialogy_.NastavTisk(); });
}

void RizeniVolby::Oprogramu()
{
    Prikaz([this] { dialogy_.Oprogramu(); });
}

void RizeniVolby::Test() { TestClick(s_); }

void RizeniVolby::EdytujMimoTo()
{
    Prikaz([this] {
        s_.apJenCteni = false;
        Prekresli();
    });
}

void RizeniVolby::Rozhodnuti(StavZakazky stav)
{
    // An empty window has no quote to answer.
    Prikaz([this, stav] {
        if (PanelNastaven(s_))
            RozhodnutiZakaznika(s_, stav, sluzby_.Hodiny.Now());
    });
}

void RizeniVolby::OtevriSoubor(const std::string &cesta)
{
    Prikaz([this, cesta] {
        const PrikazovaRadka r = KontrolaPrikazoveRadky({cesta}, sluzby_.Zpravy);
        if (r.NacistData && zapis_.OtevriSoubor(r.Cesta))
            ZpracujRys(s_, sluzby_.Obrazky);
        Prekresli();
    });
}

void RizeniVolby::OtevritZeSeznamu(const std::string &cesta)
{
    Prikaz([this, &cesta] {
        if (zapis_.OtevriSoubor(cesta))
            ZpracujRys(s_, sluzby_.Obrazky);
        Prekresli();
        pohled_.Aktivuj();
    });
}

// ---- Closing ----------------------------------------------------------------------------------

bool RizeniVolby::MuzeZavrit()
{
    int odpoved = IDCANCEL;
    // A save that fails on the way out keeps the window open: the changes are not lost.
    RunCommand(sluzby_.Zpravy, [&] { odpoved = zapis_.TestZapisu(); });
    return odpoved != IDCANCEL;
}

int RizeniVolby::Zavri()
{
    const int kod = KodUkonceni(stav_, s_);
    s_.VolbaNeniNil = false;
    return kod;
}

// ---- Mouse-coordinate test mode -------------------------------------------------------------

bool RizeniVolby::Stisk(int x, int y)
{
    if (!s_.TestMysi)
        return false;
    const std::string pred = stav_.Titulek;
    // The topmost control at the point: the opening outline, the picture, else the window.
    auto uvnitr = [&](const Tvar &t) {
        return t.Viditelny && x >= t.Left && x < t.Right() && y >= t.Top && y < t.Bottom();
    };
    const Tvar &r = stav_.Rantl;
    const Tvar &h = stav_.HlavniRys;
    if (uvnitr(r))
        NastavTitulek(TestTitulek(x - r.Left, y - r.Top));
    else if (uvnitr(h))
        NastavTitulek(TestTitulek(x - h.Left, y - h.Top));
    else
        NastavTitulek(TestTitulek(x, y));
    return stav_.Titulek != pred;
}

} // namespace qmr
