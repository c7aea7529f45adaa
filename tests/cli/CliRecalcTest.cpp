// `quilmar-cli recalc`: the dialog's logic without a display, the worked rounding
// examples, refusals that change nothing, and the restore of the backup.
#include "cli/CliApp.h"

#include "admin/PrepocetKatalogu.h"
#include "core/TSifraSoubor.h"
#include "support/FakeClock.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qmr::cli::RunCli;

// A program folder whose accessories cost 100, 96 and 95; the other four files are small.
class CliRecalcTest : public ::testing::Test {
protected:
    // Writes the five catalogue files into DATA. Every price goes through qmr::Encrypt, so the
    // recalc must decrypt, scale and re-encrypt each one. Cena() reads the prices back the same
    // way through TSifraSoubor.
    CliRecalcTest()
    {
        // Builds one section with CRLF line ends. The key Cena holds the encrypted price, the key
        // that Cena() later reads back.
        const auto cena = [](const char *sekce, const char *kod, int c) {
            return std::string("[") + sekce + "]\r\nKod=" + kod + "\r\nCena=" + qmr::Encrypt(c) + "\r\n";
        };
        // Only these three prices are checked by the rounding examples. 100, 96 and 95 land on
        // different sides of the rounding steps.
        dir.write("DATA/Doplnky.qmr", cena("Sto", "d100", 100) + cena("Devadesat sest", "d96", 96) +
                                          cena("Devadesat pet", "d95", 95));
        dir.write("DATA/Barvy.qmr", "[Bílá]\r\nKod=b01\r\nBF1S1=" + qmr::Encrypt(1000) + "\r\n");
        dir.write("DATA/Mrizky.qmr", "[M1]\r\nKod=m1\r\nSirkaS11=20\r\nCS1S1F1=" + qmr::Encrypt(300) + "\r\n");
        dir.write("DATA/Vitraze.qmr", "[V1]\r\nKod=v1\r\nCF1S1=" + qmr::Encrypt(500) + "\r\n");
        dir.write("DATA/Vyplne.qmr", "[Aura]\r\nKod=PA\r\nZCF1S0=" + qmr::Encrypt(4000) + "\r\n");
    }

    // The trailing slash lets callers append a file name directly. The strings compared with
    // PosledniZaloha and NeuplneZalohy are built from this prefix.
    std::string Data() const { return dir.path().string() + "/DATA/"; }

    // Runs "recalc", then the caller's arguments, then "--root" with the temporary folder, using
    // the fake clock. Both streams are emptied first, so each check sees only this run's output.
    int Spust(const std::vector<std::string> &args)
    {
        out.str("");
        err.str("");
        std::vector<std::string> a{"recalc"};
        a.insert(a.end(), args.begin(), args.end());
        a.insert(a.end(), {"--root", dir.path().string()});
        return RunCli(a, out, err, "", hodiny);
    }

    // Decrypts the stored price of one accessory section, so a test compares whole numbers and not
    // encrypted text.
    int Cena(const char *sekce) const { return qmr::TSifraSoubor(Data() + "Doplnky.qmr").ReadSifra(sekce, "Cena"); }

    // Joins the bytes of every file in TFKoef::kSoubory, in that list's order. One string
    // comparison then shows whether any catalogue file changed at all.
    std::string Bajty() const
    {
        std::string b;
        for (const char *n : qmr::TFKoef::kSoubory)
            b += qmrtest::TempDir::read(Data() + n);
        return b;
    }

    // Owns the temporary program folder; every path in the tests is built from it.
    qmrtest::TempDir dir;
    qmrtest::FakeClock hodiny;
    std::ostringstream out, err;
};

} // namespace

