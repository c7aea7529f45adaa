// The walk: the start flow run again and again with the program's own dialog logic, each
// run taking the next untried answer of some dialog, until every answer of every dialog
// has been given once (a depth-first search over the answers, each run replayed from the
// type dialog, because dialogs are not copied). A recording picture store notes every
// picture asked on the way; what the picture shows comes from Popisy.cpp.
#include "pictures/PotrebneObrazky.h"

#include "catalogues/Katalog.h"
#include "catalogues/KodRysu.h"
#include "catalogues/PictureStore.h"
#include "catalogues/Seznamy.h"
#include "core/Funkce.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "dialogs/infill/Dialogy.h"
#include "dialogs/infill/UFormat.h"
#include "dialogs/infill/UODrazka.h"
#include "dialogs/infill/UOMrizka.h"
#include "dialogs/infill/UOPaska.h"
#include "dialogs/infill/UOPrava.h"
#include "dialogs/infill/UORam.h"
#include "dialogs/infill/UTyp.h"
#include "dialogs/infill/UVypln.h"
#include "dialogs/options/UBarva.h"
#include "dialogs/options/UMrizky.h"
#include "dialogs/options/UPrekr2spec.h"
#include "dialogs/options/UPrekrSpec.h"
#include "dialogs/options/URozmer.h"
#include "dialogs/options/UVitraz.h"
#include "mainwindow/UGrafika.h"
#include "mainwindow/UVolba.h"
#include "mainwindow/UVolbaModel.h"
#include "pictures/Popisy.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace qmr {

namespace {

using namespace obrazky;
using Druh = PotrebnyObrazek::Druh;

std::string cislo(int n) { return std::to_string(n); }

// Notes every picture asked for. The answer is the program folder the generator makes:
// every picture is there, except the pictures 2 and 3 of the infill selection where they
// would mean nothing (see maObrazek).
class Zaznam : public PictureStore {
public:
    std::function<bool(const std::string &)> ma = [](const std::string &) { return true; };
    mutable std::vector<std::string> chtene;

    bool Exists(const std::string &path) const override { return ptej(path); }
    bool Readable(const std::string &path) const override { return ptej(path); }
    bool Load(Target, const std::string &path) override { return ptej(path); }

private:
    bool ptej(const std::string &path) const
    {
        chtene.push_back(path);
        return ma(path);
    }
};

// The dialogs of the walk show no messages.
class BezZprav : public Messages {
public:
    int Hlaska(const std::string &, const std::string &, unsigned) override { return IDOK; }
};

class Pruvodce : public ZadneDialogy {
public:
    explicit Pruvodce(const std::string &apCesta)
    {
        s_.apCesta = apCesta;
        s_.apData = apCesta + "DATA/";
        // The main window is open: NactiRys draws.
        s_.VolbaNeniNil = true;
        SeznamyVyplni(s_);
        // An action infill comes only from an opened job (the selection does not list
        // it); such a job holds what the selection gives the infill, so the walk lets
        // the selection list it.
        std::fill(s_.ListAkcni.begin(), s_.ListAkcni.end(), false);
        zaklad_ = s_;
        int i = 0;
        for (const std::string &sekce : Katalog(s_, kVyplne).ReadSections())
            sekce_[sekce] = i++;
        zaznam_.ma = [this](const std::string &cesta) { return maObrazek(cesta); };
    }

