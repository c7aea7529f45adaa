#pragma once
// The main window's commands without the toolkit. Each command decides its whole
// sequence: which dialog (through Dialogy), what follows its modal result, the
// corrections of UVolba.h, when the job becomes edited, the repaints and the picture
// reloads. The window (a PohledVolby) only binds its buttons and menu items to these
// functions and shows the state they leave.
//
// Every command runs through RunCommand: a platform failure ends it with one message.
#include "catalogues/PictureStore.h"
#include "dialogs/infill/Dialogy.h"
#include "jobfiles/UZapis.h"
#include "jobfiles/UlozeneCeny.h"
#include "mainwindow/UVolba.h"
#include "mainwindow/UVolbaModel.h"

#include <optional>
#include <string>
#include <vector>

namespace qmr {

class Clock;
class FileDialogs;
class Messages;

// The platform services of the main window; the application passes the Qt ones, tests
// fakes.
struct SluzbyVolby {
    Messages &Zpravy;
    FileDialogs &Soubory;
    PictureStore &Obrazky;
    const Clock &Hodiny;
};

// What the controller needs of the window that shows it.
class PohledVolby {
public:
    virtual ~PohledVolby() = default;
    // The window's sizes and position for the refresh (Predchozi is set by the caller).
    virtual VolbaVstup Vstup() const = 0;
    // Shows what differs between the state applied last (stary) and the new one.
    virtual void Pouzij(const VolbaStav &novy, const VolbaStav &stary) = 0;
    // Paints the client area again (after a refresh).
    virtual void Vykresli() = 0;
    // After every refresh: the window shows the price-change notice (VezmiOznameni).
    virtual void PoObnove() {}
    // A job was saved: a notice about the job opened before no longer applies.
    virtual void PoUlozeni() {}
    // A job of the job list was opened: the window comes forward.
    virtual void Aktivuj() {}
};

// The notice that a reopened job's price changed since it was saved: its text and the job.
struct OznameniZmeny {
    std::string Text;  // empty: the price is the same, nothing to show
    std::string Cesta;
};

class RizeniVolby {
public:
    // FormCreate: loads the supplier and the customer company, the window's session
    // state (VolbaVytvor; a file that cannot be read is reported once) and checks the
    // command line (the arguments after the program name). The view applies Stav() after.
    RizeniVolby(Session &s, SluzbyVolby sluzby, Dialogy &dialogy, PohledVolby &pohled,
                const std::vector<std::string> &argumenty = {});

    const VolbaStav &Stav() const { return stav_; }
    const Session &Sezeni() const { return s_; }
    TZapis &Zapis() { return zapis_; }

    // The refresh (FormActivate): the command-line load on the first call, the model's
    // refresh, the differences to the view; a pricing failure is reported once.
    void Obnov();
    // The refresh now, then the paint.
    void Prekresli();

    // ---- Commands of the buttons and menus ------------------------------------------------
    void Start();
    // "Nowa oferta" of the customer book: the start flow; a job it starts belongs to
    // zakaznik.
    void NowaOferta(const TZakazData &zakaznik);
    // "Dane klienta": the job's end customer; a changed customer of a configured job
    // makes it edited.
    void Klient();
    void Barvy();
    void Rozmer();
    void Vyztuz();
    void Vitraz();
    void Dekory();
    void Mrizky();
    void Doplnky();
    void Poznamky();
    void Objednavka();
    void Nabidka();
    void BarvaRamu(int strana); // the frame-colour labels, side 1 or 2
    void Novy();
    void Otevrit();
    void Ulozit();
    void UlozitJako();
    void DefiniceCen();
    void Predvolby();
    void DefiniceOdb();
    void DefiniceDod();
    void Prepocet();
    void NastavTisk();
    void Oprogramu();
    void Test(); // the mouse-coordinate test mode on or off
    // The customer's answer to the quote, "Przyjęta" or "Odrzucona" (the job's menu):
    // kept in the job's saved file at once, else with its next save; nothing without a job.
    void Rozhodnuti(StavZakazky stav);
    // "Edytuj mimo to": an accepted or ordered job opened read-only can be changed.
    void EdytujMimoTo();
    // A job file named from outside (a second start, the recent-files list): a missing
    // file is reported, other extensions are ignored, then the unsaved-work question and
    // the open.
    void OtevriSoubor(const std::string &cesta);
    // A job file of the job list, after the unsaved-work question.
    void OtevritZeSeznamu(const std::string &cesta);

    // ---- Closing -------------------------------------------------------------------------
    // The unsaved-work question before the window closes: false keeps it open (also when
    // the save on the way out failed).
    bool MuzeZavrit();
    // The exit code by the rule (KodUkonceni); marks the window as gone.
    int Zavri();

    // ---- Mouse test mode ------------------------------------------------------------------
    // A press at (x, y) of the client area (Panel3 passes its own offset added): the
    // caption shows the coordinates while TestMysi is on. Returns whether it changed.
    bool Stisk(int x, int y);

    // The price-change notice of the job opened last, once, after its first refresh
    // (empty when no job was opened since the last call).
    std::optional<OznameniZmeny> VezmiOznameni();

    // A refresh is running (the window defers its own until it has ended).
    bool VObnove() const { return vObnove_; }
    ~RizeniVolby();
    RizeniVolby(const RizeniVolby &) = delete;
    RizeniVolby &operator=(const RizeniVolby &) = delete;

private:
    // Runs a command; a platform failure is reported and ends it.
    template <class F> void Prikaz(F &&f);
    // Runs f on the state and shows what it changed.
    template <class F> void ZmenStav(F &&f);
    void NastavTitulek(const std::string &t);

    Session &s_;
    SluzbyVolby sluzby_;
    Dialogy &dialogy_;
    PohledVolby &pohled_;
    TZapis zapis_;
    PrikazovaRadka radka_;
    VolbaStav stav_;
    bool vObnove_ = false;
    // The figures saved with the job just opened, compared after its first pricing.
    std::optional<std::optional<UlozeneCeny>> kontrolaCeny_;
    std::string kontrolaCesta_;
    bool obnovenoPoNacteni_ = false;
};

} // namespace qmr
