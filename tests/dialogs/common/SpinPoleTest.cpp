// The number typed in a spin field, shared by the dimension and the overlay dialogs.
#include "dialogs/common/SpinPole.h"

#include <gtest/gtest.h>

using namespace qmr;

TEST(SpinPoleTest, TheTextAsAWholeNumberElseTheMinimum)
{
    const struct {
        const char *text;
        int cislo; // what the field gives with the minimum 7
    } pripady[] = {
        {"850", 850},
        {"  850", 850},
        {"850 ", 7}, // blanks only before the number
        {"  9 ", 7},
        {"+12", 12},
        {"-12", -12},
        {"0", 0},
        {"2147483647", 2147483647}, // the largest int, ten digits
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 7}, // does not fit
        {"99999999999999999999", 7},
        {"", 7},
        {"   ", 7},
        {"-", 7},
        {"8 5", 7},
        {"85mm", 7},
        {"1,5", 7},
        {"\t85", 7}, // only spaces are blanks
    };
    for (const auto &p : pripady) {
        SpinPole pole{p.text, 7, 9000, true};
        EXPECT_EQ(CisloPole(pole), p.cislo) << '"' << p.text << '"';
        int v = -1;
        EXPECT_EQ(CeleCislo(p.text, v), p.cislo != 7) << '"' << p.text << '"';
    }
}