    std::vector<PotrebnyObrazek> vse()
    {
        projdi();
        poradi_.first = int(sekce_.size());
        // The base of a line layout on a panel without overlay: the selection gives a
        // line layout to overlay panels only, an opened job may bring one to any panel.
        const TSifraSoubor &f = Katalog(s_, kVyplne);
        for (const std::string &sekce : f.ReadSections())
            if (!f.ReadString(sekce, "Kod", "").empty() &&
                (f.ReadInteger(sekce, "HPasek", 0) > 0 || f.ReadInteger(sekce, "VPasek", 0) > 0)) {
                rys("HLF1S0.JPG", "NactiRys", "podkład układu linii", ZakladCar());
                break;
            }
        PolozkyKatalogu(s_, zaskleni_, [this](PotrebnyObrazek o) { pridej(std::move(o)); });
        PotrebnyObrazek logo;
        logo.druh = Druh::Logo;
        logo.cesta = "QMRlogo.jpg";
        logo.kdo = "splash";
        logo.popis = "obraz powitalny 290 x 170";
        pridej(std::move(logo));
        PotrebnyObrazek ikona;
        ikona.druh = Druh::Ikona;
        ikona.cesta = "quilmar.ico";
        ikona.kdo = "main window";
        ikona.popis = "ikona programu";
        pridej(std::move(ikona));

        std::vector<PotrebnyObrazek> out;
        out.reserve(obrazky_.size());
        for (auto &[cesta, o] : obrazky_)
            out.push_back(std::move(o.second));
        return out;
    }

    // ---- The dialogs: each answer in turn -------------------------------------------------

    int Typ(TVTyp &typ) override
    {
        using T = TVTyp::Tlacitko;
        // The accessories-only button draws no panel (its dialog's pictures are every
        // accessory of the catalogue, added by PolozkyKatalogu).
        std::vector<T> rodiny;
        for (T b : {T::ABS, T::HPL, T::Hlinik, T::AlAbs, T::Sklo})
            if (typ.Stav(b).Viditelny && typ.Stav(b).Povoleny)
                rodiny.push_back(b);
        const int k = volba(int(rodiny.size()) + 1);
        if (k < int(rodiny.size()))
            return typ.Stisk(rodiny[std::size_t(k)]);
        // The glass family: its button is hidden, a glass job opened from a file brings
        // it. The selection then lists and offers what it offers the family, so it is
        // walked with the flags the button would set.
        s_.SHlinik = s_.SHlinik2 = s_.SHPL1 = s_.SHPL2 = false;
        s_.SGlas = true;
        s_.SDyha = s_.SDyha2 = false;
        s_.SMadlo = false;
        s_.TypZakazky = 1;
        return vyberVyplne();
    }

    int Vypln(TVVypln &v) override
    {
        vypln_ = &v;
        const int radek = volba(int(v.Seznam().size()));
        if (radek < 0)
            return IDCANCEL;
        v.VyberRadek(radek);
        poradi_.first = sekce_[v.SelVypln().Nazev];
        zapisVyplne(v);

        // The execution: the picture picked by itself, a picture click or a radio item.
        std::vector<std::function<void()>> kliky;
        if (v.OKPovolen())
            kliky.emplace_back([] {});
        for (int i = 1; i <= 3; ++i)
            if (v.Image(i).Viditelny && v.Image(i).Povoleny)
                kliky.emplace_back([&v, i] { v.KlikObrazek(i); });
        if (v.Volitko().Viditelny && v.Volitko().Povoleny)
            for (int i = 0; i < int(v.Volitko().Polozky.size()); ++i)
                kliky.emplace_back([&v, i] { v.KlikVolitko(i); });
        const int k = volba(int(kliky.size()));
        if (k < 0)
            return IDCANCEL;
        if (v.SelVypln().Kod == "K0") {
            // The preview of K0 shows its third format while the session's format is 2:
            // the format the previous job left.
            s_.SFormat = volba(2) == 1 ? 2 : 1;
        }
        kliky[std::size_t(k)]();
        zapisNahledy(v);

        // The sides that carry the extra, and the overlay.
        if (v.CheckBox1().Viditelny && v.CheckBox1().Povoleny)
            v.NastavCheckBox1(volba(2) == 1);
        if (v.CheckBox2().Viditelny && v.CheckBox2().Povoleny)
            v.NastavCheckBox2(volba(2) == 1);
        if (v.RadioPrekryv().Viditelny && v.RadioPrekryv().Povoleny)
            v.NastavPrekryv(volba(int(v.RadioPrekryv().Polozky.size())));
        zapisNahledy(v);
        if (!v.OKPovolen())
            return IDCANCEL;
        zaznam_.chtene.clear();
        vyber_ = v.SelVypln();
        return v.Potvrd();
    }

