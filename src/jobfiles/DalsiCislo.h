#pragma once
// The number the quote and order forms propose for a job that has none: the next one of
// the series the dealer uses in the job folder ("OF-7" -> "OF-8", "2026/041" -> "2026/042").
#include <string>
#include <vector>

namespace qmr {

// The number after the highest of the numbers that share the pattern of vzor (the same
// text around the last run of digits); the digit count is kept ("041" -> "042", "99" ->
// "100"). Empty when vzor has no digits.
std::string DalsiCislo(const std::vector<std::string> &cisla, const std::string &vzor);

// DalsiCislo over the numbers ([Objednavka] "Cislo") of the job files (".qms") of the
// folder, with the pattern of the job saved last; empty when the folder has no numbered
// job or cannot be read.
std::string NavrhniCislo(const std::string &slozka);

} // namespace qmr
