// Files that exist but cannot be used are errors, never empty files: a folder or a FIFO
// in the file's place, a file over the size limit or with more sections or lines than the
// limits allow. And what killed writes leave behind is cleaned up by the next write.
#include "core/Errors.h"
#include "core/Funkce.h"
#include "core/IniFile.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

using qmr::IniFile;
using qmrtest::TempDir;
namespace fs = std::filesystem;

// The text of the EFileError fn throws; empty when it throws nothing.
std::string FileError(const std::function<void()> &fn)
{
    // Only EFileError is caught, so any other exception escapes and fails the test instead of
    // reading as an empty message.
    try {
        fn();
    } catch (const qmr::EFileError &e) {
        return e.what();
    }
    return {};
}

// One unusable-file case: make builds the obstacle inside the temp folder and returns its path, an
// empty limits value ({}) leaves IniFile's default limits in force, and reason is the tail
// expected after the common message prefix.
struct Unusable {
    const char *what;
    std::function<std::string(const TempDir &)> make; // returns the path
    IniFile::Limits limits;
    const char *reason;
};

TEST(IniFileLimits, AFileThatCannotBeUsedIsAnErrorOfEveryReadAndWriteNotAnEmptyFile)
{
    // Small limits so tiny files can cross them; the too-large case writes 5 bytes of "[S]\r\n", 2
    // of "k=", 100 of 'v' and 2 of "\r\n", 109 bytes in all against 64 allowed.
    IniFile::Limits klein;
    klein.maxBytes = 64;
    klein.maxSections = 3;
    klein.maxLines = 10;
    const Unusable cases[] = {
        {"folder", [](const TempDir &d) { fs::create_directory(d.path() / "x.ini"); return d.file("x.ini"); }, {},
         "to jest folder"},
        {"fifo", [](const TempDir &d) { ::mkfifo(d.file("x.ini").c_str(), 0600); return d.file("x.ini"); }, {},
         "to nie jest zwykły plik"},
        {"too large", [](const TempDir &d) { return d.write("x.ini", "[S]\r\nk=" + std::string(100, 'v') + "\r\n"); },
         klein, "plik jest za duży (109 bajtów, dozwolone najwyżej 64)"},
        {"too many sections", [](const TempDir &d) { return d.write("x.ini", "[a]\n[b]\n[c]\n[d]\n"); }, klein,
         "plik ma za dużo sekcji (ponad 3)"},
        {"too many lines", [](const TempDir &d) { return d.write("x.ini", std::string(11, '\n')); }, klein,
         "plik ma za dużo wierszy (ponad 10)"},
    };
    for (const Unusable &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = c.make(dir);
        IniFile ini(path, c.limits);
        // Every read method must report this same text: a fixed prefix, the quoted path and the
        // case's reason.
        const std::string expected = "Nie można odczytać pliku \"" + path + "\": " + c.reason;
        EXPECT_EQ(FileError([&] { ini.ReadString("S", "k", "d"); }), expected);
        EXPECT_EQ(FileError([&] { ini.ReadInteger("Ceny", "DPHin", 0); }), expected);
        EXPECT_EQ(FileError([&] { ini.ReadSections(); }), expected);
        EXPECT_EQ(FileError([&] { ini.ReadSection("S"); }), expected);
        EXPECT_EQ(FileError([&] { ini.SectionExists("S"); }), expected);
        EXPECT_EQ(FileError([&] { ini.ValueExists("S", "k"); }), expected);
        EXPECT_EQ(FileError([&] { ini.CheckReadable(); }), expected);
        // A write must fail too, but only that it fails is checked, not its text.
        EXPECT_FALSE(FileError([&] { ini.WriteString("S", "k", "v"); }).empty());
        // Nothing replaced what was there.
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        // lstat succeeding shows the path still exists, and it is a FIFO exactly in the fifo case,
        // so the failed write did not put a regular file in the FIFO's place.
        EXPECT_EQ(S_ISFIFO(st.st_mode), std::string(c.what) == "fifo");
    }
}

TEST(IniFileLimits, AFileWithinTheLimitsAndAMissingFileStillRead)
{
    TempDir dir;
    IniFile::Limits meze;
    meze.maxBytes = 17;
    meze.maxSections = 1;
    meze.maxLines = 2;
    // Exactly 17 bytes (5 for the header line, 12 for "k=0123456789"), so a file equal to maxBytes
    // is still accepted.
    const std::string path = dir.write("x.ini", "[S]\r\nk=0123456789"); // 17 bytes, 2 lines, 1 section
    EXPECT_EQ(IniFile(path, meze).ReadString("S", "k", ""), "0123456789");
    // A missing file is not an error: reads give their defaults and CheckReadable stays quiet,
    // unlike the unusable cases above.
    IniFile chybi(dir.file("none.ini"));
    EXPECT_EQ(chybi.ReadInteger("Ceny", "DPHin", 7), 7);
    EXPECT_NO_THROW(chybi.CheckReadable());
}

