// The unsaved-work flag over every command of the main window: a command that changes
// the saved job marks it as edited when its dialog is confirmed, a cancelled one leaves
// the flag as it was; opening and saving clear it. A panel started anew is a new job.
#include "VolbaTestFixture.h"

#include "core/Messages.h"
#include "support/FakeDialogy.h"
#include "mainwindow/UVolba.h"

#include <functional>
#include <memory>
#include <vector>

namespace guitest {
namespace {

using qmr::IDCANCEL;
using qmr::IDNO;
using qmr::IDOK;
using qmr::TVolba;

// What a confirmed command leaves in apEdited.
enum class Po {
    Beze,     // as it was: the command does not change the saved job
    Upraveno, // true
    Cisto,    // false: the job was saved, opened or replaced
};

struct Prikaz {
    const char *jmeno;
    void (TVolba::*spust)();
    std::vector<int> potvrzeni; // dialog answers that confirm (7: a choice cleared)
    Po po;
    std::function<void(qmr::Session &)> priprava = {};
    bool zrusitelny = true; // shows a dialog that can be cancelled
};

// Every dialog of the window answers `odpoved`; the file dialogs choose a file unless
// the answer is Cancel.
std::unique_ptr<qmrtest::FakeDialogy> Dialogy(int odpoved)
{
    auto d = std::make_unique<qmrtest::FakeDialogy>();
    d->vychozi = odpoved;
    return d;
}

void Ramy(qmr::Session &s)
{
    s.SHlinik = false;
    for (qmr::TROBarva *r : {&s.RBarva1, &s.RBarva2}) {
        r->RBarva.Kod = "b01";
        r->RBarva.Hlinik = false;
    }
}

TEST_F(VolbaTest, EveryCommandMarksTheJobEditedWhenConfirmedAndLeavesItWhenCancelled)
{
    const std::vector<int> ok{IDOK};
    const std::vector<int> okNeboSmazat{IDOK, IDNO};
    const std::vector<Prikaz> prikazy = {
        {"Start", &TVolba::StartButtonClick, ok, Po::Upraveno},
        {"Barvy", &TVolba::BarvyButtonClick, ok, Po::Upraveno},
        {"Rozmer", &TVolba::RozmerButtonClick, ok, Po::Upraveno},
        {"Rozmer, overlay on one side", &TVolba::RozmerButtonClick, ok, Po::Upraveno,
         [](qmr::Session &s) { s.SPrekryvna = true, s.SPrekryv = 1; }},
        {"Rozmer, overlay on both sides", &TVolba::RozmerButtonClick, ok, Po::Upraveno,
         [](qmr::Session &s) { s.SPrekryvna = true, s.SPrekryv = 2; }},
        {"Vyztuz", &TVolba::VyztuzButtonClick, ok, Po::Upraveno},
        {"Vitraz", &TVolba::VitrazButtonClick, okNeboSmazat, Po::Upraveno},
        {"Dekory", &TVolba::DekoryButtonClick, ok, Po::Upraveno},
        {"Mrizky", &TVolba::MrizkyButtonClick, okNeboSmazat, Po::Upraveno},
        {"Doplnky", &TVolba::DoplnkyButtonClick, okNeboSmazat, Po::Upraveno},
        {"Comment", &TVolba::CommentButtonClick, ok, Po::Upraveno},
        {"TextRamecku1", &TVolba::TextRamecku1Click, ok, Po::Upraveno, Ramy},
        {"TextRamecku2", &TVolba::TextRamecku2Click, ok, Po::Upraveno, Ramy},
        {"Definicecen", &TVolba::DefinicecenClick, ok, Po::Upraveno},
        // The forms mark what they change themselves; the window adds nothing.
        {"Obj", &TVolba::ObjButtonClick, ok, Po::Beze},
        {"Nab", &TVolba::NabButtonClick, ok, Po::Beze},
        // Settings kept outside the job (the company block is stamped at each save,
        // like the issue date), printer, help.
        {"Predvolby", &TVolba::PredvolbyClick, ok, Po::Beze},
        {"DefiniceOdb", &TVolba::DefiniceOdbClick, ok, Po::Beze},
        {"DefiniceDod", &TVolba::DefiniceDodClick, ok, Po::Beze},
        {"Prepocet", &TVolba::PrepocetClick, ok, Po::Beze},
        {"NastavTisk", &TVolba::NastavTiskClick, ok, Po::Beze},
        {"Oprogramu", &TVolba::OprogramuClick, ok, Po::Beze},
        {"Test", &TVolba::TestClick, ok, Po::Beze},
        // File commands: the answer is the file dialog's (and No to the question).
        {"Novy", &TVolba::NovyClick, ok, Po::Cisto},
        {"Otevrit", &TVolba::OtevritClick, ok, Po::Cisto},
        {"Ulozit", &TVolba::UlozitClick, ok, Po::Cisto, {}, false}, // an opened job: no dialog
        {"Jako", &TVolba::JakoClick, ok, Po::Cisto},
    };

    for (const Prikaz &p : prikazy) {
        std::vector<int> odpovedi = p.potvrzeni;
        if (p.zrusitelny)
            odpovedi.push_back(IDCANCEL);
        for (int odpoved : odpovedi) {
            for (bool pred : {false, true}) {
                SCOPED_TRACE(std::string(p.jmeno) + ", answer " + std::to_string(odpoved) +
                             (pred ? ", edited before" : ", saved before"));
                TVolba &w = Okno({}, Dialogy(odpoved));
                Ukaz();
                OtevriDemo();
                if (p.priprava)
                    p.priprava(s);
                s.apEdited = pred;
                w.Prekresli();
                // The unsaved-changes question: No goes on without saving, Cancel stops.
                zpravy.SetDefaultAnswer(odpoved == IDCANCEL ? IDCANCEL : IDNO);
                // The file dialogs (an empty queue cancels them).
                const std::string jmeno = p.jmeno;
                if (odpoved != IDCANCEL && jmeno == "Otevrit")
                    soubory.Choose(dir.file("DATA/demo.qms"));
                if (odpoved != IDCANCEL && jmeno == "Jako")
                    soubory.Choose(dir.file("ulozeno.qms"));

                (w.*p.spust)();

                bool cekano = pred;
                if (odpoved != IDCANCEL && p.po == Po::Upraveno)
                    cekano = true;
                if (odpoved != IDCANCEL && p.po == Po::Cisto)
                    cekano = false;
                EXPECT_EQ(s.apEdited, cekano);
                EXPECT_EQ(Akce("Ulozit")->isEnabled(), cekano) << "the save items follow the flag";
                zpravy.SetDefaultAnswer(std::nullopt);
            }
        }
    }
}

// A two-sided overlay whose first side was confirmed and second cancelled: the first
// side's sizes are in the job.
TEST_F(VolbaTest, OverlayWithTheSecondSideCancelledIsStillAnEdit)
{
    int strana = 0;
    auto d = Dialogy(IDOK);
    d->prekr2Spec.Vzdy([&strana] { return ++strana == 1 ? IDOK : IDCANCEL; });
    TVolba &w = Okno({}, std::move(d));
    Ukaz();
    OtevriDemo();
    s.SPrekryvna = true;
    s.SPrekryv = 2;
    ASSERT_FALSE(s.apEdited);
    w.RozmerButtonClick();
    EXPECT_EQ(strana, 2);
    EXPECT_TRUE(s.apEdited);
    EXPECT_FALSE(s.PrekryvVybran) << "the overlay itself is not confirmed";
}

// Save job A, start another panel, save: a new name is asked for (the default one
// proposed), and job A keeps its panel.
TEST_F(VolbaTest, SaveAfterStartAsksForANameInsteadOfOverwritingThePreviousJob)
{
    TVolba &w = Okno({}, Dialogy(IDOK));
    Ukaz();
    OtevriDemo();
    const std::string a = dir.file("DATA/demo.qms");
    const std::string obsahA = qmrtest::TempDir::read(a);

    QTest::mouseClick(Tlacitko("StartButton"), Qt::LeftButton);
    EXPECT_TRUE(s.apEdited);
    EXPECT_EQ(Titulek(), "Quilmar - wypełnienia drzwiowe : Nowy plik.qms");
    s.SSirka = 777; // the new panel differs from job A
    w.Prekresli();

    const size_t dialogy = soubory.calls().size();
    soubory.Choose(dir.file("DATA/druha.qms"));
    Akce("Ulozit")->trigger(); // Ctrl+S
    ASSERT_EQ(soubory.calls().size(), dialogy + 1) << "the save dialog is shown";
    EXPECT_EQ(soubory.last().kind, qmrtest::FakeFileDialogs::Kind::Save);
    EXPECT_EQ(soubory.last().fileName, "Nowy plik.qms");
    EXPECT_EQ(qmrtest::TempDir::read(a), obsahA) << "job A is untouched";
    EXPECT_TRUE(std::filesystem::exists(dir.file("DATA/druha.qms")));
    EXPECT_EQ(Titulek(), "Quilmar - wypełnienia drzwiowe : druha.qms");
    EXPECT_FALSE(s.apEdited);

    // A start cancelled in the type dialog keeps the job and its name.
    Okno({}, Dialogy(IDCANCEL));
    Ukaz();
    OtevriDemo();
    QTest::mouseClick(Tlacitko("StartButton"), Qt::LeftButton);
    EXPECT_EQ(Titulek(), "Quilmar - wypełnienia drzwiowe : demo.qms");
    EXPECT_EQ(s.apPath, a);
}

} // namespace
} // namespace guitest