    int Format(TVFormat &format) override
    {
        std::vector<int> nabidka;
        bool nula = false;
        for (int z = 0; z < 7; ++z)
            if (format.Obrazky()[std::size_t(z)].Povoleny) {
                nabidka.push_back(z);
                nula = nula || z == 0;
            }
        // Cancel leaves layout 0: another answer only when S0 is not offered.
        if (!nula)
            nabidka.push_back(-1);
        const int z = nabidka[std::size_t(volba(int(nabidka.size())))];
        return z < 0 ? IDCANCEL : format.Klik(z);
    }

    int Varianta(TVOPrava &prava) override { return prava.Klik(volba(2) + 1); }

    // The type dialogs of the extras show the types the infill offers; the walk clicks
    // each of them.
    int ORam(TVORam &d) override { return typ(d, "TVORam", vypln_->Vyber().MuzeRamecek, 0); }
    int OMrizka(TVOMrizka &d) override
    {
        return typ(d, "TVOMrizka", std::min(vypln_->Vyber().MuzeOMrizku, 3), 0);
    }
    int OPaska(TVOPaska &d) override { return typ(d, "TVOPaska", vypln_->Vyber().MuzeOPasku, 1); }
    int ODrazka(TVODrazka &d) override { return typ(d, "TVODrazka", vypln_->Vyber().MuzeODrazku, 2); }

    // The main window's option dialogs are driven in kresli(); the rest show no pictures
    // and answer Cancel (ZadneDialogy).

private:
    Session s_;
    Session zaklad_; // the session every run starts from
    Zaznam zaznam_;
    VolbaStav okno_;
    BezZprav zpravy_;
    TVVypln *vypln_ = nullptr;
    TDVypln vyber_; // the record of the confirmed infill, as the catalogue has it
    // Each picture with the configuration that asks for it first: of the infills in
    // catalogue order, the first run (poradi_).
    using Poradi = std::pair<int, long>;
    std::map<std::string, std::pair<Poradi, PotrebnyObrazek>> obrazky_;
    std::map<std::string, int> sekce_; // catalogue order of the infill sections
    Poradi poradi_{0, 0};
    Zaskleni zaskleni_;

    // The answers of the current run: taken from skript_, then the first of each
    // dialog, whose number of answers is noted for the runs that follow.
    std::vector<int> skript_;
    std::size_t krok_ = 0;
    std::vector<int> pocty_;

    int volba(int n)
    {
        if (n <= 0)
            return -1;
        if (krok_ < skript_.size())
            return skript_[krok_++];
        ++krok_;
        pocty_.push_back(n);
        return 0;
    }

    void projdi()
    {
        std::vector<std::vector<int>> zbyva{{}};
        while (!zbyva.empty()) {
            skript_ = std::move(zbyva.back());
            zbyva.pop_back();
            krok_ = 0;
            pocty_.clear();
            jizda();
            // The untried answers of this run's new dialogs, the first one on top.
            const std::size_t zacatek = skript_.size();
            for (std::size_t j = 0; j < pocty_.size(); ++j)
                for (int c = pocty_[j] - 1; c >= 1; --c) {
                    std::vector<int> dalsi = skript_;
                    dalsi.resize(zacatek + j, 0);
                    dalsi.push_back(c);
                    zbyva.push_back(std::move(dalsi));
                }
        }
    }

    // The session as the run began; the parsed catalogue files are kept.
    void obnov(const Session &z)
    {
        CatalogueFiles soubory = std::move(s_.Soubory);
        s_ = z;
        s_.Soubory = std::move(soubory);
    }