// The expected numbers follow the product. With 1,041: 100 gives 104.1, 96 gives 99.936 and 95
// gives 98.895. Mode 0 goes to the nearest whole (104, 100, 99). Mode 1 goes up to a multiple of 5
// (105, 100, 100). Mode 2 goes up to a multiple of 10 (110, 100, 100). Comma, dot and trailing
// zeros are all read as the same coefficient.
TEST_F(CliRecalcTest, worked_rounding_examples)
{
    struct Pripad {
        const char *koef, *zaokr;
        int sto, devadesatSest, devadesatPet;
    };
    for (const Pripad &p : {Pripad{"1,041", "0", 104, 100, 99}, Pripad{"1,04100", "1", 105, 100, 100},
                            Pripad{"1.041", "2", 110, 100, 100}, Pripad{"1,00000", "1", 100, 100, 95}}) {
        SCOPED_TRACE(std::string(p.koef) + " rounding " + p.zaokr);
        const std::string pred = Bajty();
        // The run must succeed; on failure its stderr is printed.
        ASSERT_EQ(Spust({"--coef", p.koef, "--rounding", p.zaokr, "--code", qmr::TFKoef::kHeslo}), 0) << err.str();
        EXPECT_EQ(Cena("Sto"), p.sto);
        EXPECT_EQ(Cena("Devadesat sest"), p.devadesatSest);
        EXPECT_EQ(Cena("Devadesat pet"), p.devadesatPet);
        // A progress line per file, the backup folder on standard output.
        for (const char *n : qmr::TFKoef::kSoubory)
            EXPECT_NE(err.str().find(std::string(n) + ": "), std::string::npos) << n << "\n" << err.str();
        // Standard output carries nothing but the path of the backup this run made, which is the
        // newest one.
        EXPECT_EQ(out.str(), qmr::PosledniZaloha(Data()) + "\n");
        // Each example starts from the same prices.
        ASSERT_EQ(Spust({"--restore"}), 0) << err.str();
        EXPECT_EQ(Bajty(), pred);
    }
}

// Each refusal must leave stdout empty and every file untouched, and must make no backup.
TEST_F(CliRecalcTest, wrong_code_or_coefficient_changes_nothing)
{
    const std::string pred = Bajty();
    struct Pripad {
        std::vector<std::string> args;
        int kod;
        const char *hlaska;
    };
    const std::string heslo = qmr::TFKoef::kHeslo;
    // Wrong or over-long code and bad coefficients exit 1 with their own message. A rounding mode
    // of 3, a missing code, or --restore mixed with --coef are usage errors and exit 2. A restore
    // with no backup exits 1.
    const std::vector<Pripad> pripady = {
        {{"--coef", "1,041", "--code", "r5t2w"}, 1, qmr::TFKoef::kChybaHesla},
        {{"--coef", "1,041", "--code", heslo + "9"}, 1, qmr::TFKoef::kChybaHesla},
        {{"--coef", "abc", "--code", heslo}, 1, qmr::TFKoef::kChybaKoef},
        {{"--coef", "0", "--code", heslo}, 1, qmr::TFKoef::kChybaKoef},
        {{"--coef", "-1,5", "--code", heslo}, 1, qmr::TFKoef::kChybaKoef},
        {{"--coef", "1,041", "--code", heslo, "--rounding", "3"}, 2, "usage: quilmar-cli"},
        {{"--coef", "1,041"}, 2, "usage: quilmar-cli"},
        {{"--restore", "--coef", "1,041"}, 2, "usage: quilmar-cli"},
        {{"--restore"}, 1, qmr::kZadnaZaloha},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.args.front() + " " + p.args.back());
        EXPECT_EQ(Spust(p.args), p.kod);
        EXPECT_NE(err.str().find(p.hlaska), std::string::npos) << err.str();
        // Standard output carries only a backup path, so every refusal leaves it empty.
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(Bajty(), pred);
    // No backup folder exists afterwards, so each check failed before the backup step.
    EXPECT_EQ(qmr::PosledniZaloha(Data()), "");
}