TEST(IniFileLimits, AFileThatBecomesReadableAgainIsReadAgain)
{
    TempDir dir;
    fs::create_directory(dir.path() / "x.ini");
    IniFile ini(dir.file("x.ini"));
    EXPECT_THROW(ini.ReadString("S", "k", ""), qmr::EFileError);
    fs::remove(dir.path() / "x.ini");
    dir.write("x.ini", "[S]\r\nk=v\r\n");
    // The same IniFile object reads the new content once the folder is replaced by a real file, so
    // the earlier failure is not remembered.
    EXPECT_EQ(ini.ReadString("S", "k", ""), "v");
}

TEST(IniFileLimits, ManyTinySectionsAreRefusedAtTheLimitNotParsedToTheEnd)
{
    // 3.2 million one-letter sections once took 1.6 GB; now the parse stops at the limit.
    TempDir dir;
    std::string text;
    // 3.2 million copies of the 4-byte "[a]\n", so 12.8 million bytes are reserved up front.
    text.reserve(3'200'000 * 4);
    for (int i = 0; i < 3'200'000; ++i)
        text += "[a]\n";
    const std::string path = dir.write("many.ini", text);
    IniFile ini(path);
    // No limits are given, so the default section limit of 20000 named in the message applies.
    EXPECT_NE(FileError([&] { ini.ReadSections(); }).find("za dużo sekcji (ponad 20000)"), std::string::npos);
    // A ParseCount of 1 shows that a single parse ran for the failing read.
    EXPECT_EQ(ini.ParseCount(), 1u);
}

// Sets the modification time of a file to `seconds` ago.
void Age(const std::string &path, int seconds)
{
    const auto t = fs::file_time_type::clock::now() - std::chrono::seconds(seconds);
    fs::last_write_time(path, t);
}

TEST(IniFileLimits, TheNextWriteRemovesOldTemporaryFilesOfTheSameFileAndNothingElse)
{
    TempDir dir;
    const std::string path = dir.write("job.qms", "[S]\r\nk=1\r\n");
    // A leftover temporary file of job.qms: hidden, named after the target, 16 lowercase hex
    // digits, then .tmp; aged two minutes, it must be removed by the next write.
    const std::string stary = dir.write(".job.qms.0123456789abcdef.tmp", "half a job");
    Age(stary, 120);
    // Each of these differs from that pattern in one way, or is too young, and must survive the
    // write.
    const std::vector<std::string> zustanou = {
        dir.write(".job.qms.fedcba9876543210.tmp", "a write in progress"), // young
        dir.write(".other.qms.0123456789abcdef.tmp", "another file's"),
        dir.write(".job.qms.0123456789ABCDEF.tmp", "not our pattern"),
        dir.write(".job.qms.0123.tmp", "not our pattern"),
        dir.write("job.qms.0123456789abcdef.tmp", "not hidden: not ours"),
        dir.write(".job.qms.0123456789abcdef.tmp.keep", "x"),
    };
    for (const std::string &f : zustanou)
        Age(f, f.find("fedcba") != std::string::npos ? 0 : 120);
    fs::create_directory(dir.path() / ".job.qms.aaaaaaaaaaaaaaaa.tmp"); // a folder is never removed
    Age(dir.file(".job.qms.aaaaaaaaaaaaaaaa.tmp"), 120);

    IniFile ini(path);
    ini.WriteString("S", "k", "2");
    EXPECT_FALSE(fs::exists(stary));
    for (const std::string &f : zustanou)
        EXPECT_TRUE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::is_directory(dir.path() / ".job.qms.aaaaaaaaaaaaaaaa.tmp"));
    // The write itself still lands in the target.
    EXPECT_EQ(TempDir::read(path), "[S]\r\nk=2\r\n");
}

TEST(IniFileLimits, AFifoAsTheTargetOfAWriteIsAnErrorAtOnce)
{
    TempDir dir;
    const std::string path = dir.file("target.qms");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    IniFile ini(path);
    // With auto-flush off the write still throws at once, so the FIFO is caught before any
    // deferred flush.
    ini.SetAutoFlush(false);
    EXPECT_THROW(ini.WriteString("S", "k", "v"), qmr::EFileError);
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(IniFileLimits, ReadingAllBytesRefusesAnythingButARegularFile)
{
    TempDir dir;
    const std::string fifo = dir.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.path() / "folder");
    std::string bytes;
    // A FIFO is refused with errno EINVAL and a folder with EISDIR, while a regular file yields
    // its bytes.
    EXPECT_FALSE(qmr::ReadAllBytes(fifo, bytes));
    EXPECT_EQ(errno, EINVAL);
    EXPECT_FALSE(qmr::ReadAllBytes(dir.file("folder"), bytes));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_TRUE(qmr::ReadAllBytes(dir.write("f", "abc"), bytes));
    EXPECT_EQ(bytes, "abc");
    std::string s;
    // BinSouborToString64 turns the same refusal into an EFileError.
    EXPECT_THROW(qmr::BinSouborToString64(fifo, s), qmr::EFileError);
}

} // namespace
