#pragma once

#include <ostream>

#include "search/ExactCount.h"

namespace rostrix {

// The last console line of a search, in the notation the stream is in: the teams tried and
// valid, the elapsed calendar seconds as a whole number, and the rate by the time measured,
// which a search shorter than a second does not turn into an infinite one.
void writeSearchSummary(std::ostream& console, ExactCount tried, ExactCount valid,
                        int elapsedSeconds, double measuredSeconds);

}  // namespace rostrix
