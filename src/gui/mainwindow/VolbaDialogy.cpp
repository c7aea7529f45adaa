/*
 * Builds the set of dialog launchers the main window calls. Most fields of the returned
 * VolbaDialogy get a lambda that opens one dialog for the session and turns its outcome into a
 * result code. Most launchers collapse the dialog's answer to IDOK or IDCANCEL, while Vitraz,
 * Mrizky, Doplnky and Vyztuz pass their dialog's own code through unchanged. The lambdas hold
 * references to the session, messages, printer, picture store and clock, so those objects must
 * outlive the returned value. The mail client and the about-box pointer are shared objects that
 * the lambdas keep alive themselves.
 */
#include "gui/mainwindow/VolbaDialogy.h"

#include "core/Messages.h"
#include "documents/UNabidka.h"
#include "documents/UObjed.h"
#include "gui/admin/UAboutView.h"
#include "gui/admin/UHesloView.h"
#include "gui/admin/UKoefView.h"
#include "gui/core/QtPictureStore.h"
#include "gui/core/XdgMailClient.h"
#include "gui/core/Tiskarna.h"
#include "gui/dialogs/infill/QtDialogRunner.h"
#include "gui/dialogs/options/BarvaView.h"
#include "gui/dialogs/options/DekoryView.h"
#include "gui/dialogs/options/DoplSupView.h"
#include "gui/dialogs/options/DoplnkyView.h"
#include "gui/dialogs/options/PoznamkyView.h"
#include "gui/dialogs/options/PrekrSpecView.h"
#include "gui/dialogs/options/PrekryvView.h"
#include "gui/documents/NabidkaView.h"
#include "gui/documents/ObjedView.h"
#include "gui/documents/TiskDokumentu.h"
#include "gui/dialogs/options/MrizkyView.h"
#include "gui/dialogs/options/VitrazView.h"
#include "gui/dialogs/options/RozmerView.h"
#include "gui/partners/PartneriViews.h"
#include "gui/pricing/UCenyDefView.h"
#include "gui/transmission/BranaFormulare.h"

#include <QPointer>
#include <memory>
#include <QWidget>

