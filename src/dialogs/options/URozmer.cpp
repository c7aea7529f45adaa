/*
 * Implements the dimensions dialog. The constructor derives the width and height ranges and the
 * reduced-opening thresholds from the infill's limit sets, and fills the thickness list. Aktivace
 * loads the session size into the fields once. Edits, arrow steps and the leaving of a field pass
 * through Nastav/Orizni and Exit, which clamp the value and warn. Potvrd writes the size, the
 * notes and the thickening to the session, then runs TloustkaVyplne and VnutTPR on the updated
 * values.
 */
#include "dialogs/options/URozmer.h"

#include "core/Funkce.h"
#include "dialogs/common/VnutTPR.h"
#include "pricing/UOcen.h"

#include <algorithm>

namespace qmr {

namespace {

// Without the control characters and blanks at both ends.
std::string Orez(const std::string &t)
{
    // Any byte at or below the space code counts as blank, so tabs, line breaks and NULs are cut
    // too. The cast keeps bytes above 127, such as the parts of Polish letters, from being taken
    // as blank.
    const auto prazdny = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    auto b = std::find_if_not(t.begin(), t.end(), prazdny);
    // base() points one past the last non-blank character. For an all-blank text, b is end and e
    // is begin, so b < e fails and the result is empty.
    auto e = std::find_if_not(t.rbegin(), t.rend(), prazdny).base();
    return b < e ? std::string(b, e) : std::string();
}

// A minimum or threshold is only ever raised.
void Zvys(int &co, int na) { co = std::max(co, na); }

} // namespace

// Both lists run thickest first. They are static, so the returned reference stays valid after the
// call.
const std::vector<int> &TVRozmer::Tloustky(bool sklo)
{
    static const std::vector<int> skla{64, 59, 54, 49, 44, 39, 36, 34};
    static const std::vector<int> ostatni{64, 59, 54, 49, 48, 44, 40, 39, 36, 34, 32, 29, 28};
    return sklo ? skla : ostatni;
}

TVRozmer::TVRozmer(Session &s, Messages &m) : s_(s), m_(m)
{
    // Limits.
    s.hraSirka = 0;
    s.hraVyska = 0;
    sirka_.Povoleny = !s.FixRozmer;
    vyska_.Povoleny = !s.FixRozmer;
    NastavMaxima(s, true);
    const TDVypln &v = s.SVypln.DVypln;
    // These infills start from the F1 set. Each frame, strip or groove kind present can then only
    // raise the minima and thresholds. Example: MinSirkaF1 400 with SRamecek1 == 1 and MinSirkaF2
    // 450 gives a minimum of 450. All other infills take the F2 set as it is.
    if (s.SFormat == 1 || s.SHlinik || s.SHlinik2 || s.SDyha || s.MuzeRamecek > 0) {
        vyska_.Min = v.MinVyskaF1;
        vyska_.Max = v.MaxVyskaF1;
        sirka_.Min = v.MinSirkaF1;
        sirka_.Max = v.MaxSirkaF1;
        s.hraSirka = v.HraSirkaF1;
        s.hraVyska = v.HraVyskaF1;
        const auto zvys = [&](int minVyska, int minSirka, int hraSirka, int hraVyska) {
            Zvys(vyska_.Min, minVyska);
            Zvys(sirka_.Min, minSirka);
            Zvys(s.hraSirka, hraSirka);
            Zvys(s.hraVyska, hraVyska);
        };
        // Both frame slots are tested, so kinds 1 and 2 can both apply. Zvys keeps the maximum, so
        // the order of the blocks does not matter.
        if (s.SRamecek1 == 1 || s.SRamecek2 == 1)
            zvys(v.MinVyskaF2, v.MinSirkaF2, v.HraSirkaF2, v.HraVyskaF2);
        if (s.SRamecek1 == 2 || s.SRamecek2 == 2)
            zvys(v.MinVyskaF2R2, v.MinSirkaF2R2, v.HraSirkaF2R2, v.HraVyskaF2R2);
        // True when either strip slot or either groove slot holds this kind.
        const auto strana = [&](int druh) {
            return s.SOPaska1 == druh || s.SOPaska2 == druh || s.SODrazka1 == druh || s.SODrazka2 == druh;
        };
        if (strana(1))
            zvys(v.MinVyskaF2P1, v.MinSirkaF2P1, v.HraSirkaF2P1, v.HraVyskaF2P1);
        if (strana(2))
            zvys(v.MinVyskaF2P2, v.MinSirkaF2P2, v.HraSirkaF2P2, v.HraVyskaF2P2);
    } else {
        vyska_.Min = v.MinVyskaF2;
        vyska_.Max = v.MaxVyskaF2;
        sirka_.Min = v.MinSirkaF2;
        sirka_.Max = v.MaxSirkaF2;
        s.hraSirka = v.HraSirkaF2;
        s.hraVyska = v.HraVyskaF2;
    }
    vyska_.Max = std::min(vyska_.Max, s.MaxVyska);
    sirka_.Max = std::min(sirka_.Max, s.MaxSirka);

    // With min 300, max 2000 and hra 500 this gives "Minimalnie 300, maksymalnie 2000, otwór
    // zmniejszony poniżej 500 mm". With hra 0 the middle part is left out.
    hraniceSirky_.Text = TextHranice(sirka_.Min, sirka_.Max, s.hraSirka);
    hraniceVysky_.Text = TextHranice(vyska_.Min, vyska_.Max, s.hraVyska);

    // Thickness list.
    tloustky_ = Tloustky(s.SGlas);
    // The list rows follow tloustky_ one to one, so Potvrd can use the selected row as an index
    // into tloustky_.
    for (int t : tloustky_)
        listZesil_.Polozky.push_back(std::to_string(t));
    listZesil_.Viditelny = true;
    labelZ_ = {kLabelZ, true};
    labelU_ = {"", false};
    checkBoxZ_.Viditelny = true;
    checkBoxZ_.Povoleny = true;
    checkBoxZ_.Zaskrtnuto = s.SZesil > 0;
    listZesil_.Povoleny = checkBoxZ_.Zaskrtnuto;
    // The last row is the thinnest one.
    listZesil_.Index = int(tloustky_.size()) - 1;
    if (s.Zesilena) {
        // The current total thickness when it is one of the rows; otherwise the thinnest.
        const auto it = std::find(tloustky_.begin(), tloustky_.end(), s.CTloustka);
        if (it != tloustky_.end())
            listZesil_.Index = int(it - tloustky_.begin());
    }

    // Notes.
    for (std::size_t i = 0; i < s.SPoznamky.size(); ++i)
        poznamky_ += (i ? "\n" : "") + s.SPoznamky[i];
}

std::string TVRozmer::TextHranice(int min, int max, int hra)
{
    std::string t = std::string(kMinimalnie) + std::to_string(min) + ", " + kMaksymalnie + " " + std::to_string(max);
    if (hra > 0)
        t += std::string(", ") + kOtvorZmenseny + " " + std::to_string(hra);
    return t + " mm";
}

int TVRozmer::Hodnota(const SpinPole &p) { return CisloPole(p); }

// Example with Min 300 and Max 2000: 150 gives 300 and 2500 gives 2000.
int TVRozmer::Orizni(const SpinPole &p, int v)
{
    // A spin field without a range (minimum equal to maximum) takes any value.
    if (p.Min != p.Max) {
        if (v < p.Min)
            return p.Min;
        if (v > p.Max)
            return p.Max;
    }
    return v;
}

void TVRozmer::Aktivace()
{
    // Only the first activation loads the session values, so a later repaint keeps what was typed.
    if (poprve_) {
        Nastav(vyska_, s_.SVyska);
        Nastav(sirka_, s_.SSirka);
        poprve_ = false;
    }
    okPovoleno_ = true;
}

// At most kMaxDelkaSirky characters are kept, so a width of five digits cannot be entered.
void TVRozmer::NastavSirku(const std::string &text) { sirka_.Text = SubStr(text, 1, kMaxDelkaSirky); }
void TVRozmer::NastavVysku(const std::string &text) { vyska_.Text = text; }

void TVRozmer::KrokSirky(int kroky)
{
    // A disabled field (FixRozmer) ignores steps. Example: 1230 stepped twice gives 1250, which is
    // then clamped.
    if (sirka_.Povoleny)
        Nastav(sirka_, Hodnota(sirka_) + kroky * kKrok);
}

void TVRozmer::KrokVysky(int kroky)
{
    if (vyska_.Povoleny)
        Nastav(vyska_, Hodnota(vyska_) + kroky * kKrok);
}

bool TVRozmer::Exit(SpinPole &p, const char *zaVelke, const char *zaMale)
{
    if (CharCount(Orez(p.Text)) < 3)
        return true;
    // Before the first activation the fields have not been loaded yet, so their range is not
    // checked.
    if (poprve_)
        return false;
    const int v = Hodnota(p);
    // Example with Max 2000: typing 2150 gives the too-wide warning, sets the field to 2000 and
    // returns focus to it.
    if (v > p.Max) {
        m_.Chyba(kUwaga, zaVelke);
        Nastav(p, p.Max);
        return true;
    }
    if (v < p.Min) {
        m_.Chyba(kUwaga, zaMale);
        Nastav(p, p.Min);
        return true;
    }
    return false;
}

bool TVRozmer::SirkaExit() { return Exit(sirka_, kZaSiroke, kZaUzke); }
bool TVRozmer::VyskaExit() { return Exit(vyska_, kZaVysoke, kZaNizke); }

void TVRozmer::CheckBoxZClick()
{
    if (!checkBoxZ_.Povoleny)
        return;
    checkBoxZ_.Zaskrtnuto = !checkBoxZ_.Zaskrtnuto;
    // With a single row, that row is selected but the list stays disabled. Potvrd still accepts
    // it, because it tests the check box and not the list.
    const int radku = int(listZesil_.Polozky.size());
    if (checkBoxZ_.Zaskrtnuto) {
        listZesil_.Index = radku - 1;
        listZesil_.Povoleny = radku != 1;
    } else {
        listZesil_.Povoleny = false;
        listZesil_.Index = -1;
    }
}

void TVRozmer::VyberZesil(int i)
{
    if (listZesil_.Povoleny && i >= 0 && i < int(listZesil_.Polozky.size()))
        listZesil_.Index = i;
}

void TVRozmer::NastavPoznamky(const std::string &text) { poznamky_ = text; }

std::vector<std::string> TVRozmer::RadkyPoznamek() const { return RadkyMemo(poznamky_); }

void TVRozmer::PoznamkyExit()
{
    // Only a warning is given. The text stays as typed, and Potvrd stores every line.
    if (RadkyPoznamek().size() > std::size_t(kMaxRadkuPoznamek))
        m_.Chyba(kUwaga, kMax10Radku);
}

int TVRozmer::Potvrd()
{
    s_.SSirka = HodnotaSirky();
    s_.SVyska = HodnotaVysky();
    // A width or height of 0 (a catalogue without minima lets the field hold it) is no
    // size: the panel stays without dimensions, as its job file would reopen.
    s_.RozmerVybran = RozmeryZadany(s_.SSirka, s_.SVyska);
    s_.SPoznamky = RadkyPoznamek();

    // A thickening needs the check box enabled and checked, and a row selected.
    s_.Zesilena = checkBoxZ_.Povoleny && checkBoxZ_.Zaskrtnuto && listZesil_.Index >= 0;
    const int stary = s_.SZesil;
    if (s_.Zesilena) {
        s_.IndZesil = listZesil_.Index;
        // Example: row 44 with PomTloustka 36 gives SZesil 8. Row 36 gives 0, so the panel is not
        // thickened and the list is cleared.
        s_.SZesil = tloustky_[std::size_t(listZesil_.Index)] - s_.PomTloustka;
        if (s_.SZesil < 1) {
            // No thicker than the base: not thickened (SZesil keeps the difference).
            s_.Zesilena = false;
            checkBoxZ_.Zaskrtnuto = false;
            listZesil_.Povoleny = false;
            listZesil_.Index = -1;
        }
    } else {
        s_.SZesil = 0;
        s_.IndZesil = -1;
    }
    // The comparison is with the value before OK, so confirming the same thickness again keeps the
    // glass choice.
    if (s_.SZesil != stary)
        s_.DekoryVybrany = false;

    TloustkaVyplne(s_);
    VnutTPR(s_);
    return IDOK;
}

} // namespace qmr
