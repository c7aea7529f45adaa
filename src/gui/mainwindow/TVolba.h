#pragma once
// The main window: the view of the main window's controller (mainwindow/RizeniVolby.h).
// It holds the controls, binds each button and menu item to a command of the controller
// and applies every refresh's VolbaStav (only what differs from the state applied last).
//
// The refresh runs on every activation and, deferred and guarded, after every paint of
// the client area; a refresh that changes nothing writes nothing, so it triggers no
// further paint. Commands refresh synchronously where the model says "repaint".
#include "catalogues/PictureStore.h"
#include "dialogs/infill/Dialogy.h"
#include "jobfiles/UZapis.h"
#include "mainwindow/RizeniVolby.h"
#include "mainwindow/UVolba.h"
#include "mainwindow/UVolbaModel.h"
#include "joblist/KnihaZakazniku.h"

#include <QImage>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QPushButton;

namespace qmr {

class Clock;
class FileDialogs;
class Messages;
class TPlocha;
class TVypinac;
class OznameniCeny;
class ZleceniaOkno;
struct Kresba;

// The platform services of the window; the application passes the Qt ones, tests fakes.
struct Platforma {
    Messages &Zpravy;
    FileDialogs &Soubory;
    PictureStore &Obrazky;
    const Clock &Hodiny;
    // The picture a store target holds now, for painting (empty function: none shown).
    std::function<QImage(PictureStore::Target)> Obraz;
};

// The main window (a Qt window): shows the VolbaStav of each refresh and passes every
// command to RizeniVolby; it keeps no job data of its own.
class TVolba : public QMainWindow, public PohledVolby {
    Q_OBJECT
public:
    // Client area of the design, fixed.
    static constexpr int kSirka = 998;
    static constexpr int kVyska = 614;

    // FormCreate: builds the controls and the controller (which loads the partners, the
    // window's session state and checks the command line, the arguments after the program
    // name), centres the window and applies the initial state. The window is not shown yet.
    TVolba(Session &s, Platforma p, Dialogy &d, const std::vector<std::string> &argumenty = {},
           QWidget *parent = nullptr);
    ~TVolba() override;

    RizeniVolby &Rizeni() { return *rizeni_; }

    // The refresh (FormActivate) and the repaint, of the controller.
    void Obnov() { rizeni_->Obnov(); }
    void Prekresli() { rizeni_->Prekresli(); }

    // A later start asked this instance to come forward: shows the window (also when
    // hidden or minimised), raises and activates it.
    void Aktivuj() override;

    // The exit code decided when the window closed (0 before that).
    int KodUkonceni() const { return kod_; }
    bool Zavreno() const { return zavreno_; }
    // Ends the window without asking (the start-up probe): the exit code by the rule.
    int UkonciBezDotazu();

    // Called when the window has closed, with the exit code (the application ends its
    // event loop with it).
    std::function<void(int)> poZavreni;
    // Called once, after the client area was painted the first time.
    std::function<void()> poPrvnimVykresleni;

    // What the window shows now and how many control properties the refreshes wrote.
    const VolbaStav &Stav() const { return rizeni_->Stav(); }
    long PocetZapisu() const { return zapisy_; }
    TZapis &Zapis() { return rizeni_->Zapis(); }