    // One run of the start flow (StartFlow.cpp) with the walk's answers.
    void jizda()
    {
        obnov(zaklad_);
        zaznam_.chtene.clear();
        int vysledek = IDCANCEL;
        {
            TVTyp typ(s_);
            typ.NastavPokracovani([this](TVTyp::Dalsi d) {
                return d == TVTyp::Dalsi::Vypln ? vyberVyplne() : IDCANCEL;
            });
            vysledek = Typ(typ);
            typ.Zavri(vysledek);
        }
        if (vysledek != IDOK)
            return;
        StartNovaVypln(s_, zaznam_, okno_);
        zaznam_.chtene.clear(); // the selection's picture, noted when the selection showed it
        if (!StartRozhodniFormat(s_)) {
            TVFormat format(s_, zaznam_);
            zapisZaskleni();
            if (Format(format) != IDOK)
                format.Zrusit();
        }
        if (StartPotrebujeVariantu(s_)) {
            TVOPrava prava(s_, zaznam_);
            const Stav st = StavSession(s_, vyber_);
            zapis("TVOPrava", [&](const std::string &jmeno) {
                return obrazky::Varianta(st, jmeno == prava.Zaklad() + "P.jpg");
            });
            Varianta(prava);
        }
        if (s_.SFormat <= 0)
            return;
        kresli();
    }

    // The infill selection as the type dialog's next dialog (as the start flow opens it).
    int vyberVyplne()
    {
        TVVypln vypln(s_, zaznam_, this);
        int vysledek = Vypln(vypln);
        if (vysledek == IDOK && !vypln.Potvrzeno() && vypln.Potvrd() != IDOK)
            vysledek = IDCANCEL;
        vypln_ = nullptr;
        return vysledek;
    }

    template <class D> int typ(D &dialog, const char *kdo, int nabizeno, int pasky)
    {
        const TDVypln &v = vypln_->SelVypln();
        // The dialog asks for its pictures by a fixed count; those of types the infill
        // does not offer stay absent.
        zaznam_.chtene.clear();
        const std::string rysy = s_.apCesta + "RYSY/";
        for (int k = 1; k <= int(dialog.Obrazky().size()); ++k) {
            const std::string &cesta = dialog.Obrazky()[std::size_t(k - 1)].Cesta;
            if (k > nabizeno || cesta.compare(0, rysy.size(), rysy) != 0)
                continue;
            PopisRysu p = pasky == 0 ? (std::string(kdo) == "TVORam" ? Nahled(v, 2, 1, k, 0, 0, false)
                                                                      : Nahled(v, 1, 1, 1, 0, k, false))
                                     : Nahled(v, 1, 0, 0, k, 0, pasky == 2);
            rys(cesta.substr(rysy.size()), kdo, v.Kod + " typ " + cislo(k), p);
        }
        return dialog.Klik(volba(std::max(nabizeno, 1)) + 1);
    }

    // ---- After the start: the drawing and the main window's option dialogs --------------

    void kresli()
    {
        const Session po = s_;
        const TDVypln &v = vyber_;
        zaskleni_.insert({v.Kod, s_.SFormat, s_.SZaskleni});
        // What the later commands change, each drawn again by ZpracujRys: the veneer flag
        // an opened wood job carries (SDyha, and the drawing code with it), the reduced
        // cut-out of the dimensions, the size class of the glass by its dimensions, the
        // muntin over the glass.
        for (bool dyha : {false, true}) {
            std::vector<bool> zmens{false};
            if (zmensitelny(po, dyha))
                zmens.push_back(true);
            std::vector<std::pair<int, int>> rozmery{{0, 0}};
            if (po.SGlas)
                rozmery.insert(rozmery.end(), {{1000, 2200}, {850, 2000}, {700, 1800}});
            for (bool z : zmens)
                for (auto [sirka, vyska] : rozmery) {
                    const auto nastav = [&] {
                        obnov(po);
                        s_.SDyha = dyha;
                        SetKodRysu(s_, v.Kod);
                        s_.ZmensenyVyrez = z;
                        s_.RozmerVybran = sirka > 0;
                        if (sirka > 0) {
                            s_.SSirka = sirka;
                            s_.SVyska = vyska;
                        }
                    };
                    nastav();
                    zpracujRys();
                    mrizky(nastav);
                }
        }
        obnov(po);
        if (s_.SDvojbarva) {
            TVBarva barvy(s_, zaznam_);
            const Stav st = StavSession(s_, v);
            zapis("TVBarva", [&](const std::string &) { return Dvojbarva(st); });
        }
        if (s_.SPrekryvna && s_.SPrekryv > 0)
            pohledy();
        vitraze();
        obnov(po);
    }

