/*
 * Offers only the reinforcements the session's capability flags allow. The value list tabVyzt_ and
 * the radio items are kept parallel, so a radio index maps directly to an SVyztuz value. Vyber
 * moves the selection, and Potvrd writes the selected value back.
 */
#include "dialogs/infill/UVyztuz.h"

#include "core/Constants.h"

namespace qmr {

TVVyztuz::TVVyztuz(Session &s) : s_(s)
{
    const auto pridej = [this](int hodnota) {
        tabVyzt_.push_back(hodnota);
        vyztuz_.Polozky.push_back(cVyztuz(hodnota));
    };
    pridej(0);
    const bool jenHpl = s.SBarva2.DBarva.JenomHPL;
    bool poznamkaRC2 = false;
    if (s.Cena.MuzeRC3 && !jenHpl) {
        pridej(3);
    } else if (s.Cena.MuzeRC2 && !jenHpl) {
        if (s.Zesilena || s.SZaskleni <= 0)
            pridej(4);
        else
            poznamkaRC2 = true;
    }
    bool poznamka35 = true;
    if (s.Zesilena && s.SZesil == 10) {
        pridej(5);
        poznamka35 = false;
    } else if (s.Cena.MuzeTPR && !s.Zesilena) {
        pridej(6);
    }
    if (s.Cena.MuzeTPR || s.SMadlo)
        pridej(7);

    if (s.SVyztuz <= 0) {
        // With MuzeTPR, 7 is always added last, so a fresh dialog preselects the PUR
        // reinforcement; otherwise it preselects index 0.
        vyztuz_.Index = s.Cena.MuzeTPR ? int(tabVyzt_.size()) - 1 : 0;
    } else {
        vyztuz_.Index = -1;
        for (std::size_t i = 0; i < tabVyzt_.size(); ++i)
            if (tabVyzt_[i] == s.SVyztuz)
                vyztuz_.Index = int(i);
    }
    vyztuz_.Viditelny = true;
    vyztuz_.Povoleny = true;

    // The RC2 note never shows without glazing.
    label2_ = poznamkaRC2 && s.SZaskleni > 0 ? kPoznamkaRC2 : "";
    label3_ = poznamka35 ? kPoznamka35dB : "";
}

Bod TVVyztuz::Umisteni(int sirka, int vyska) const { return UmistiDialog(s_, sirka, vyska); }

void TVVyztuz::Vyber(int i)
{
    if (i >= 0 && i < int(tabVyzt_.size()))
        vyztuz_.Index = i;
}

int TVVyztuz::Potvrd()
{
    const int stara = s_.SVyztuz;
    const int i = vyztuz_.Index;
    // Index 0 stores 0. Index -1 (the stored value is no longer offered) stores -1, which the next
    // open handles like no reinforcement.
    s_.SVyztuz = i > 0 ? tabVyzt_[i] : i;
    const int nova = s_.SVyztuz;
    // Only a move across the 5 or 4 boundary counts: for example, 4→5 or 0→4 drops the choices,
    // but 3→7 keeps them.
    if ((stara == 5) != (nova == 5) || (stara == 4) != (nova == 4)) {
        s_.DekoryVybrany = false;
        s_.VitrazVybrana = false;
    }
    return IDOK;
}

} // namespace qmr
