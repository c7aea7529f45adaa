#pragma once

namespace qmr {

// A placed control or a rectangle in its parent's coordinates: position, size and whether
// it is shown.
struct Tvar {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Viditelny = false;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool operator==(const Tvar &) const = default;
};

} // namespace qmr