    void zpracujRys()
    {
        zaznam_.chtene.clear();
        ZpracujRys(s_, zaznam_);
        const Stav st = StavSession(s_, vyber_);
        zapis("NactiRys", [&](const std::string &jmeno) {
            if (jmeno == "PREKRYVB.JPG" || jmeno == "PREKRYVK.JPG")
                return obrazky::Prekryv(vyber_.Kod, jmeno == "PREKRYVB.JPG");
            if (jmeno == "HLF1S0.JPG")
                return ZakladCar();
            return s_.SPrekryvna ? Pomocny(s_, st) : Hlavni(s_, st);
        });
    }

    // The muntin dialog: each muntin it lists, confirmed; the window then shows its
    // drawing (ObnovObr) and draws the panel again.
    void mrizky(const std::function<void()> &nastav)
    {
        const int pocet = int(TVMrizky(s_, zaznam_).Seznam().size());
        for (int i = 0; i < pocet; ++i) {
            nastav();
            TVMrizky dialog(s_, zaznam_);
            dialog.Vyber(i);
            const Stav st = StavSession(s_, vyber_);
            const std::string cisla = SubStr(dialog.SelMrizka().DMrizka.Nazev, 4, 2);
            zapis("TVMrizky", [&](const std::string &) { return Mrizka(st, cisla); });
            PoMrizce(s_, dialog.Potvrd() != IDCANCEL);
            ObnovObr(s_, zaznam_);
            zapis("ObnovObr", [&](const std::string &) { return Mrizka(st, cisla); });
            zpracujRys();
        }
    }

    // The stained-glass dialog: the picture of each stained glass it lists for this
    // format and glazing.
    void vitraze()
    {
        zaznam_.chtene.clear();
        TVVitraz dialog(s_, zaznam_);
        const std::string slozka = s_.apCesta + "VITRAZE/";
        const std::string fs = "F" + cislo(s_.SFormat) + "S" + cislo(s_.SZaskleni);
        for (int i = 0; i < int(dialog.Seznam().size()); ++i) {
            dialog.Vyber(i);
            const TDVitraz &v = dialog.SelVitraz().DVitraz;
            for (const std::string &cesta : zaznam_.chtene) {
                if (cesta.compare(0, slozka.size(), slozka) != 0)
                    continue;
                PotrebnyObrazek o;
                o.druh = Druh::Vitraz;
                o.cesta = cesta.substr(s_.apCesta.size());
                o.kdo = "TVVitraz";
                o.popis = "witraż " + dialog.Seznam()[std::size_t(i)] + " " + fs;
                o.Kod = v.Kod;
                o.Nazev = dialog.Seznam()[std::size_t(i)];
                o.Typ = v.VitrPis;
                pridej(std::move(o));
            }
            zaznam_.chtene.clear();
        }
    }

    // The overlay dimensions dialog shows a view per dimension; the two-sided one takes
    // the width and the height in two passes (SStrana 1, 2).
    void pohledy()
    {
        const std::string rysy = s_.apCesta + "RYSY/";
        const bool dve = s_.SPrekryv > 1;
        const bool alabs = s_.SHlinik2 || s_.SDyha2;
        std::vector<std::string> cesty;
        if (!dve) {
            TPrekrSpec d(s_, zpravy_);
            for (const SekceSpec &sekce : d.Sekce())
                cesty.push_back(sekce.Obraz.Cesta);
        } else {
            for (int strana : {1, 2}) {
                s_.SStrana = strana;
                TPrekr2spec d(s_, zpravy_);
                for (const SekceSpec &sekce : d.Sekce())
                    cesty.push_back(sekce.Obraz.Cesta);
            }
        }
        const std::string popis = popisStavu();
        for (const std::string &cesta : cesty) {
            if (cesta.compare(0, rysy.size(), rysy) != 0)
                continue;
            const std::string jmeno = cesta.substr(rysy.size());
            const bool vyskovy = jmeno.size() > 5 && jmeno[jmeno.size() - 5] == 'L';
            rys(jmeno, dve ? "TPrekr2spec" : "TPrekrSpec", popis, Pohled(vyber_.Kod, dve, alabs, vyskovy));
        }
    }

