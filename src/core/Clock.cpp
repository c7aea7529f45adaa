/*
 * Reads the system clock in local time and encodes it as a day count; Now adds the seconds since
 * midnight as a fraction of 86400.
 */
#include "core/Clock.h"

#include "core/DateCore.h"

#include <ctime>

namespace qmr {

double SystemClock::Today() const
{
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

double SystemClock::Now() const
{
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
           (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) / 86400.0;
}

} // namespace qmr