    // The commands of the menu items and buttons (the controller's).
    void StartButtonClick() { rizeni_->Start(); }
    void BarvyButtonClick() { rizeni_->Barvy(); }
    void RozmerButtonClick() { rizeni_->Rozmer(); }
    void VyztuzButtonClick() { rizeni_->Vyztuz(); }
    void VitrazButtonClick() { rizeni_->Vitraz(); }
    void DekoryButtonClick() { rizeni_->Dekory(); }
    void MrizkyButtonClick() { rizeni_->Mrizky(); }
    void DoplnkyButtonClick() { rizeni_->Doplnky(); }
    void CommentButtonClick() { rizeni_->Poznamky(); }
    void ObjButtonClick() { rizeni_->Objednavka(); }
    void NabButtonClick() { rizeni_->Nabidka(); }
    void TextRamecku1Click() { rizeni_->BarvaRamu(1); }
    void TextRamecku2Click() { rizeni_->BarvaRamu(2); }
    void NovyClick() { rizeni_->Novy(); }
    void OtevritClick() { rizeni_->Otevrit(); }
    void UlozitClick() { rizeni_->Ulozit(); }
    void JakoClick() { rizeni_->UlozitJako(); }
    void DefinicecenClick() { rizeni_->DefiniceCen(); }
    void PredvolbyClick() { rizeni_->Predvolby(); }
    void DefiniceOdbClick() { rizeni_->DefiniceOdb(); }
    void DefiniceDodClick() { rizeni_->DefiniceDod(); }
    void PrepocetClick() { rizeni_->Prepocet(); }
    void NastavTiskClick() { rizeni_->NastavTisk(); }
    void OprogramuClick() { rizeni_->Oprogramu(); }
    void TestClick();
    void OtevriSoubor(const std::string &cesta) { rizeni_->OtevriSoubor(cesta); }
    // The job list window (File menu, Ctrl+L) over the folder of the last job.
    void ZleceniaClick();
    // The customer book (File menu, Ctrl+K): its "Zlecenia klienta" opens the job list
    // with the customer's jobs, its "Nowa oferta" starts a job for the customer.
    void KlienciClick();
    // The job's end customer (File menu).
    void KlientClick() { rizeni_->Klient(); }
    // The job list, with only the jobs of klient when given.
    void OtevriZlecenia(const KlientKnihy *klient);
    void OtevritZeSeznamu(const std::string &cesta) { rizeni_->OtevritZeSeznamu(cesta); }
    ZleceniaOkno *Zlecenia() const { return zlecenia_; }
    // The notice that a reopened job's price changed.
    OznameniCeny *Oznameni() const { return oznameni_; }

    // ---- PohledVolby ----
    VolbaVstup Vstup() const override;
    void Pouzij(const VolbaStav &novy, const VolbaStav &stary) override { Pouzij(novy, stary, false); }
    void Vykresli() override;
    void PoObnove() override;
    void PoUlozeni() override;

protected:
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Vytvor();
    void VytvorMenu();
    void VytvorPanel1();
    void VytvorPanel2();
    void VytvorPanel3();
    QLabel *Popisek(QWidget *parent, const char *jmeno, QRect r, bool castka = false);
    void Svaz(QLabel *w, std::function<const Popis &(const VolbaStav &)> clen);

    void Pouzij(const VolbaStav &novy, const VolbaStav &stary, bool vse);
    VolbaRozmery Rozmery() const;
    Kresba KresbaZ(const VolbaStav &st) const;
    void NaplanujObnovu();

    Session &s_;
    Platforma p_;
    std::unique_ptr<RizeniVolby> rizeni_;

    bool obnovaNaplanovana_ = false;
    bool prvniVykresleni_ = true;
    bool zavreno_ = false;
    int kod_ = 0;
    long zapisy_ = 0;

    TPlocha *plocha_ = nullptr;
    QFrame *panel1_ = nullptr;
    QFrame *panel2_ = nullptr;
    QFrame *panel3_ = nullptr;
    TVypinac *vypinac_ = nullptr;
    QPushButton *startButton_ = nullptr;
    QPushButton *barvyButton_ = nullptr;
    QPushButton *rozmerButton_ = nullptr;
    QPushButton *vyztuzButton_ = nullptr;
    QPushButton *vitrazButton_ = nullptr;
    QPushButton *dekoryButton_ = nullptr;
    QPushButton *mrizkyButton_ = nullptr;
    QPushButton *doplnkyButton_ = nullptr;
    QPushButton *commentButton_ = nullptr;
    QPushButton *objButton_ = nullptr;
    QPushButton *nabButton_ = nullptr;
    QAction *ulozit_ = nullptr;
    QAction *jako_ = nullptr;
    QAction *edytuj_ = nullptr; // "Edytuj mimo to"
    QAction *predvolby_ = nullptr;
    QAction *test_ = nullptr;
    std::vector<std::pair<QLabel *, std::function<const Popis &(const VolbaStav &)>>> popisky_;

    ZleceniaOkno *zlecenia_ = nullptr;
    OznameniCeny *oznameni_ = nullptr;
};

} // namespace qmr
