#pragma once

#include <ostream>
#include <string>

namespace rostrix {

// Counts of teams: a season's every player as a candidate gives about 10^21 teams, beyond
// both 2^64 and the 2^53 up to which a double counts one by one.
using ExactCount = unsigned __int128;

// The largest count; also what a count that does not fit is clamped to.
inline constexpr ExactCount kLargestCount = ~ExactCount{0};

// The count in decimal digits.
[[nodiscard]] std::string decimalText(ExactCount value);

// Appends the count as a stream in scientific notation with `precision` decimals writes a
// number of that value, e.g. 1225000 with precision 2 as "1.22e+06" (an exact tie rounds to
// the even digit, as the stream does with an exact double).
void appendScientific(std::string& text, ExactCount value, int precision);

// Writes the count in the notation the stream is in, as it would write the count held in a
// double, but with every digit of the exact value: fixed notation gives all the digits,
// scientific notation the correctly rounded leading digits.
void writeCount(std::ostream& out, ExactCount value);

}  // namespace rostrix
