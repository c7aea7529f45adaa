/*
 * Wires the form's status, send and cancel actions to one gateway object shared by the three
 * lambdas. Status and send reload the gateway settings from the session just before each request.
 */
#include "gui/transmission/BranaFormulare.h"

#include "documents/FormularZaklad.h"
#include "gui/transmission/CekaniView.h"
#include "partners/NastaveniBrany.h"
#include "transmission/UMujJas.h"

#include <memory>

namespace qmr {

void PripojBranu(AkceFormulare &akce, Session &s, Messages &m, QWidget *okno)
{
    auto cekani = std::make_shared<QtCekani>(okno);
    // The gateway keeps only a raw pointer to the wait, so the status and send lambdas also
    // capture cekani to keep it alive as long as they are.
    auto brana = std::make_shared<TMujJas>(s, m, NastaveniBrany{}, cekani.get());
    akce.Status = [&s, brana, cekani] {
        brana->Nastav(NactiNastaveniBrany(s));
        return brana->DejStatus(false, true);
    };
    akce.Posli = [&s, brana, cekani](const ZpravaBrany &z) {
        brana->Nastav(NactiNastaveniBrany(s));
        brana->PosliNeco(z.Typ, z.Adresat, z.Predmet, z.Obsah, z.PredmetPotvr, z.ObsahPotvr, z.Priloha,
                         z.Priloha2, z.NazevRysu, z.TypZakazky);
        return brana->Vysledek();
    };
    akce.Preruseno = [brana] { return brana->Preruseno(); };
}

} // namespace qmr