    // The reduced cut-out can be reached: the dimensions dialog's minimum lies below the
    // play value it sets (a size below it makes the cut-out reduced). An overlay panel
    // takes its size from the overlay dimensions dialog, which keeps the play values of
    // an earlier dialog: any.
    bool zmensitelny(const Session &po, bool dyha)
    {
        if (po.SPrekryvna && po.SPrekryv > 0)
            return true;
        obnov(po);
        s_.SDyha = dyha;
        const TVRozmer dialog(s_, zpravy_);
        return dialog.Sirka().Min < s_.hraSirka || dialog.Vyska().Min < s_.hraVyska;
    }

    // ---- The pictures asked for -----------------------------------------------------------

    // Whether the program folder holds the picture: all do but the pictures 2 and 3 of
    // the infill selection that would mean nothing. Picture 2 means format 2 of a pressed
    // panel or the frame, picture 3 the decorative muntin or the third format of K0;
    // loaded, the selection offers that choice.
    bool maObrazek(const std::string &cesta) const
    {
        if (!vypln_ || vypln_->VybranyRadek() < 0)
            return true;
        const TDVypln &v = vypln_->SelVypln();
        const std::string vyplne = s_.apCesta + "VYPLNE/" + v.Kod;
        if (cesta == vyplne + "2.jpg") {
            bool maF2 = false;
            for (int z = 0; z <= 6; ++z)
                maF2 = maF2 || v.ZCF(2, z) > 0;
            return vypln_->VLisovana() ? maF2 : vypln_->Vyber().MuzeRamecek > 0;
        }
        if (cesta == vyplne + "3.jpg")
            return vypln_->Vyber().MuzeOMrizku > 0 || v.Kod == "K0";
        return true;
    }

    bool novy(const std::string &cesta) const
    {
        const auto it = obrazky_.find(cesta);
        return it == obrazky_.end() || poradi_ < it->second.first;
    }

    void pridej(PotrebnyObrazek o)
    {
        if (!novy(o.cesta))
            return;
        ++poradi_.second;
        const std::string cesta = o.cesta;
        obrazky_[cesta] = {poradi_, std::move(o)};
    }

    void rys(const std::string &jmeno, const std::string &kdo, const std::string &popis, const PopisRysu &p)
    {
        if (!BezpecnyNazev(jmeno) || !novy("RYSY/" + jmeno))
            return;
        PotrebnyObrazek o;
        o.druh = Druh::Rys;
        o.cesta = "RYSY/" + jmeno;
        o.kdo = kdo;
        o.popis = popis;
        o.rys = p;
        o.Kod = p.Kod;
        o.Nazev = p.Nazev;
        pridej(std::move(o));
    }

    // The drawings asked for since the last note, each described by popis(name); a
    // picture the folder does not hold is no entry.
    void zapis(const char *kdo, const std::function<PopisRysu(const std::string &)> &popis)
    {
        const std::string rysy = s_.apCesta + "RYSY/";
        const std::string text = popisStavu();
        for (const std::string &cesta : zaznam_.chtene) {
            if (cesta.compare(0, rysy.size(), rysy) != 0 || !maObrazek(cesta))
                continue;
            const std::string jmeno = cesta.substr(rysy.size());
            if (novy("RYSY/" + jmeno))
                rys(jmeno, kdo, text, popis(jmeno));
        }
        zaznam_.chtene.clear();
    }

    // The selection's pictures of the listed infill.
    void zapisVyplne(const TVVypln &v)
    {
        const std::string vyplne = s_.apCesta + "VYPLNE/";
        for (const std::string &cesta : zaznam_.chtene) {
            if (cesta.compare(0, vyplne.size(), vyplne) != 0 || !maObrazek(cesta) || !novy(cesta.substr(s_.apCesta.size())))
                continue;
            const TDVypln &sel = v.SelVypln();
            const std::string jmeno = cesta.substr(vyplne.size());
            const int n = jmeno.size() == sel.Kod.size() + 5 ? jmeno[sel.Kod.size()] - '0' : 0;
            if (n >= 1 && n <= 3 && BezpecnyNazev(sel.Kod + cislo(n)))
                pridej(ObrazekVyplne(sel, n));
        }
        zaznam_.chtene.clear();
    }