// Each way of making the muntin file unreadable must stop the run before any file is written or
// any backup is made.
TEST_F(CliRecalcTest, a_catalogue_file_that_is_not_a_regular_file_stops_the_run_before_any_change)
{
    // Snapshot of the four other files; Mrizky.qmr is left out because the loop deletes and
    // replaces it.
    const auto pred = [&] {
        std::string b;
        for (const char *n : {"Barvy.qmr", "Doplnky.qmr", "Vitraze.qmr", "Vyplne.qmr"})
            b += qmrtest::TempDir::read(Data() + n);
        return b;
    }();
    const std::string mrizky = qmrtest::TempDir::read(Data() + "Mrizky.qmr");
    struct Pripad {
        const char *jak, *duvod;
        void (*udelej)(const std::string &);
    };
    // Each case removes the file and then makes the entry at its path: nothing, an empty folder,
    // or a FIFO. The reason text must appear verbatim after the quoted path.
    const Pripad pripady[] = {
        {"missing", "brak pliku", [](const std::string &) {}},
        {"folder", "to jest folder", [](const std::string &c) { fs::create_directory(c); }},
        {"fifo", "to nie jest zwykły plik", [](const std::string &c) { ASSERT_EQ(::mkfifo(c.c_str(), 0600), 0); }},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.jak);
        // Clears the path so that mkfifo or create_directory can make a fresh entry in every case.
        fs::remove(Data() + "Mrizky.qmr");
        p.udelej(Data() + "Mrizky.qmr");
        EXPECT_EQ(Spust({"--coef", "1,041", "--code", qmr::TFKoef::kHeslo}), 1);
        EXPECT_NE(err.str().find("Nie można odczytać pliku \"" + Data() + "Mrizky.qmr\": " + p.duvod),
                  std::string::npos)
            << err.str();
        EXPECT_EQ(out.str(), "");
        std::string po;
        for (const char *n : {"Barvy.qmr", "Doplnky.qmr", "Vitraze.qmr", "Vyplne.qmr"})
            po += qmrtest::TempDir::read(Data() + n);
        EXPECT_EQ(po, pred);
        EXPECT_EQ(qmr::PosledniZaloha(Data()), "");
        // Clears the folder or FIFO so the next case, and the file written back below, start from
        // an empty path.
        fs::remove(Data() + "Mrizky.qmr");
    }
    // With the original bytes back, the same run succeeds. That shows the refusals came from the
    // broken entry alone.
    dir.write("DATA/Mrizky.qmr", mrizky);
    ASSERT_EQ(Spust({"--coef", "1,041", "--code", qmr::TFKoef::kHeslo}), 0) << err.str();
}

TEST_F(CliRecalcTest, the_restore_passes_over_an_incomplete_backup_and_names_it)
{
    // A backup cut short by a kill while copying (before backups carried their list): an
    // empty muntin file. Restoring it would empty the live file.
    ASSERT_EQ(Spust({"--coef", "1,1", "--code", qmr::TFKoef::kHeslo}), 0) << err.str();
    // The complete backup made by the 1,1 run, which raised the prices.
    const std::string uplna = qmr::PosledniZaloha(Data());
    const std::string po = Bajty();
    const std::string neuplna = Data() + "zaloha-29991231-235959/";
    fs::create_directory(neuplna);
    for (const char *n : qmr::TFKoef::kSoubory)
        dir.write("DATA/zaloha-29991231-235959/" + std::string(n), std::string(n) == "Mrizky.qmr" ? "" : "x");
    // The incomplete folder is passed over when the newest backup is chosen.
    EXPECT_EQ(qmr::PosledniZaloha(Data()), uplna);
    EXPECT_EQ(qmr::NeuplneZalohy(Data()), std::vector<std::string>{neuplna});

    // The restore uses the complete backup, prints it on stdout and names the skipped one on
    // stderr. The first accessory's price goes back from its raised value to 100.
    ASSERT_EQ(Spust({"--restore"}), 0) << err.str();
    EXPECT_EQ(out.str(), uplna + "\n");
    EXPECT_NE(err.str().find(qmr::kNeuplnaZaloha + neuplna), std::string::npos) << err.str();
    EXPECT_EQ(Cena("Sto"), 100);
    EXPECT_NE(Bajty(), po);

    // With only incomplete backups left, nothing is restored and each is named.
    fs::remove_all(uplna);
    const std::string pred = Bajty();
    // No usable backup exits 1, and the files stay as they were.
    EXPECT_EQ(Spust({"--restore"}), 1);
    EXPECT_NE(err.str().find(qmr::kZadnaZaloha), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(qmr::kNeuplnaZaloha + neuplna), std::string::npos) << err.str();
    EXPECT_EQ(Bajty(), pred);
}
