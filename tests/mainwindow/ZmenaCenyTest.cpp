// The notice text of a reopened job whose price changed.
#include "core/DateCore.h"
#include "mainwindow/ZmenaCeny.h"

#include <gtest/gtest.h>

namespace {

using qmr::Currency;

TEST(ZmenaCeny, TextOnlyWhenTheSavedFinalPriceDiffers)
{
    qmr::UlozeneCeny u;
    u.Konecna = Currency::FromRaw(12345678); // 1 234,5678
    u.Ulozeno = qmr::EncodeDate(2026, 11, 3) + 0.75;
    EXPECT_EQ(qmr::TextZmenyCeny(u, Currency::FromRaw(13000000)),
              "Cena zmieniła się od zapisania zlecenia (03.11.2026): było 1 234,57, jest 1 300,00.");
    EXPECT_EQ(qmr::TextZmenyCeny(u, Currency::FromRaw(-500)),
              "Cena zmieniła się od zapisania zlecenia (03.11.2026): było 1 234,57, jest -0,05.");
    EXPECT_EQ(qmr::TextZmenyCeny(u, u.Konecna), "");
    // Compared as shown: less than a cent is no change.
    EXPECT_EQ(qmr::TextZmenyCeny(u, Currency::FromRaw(12345700)), "");
    EXPECT_NE(qmr::TextZmenyCeny(u, Currency::FromRaw(12344999)), "");
    EXPECT_EQ(qmr::TextZmenyCeny(std::nullopt, Currency::FromRaw(1)), "");
}

} // namespace
