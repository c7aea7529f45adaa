// The main window's controller without a window: what it hands the view (the refresh and
// its hook, the price-change notice once, the caption of the mouse test mode) and the
// unsaved-work question on closing.
#include "mainwindow/RizeniVolby.h"

#include "catalogues/Seznamy.h"
#include "core/Messages.h"
#include "support/FakeClock.h"
#include "support/FakeDialogy.h"
#include "support/FakeFileDialogs.h"
#include "support/FakeMessages.h"
#include "support/FakePictureStore.h"
#include "support/RizeniFixture.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

using namespace qmr;

namespace {

// Each test gets a temporary folder holding a copy of the built demo catalogue and the demo job.
// The controller is built only when Rizeni is called, so the session and its lists are ready
// before it exists.
struct RizeniVolbyTest : ::testing::Test {
    void SetUp() override
    {
        namespace fs = std::filesystem;
        const fs::path demo = fs::path(qmrtest::programDir()) / "DATA";
        // The test is skipped rather than failed when the catalogue has not been built, since
        // nothing here can run without it.
        if (!fs::exists(demo / "vyplne.qmr"))
            GTEST_SKIP() << "the demo catalogue is not built: " << demo;
        // The copy lets the tests write into DATA without touching the built catalogue.
        fs::copy(demo, dir.path() / "DATA", fs::copy_options::recursive);
        fs::copy_file(qmrtest::sourceDir() + "/tools/demo-jobs/demo.qms", dir.path() / "DATA" / "demo.qms");
        // The session is initialised on the temporary folder first; the infill and colour lists
        // are loaded into that session afterwards.
        InitSession(s, dir.file("quilmar"));
        SeznamyVyplni(s);
        SeznamyBarev(s);
    }

    RizeniVolby &Rizeni()
    {
        // emplace destroys any earlier controller before building the new one. Because r is
        // declared last, it is also destroyed before the fakes and the session it refers to.
        r.emplace(s, SluzbyVolby{zpravy, soubory, obrazky, hodiny}, dialogy, pohled);
        return *r;
    }

    qmrtest::TempDir dir;
    Session s;
    qmrtest::FakeMessages zpravy;
    qmrtest::FakeFileDialogs soubory;
    qmrtest::FakePictureStore obrazky;
    // The clock is fixed so that anything derived from the date comes out the same on every run.
    qmrtest::FakeClock hodiny{2024, 3, 5};
    qmrtest::FakeDialogy dialogy;
    qmrtest::PohledBezOkna pohled;
    std::optional<RizeniVolby> r;
};

TEST_F(RizeniVolbyTest, TheNoticeOfAnOpenedJobIsTakenOnceAfterItsRefresh)
{
    RizeniVolby &w = Rizeni();
    w.Obnov();
    // Obnov alone counts as one refresh, so the count of the view's hook starts at 1.
    EXPECT_EQ(pohled.poObnove, 1) << "every refresh ends with the view's hook";
    EXPECT_FALSE(w.VezmiOznameni()) << "no job opened yet";

    const std::string demo = dir.file("DATA/demo.qms");
    w.OtevriSoubor(demo);
    // Opening a job refreshes the view at least once more and draws it at least once. The test
    // does not assume exact counts.
    EXPECT_GE(pohled.poObnove, 2);
    EXPECT_GE(pohled.vykresleni, 1);
    const std::optional<OznameniZmeny> o = w.VezmiOznameni();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Cesta, demo);
    EXPECT_FALSE(w.VezmiOznameni()) << "taken once";
    // Prekresli is a refresh too, so this checks that the notice is not produced again by a later
    // refresh.
    w.Prekresli();
    EXPECT_FALSE(w.VezmiOznameni()) << "a later refresh brings no second notice";
}

TEST_F(RizeniVolbyTest, TheMouseTestModeShowsThePressInTheCaption)
{
    RizeniVolby &w = Rizeni();
    w.Obnov();
    const std::string pred = w.Stav().Titulek;
    // Stisk returns whether the caption changed; with the test mode off it reports false and
    // leaves the caption alone.
    EXPECT_FALSE(w.Stisk(5, 7)) << "test mode off";
    EXPECT_EQ(w.Stav().Titulek, pred);

    w.Test();
    ASSERT_TRUE(s.TestMysi);
    // A point outside the drawing: the window's own coordinates.
    EXPECT_TRUE(w.Stisk(3, 4));
    EXPECT_EQ(w.Stav().Titulek, TestTitulek(3, 4));
    EXPECT_EQ(pohled.posledni.Titulek, TestTitulek(3, 4)) << "the view shows the caption";
    // Pressing the same point again gives the same caption, so Stisk reports no change.
    EXPECT_FALSE(w.Stisk(3, 4)) << "the same press changes nothing";

    w.Test();
    EXPECT_FALSE(s.TestMysi);
    EXPECT_FALSE(w.Stisk(8, 9));
}

TEST_F(RizeniVolbyTest, ClosingAsksAboutUnsavedWork)
{
    RizeniVolby &w = Rizeni();
    w.Obnov();
    // Marking the work as edited is what makes closing ask the question. The fake message box then
    // gives the queued answers in turn.
    s.apEdited = true;
    zpravy.Answer(IDCANCEL);
    EXPECT_FALSE(w.MuzeZavrit()) << "Cancel keeps the window open";
    zpravy.Answer(IDNO);
    EXPECT_TRUE(w.MuzeZavrit()) << "No closes without saving";
    // poUlozeni stays 0, which shows that answering No did not go through a save.
    EXPECT_EQ(pohled.poUlozeni, 0);
    EXPECT_TRUE(s.VolbaNeniNil);
    // Zavri returns the exit code derived from the final state and the session, and clears
    // VolbaNeniNil as it does so.
    EXPECT_EQ(w.Zavri(), KodUkonceni(w.Stav(), s));
    EXPECT_FALSE(s.VolbaNeniNil);
}

} // namespace
