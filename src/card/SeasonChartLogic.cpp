/*
 * Computes the season chart's scales and the runs of weeks whose points are joined. valueRange
 * spans the finite values of the given series from zero up, with headroom. seasonChartScale pairs
 * those ranges with the week axis and its label step. valueRuns splits a series at missing or
 * non-finite weeks.
 */
#include "card/SeasonChartLogic.h"

#include <algorithm>
#include <cmath>

namespace rostrix {

AxisRange valueRange(const std::vector<const std::vector<std::optional<double>>*>& series) {
    // Starting both ends at 0 keeps zero on the axis: all-positive values give a range from 0
    // upward.
    double low = 0;
    double high = 0;
    for (const auto* values : series) {
        for (const std::optional<double>& value : *values) {
            if (value && std::isfinite(*value)) {
                low = std::min(low, *value);
                high = std::max(high, *value);
            }
        }
    }
    const double span = high - low;
    // Only no values or all zeros reach here, giving 0 to 1.
    if (span <= 0) {
        return AxisRange{low, low + 1};
    }
    // Values from -2 to 8 have a span of 10 and give -3 to 9; values from 0 to 8 give 0 to 8.8.
    return AxisRange{low < 0 ? low - span * kChartHeadroom : low, high + span * kChartHeadroom};
}

namespace {

double weekLabelStep(double weeks) {
    for (double decade = 1;; decade *= 10) {
        // For 40 weeks, steps 1 and 2 give 40 and 20 labels, and 5 gives 8, so the step is 5.
        for (const double step : {decade, 2 * decade, 5 * decade}) {
            if (weeks / step <= kMaxWeekLabels) {
                return step;
            }
        }
    }
}

}  // namespace

SeasonChartScale seasonChartScale(const SeasonSeries& series, unsigned weekCount) {
    SeasonChartScale scale;
    // Zero weeks are treated as one, so the axis is never empty.
    const double weeks = std::max(1u, weekCount);
    scale.weeks = AxisRange{0.5, weeks + 0.5};
    scale.weekStep = weekLabelStep(weeks);
    scale.perGame = valueRange({&series.pointsPerGameThatWeek, &series.weightedPointsPerGame});
    scale.cost = valueRange({&series.cost});
    return scale;
}

std::vector<WeekRun> valueRuns(const std::vector<std::optional<double>>& values) {
    std::vector<WeekRun> runs;
    for (size_t week = 0; week < values.size(); ++week) {
        if (!values[week] || !std::isfinite(*values[week])) {
            continue;
        }
        // A valued week directly after the last run extends it; after a gap a new run starts.
        // Values at weeks 0, 1 and 3 give runs 0 to 1 and 3 to 3.
        if (!runs.empty() && runs.back().last + 1 == week) {
            runs.back().last = week;
        } else {
            runs.push_back(WeekRun{week, week});
        }
    }
    return runs;
}

}  // namespace rostrix
