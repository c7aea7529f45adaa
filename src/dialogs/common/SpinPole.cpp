/*
 * Reads a spin field's typed text as an int: CeleCislo does the strict parse and CisloPole falls
 * back to the field's minimum whenever that parse fails.
 */
#include "dialogs/common/SpinPole.h"

#include <cstdint>
#include <limits>

namespace qmr {

bool CeleCislo(const std::string &t, int &vysledek)
{
    std::size_t i = 0;
    const std::size_t e = t.size();
    while (i < e && t[i] == ' ')
        ++i;
    bool zaporne = false;
    if (i < e && (t[i] == '+' || t[i] == '-'))
        zaporne = t[i++] == '-';
    if (i >= e)
        return false;
    std::int64_t v = 0;
    for (; i < e; ++i) {
        if (t[i] < '0' || t[i] > '9')
            return false;
        v = v * 10 + (t[i] - '0');
        // The bound is INT_MAX + 1 so that "-2147483648" still parses, because 2147483648 negated
        // is INT_MIN. The 64-bit accumulator stops before it could overflow.
        if (v > std::int64_t(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    v = zaporne ? -v : v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return false;
    vysledek = int(v);
    return true;
}

int CisloPole(const SpinPole &p)
{
    int v = 0;
    return CeleCislo(p.Text, v) ? v : p.Min;
}

} // namespace qmr
