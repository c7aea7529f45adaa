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

} // namespace qmr