namespace qmr {

namespace {

// Maps the boolean answers of the password, price-definition, defaults and print-setup dialogs
// onto the same two codes: true gives IDOK and false gives IDCANCEL.
int Vysledek(bool potvrzeno) { return potvrzeno ? IDOK : IDCANCEL; }

} // namespace

VolbaDialogy StandardniDialogy(Session &s, Messages &m, Tiskarna &tisk, const PictureStore &obrazky,
                               const Clock &hodiny, QWidget *okno)
{
    VolbaDialogy d;
    // Any answer other than IDOK, whatever the dialog returned, is reported as IDCANCEL; the
    // launchers below repeat this pattern.
    d.Barvy = [&s, &obrazky, okno] { return SpustBarvy(s, obrazky, okno) == IDOK ? IDOK : IDCANCEL; };
    d.BarvaRamu = [&s, &obrazky, okno] {
        return SpustBarvuRamu(s, obrazky, okno) == IDOK ? IDOK : IDCANCEL;
    };
    d.Rozmer = [&s, &m, okno] { return SpustRozmer(s, m, okno) == IDOK ? IDOK : IDCANCEL; };
    d.Dekory = [&s, &m, &obrazky, okno] { return SpustDekory(s, m, obrazky, okno) == IDOK ? IDOK : IDCANCEL; };
    // Stained glass and muntins: 1 chosen, 7 cleared, 2 cancelled.
    d.Vitraz = [&s, &obrazky, okno] { return SpustVitraz(s, obrazky, okno); };
    // Unlike the launchers around it, this one and Vitraz return the dialog's code as it is, so
    // the caller can tell a cleared choice from a cancelled one.
    d.Mrizky = [&s, &obrazky, okno] { return SpustMrizky(s, obrazky, okno); };
    // Accessories: 1 chosen, 7 cleared, 2 cancelled.
    d.Doplnky = [&s, &m, &obrazky, okno] { return SpustDoplnky(s, m, obrazky, okno); };
    d.DoplSup = [&s, &obrazky, okno] {
        // Placement over the window's current drawing (none with another picture store).
        const auto *qt = dynamic_cast<const QtPictureStore *>(&obrazky);
        // Both images are read each time the dialog opens, so every opening sees the drawing as it
        // is at that moment.
        const QImage obraz = qt ? qt->Image(PictureStore::Target::Picture) : QImage();
        const QImage skla = qt ? qt->Image(PictureStore::Target::PomRys) : QImage();
        return SpustDoplSup(s, obraz, skla, okno) == IDOK ? IDOK : IDCANCEL;
    };
    d.Poznamky = [&s, &m, okno] { return SpustPoznamky(s, m, okno) == IDOK ? IDOK : IDCANCEL; };
    d.Dodavatel = [&s, &m, okno] { return SpustDodavatele(s, m, okno) == IDOK ? IDOK : IDCANCEL; };
    d.Odberatel = [&s, &m, okno] { return SpustOdberatele(s, m, okno) == IDOK ? IDOK : IDCANCEL; };
    // One mail client is shared by the customer list, the quote and the order. Each of those
    // lambdas holds a copy of the shared pointer, so the client lives as long as any of them.
    auto posta = std::make_shared<XdgMailClient>();
    d.SeznamFirem = [&s, &m, posta, okno] {
        return SpustVyberOdberatele(s, m, *posta, okno) == IDOK ? IDOK : IDCANCEL;
    };
    d.Prepocet = [&s, &m, okno] { return SpustKoef(s, m, okno) == IDOK ? IDOK : IDCANCEL; };
    d.PrekrSpec = [&s, &m, okno] { return SpustPrekrSpec(s, m, okno) == IDOK ? IDOK : IDCANCEL; };
    d.Prekr2Spec = d.PrekrSpec; // one function for both passes: the session names the side
    d.Prekryv = [&s, &m, &obrazky, okno] {
        // The fastening sketch shows the overlay's glass picture.
        const auto *qt = dynamic_cast<const QtPictureStore *>(&obrazky);
        const QImage sklo = qt ? qt->Image(PictureStore::Target::PomRys) : QImage();
        return SpustPrekryv(s, m, sklo, okno) == IDOK ? IDOK : IDCANCEL;
    };
    // The quote: printed through the printer dialog, mailed, or sent to the gateway.
    d.Nabidka = [&s, &m, &tisk, &obrazky, &hodiny, posta, okno] {
        NabidkaAkce akce;
        // qt is null when the store is not a QtPictureStore; the print, preview and PDF actions
        // receive it as it is.
        const auto *qt = dynamic_cast<const QtPictureStore *>(&obrazky);
        akce.Tisk = [&s, &m, &tisk, qt, &hodiny, okno](const DataNabidky &data) {
            TiskniNabidku(s, m, tisk, qt, hodiny, data, {false, {}, okno});
        };
        // The same call as Tisk, except that the fourth field of the print options is set to true.
        akce.Nahled = [&s, &m, &tisk, qt, &hodiny, okno](const DataNabidky &data) {
            TiskniNabidku(s, m, tisk, qt, hodiny, data, {false, {}, okno, true});
        };
        akce.Pdf = [&s, &m, qt, &hodiny](const DataNabidky &data) {
            return UlozNabidkuPdf(s, m, qt, hodiny, data, SlozkaNabidek());
        };
        // The gateway actions are added to the local ones before the quote dialog takes the whole
        // set by move.
        PripojBranu(akce, s, m, okno);
        return SpustNabidku(s, m, hodiny, *posta, &tisk, std::move(akce), okno, qt) == IDOK ? IDOK : IDCANCEL;
    };
    // The order: printed through the printer dialog, mailed with the job file, or sent to
    // the gateway.
    d.Objednavka = [&s, &m, &tisk, &obrazky, &hodiny, posta, okno] {
        // Unlike the quote, the order gets no Pdf action here, only print, preview and the
        // gateway.
        ObjedAkce akce;
        const auto *qt = dynamic_cast<const QtPictureStore *>(&obrazky);
        akce.Tisk = [&s, &m, &tisk, qt, &hodiny, okno](const DataObjednavky &data) {
            TiskniObjednavku(s, m, tisk, qt, hodiny, data, {false, {}, okno});
        };
        akce.Nahled = [&s, &m, &tisk, qt, &hodiny, okno](const DataObjednavky &data) {
            TiskniObjednavku(s, m, tisk, qt, hodiny, data, {false, {}, okno, true});
        };
        PripojBranu(akce, s, m, okno);
        return SpustObjednavku(s, m, hodiny, *posta, &tisk, std::move(akce), okno, qt) == IDOK ? IDOK : IDCANCEL;
    };
    d.Heslo = [&s, okno] { return Vysledek(HesloView::Over(s, okno)); };
    d.CenyDef = [&s, &m, okno] { return Vysledek(CenyDefView::Spust(s, m, okno)); };
    d.Predvolby = [&s, &m, okno] { return Vysledek(DefaultView::Spust(s, m, okno)); };
    // A single dialog runner for okno, held by shared pointer so that every copy of d shares it.
    d.Okna = std::make_shared<QtDialogRunner>(okno);
    d.Vyztuz = [&s, okno] { return SpustVyztuz(s, okno); };
    d.NastavTisk = [&tisk, okno] { return Vysledek(tisk.NastavTisk(okno)); };
    // One about box at a time; a second click brings the open one forward.
    auto about = std::make_shared<QPointer<AboutView>>();
    d.Oprogramu = [&s, &m, okno, about] {
        // The QPointer turns null once the about box is destroyed, so after that a click opens a
        // new box instead of raising the old one.
        if (*about) {
            (*about)->raise();
            (*about)->activateWindow();
            return;
        }
        *about = AboutView::Ukaz(s, m, okno);
    };
    return d;
}

} // namespace qmr
