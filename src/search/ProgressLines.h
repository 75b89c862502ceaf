#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace rostrix {

// A progress line is printed each time this many teams have been tried.
constexpr std::uint64_t progressInterval = 500000;

// Appends `value` as a stream in scientific notation with precision 2 writes it, e.g.
// 1225000 as "1.22e+06" (an exact tie rounds to the even digit, as the stream does).
void appendScientific2(std::string& text, std::uint64_t value);

// Writes the progress lines of a search that tries `tried` teams: "n/possibleTeams" for every
// multiple n of progressInterval up to `tried`, both numbers in scientific notation with
// precision 2, and leaves the stream in that notation when it wrote a line.
void writeProgressLines(std::ostream& out, std::uint64_t tried, double possibleTeams);

}  // namespace rostrix
