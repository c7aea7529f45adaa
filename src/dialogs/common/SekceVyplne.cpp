/*
 * Collects the sections of f whose code matches kodVyplne and whose klic value is positive, in the
 * dialogs' sorted name order.
 */
#include "dialogs/common/SekceVyplne.h"

#include "core/Funkce.h"
#include "core/TSifraSoubor.h"
#include "dialogs/common/Razeni.h"

namespace qmr {

std::vector<std::string> SekceVyplne(const TSifraSoubor &f, const std::string &kodVyplne, const std::string &klic)
{
    std::vector<std::string> nazvy;
    for (const std::string &sekce : f.ReadSections()) {
        // A section without Kod uses its own name as the code.
        const std::string kod = f.ReadString(sekce, "Kod", sekce);
        if (SubStr(kod, 1, 2) == kodVyplne && f.ReadSifra(sekce, klic) > 0)
            nazvy.push_back(sekce);
    }
    std::vector<std::string> serazene;
    for (std::size_t i : SeradNazvy(nazvy))
        serazene.push_back(nazvy[i]);
    return serazene;
}

} // namespace qmr
