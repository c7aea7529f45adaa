/*
 * Implements Dialogy with Qt views: each method builds or starts its view modally and folds the
 * result into the codes the caller expects. The start flow wraps a logic object the caller
 * prepared. The option commands and the forms work on the shared Session, using pictures from
 * obrazky_ and, when there is one, the current drawing from kresby_. The order and quote forms get
 * their print, preview, PDF and gateway actions as closures over this object and also receive this
 * object itself, so the dialogs they open are parented to the form through Rodic.
 */
#include "gui/mainwindow/QtDialogy.h"

#include "core/Messages.h"
#include "dialogs/infill/UODrazka.h"
#include "dialogs/infill/UOMrizka.h"
#include "dialogs/infill/UOPaska.h"
#include "dialogs/infill/UORam.h"
#include "dialogs/infill/UVyztuz.h"
#include "documents/UNabidka.h"
#include "documents/UObjed.h"
#include "gui/admin/UAboutView.h"
#include "gui/admin/UHesloView.h"
#include "gui/admin/UKoefView.h"
#include "gui/core/PomuckyDialogu.h"
#include "gui/core/QtPictureStore.h"
#include "gui/core/Tiskarna.h"
#include "gui/core/XdgMailClient.h"
#include "gui/dialogs/infill/InfillViews.h"
#include "gui/dialogs/options/BarvaView.h"
#include "gui/dialogs/options/DekoryView.h"
#include "gui/dialogs/options/DoplSupView.h"
#include "gui/dialogs/options/DoplnkyView.h"
#include "gui/dialogs/options/MrizkyView.h"
#include "gui/dialogs/options/PoznamkyView.h"
#include "gui/dialogs/options/PrekrSpecView.h"
#include "gui/dialogs/options/PrekryvView.h"
#include "gui/dialogs/options/RozmerView.h"
#include "gui/dialogs/options/VitrazView.h"
#include "gui/documents/NabidkaView.h"
#include "gui/documents/ObjedView.h"
#include "gui/documents/TiskDokumentu.h"
#include "gui/mainwindow/KlienciView.h"
#include "gui/partners/PartneriViews.h"
#include "gui/pricing/UCenyDefView.h"
#include "gui/transmission/BranaFormulare.h"
#include "jobfiles/NedavneSoubory.h"

#include <QApplication>
#include <QWidget>

