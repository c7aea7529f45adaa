// The order of the sorted lists of the dialogs.
#include "dialogs/common/Razeni.h"

#include <gtest/gtest.h>

using namespace qmr;

TEST(RazeniTest, PolishOrderWithoutRegardToCase)
{
    const std::vector<std::string> nazvy = {"żuraw", "Zefir", "źrebię", "Łuk", "lato", "Ósemka", "oliwa", "Pole",
                                            "Ćma", "cyrk", "Dąb", "Dab", "dach", "10 mm", "Ąb", "Azur", "Česká"};
    std::vector<std::string> serazene;
    // SeradNazvy returns indices into its input, not strings, so the sorted names are rebuilt from
    // those indices.
    for (std::size_t i : SeradNazvy(nazvy))
        serazene.push_back(nazvy[i]);
    // The Polish letters follow their base letters, for example Ą after A, Ł after L and Ź, Ż
    // after Z. This is why "Dąb" comes after both "Dab" and "dach". The digits of "10 mm" sort
    // before any letter, and Č sorts among the C names.
    EXPECT_EQ(serazene, (std::vector<std::string>{"10 mm", "Azur", "Ąb", "Česká", "cyrk", "Ćma", "Dab", "dach",
                                                  "Dąb", "lato", "Łuk", "oliwa", "Ósemka", "Pole", "Zefir",
                                                  "źrebię", "żuraw"}));
}

TEST(RazeniTest, CaseAndAccentsOnlyBreakTies)
{
    // The letters compare first with case ignored, so in "abc" against "ABD" the c before d
    // decides, before case is looked at.
    EXPECT_LT(PorovnejNazvy("abc", "ABD"), 0);
    EXPECT_LT(PorovnejNazvy("abc", "Abc"), 0); // lower case first
    EXPECT_GT(PorovnejNazvy("Abc", "abc"), 0);
    // Accents only break a tie: "Ceska" comes before "Česká", but "Česká" comes before "Ceskb"
    // because a before b is decided first.
    EXPECT_LT(PorovnejNazvy("Ceska", "Česká"), 0);
    EXPECT_LT(PorovnejNazvy("Česká", "Ceskb"), 0);
    // When one name is a prefix of the other, the shorter name sorts first.
    EXPECT_LT(PorovnejNazvy("Kap", "Kappa"), 0);
    EXPECT_EQ(PorovnejNazvy("Kappa", "Kappa"), 0);
}

TEST(RazeniTest, EqualNamesKeepTheirOrderAndBadBytesDoNotBreakIt)
{
    const std::vector<std::string> nazvy = {"b", "a", "a", std::string("\xC4", 1), "A"};
    const auto poradi = SeradNazvy(nazvy);
    // The two equal "a" keep their input order (1, 2). "A" (4) follows them as the upper-case tie.
    // "b" (0) comes next, and the lone byte string (3) ends up last.
    EXPECT_EQ(poradi, (std::vector<std::size_t>{1, 2, 4, 0, 3}));
}
