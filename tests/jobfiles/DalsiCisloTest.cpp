// The number the forms propose: the next one of the series of the job folder.
#include "jobfiles/DalsiCislo.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

TEST(DalsiCislo, FollowsTheHighestNumberOfTheSamePattern)
{
    const std::vector<std::string> cisla = {"OF-7", "OF-3", "2026/041", "2026/039", "2025/120", "ZAM 9 A",
                                            "OF-x", "Z-099"};
    const struct {
        const char *vzor;
        const char *dalsi;
    } pripady[] = {
        {"OF-3", "OF-8"},         {"2026/039", "2026/042"}, {"2025/120", "2025/121"},
        {"ZAM 9 A", "ZAM 10 A"},  {"Z-099", "Z-100"},       {"Z-999", "Z-1000"},
        {"NOWY-1", "NOWY-2"},     {"bez cyfr", ""},         {" OF-7 ", "OF-8"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(qmr::DalsiCislo(cisla, p.vzor), p.dalsi) << p.vzor;
}

TEST(DalsiCislo, ProposalFollowsTheSeriesOfTheJobSavedLast)
{
    namespace fs = std::filesystem;
    qmrtest::TempDir dir;
    const auto job = [&](const std::string &jmeno, const std::string &cislo, int stari) {
        const std::string cesta = dir.write(jmeno, "[Objednavka]\r\nTyp=1\r\nCislo=" + cislo + "\r\n");
        fs::last_write_time(cesta, fs::file_time_type::clock::now() - std::chrono::hours(stari));
    };
    EXPECT_EQ(qmr::NavrhniCislo(dir.path().string()), "");
    job("a.qms", "OF-7", 3);
    job("b.qms", "2026/041", 1);
    job("c.qms", "2026/040", 2);
    job("d.qmr", "2026/099", 0); // attachments are no jobs of the folder
    dir.write("e.qms", "[Objednavka]\r\nTyp=1\r\n");
    EXPECT_EQ(qmr::NavrhniCislo(dir.path().string()), "2026/042");
    job("f.qms", "OF-8", 0);
    EXPECT_EQ(qmr::NavrhniCislo(dir.path().string()), "OF-9");
    EXPECT_EQ(qmr::NavrhniCislo(dir.path().string() + "/brak"), "");
    EXPECT_EQ(qmr::NavrhniCislo(""), "");
}

} // namespace
