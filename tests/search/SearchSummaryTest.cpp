#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "search/SearchSummary.h"

namespace rostrix {

namespace {

struct SummaryCase {
    ExactCount tried;
    ExactCount valid;
    int elapsed;
    double measured;
    bool scientific;
    const char* line;
};

// The rate follows the measured time, never the whole seconds: a search under a second
// has a finite rate, and one of 1.9 s printed as 1 s is not twice as fast as it was.
TEST(SearchSummaryTest, RateIsByTheMeasuredTime) {
    const SummaryCase cases[] = {
        {6, 3, 0, 0.002, false, "Tried 6 teams (3 valid) in 0s (3000 teams/s)\n"},
        {560000, 5050, 0, 0.25, true,
         "Tried 5.60e+05 teams (5.05e+03 valid) in 0s (2.24e+06 teams/s)\n"},
        {560000, 5050, 1, 1.6, true,
         "Tried 5.60e+05 teams (5.05e+03 valid) in 1s (3.50e+05 teams/s)\n"},
        {2, 0, 0, 0.0, false, "Tried 2 teams (0 valid) in 0s (2000000000 teams/s)\n"},
        {0, 0, 0, 0.0, false, "Tried 0 teams (0 valid) in 0s (0 teams/s)\n"},
        {ExactCount{2460991416623906250} * 1000, 7, 12, 12.3, true,
         "Tried 2.46e+21 teams (7.00e+00 valid) in 12s (2.00e+20 teams/s)\n"},
    };
    for (const SummaryCase& c : cases) {
        std::ostringstream console;
        if (c.scientific) {
            console << std::scientific << std::setprecision(2);
        } else {
            console << std::fixed << std::setprecision(0);
        }
        writeSearchSummary(console, c.tried, c.valid, c.elapsed, c.measured);
        EXPECT_EQ(console.str(), c.line);
    }
}

}  // namespace

}  // namespace rostrix
