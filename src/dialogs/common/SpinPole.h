#pragma once
#include <string>

namespace qmr {

// An integer spin field: the text as typed, its range and whether it can be edited.
struct SpinPole {
    std::string Text;
    int Min = 0;
    int Max = 0;
    bool Povoleny = true;
    bool operator==(const SpinPole &) const = default;
};

// A whole decimal number as a spin field reads it: blanks before it and a sign allowed,
// nothing after it; false for anything else and for a number that does not fit an int.
bool CeleCislo(const std::string &t, int &vysledek);

// The number in the field, its minimum while the text is no number.
int CisloPole(const SpinPole &p);

} // namespace qmr