    // The preview of the selection after a choice: the picture of the chosen variant.
    void zapisNahledy(const TVVypln &vypln)
    {
        const TDVypln &v = vypln.SelVypln();
        const VyberVyplne &w = vypln.Vyber();
        const int ram = w.VybranyRamecek;
        const std::string kod =
            GetKodRysu(v.Kod, v.RadaK, v.Dyha, v.Zetkova || v.Enkova, false, v.Dvojbarva);
        zapis("TVVypln.NactiRys", [&](const std::string &) {
            if (kod == "B0")
                return Nahled(v, ram > 0 ? 2 : 1, 0, ram, 0, 0, false);
            if (w.VybranaOMrizka > 0)
                return Nahled(v, 1, 1, ram, 0, w.VybranaOMrizka, false);
            const int pas = w.VybranaOPaska, dra = w.VybranaOdrazka, pdr = w.VybranaOPDR;
            if (pas > 0 || dra > 0 || pdr > 0)
                return Nahled(v, 1, 0, ram, pas > 0 ? pas : (dra > 0 ? dra : pdr), 0, pas == 0 && dra > 0);
            int f = vypln.NFormat();
            if (ram > 0)
                f = 2;
            else if (v.Kod == "K0")
                f = s_.SFormat == 2 ? 3 : f;
            return Nahled(v, f, 1, ram, 0, 0, false);
        });
    }

    // The glazing dialog's pictures.
    void zapisZaskleni()
    {
        const std::string slozka = s_.apCesta + "ZASKLENI/" + vyber_.Kod + "F";
        for (const std::string &cesta : zaznam_.chtene) {
            if (cesta.size() != slozka.size() + 7 || cesta.compare(0, slozka.size(), slozka) != 0)
                continue;
            const int f = cesta[slozka.size()] - '0', z = cesta[slozka.size() + 2] - '0';
            if (BezpecnyNazev(vyber_.Kod + "F" + cislo(f) + "S" + cislo(z)))
                pridej(ObrazekZaskleni(vyber_, f, z));
        }
        zaznam_.chtene.clear();
    }

    std::string popisStavu() const
    {
        const Session &s = s_;
        const char *rodina = s.SGlas ? "sklo" : s.SHlinik ? "AL" : s.SHlinik2 ? "AL/ABS" : s.SHPL1 ? "HPL" : "ABS";
        return s.SVypln.DVypln.Kod + " \"" + s.SVypln.DVypln.Nazev + "\" [" + rodina + "] SFormat " +
               cislo(s.SFormat) + " SZaskleni " + cislo(s.SZaskleni) + ", ramka " + cislo(s.SRamecek1) + "/" +
               cislo(s.SRamecek2) + ", paski " + cislo(s.SOPaska1) + "/" + cislo(s.SOPaska2) + ", rowki " +
               cislo(s.SODrazka1) + "/" + cislo(s.SODrazka2) + ", zafrez. " + cislo(s.SODr1) + "/" +
               cislo(s.SODr2) + ", kratka " + cislo(s.SOMrizka) + (s.SPrava ? ", prawe" : "") +
               (s.SPrekryvna ? ", przekrycie " + cislo(s.SPrekryv) : "") + (s.SDyha ? ", SDyha" : "") +
               (s.ZmensenyVyrez ? ", wycięcie umniejszone" : "") +
               (s.RozmerVybran ? ", " + cislo(s.SSirka) + " x " + cislo(s.SVyska) : "") +
               (s.MrizkaVybrana ? ", szpros " + s.SKodMrizky : "");
    }
};

} // namespace

std::vector<PotrebnyObrazek> PotrebneObrazky(const std::string &apCesta)
{
    Pruvodce p(apCesta);
    return p.vse();
}

} // namespace qmr
