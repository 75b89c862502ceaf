// The axes of the season chart and the runs of weeks it joins.
#include <gtest/gtest.h>

#include <limits>

#include "card/SeasonChartLogic.h"

namespace rostrix {

namespace {

using Series = std::vector<std::optional<double>>;

// In these cases the range always reaches zero and stretches a tenth of its span past the highest
// value, and past the lowest only when that is negative. For example, {-1, 3} spans 4, so it pads
// by 0.4 to give -1.4 and 3.4, while {1.5, 2} spans 0 to 2 and gets 2.2 with its low left at 0.
// Gaps and NaN are skipped, so {nan, 4} scales like {4}.
TEST(SeasonChartScaleTest, ValueRangesStartAtZeroAndLeaveRoomAbove) {
    const std::nullopt_t gap = std::nullopt;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        Series values;
        double low;
        double high;
    } cases[] = {
        {{1.5, 2, gap, 1}, 0, 2.2},
        {{1000000, 1250000}, 0, 1375000},
        // Nothing to show, or only zeros: a unit range, never an empty one.
        {{}, 0, 1},
        {{gap, gap}, 0, 1},
        {{0, 0}, 0, 1},
        // Negative week figures (shrinking totals) stay on the chart.
        {{-1, 3}, -1.4, 3.4},
        {{-2, gap}, -2.2, 0.2},
        {{nan, 4}, 0, 4.4},
    };
    for (const auto& c : cases) {
        // valueRange takes a list of series pointers, so one call can scale several series
        // together, as the per-game axis does below.
        const AxisRange range = valueRange({&c.values});
        EXPECT_DOUBLE_EQ(range.low, c.low);
        EXPECT_DOUBLE_EQ(range.high, c.high);
    }
}

// The week axis runs from 0.5 to weeks + 0.5, and zero weeks is drawn as one. The label step grows
// with the count: 1 up to 15 weeks, 2 up to 30, 5 at 31 and 52, and 20 at 151.
TEST(SeasonChartScaleTest, WeeksAreLabelledOftenEnoughToRead) {
    const struct {
        unsigned weeks;
        double step;
        double high;
    } cases[] = {
        {0, 1, 1.5},   {1, 1, 1.5},   {14, 1, 14.5}, {15, 1, 15.5},    {16, 2, 16.5},
        {30, 2, 30.5}, {31, 5, 31.5}, {52, 5, 52.5}, {151, 20, 151.5},
    };
    for (const auto& c : cases) {
        // An empty SeasonSeries leaves only the week count to set the step and the week range.
        const SeasonChartScale scale = seasonChartScale(SeasonSeries{}, c.weeks);
        EXPECT_EQ(scale.weekStep, c.step) << c.weeks;
        EXPECT_EQ(scale.weeks.low, 0.5);
        EXPECT_EQ(scale.weeks.high, c.high);
    }
}

// The per-game axis spans both per-game series, so its top is 4.4 (4 plus a tenth) even though 4
// is only in the weighted one. Cost gets its own axis: 500000 gives 550000, and the gap is
// ignored.
TEST(SeasonChartScaleTest, PerGameAxisHoldsBothSeriesAndCostItsOwn) {
    SeasonSeries series;
    series.pointsPerGameThatWeek = {3, 0.5};
    series.weightedPointsPerGame = {1.5, 4};
    series.cost = {500000, std::nullopt};
    const SeasonChartScale scale = seasonChartScale(series, 2);
    EXPECT_DOUBLE_EQ(scale.perGame.high, 4.4);
    EXPECT_DOUBLE_EQ(scale.cost.high, 550000);
}

// A run is an inclusive pair of week indices, first and last, over weeks that have a value. A gap
// or a NaN ends the run, so {1, nan, 2} gives two one-week runs.
TEST(SeasonChartScaleTest, RunsJoinConsecutiveWeeksWithValues) {
    const std::nullopt_t gap = std::nullopt;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        Series values;
        std::vector<std::pair<size_t, size_t>> runs;
    } cases[] = {
        {{}, {}},
        {{gap, gap}, {}},
        {{1, 2, 3}, {{0, 2}}},
        {{1, gap, 2, 3, gap}, {{0, 0}, {2, 3}}},
        {{gap, gap, gap, 2, 3}, {{3, 4}}},
        {{1, nan, 2}, {{0, 0}, {2, 2}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<size_t, size_t>> runs;
        for (const WeekRun& run : valueRuns(c.values)) {
            runs.emplace_back(run.first, run.last);
        }
        EXPECT_EQ(runs, c.runs);
    }
}

}  // namespace

}  // namespace rostrix
