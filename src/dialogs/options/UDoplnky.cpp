#include "dialogs/options/UDoplnky.h"

#include "catalogues/Katalog.h"
#include "core/Constants.h"
#include "dialogs/common/Razeni.h"

#include <algorithm>

namespace qmr {

namespace {

// Infill codes whose "Montaż" box is hidden in glazing format 2.
bool BezMontazeF2(const std::string &kod) { return kod == "PA" || kod == "PB" || kod == "PC"; }

// Empties a slot the way the list does when the slots move up: the catalogue flags,
// prices and the spacer colour go, the count and the thickness limit stay.
void Vyprazdni(TDDoplnek &d)
{
    d.Polozka = -1;
    d.Nazev.clear();
    d.Kod.clear();
    d.Namontovat = d.Umisten = d.MaDistanci = d.MadloVert = d.BezTloustky = false;
    d.CenaNetto = d.AutoMontaz = d.NeSMont = d.NeBezM = false;
    d.SCena = d.SMontaz = d.SCenaDR = d.VzdVert = 0;
    d.SBarvaDR = -1;
    d.Tloustka = 20;
}

} // namespace

TVDoplnky::TVDoplnky(Session &s, Messages &m, const PictureStore &obrazky) : s_(s), m_(m), obrazky_(obrazky)
{
    image1_.Viditelny = false;
    label5_ = {kLabel5, false};
    seznamy();

    // Preloading: the accessories chosen before (slot 1 also for the muntin set of a
    // muntin option), without check marks.
    const auto sloty = SlotyDoplnku(s);
    pocet_ = 0;
    for (int i = 0; i < kSlotu; ++i) {
        const bool nacist = i == 0 ? s.DoplnkyVybrany || s.SOMrizka > 0 : s.DoplnkyVybrany;
        if (nacist && sloty[std::size_t(i)]->DDoplnek.Polozka >= 0) {
            sel_[std::size_t(i)] = *sloty[std::size_t(i)];
            ++pocet_;
        }
    }
    // The chosen accessories are shown ticked, so that unticking removes one and ticking
    // it again cannot add it a second time. The muntin set of a muntin option is not in
    // the list and stays as it is.
    for (int i = 0; i < kSlotu; ++i) {
        const int radek = radekKodu(sel_[std::size_t(i)].DDoplnek);
        if (radek >= 0) {
            zaskrtnuto_[std::size_t(radek)] = true;
            zeSeznamu_[std::size_t(i)] = true;
        }
    }
    obnovSeznam();
}

int TVDoplnky::radekKodu(const TDDoplnek &d) const
{
    if (d.Polozka < 0 || d.Kod.empty())
        return -1;
    for (std::size_t r = 0; r < kody_.size(); ++r)
        if (kody_[r] == d.Kod)
            return int(r);
    return -1;
}

void TVDoplnky::seznamy()
{
    const Session &s = s_;
    const TSifraSoubor &f = Katalog(s_, kDoplnky);
    std::vector<std::string> nazvy;
    std::vector<std::string> kody;
    int min = 0; // only read after a minimum was set
    for (const std::string &sekce : f.ReadSections()) {
        const std::string kod = f.ReadString(sekce, "Kod", "?");
        const bool maDistanci = f.ReadBool(sekce, "MaDistanci", false);
        const bool limitTl = f.ReadBool(sekce, "LimitTl", false);
        const bool priprava = kod == kKodPripravy;
        if (priprava)
            cenaPripravy_ = Currency::FromUnits(f.ReadSifra(sekce, "Cena"));

        // The thickness window of the panel the accessory fits.
        int max = kMaxTloustka;
        bool lMin = false;
        if (limitTl) {
            max = f.ReadInteger(sekce, "MaxTloust", 99);
            lMin = f.ReadBool(sekce, "Minimum", false);
            if (lMin) {
                min = max;
                max = kMaxTloustka;
                if ((priprava && s.SHlinik) || s.SHlinik2 || s.SGlas)
                    min = 24;
            }
        } else {
            min = s.CTloustka;
        }
        if ((s.TypZakazky != 1 && s.SHlinik) || s.SHlinik2 || s.SGlas)
            min = s.CTloustka - 4;

        if (f.ReadBool(sekce, "Neukazat", false))
            continue;
        const bool vejde = (s.STloustka < 71 || !maDistanci) && (s.CTloustka <= max || !limitTl) && s.CTloustka >= min;
        if (s.TypZakazky > 1 || !lMin || vejde) {
            nazvy.push_back(sekce);
            kody.push_back(kod);
        }
    }
    for (std::size_t i : SeradNazvy(nazvy)) {
        seznam_.push_back(nazvy[i]);
        kody_.push_back(kody[i]);
    }
    zaskrtnuto_.assign(seznam_.size(), false);
}

void TVDoplnky::Klik(int radek)
{
    if (radek < 0 || radek >= int(seznam_.size()))
        return;
    radek_ = radek;
    TDDoplnek &d = pomocny_.DDoplnek;
    NactiDoplnek(s_, seznam_[std::size_t(radek)], d);
    d.Polozka = radek;
    d.SBarvaDR = -1;
    const std::string cesta = CestaObrazku(s_, "DOPLNKY", d.Kod);
    const bool je = !cesta.empty() && obrazky_.Exists(cesta);
    image1_.Cesta = je ? cesta : std::string();
    image1_.Viditelny = je;
}

void TVDoplnky::Zaskrtni(int radek, bool zaskrtnout)
{
    if (radek < 0 || radek >= int(seznam_.size()) || zaskrtnuto_[std::size_t(radek)] == zaskrtnout)
        return;
    Klik(radek);
    if (zaskrtnout) {
        // An accessory already in a slot is not added twice.
        for (int i = 0; i < kSlotu; ++i) {
            if (radekKodu(sel_[std::size_t(i)].DDoplnek) == radek) {
                zaskrtnuto_[std::size_t(radek)] = true;
                zeSeznamu_[std::size_t(i)] = true;
                obnovSeznam();
                return;
            }
        }
        if (pocet_ >= kSlotu) {
            m_.Hlaska(kUwaga, kMax4, MB_OK);
            obnovSeznam();
            return;
        }
        TDDoplnek d = pomocny_.DDoplnek;
        if (d.MaDistanci) {
            const int barva = d.Kod == kKodBileRamky ? kBilaRamka : kCernaRamka;
            if (zakazkaVyplne()) {
                if (s_.SZesil < 20 && s_.SPrekryv < 2) {
                    m_.Hlaska("", kRamkaNutna, MB_OK);
                    d.SBarvaDR = barva;
                }
            } else if (m_.NeAno(kUwaga, kRamkaOtazka)) {
                d.SBarvaDR = barva;
            }
        }
        d.Namontovat = d.AutoMontaz;
        d.Tloustka = d.MaxTloust;
        // The next slot; the first empty one, so that a gap left by a job file (slot 2
        // without slot 1) is filled instead of an accessory being overwritten.
        std::size_t volny = 0;
        while (volny + 1 < kSlotu && sel_[volny].DDoplnek.Polozka >= 0)
            ++volny;
        sel_[volny].DDoplnek = d;
        zeSeznamu_[volny] = true;
        ++pocet_;
        zaskrtnuto_[std::size_t(radek)] = true;
    } else {
        zaskrtnuto_[std::size_t(radek)] = false;
        // Every slot holding the accessory of this row goes (a job saved with the same
        // accessory twice included). A slot the list does not show (the muntin set of
        // slot 1) never matches a row.
        for (int i = 0; i < kSlotu;) {
            if (!zeSeznamu_[std::size_t(i)] || radekKodu(sel_[std::size_t(i)].DDoplnek) != radek) {
                ++i;
                continue;
            }
            for (int j = i; j + 1 < kSlotu; ++j) {
                sel_[std::size_t(j)] = sel_[std::size_t(j + 1)];
                zeSeznamu_[std::size_t(j)] = zeSeznamu_[std::size_t(j + 1)];
            }
            Vyprazdni(sel_[kSlotu - 1].DDoplnek);
            zeSeznamu_[kSlotu - 1] = false;
            pocet_ = std::max(0, pocet_ - 1);
        }
    }
    obnovSeznam();
}

int TVDoplnky::maxTloustky(const TDDoplnek &d) const
{
    return d.MaxTl && !d.Minimum ? d.MaxTloust : kMaxTloustka;
}

void TVDoplnky::obnovSeznam()
{
    const Session &s = s_;
    bool tloustka = false;
    for (int i = 0; i < kSlotu; ++i) {
        const TDDoplnek &d = sel_[std::size_t(i)].DDoplnek;
        RadekDoplnku &r = radky_[std::size_t(i)];
        r = RadekDoplnku{};
        r.Montaz.Text = kMontaz;
        r.Pocet.Min = kMinPocet;
        r.Pocet.Max = kMaxPocet;
        r.Pocet.Hodnota = d.PocetKs;
        r.Tloustka.Min = kMinTloustka;
        r.Tloustka.Max = maxTloustky(d);
        r.Tloustka.Hodnota = d.Tloustka;
        if (d.Polozka < 0)
            continue;
        r.Jmeno.Text = d.Nazev;
        if (zakazkaVyplne()) {
            r.Montaz.Viditelny = s.SFormat == 1 || !BezMontazeF2(s.SVypln.DVypln.Kod);
            r.Montaz.Povoleny = !d.AutoMontaz && d.SMontaz > 0;
            r.Montaz.Zaskrtnuto = d.Namontovat || d.AutoMontaz;
            if (d.MaDistanci && s.SZesil < 20 && s.SPrekryv < 2 && d.SBarvaDR >= 0)
                r.Jmeno.Text += " + " + cBarvaDR(d.SBarvaDR);
        } else {
            if (d.MaDistanci && d.SBarvaDR >= 0)
                r.Jmeno.Text += " + " + cBarvaDR(d.SBarvaDR);
            r.Pocet.Viditelny = r.Pocet.Povoleny = true;
            r.Tloustka.Viditelny = r.Tloustka.Povoleny = !d.BezTloustky;
            tloustka = tloustka || r.Tloustka.Viditelny;
        }
    }
    label5_.Viditelny = tloustka;
}

void TVDoplnky::MontazExit(int i, bool zaskrtnuto)
{
    if (i < 0 || i >= kSlotu || sel_[std::size_t(i)].DDoplnek.Polozka < 0)
        return;
    TDDoplnek &d = sel_[std::size_t(i)].DDoplnek;
    d.Namontovat = zaskrtnuto;
    // An accessory that is not mounted has no place on the panel: mounted again, it is
    // placed anew (a job file keeps the place of a mounted accessory only).
    if (!zaskrtnuto)
        d.Umisten = false;
    obnovSeznam();
}

void TVDoplnky::PoleExit(int i, int pocet, int tloustka)
{
    if (i < 0 || i >= kSlotu || sel_[std::size_t(i)].DDoplnek.Polozka < 0)
        return;
    TDDoplnek &d = sel_[std::size_t(i)].DDoplnek;
    d.PocetKs = std::clamp(pocet, kMinPocet, kMaxPocet);
    d.Tloustka = std::clamp(tloustka, kMinTloustka, std::max(kMinTloustka, maxTloustky(d)));
    obnovSeznam();
}

int TVDoplnky::Potvrd()
{
    if (sel_[0].DDoplnek.Polozka >= 0) {
        s_.DoplnkyVybrany = true;
        s_.SDoplnek1 = sel_[0];
        s_.SDoplnek2 = sel_[1];
        s_.SDoplnek3 = sel_[2];
        s_.SDoplnek4 = sel_[3];
    }
    return IDOK;
}

int TVDoplnky::Smaz()
{
    Session &s = s_;
    s.SDoplnek2.DDoplnek.Polozka = -1;
    s.SDoplnek3.DDoplnek.Polozka = -1;
    s.SDoplnek4.DDoplnek.Polozka = -1;
    if (s.SOMrizka == 0)
        s.SDoplnek1.DDoplnek.Polozka = -1;
    pocet_ = 0;
    zaskrtnuto_.assign(seznam_.size(), false);
    s.DoplnkyVybrany = false;
    if (s.SMadlo) {
        s.SMadlo = false;
        if (s.SVyztuz == 7)
            s.SVyztuz = 0;
    }
    obnovSeznam();
    return IDNO;
}

} // namespace qmr
