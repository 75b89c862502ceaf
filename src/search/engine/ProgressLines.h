#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "search/ExactCount.h"

namespace rostrix {

// A progress line is printed each time this many teams have been tried...
inline constexpr std::uint64_t kProgressInterval = 500000;
// ...unless that would print more lines than this: then every 10th, 100th, ... line only, the
// fewest steps back that keep the lines at or below it. A flood of gigabytes of identical
// looking lines would keep the console busy for minutes.
inline constexpr std::uint64_t kMostProgressLines = 200000;

// The number of teams between two progress lines of a search of `possibleTeams` teams:
// 500000 x 10^j with the smallest j that keeps the lines at or below kMostProgressLines.
[[nodiscard]] ExactCount progressIntervalFor(ExactCount possibleTeams);

// The progress lines of one search, "tried/possible" with both numbers in scientific notation
// with precision 2, written to a stream as the count of teams tried passes each multiple of
// the interval. Leaves the stream in that notation once it has written a line.
class ProgressLines {
public:
    ProgressLines(std::ostream& out, ExactCount possibleTeams);

    [[nodiscard]] ExactCount interval() const { return step; }
    // Writes the line for `tried` teams; `tried` is a multiple of the interval.
    void writeLineAt(ExactCount tried);
    // Writes the lines of every multiple of the interval up to `tried`, in bounded chunks.
    void writeLinesUpTo(ExactCount tried);
    // The same for the multiples above `from` up to `tried`.
    void writeLinesBetween(ExactCount from, ExactCount tried);

private:
    std::ostream& out;
    ExactCount step;
    std::string tail;  // "/possible\n"
};

}  // namespace rostrix
