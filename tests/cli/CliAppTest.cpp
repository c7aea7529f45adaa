// The command line's parser: options of the program on either side of the command,
// help per command, and the commands of this build.
#include "cli/CliApp.h"

#include "support/FakeClock.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using qmr::cli::RunCli;

// The exit status of RunCli with the full text written to each stream.
struct Vysledek {
    int kod;
    std::string out, err;
};

// Runs the parser in-process with a fresh FakeClock, capturing both streams so runs compare as
// plain strings.
Vysledek Spust(const std::vector<std::string> &args)
{
    const qmrtest::FakeClock hodiny;
    std::ostringstream out, err;
    const int kod = RunCli(args, out, err, "/nonexistent/quilmar-cli", hodiny);
    return {kod, out.str(), err.str()};
}

} // namespace

TEST(CliApp, the_program_folder_may_follow_the_command_and_its_files)
{
    qmrtest::TempDir dir;
    dir.write("DATA/Quilmar.cfg", "");
    const std::string job = dir.write("zadna.qms", "[Objednavka]\r\nTyp=9\r\n");
    const std::string root = dir.path().string();
    // The reference run puts --root before the command. The job's Typ=9 leads to exit status 3.
    const Vysledek pred = Spust({"--root", root, "price", job});
    EXPECT_EQ(pred.kod, 3) << pred.err;
    // The same run with --root after the job, between the command and the job, and as "--root="
    // followed by "--". Each must match the reference exactly, and a[1] tells the variants apart
    // in a failure.
    for (const auto &a : std::vector<std::vector<std::string>>{{"price", job, "--root", root},
                                                               {"price", "--root", root, job},
                                                               {"price", "--root=" + root, "--", job}}) {
        const Vysledek v = Spust(a);
        EXPECT_EQ(v.kod, pred.kod) << a[1];
        EXPECT_EQ(v.out, pred.out) << a[1];
        EXPECT_EQ(v.err, pred.err) << a[1];
    }
}

TEST(CliApp, every_command_has_its_help_and_the_program_lists_them)
{
    const Vysledek hlavni = Spust({"--help"});
    EXPECT_EQ(hlavni.kod, 0);
    EXPECT_NE(hlavni.out.find("usage: quilmar-cli [OPTIONS] COMMAND"), std::string::npos) << hlavni.out;
    // The commands every build has. The PDF commands are added only where QUILMAR_CLI_PDF is
    // defined.
    std::vector<std::string> prikazy{"price", "recalc"};
#ifdef QUILMAR_CLI_PDF
    prikazy.insert(prikazy.end(), {"quote", "order"});
#endif
    for (const std::string &p : prikazy) {
        // Two leading blanks and a trailing blank match the command's row in the listing, not a
        // word inside other text.
        EXPECT_NE(hlavni.out.find("  " + p + " "), std::string::npos) << p << "\n" << hlavni.out;
        const Vysledek v = Spust({p, "--help"});
        EXPECT_EQ(v.kod, 0) << p;
        EXPECT_EQ(v.err, "") << p;
        EXPECT_NE(v.out.find("usage: quilmar-cli " + p), std::string::npos) << v.out;
        EXPECT_NE(v.out.find("exit status:"), std::string::npos) << v.out;
    }
    // Each command's help names its own options: --csv for price and --restore for recalc.
    EXPECT_NE(Spust({"price", "--help"}).out.find("--csv"), std::string::npos);
    EXPECT_NE(Spust({"recalc", "--help"}).out.find("--restore"), std::string::npos);
}

TEST(CliApp, help_and_readme_name_the_same_default_program_folder)
{
    // --root's default: the executable's folder, and for the installed program the
    // user's program folder; the README's command-line section says the same.
    const std::string help = Spust({"--help"}).out;
    // README.md is read from the source tree and searched unchanged.
    const std::string readme = qmrtest::TempDir::read(qmrtest::sourceDir() + "/README.md");
    for (const char *slovo : {"the executable's folder", "~/.local/share/quilmar/", "the installed one"}) {
        std::string h = help;
        // The help wraps its lines: compare with the line breaks and indents as blanks.
        for (std::size_t i; (i = h.find("\n")) != std::string::npos;) {
            std::size_t k = i + 1;
            while (k < h.size() && h[k] == ' ')
                ++k;
            h.replace(i, k - i, " ");
        }
        EXPECT_NE(h.find(slovo), std::string::npos) << slovo << "\n" << help;
        EXPECT_NE(readme.find(slovo), std::string::npos) << slovo;
    }
}
