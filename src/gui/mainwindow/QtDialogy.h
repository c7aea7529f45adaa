#pragma once
// The program's dialogs: each method of Dialogy shows its Qt view modally, parented to
// the main window, and returns its modal result.
#include "dialogs/infill/Dialogy.h"

#include <QPointer>

#include <memory>

class QWidget;

namespace qmr {

class AboutView;
class Clock;
class Messages;
class PictureStore;
class QtPictureStore;
class Tiskarna;
class XdgMailClient;
struct Session;

class QtDialogy : public Dialogy {
public:
    // obrazky gives the pictures of the choices (colour swatches); kresby, when there is
    // one, the window's current drawing for the placement dialog, the fastening sketch
    // and the forms' miniature and print (none: shown without it). The parent window can
    // be set later (NastavOkno), since the window is built with its dialogs.
    QtDialogy(Session &s, Messages &m, Tiskarna &tisk, const PictureStore &obrazky, const QtPictureStore *kresby,
              const Clock &hodiny, QWidget *okno = nullptr);
    ~QtDialogy() override;
    QtDialogy(const QtDialogy &) = delete;
    QtDialogy &operator=(const QtDialogy &) = delete;

    void NastavOkno(QWidget *okno) { okno_ = okno; }

    int Typ(TVTyp &typ) override;
    int Vypln(TVVypln &vypln) override;
    int Format(TVFormat &format) override;
    int Varianta(TVOPrava &prava) override;
    int ORam(TVORam &dialog) override;
    int OMrizka(TVOMrizka &dialog) override;
    int OPaska(TVOPaska &dialog) override;
    int ODrazka(TVODrazka &dialog) override;

    int Barvy() override;
    int BarvaRamu() override;
    int Rozmer() override;
    int PrekrSpec() override;
    int Prekr2Spec() override;
    int Prekryv() override;
    int Vyztuz() override;
    int Vitraz() override;
    int Dekory() override;
    int Mrizky() override;
    int Doplnky() override;
    int DoplSup() override;
    int Poznamky() override;

    int Objednavka() override;
    int Nabidka() override;

    int Heslo() override;
    int CenyDef() override;
    int Predvolby() override;
    int Odberatel() override;
    int SeznamFirem() override;
    // "Wybierz z listy..." opens the customer book of the job folder.
    int Zakaznik(bool PrvniUlozeni) override;
    int Dodavatel() override;
    int Prepocet() override;
    int NastavTisk() override;
    void Oprogramu() override;

private:
    // The parent of a dialog that a form opens as well: the modal window in front (the
    // form), else the main window.
    QWidget *Rodic() const;

    Session &s_;
    Messages &m_;
    Tiskarna &tisk_;
    const PictureStore &obrazky_;
    const QtPictureStore *kresby_;
    const Clock &hodiny_;
    QWidget *okno_;
    std::unique_ptr<XdgMailClient> posta_;
    // One about box at a time; a second click brings the open one forward.
    QPointer<AboutView> about_;
};

} // namespace qmr
