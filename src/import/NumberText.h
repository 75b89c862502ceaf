#pragma once

#include <optional>
#include <string>

namespace rostrix {

// A number typed in a spreadsheet cell: blanks around it, an optional currency sign ($, € or
// £) before it and thousands grouped by commas ("1,650,000") are accepted; anything else that
// is not a whole decimal number (sign, fraction, exponent) is not. Infinity and NaN are not.
std::optional<double> parseCellNumber(const std::string& cell);

// The shortest decimal text without exponent that reads back as the same double
// ("1650000", "3.5", "-2"), as the pool files hold their numbers.
std::string fileNumber(double value);

}  // namespace rostrix

namespace rostrix {

// A value line of a pool file as it should be: a decimal number and nothing else.
std::optional<double> parseFileNumber(const std::string& line);

}  // namespace rostrix
