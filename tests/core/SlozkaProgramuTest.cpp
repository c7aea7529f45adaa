// Which program folder a run uses, and the per-user folder of an installed program.
#include "core/Session.h"
#include "core/SlozkaProgramu.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using qmrtest::TempDir;

// Linear search over the whole vector; an empty vector gives false, and a duplicate entry still
// counts as one match.
bool Obsahuje(const std::vector<std::string> &v, const std::string &x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

// An installed tree: <root>/usr/bin/ and <root>/usr/share/quilmar/ with a small catalogue.
struct Instalace {
    TempDir dir;
    std::string bin, share, home;
    // Writes a three-file catalogue under usr/share/quilmar, so a first seeding is expected to
    // report exactly three new files. The .keep files exist only so that usr/bin and home are real
    // folders. bin and share end with a slash but home does not, so the tests append "/..." to
    // home.
    Instalace()
    {
        dir.write("usr/bin/.keep", "");
        dir.write("usr/share/quilmar/DATA/vyplne.qmr", "[Aura]\r\nKod=AU\r\n");
        dir.write("usr/share/quilmar/DATA/Quilmar.cfg", "[Ceny]\r\nDPH=23\r\n");
        dir.write("usr/share/quilmar/RYSY/AU.jpg", "jpeg");
        dir.write("home/.keep", "");
        bin = dir.path().string() + "/usr/bin/";
        share = dir.path().string() + "/usr/share/quilmar/";
        home = dir.path().string() + "/home";
    }
    // Gives the per-user folder expected when no XDG data folder is given, with a trailing slash
    // so that the tests can append "DATA/" and similar names directly.
    std::string Uzivatel() const { return home + "/.local/share/quilmar/"; }
};

TEST(SlozkaProgramu, FolderWithDataBesideTheExecutableIsUsedAsItIs)
{
    Instalace i;
    // A DATA/vyplne.qmr beside the executable is enough to count bin as a complete program folder,
    // even when the file is empty. The home passed next is then not used.
    i.dir.write("usr/bin/DATA/vyplne.qmr", "");
    const qmr::SlozkaProgramu s = qmr::UrciSlozkuProgramu(i.bin, {"", i.home});
    EXPECT_EQ(s.Cesta, i.bin);
    EXPECT_FALSE(s.Instalovany());
}

TEST(SlozkaProgramu, InstalledProgramUsesThePerUserFolder)
{
    Instalace i;
    struct Pripad {
        std::string xdg, home, cesta;
    } pripady[] = {
        {"", i.home, i.home + "/.local/share/quilmar/"},
        {i.home + "/data", i.home, i.home + "/data/quilmar/"},
        {"relative/data", i.home, i.home + "/.local/share/quilmar/"}, // invalid: ignored
    };
    // Each case expects a different per-user folder, but the same installed folder. A relative XDG
    // path falls back to the ~/.local/share default, just as an empty one does.
    for (const Pripad &p : pripady) {
        const qmr::SlozkaProgramu s = qmr::UrciSlozkuProgramu(i.bin, {p.xdg, p.home});
        EXPECT_EQ(s.Cesta, p.cesta) << p.xdg;
        EXPECT_EQ(s.Instalace, i.share);
    }
    // Without any home the installed folder would be all there is: not treated as installed.
    EXPECT_FALSE(qmr::UrciSlozkuProgramu(i.bin, {"", ""}).Instalovany());
}

TEST(SlozkaProgramu, FirstStartSeedsEverythingAndPointsTheSessionThere)
{
    Instalace i;
    qmr::Session s;
    s.apProgram = "quilmar";
    // The last argument is the base for documents. The session is expected to get it back with a
    // trailing slash added.
    const qmr::VysledekSemene v = qmr::PouzijSlozkuProgramu(s, i.bin, {"", i.home}, i.home + "/Dokumenty");
    EXPECT_EQ(v.Chyba, "");
    // The three new files are the three files Instalace puts in the catalogue.
    EXPECT_EQ(v.Nove.size(), 3u);
    EXPECT_EQ(s.apCesta, i.Uzivatel());
    EXPECT_EQ(s.apData, i.Uzivatel() + "DATA/");
    EXPECT_EQ(s.apConf, i.Uzivatel() + "DATA/Quilmar.cfg");
    // apPriloha points into DATA even though no QMRobj.qmr is seeded.
    EXPECT_EQ(s.apPriloha, i.Uzivatel() + "DATA/QMRobj.qmr");
    EXPECT_EQ(s.apDokumenty, i.home + "/Dokumenty/");
    EXPECT_EQ(TempDir::read(i.Uzivatel() + "RYSY/AU.jpg"), "jpeg");
    EXPECT_EQ(TempDir::read(i.Uzivatel() + "DATA/vyplne.qmr"), "[Aura]\r\nKod=AU\r\n");
    // The seed list is written with the copied files, so that a later run can tell a file left as
    // seeded from one the dealer edited.
    EXPECT_TRUE(fs::exists(i.Uzivatel() + qmr::kSeznamSemene));

    // A second start with nothing changed writes nothing.
    const qmr::VysledekSemene znovu = qmr::NaplnSlozku(i.share, i.Uzivatel());
    // With share and the user folder unchanged, a second NaplnSlozku call neither copies nor keeps
    // anything.
    EXPECT_TRUE(znovu.Nove.empty());
    EXPECT_TRUE(znovu.Ponechane.empty());
}

TEST(SlozkaProgramu, ReseedRestoresDamageAndUpdatesButKeepsTheDealersFiles)
{
    Instalace i;
    // ASSERT stops the test here, so the damage steps below never run against a folder that was
    // not seeded.
    ASSERT_EQ(qmr::NaplnSlozku(i.share, i.Uzivatel()).Chyba, "");
    const std::string u = i.Uzivatel();

    // The dealer changes the configuration; a picture goes missing; a catalogue is emptied;
    // the dealer adds a job file of his own.
    i.dir.write("home/.local/share/quilmar/DATA/Quilmar.cfg", "[Ceny]\r\nDPH=8\r\n");
    fs::remove(u + "RYSY/AU.jpg");
    i.dir.write("home/.local/share/quilmar/DATA/vyplne.qmr", "");
    i.dir.write("home/.local/share/quilmar/moje.qms", "[Objednavka]\r\n");
    // A newer package brings another configuration and a new colour catalogue.
    i.dir.write("usr/share/quilmar/DATA/Quilmar.cfg", "[Ceny]\r\nDPH=23\r\nMena=PLN\r\n");
    i.dir.write("usr/share/quilmar/DATA/barvy.qmr", "[Biala]\r\n");

    // Files that are missing, emptied or new in the package are copied again. The dealer's changed
    // Quilmar.cfg is kept even though the package's copy also changed. moje.qms does not exist in
    // share, so it is left alone.
    const qmr::VysledekSemene v = qmr::NaplnSlozku(i.share, u);
    EXPECT_EQ(v.Chyba, "");
    EXPECT_TRUE(Obsahuje(v.Nove, "RYSY/AU.jpg"));
    EXPECT_TRUE(Obsahuje(v.Nove, "DATA/vyplne.qmr"));
    EXPECT_TRUE(Obsahuje(v.Nove, "DATA/barvy.qmr"));
    EXPECT_TRUE(Obsahuje(v.Ponechane, "DATA/Quilmar.cfg"));
    EXPECT_EQ(TempDir::read(u + "DATA/Quilmar.cfg"), "[Ceny]\r\nDPH=8\r\n");
    EXPECT_EQ(TempDir::read(u + "DATA/vyplne.qmr"), "[Aura]\r\nKod=AU\r\n");
    EXPECT_EQ(TempDir::read(u + "RYSY/AU.jpg"), "jpeg");
    EXPECT_EQ(TempDir::read(u + "moje.qms"), "[Objednavka]\r\n");

    // A catalogue the dealer never touched follows a newer package.
    i.dir.write("usr/share/quilmar/DATA/vyplne.qmr", "[Aura]\r\nKod=AU\r\n[Bora]\r\nKod=BO\r\n");
    // vyplne.qmr now matches what the previous call seeded, so a changed package copy replaces it
    // again.
    EXPECT_TRUE(Obsahuje(qmr::NaplnSlozku(i.share, u).Nove, "DATA/vyplne.qmr"));
    EXPECT_EQ(TempDir::read(u + "DATA/vyplne.qmr"), "[Aura]\r\nKod=AU\r\n[Bora]\r\nKod=BO\r\n");
}

TEST(SlozkaProgramu, LostSeedListCountsDifferingFilesAsTheDealers)
{
    Instalace i;
    ASSERT_EQ(qmr::NaplnSlozku(i.share, i.Uzivatel()).Chyba, "");
    i.dir.write("home/.local/share/quilmar/DATA/Quilmar.cfg", "[Ceny]\r\nDPH=5\r\n");
    // Removing the seed list leaves no record of what was seeded. A user file that differs from
    // the package is then treated as the dealer's, and the list is written again.
    fs::remove(i.Uzivatel() + qmr::kSeznamSemene);
    i.dir.write("usr/share/quilmar/DATA/Quilmar.cfg", "[Ceny]\r\nDPH=23\r\nMena=PLN\r\n");

    const qmr::VysledekSemene v = qmr::NaplnSlozku(i.share, i.Uzivatel());
    EXPECT_TRUE(Obsahuje(v.Ponechane, "DATA/Quilmar.cfg"));
    EXPECT_EQ(TempDir::read(i.Uzivatel() + "DATA/Quilmar.cfg"), "[Ceny]\r\nDPH=5\r\n");
    EXPECT_TRUE(fs::exists(i.Uzivatel() + qmr::kSeznamSemene));
}

TEST(SlozkaProgramu, UnwritableFolderIsReportedAndTheInstalledFolderUsed)
{
    Instalace i;
    // A plain file at the per-user folder's path makes creating that folder fail.
    i.dir.write("home/.local/share/quilmar", "a file where the folder should be");
    qmr::Session s;
    s.apProgram = "quilmar";
    // An empty documents base is expected to leave apDokumenty empty too.
    const qmr::VysledekSemene v = qmr::PouzijSlozkuProgramu(s, i.bin, {"", i.home}, "");
    EXPECT_NE(v.Chyba, "");
    // After the failure the session runs from the installed share folder.
    EXPECT_EQ(s.apCesta, i.share);
    EXPECT_EQ(s.apDokumenty, "");
}

} // namespace

namespace {

TEST(SlozkaProgramu, CommandLineReadsTheSeededFolderElseTheInstalledOne)
{
    Instalace i;
    // The executable's name is moved into the folder being read from: first share (nothing seeded
    // yet), then the seeded user folder, and finally bin itself once it holds DATA/vyplne.qmr.
    EXPECT_EQ(qmr::CestaProCteni(i.bin + "quilmar-cli", {"", i.home}), i.share + "quilmar-cli");
    ASSERT_EQ(qmr::NaplnSlozku(i.share, i.Uzivatel()).Chyba, "");
    EXPECT_EQ(qmr::CestaProCteni(i.bin + "quilmar-cli", {"", i.home}), i.Uzivatel() + "quilmar-cli");
    i.dir.write("usr/bin/DATA/vyplne.qmr", "");
    EXPECT_EQ(qmr::CestaProCteni(i.bin + "quilmar-cli", {"", i.home}), i.bin + "quilmar-cli");
}

} // namespace
