// The lines a second start sends to the running program and the path escape.
#include "core/PredaniSouboru.h"

#include <gtest/gtest.h>

namespace {

TEST(PredaniSouboru, PathsSurviveTheRoundTrip)
{
    const std::string cesty[] = {
        "/home/jan/Dokumenty/Nowy plik.qms",
        "/home/jan/zlecenia/Łódź – drzwi 100%.qms",
        "/tmp/a|b\nc\td.qmr",
        "/x/%41.qms",
    };
    for (const std::string &c : cesty) {
        const std::string kod = qmr::ZakodujCestu(c);
        // The escaped form holds only printable ASCII, without space or '|', so it fits in one
        // message line.
        for (const char ch : kod) {
            const auto u = static_cast<unsigned char>(ch);
            EXPECT_TRUE(u > 0x20 && u < 0x7f && ch != '|') << c;
        }
        EXPECT_EQ(qmr::DekodujCestu(kod), c);

        // A message is "open ", the escaped path and one final newline.
        const std::string zprava = qmr::ZpravaOtevrit(c);
        EXPECT_EQ(zprava.rfind("open ", 0), 0u);
        EXPECT_EQ(zprava.find('\n'), zprava.size() - 1) << "one line";
        EXPECT_EQ(qmr::CestaZeZpravy(zprava), c);
    }
    // A space becomes %20, and each byte of a multi-byte character gets its own uppercase %XX.
    EXPECT_EQ(qmr::ZakodujCestu("/a b/č"), "/a%20b/%C4%8D");
}

TEST(PredaniSouboru, OtherAndMalformedLinesGiveNoPath)
{
    // Unknown verbs, an empty path, wrong case, a leading space, cut or non-hex escapes and an
    // escaped zero byte all yield no path.
    const std::string radky[] = {
        "activate\n", "ok\n", "open \n", "open", "OPEN /x.qms\n", "open /x%2.qms\n", "open /x%zz.qms\n",
        "open /x%00.qms\n", " open /x.qms\n",
    };
    for (const std::string &r : radky)
        EXPECT_FALSE(qmr::CestaZeZpravy(r).has_value()) << r;
    // The final newline is optional.
    EXPECT_EQ(qmr::CestaZeZpravy("open /x.qms"), "/x.qms");
}

} // namespace
