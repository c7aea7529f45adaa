#include "dialogs/options/UPoznamky.h"

#include "core/Funkce.h"
#include "dialogs/common/Ovladace.h"

namespace qmr {

TVPoznamky::TVPoznamky(Session &s, Messages &m) : s_(s), m_(m)
{
    for (std::size_t i = 0; i < s.SPoznamky.size(); ++i)
        text_ += (i ? "\n" : "") + s.SPoznamky[i];
    // A final empty line needs its own line break to come back from Radky().
    if (!s.SPoznamky.empty() && s.SPoznamky.back().empty())
        text_ += "\n";
}

std::vector<std::string> TVPoznamky::RozdelRadky(const std::string &text) { return RadkyMemo(text); }

std::vector<std::string> TVPoznamky::Radky() const { return RozdelRadky(text_); }

void TVPoznamky::PoznamkyExit()
{
    if (Radky().size() > std::size_t(kMaxRadku))
        m_.Hlaska(kUwaga, kMax10Radku, MB_OK);
}

int TVPoznamky::Potvrd()
{
    s_.SPoznamky = Radky();
    return IDOK;
}

} // namespace qmr
