#include "search/SearchSummary.h"

#include <algorithm>

namespace rostrix {

namespace {

// Below the resolution of any clock the search reads.
constexpr double kShortestMeasure = 1e-9;

}  // namespace

void writeSearchSummary(std::ostream& console, ExactCount tried, ExactCount valid,
                        int elapsedSeconds, double measuredSeconds) {
    const double rate = static_cast<double>(tried) / std::max(measuredSeconds, kShortestMeasure);
    console << "Tried ";
    writeCount(console, tried);
    console << " teams (";
    writeCount(console, valid);
    console << " valid) in " << elapsedSeconds << "s (" << rate << " teams/s)\n";
}

}  // namespace rostrix
