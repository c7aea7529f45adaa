#include "mainwindow/ZmenaCeny.h"

#include "core/DateCore.h"
#include "core/Funkce.h"

namespace qmr {

std::string TextZmenyCeny(const std::optional<UlozeneCeny> &ulozene, Currency ted)
{
    if (!ulozene)
        return {};
    // Compared as shown: a change below a cent would read "było X, jest X".
    const std::string bylo = Trim(MyCurrStr(ulozene->Konecna, 0));
    const std::string je = Trim(MyCurrStr(ted, 0));
    if (bylo == je)
        return {};
    return "Cena zmieniła się od zapisania zlecenia (" + FormatDate(ulozene->Ulozeno) + "): było " + bylo +
           ", jest " + je + ".";
}

} // namespace qmr