namespace qmr {

namespace {

// Shows the view of a logic object the caller set up and returns its modal result.
template <class View, class Logic> int Ukaz(Logic &logika, QWidget *parent)
{
    // The view borrows logika and lives only for the modal run; the result of exec goes through
    // pohled::Vysledek.
    View v(logika, parent);
    return pohled::Vysledek(v.exec());
}

// A dialog that reports only confirmed or not.
int Potvrzeno(bool potvrzeno) { return potvrzeno ? IDOK : IDCANCEL; }
// A dialog whose result is OK or anything else (taken as Cancel).
int JenOK(int vysledek) { return vysledek == IDOK ? IDOK : IDCANCEL; }

} // namespace

// Creates and owns the mail client that the forms and the company list use; okno may stay null
// until NastavOkno.
QtDialogy::QtDialogy(Session &s, Messages &m, Tiskarna &tisk, const PictureStore &obrazky,
                     const QtPictureStore *kresby, const Clock &hodiny, QWidget *okno)
    : s_(s), m_(m), tisk_(tisk), obrazky_(obrazky), kresby_(kresby), hodiny_(hodiny), okno_(okno),
      posta_(std::make_unique<XdgMailClient>())
{
}

QtDialogy::~QtDialogy() = default;

// ---- The start flow -------------------------------------------------------------------

int QtDialogy::Typ(TVTyp &typ) { return Ukaz<TypView>(typ, okno_); }
int QtDialogy::Vypln(TVVypln &vypln) { return Ukaz<VyplnView>(vypln, okno_); }
int QtDialogy::Format(TVFormat &format) { return Ukaz<FormatView>(format, okno_); }
int QtDialogy::Varianta(TVOPrava &prava) { return Ukaz<PravaView>(prava, okno_); }
// The four option dialogs share VolbaView through their base TVOVolba, which is named explicitly
// so that the view is built from the base reference.
int QtDialogy::ORam(TVORam &d) { return Ukaz<VolbaView, TVOVolba>(d, okno_); }
int QtDialogy::OMrizka(TVOMrizka &d) { return Ukaz<VolbaView, TVOVolba>(d, okno_); }
int QtDialogy::OPaska(TVOPaska &d) { return Ukaz<VolbaView, TVOVolba>(d, okno_); }
int QtDialogy::ODrazka(TVODrazka &d) { return Ukaz<VolbaView, TVOVolba>(d, okno_); }

// ---- The option commands ----------------------------------------------------------------

int QtDialogy::Barvy() { return JenOK(SpustBarvy(s_, obrazky_, okno_)); }
int QtDialogy::BarvaRamu() { return JenOK(SpustBarvuRamu(s_, obrazky_, okno_)); }
int QtDialogy::Rozmer() { return JenOK(SpustRozmer(s_, m_, okno_)); }
int QtDialogy::PrekrSpec() { return JenOK(SpustPrekrSpec(s_, m_, okno_)); }
// One view for both passes: the session names the side.
int QtDialogy::Prekr2Spec() { return PrekrSpec(); }

int QtDialogy::Prekryv()
{
    // The fastening sketch shows the overlay's glass picture.
    const QImage sklo = kresby_ ? kresby_->Image(PictureStore::Target::PomRys) : QImage();
    // When there is no drawing store (kresby_ is null), the dialog gets a null QImage.
    return JenOK(SpustPrekryv(s_, m_, sklo, okno_));
}

int QtDialogy::Vyztuz()
{
    // Unlike the start flow, the logic is built here from the session and lives only for this
    // call.
    TVVyztuz v(s_);
    return Ukaz<VyztuzView>(v, okno_);
}

// Stained glass, muntins and accessories: 1 chosen, 7 cleared, 2 cancelled.
int QtDialogy::Vitraz() { return SpustVitraz(s_, obrazky_, okno_); }
int QtDialogy::Dekory() { return JenOK(SpustDekory(s_, m_, obrazky_, okno_)); }
// Mrizky and Doplnky, like Vitraz, return their code unmapped so that 7 (cleared) reaches the
// caller; the other option commands go through JenOK.
int QtDialogy::Mrizky() { return SpustMrizky(s_, obrazky_, okno_); }
int QtDialogy::Doplnky() { return SpustDoplnky(s_, m_, obrazky_, okno_); }

int QtDialogy::DoplSup()
{
    // Placement over the window's current drawing.
    const QImage obraz = kresby_ ? kresby_->Image(PictureStore::Target::Picture) : QImage();
    // Both pictures come from the same store; when there is none, both are null.
    const QImage skla = kresby_ ? kresby_->Image(PictureStore::Target::PomRys) : QImage();
    return JenOK(SpustDoplSup(s_, obraz, skla, okno_));
}

int QtDialogy::Poznamky() { return JenOK(SpustPoznamky(s_, m_, okno_)); }

// ---- The forms -----------------------------------------------------------------------------

// The order: printed through the printer dialog, mailed with the job file, or sent to
// the gateway.
int QtDialogy::Objednavka()
{
    // Print and preview are closures over this object and the store pointer, so they must not run
    // once this object is destroyed.
    ObjedAkce akce;
    const QtPictureStore *qt = kresby_;
    akce.Tisk = [this, qt](const DataObjednavky &data) {
        TiskniObjednavku(s_, m_, tisk_, qt, hodiny_, data, {false, {}, okno_});
    };
    akce.Nahled = [this, qt](const DataObjednavky &data) {
        // The preview is the same print call with one more field of the print options set.
        TiskniObjednavku(s_, m_, tisk_, qt, hodiny_, data, {false, {}, okno_, true});
    };
    // The gateway action is added to the same set before the form starts.
    PripojBranu(akce, s_, m_, okno_);
    // Passing *this lets the form open the settings dialogs; those are parented to the form
    // through Rodic.
    return JenOK(SpustObjednavku(s_, m_, hodiny_, *posta_, *this, std::move(akce), okno_, qt));
}

// The quote: printed through the printer dialog, mailed, or sent to the gateway.
int QtDialogy::Nabidka()
{
    NabidkaAkce akce;
    const QtPictureStore *qt = kresby_;
    akce.Tisk = [this, qt](const DataNabidky &data) {
        return TiskniNabidku(s_, m_, tisk_, qt, hodiny_, data, {false, {}, okno_});
    };
    akce.Nahled = [this, qt](const DataNabidky &data) {
        bool pdf = false;
        // The preview passes a callback that sets pdf, and Nahled reports whether the print call
        // invoked it.
        TiskniNabidku(s_, m_, tisk_, qt, hodiny_, data, {false, {}, okno_, true, [&pdf] { pdf = true; }});
        return pdf;
    };
    // The PDF action gets no printer, only the folder SlozkaNabidek().
    akce.Pdf = [this, qt](const DataNabidky &data) { return UlozNabidkuPdf(s_, m_, qt, hodiny_, data, SlozkaNabidek()); };
    PripojBranu(akce, s_, m_, okno_);
    return JenOK(SpustNabidku(s_, m_, hodiny_, *posta_, *this, std::move(akce), okno_, qt));
}

// ---- Settings and help -------------------------------------------------------------------

// The dialogs the forms' menu opens too: over the form while it runs.
int QtDialogy::Heslo() { return Potvrzeno(HesloView::Over(s_, Rodic())); }
int QtDialogy::CenyDef() { return Potvrzeno(CenyDefView::Spust(s_, m_, Rodic())); }
// Predvolby and the company list are parented to the main window, never to a modal form.
int QtDialogy::Predvolby() { return Potvrzeno(DefaultView::Spust(s_, m_, okno_)); }
int QtDialogy::Odberatel() { return JenOK(SpustOdberatele(s_, m_, Rodic())); }
int QtDialogy::SeznamFirem() { return JenOK(SpustVyberOdberatele(s_, m_, *posta_, okno_)); }
int QtDialogy::Zakaznik(bool PrvniUlozeni)
{
    // The book picker returns the chosen client's data, or nothing when the book closes without a
    // choice.
    const VyberZKnihy zKnihy = [this](QWidget *rodic) -> std::optional<TZakazData> {
        const VolbaKlienta v = SpustKlienty(SlozkaZakazek(s_), s_, m_, rodic, true);
        if (v.Akce != VolbaKlienta::Akce::Vybrano)
            return std::nullopt;
        return v.Klient.Data;
    };
    const int r = SpustZakaznika(s_, m_, Rodic(), PrvniUlozeni, zKnihy);
    // IDOK always passes, and IDNO passes only on a first save (r IDNO with PrvniUlozeni false
    // gives IDCANCEL); every other result becomes IDCANCEL.
    return r == IDOK || (PrvniUlozeni && r == IDNO) ? r : IDCANCEL;
}

int QtDialogy::Dodavatel() { return JenOK(SpustDodavatele(s_, m_, Rodic())); }
int QtDialogy::Prepocet() { return JenOK(SpustKoef(s_, m_, okno_)); }
int QtDialogy::NastavTisk() { return Potvrzeno(tisk_.NastavTisk(Rodic())); }

QWidget *QtDialogy::Rodic() const
{
    // The modal widget in front, so a dialog opened from a running form stacks over that form
    // instead of behind it.
    if (QWidget *modalni = QApplication::activeModalWidget())
        return modalni;
    return okno_;
}

void QtDialogy::Oprogramu()
{
    // about_ is a QPointer: it becomes null once the box is destroyed, and the next call then
    // builds a new one.
    if (about_) {
        about_->raise();
        about_->activateWindow();
        return;
    }
    about_ = AboutView::Ukaz(s_, m_, okno_);
}

} // namespace qmr
