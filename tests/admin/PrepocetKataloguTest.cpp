// The recalculation of the whole catalogue: a backup first, all five files or none, and
// the restore of the latest backup.
#include "admin/PrepocetKatalogu.h"

#include "core/Errors.h"
#include "core/TSifraSoubor.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

using namespace qmr;
namespace fs = std::filesystem;

namespace {

class PrepocetKatalogu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test works on its own copy of the demo catalogue from the program folder, so
        // recalculating and restoring never change the built demo data. When the demo catalogue is
        // not built, the test is skipped rather than failed.
        const fs::path demo = fs::path(qmrtest::programDir()) / "DATA";
        if (!fs::exists(demo / "vyplne.qmr"))
            GTEST_SKIP() << "the demo catalogue is not built: " << demo;
        fs::copy(demo, dir.path() / "DATA", fs::copy_options::recursive);
        // The trailing slash matters because callers append file names directly, as in data + n
        // and zaloha + n.
        data = dir.path().string() + "/DATA/";
    }

    // Returns the raw bytes of every file listed in TFKoef::kSoubory, keyed by that name.
    // ResolveNoCase finds the file whatever letter case it has on disk. Comparing two such maps
    // checks all the files in one step.
    std::map<std::string, std::string> bajty() const
    {
        std::map<std::string, std::string> b;
        for (const char *n : TFKoef::kSoubory)
            b[n] = qmrtest::TempDir::read(ResolveNoCase(data + n));
        return b;
    }
    // Everything in the data folder but the catalogue files and backups.
    std::size_t navic() const
    {
        // Counts the entries of the data folder whose name starts with a dot.
        std::size_t n = 0;
        for (const auto &e : fs::directory_iterator(data))
            n += e.path().filename().string()[0] == '.';
        return n;
    }

    qmrtest::TempDir dir;
    std::string data;
};

} // namespace

TEST_F(PrepocetKatalogu, FailureWhilePuttingInPlaceLeavesAllFiveFilesAsTheyWere)
{
    const auto pred = bajty();
    // Counts the calls to the PredUmistenim hook. Throwing on the fourth call makes the failure
    // happen after three files are already in place.
    int umisteno = 0;
    ZkouskyPrepoctu z;
    z.PredUmistenim = [&](const std::string &cil) {
        if (++umisteno == 4)
            throw EFileError("Cannot write file \"" + cil + "\": disk full");
    };
    try {
        // The empty braces pass no progress callbacks; z carries the hook.
        PrepoctiKatalog(data, 200000, kNa1, {}, z);
        FAIL() << "no error";
    } catch (const EFileError &e) {
        EXPECT_NE(std::string(e.what()).find("disk full"), std::string::npos) << e.what();
    }
    // Exactly four calls shows that the error stopped any further placing.
    EXPECT_EQ(umisteno, 4);
    EXPECT_EQ(bajty(), pred);
    // No working folder and no backup of an unchanged catalogue are left behind.
    EXPECT_EQ(navic(), 0u);
    EXPECT_EQ(PosledniZaloha(data), "");
}

TEST_F(PrepocetKatalogu, RecalculationThenRestoreGivesTheSameBytes)
{
    const auto pred = bajty();
    // Keeps the last total reported for each section index.
    std::map<int, int> sekci;
    std::vector<int> pripraveno;
    PrubehPrepoctu p;
    p.Sekce = [&](int i, int hotovo, int celkem) {
        EXPECT_LE(hotovo, celkem);
        sekci[i] = celkem;
    };
    p.Pripraven = [&](int i) { pripraveno.push_back(i); };
    const std::string zaloha = PrepoctiKatalog(data, 104100, kNa5, p);
    // Pripraven is reported once per file, in the order 0 to 4.
    EXPECT_EQ(pripraveno, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_GT(sekci[4], 0);
    EXPECT_EQ(zaloha, PosledniZaloha(data));
    // rfind(prefix, 0) == 0 checks that the backup folder's name starts with kZalohaPrefix.
    EXPECT_EQ(fs::path(zaloha).parent_path().filename().string().rfind(kZalohaPrefix, 0), 0u) << zaloha;
    const auto po = bajty();
    for (const char *n : TFKoef::kSoubory) {
        EXPECT_NE(po.at(n), pred.at(n)) << n;
        // The backup holds the old file under its own name.
        EXPECT_EQ(qmrtest::TempDir::read(ResolveNoCase(zaloha + n)), pred.at(n)) << n;
    }
    EXPECT_EQ(navic(), 0u);

    // ObnovZalohu returns the backup it restored, and here that is the one just made.
    EXPECT_EQ(ObnovZalohu(data), zaloha);
    EXPECT_EQ(bajty(), pred);
}

TEST_F(PrepocetKatalogu, TheLatestBackupIsRestoredAndAFailedRestoreChangesNothing)
{
    const auto puvodni = bajty();
    PrepoctiKatalog(data, 110000, kNa1);
    const auto prvni = bajty();
    // Each recalculation makes a new backup. The second backup therefore holds the catalogue as it
    // stood after the first recalculation.
    const std::string druha = PrepoctiKatalog(data, 120000, kNa1);
    EXPECT_EQ(PosledniZaloha(data), druha);

    ZkouskyPrepoctu z;
    int n = 0;
    // This time the hook fails on the third file put in place during the restore.
    z.PredUmistenim = [&](const std::string &) {
        if (++n == 3)
            throw EFileError("disk full");
    };
    const auto pred = bajty();
    EXPECT_THROW(ObnovZalohu(data, z), EFileError);
    // The failed restore leaves the catalogue exactly as it was after the second recalculation.
    EXPECT_EQ(bajty(), pred);

    EXPECT_EQ(ObnovZalohu(data), druha);
    EXPECT_EQ(bajty(), prvni);
    // This confirms that the first recalculation changed the bytes, so the check above can tell
    // prvni and puvodni apart.
    EXPECT_NE(prvni, puvodni);

    qmrtest::TempDir prazdna;
    // A fresh empty folder holds no backup to restore, so ObnovZalohu throws.
    EXPECT_THROW(ObnovZalohu(prazdna.path().string() + "/"), EFileError);
}
