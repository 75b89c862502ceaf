#pragma once

#include <optional>
#include <vector>

#include "card/PlayerSeason.h"

namespace rostrix {

struct AxisRange {
    double low = 0;
    double high = 1;
};

// The axes of the season chart: weeks across, points per game on the left, cost on the right.
struct SeasonChartScale {
    AxisRange weeks;
    double weekStep = 1;  // a labelled tick every this many weeks
    AxisRange perGame;
    AxisRange cost;
};

// Room above the highest value (and below a negative lowest), as a share of the span.
inline constexpr double kChartHeadroom = 0.1;

// A range that starts at 0 (or below, for negative values), ends a little above the highest
// value and is never empty; 0 to 1 when there are no values.
AxisRange valueRange(const std::vector<const std::vector<std::optional<double>>*>& series);

// Weeks 1 to `weekCount` with half a week to spare on each side, labelled every 1, 2, 5, 10,
// 20, ... weeks so that at most `kMaxWeekLabels` labels show.
inline constexpr unsigned kMaxWeekLabels = 15;
SeasonChartScale seasonChartScale(const SeasonSeries& series, unsigned weekCount);

// The runs of consecutive weeks (0-based, first and last) that hold a value: the chart joins
// the points of a run and leaves gaps between runs.
struct WeekRun {
    size_t first = 0;
    size_t last = 0;
};
std::vector<WeekRun> valueRuns(const std::vector<std::optional<double>>& values);

}  // namespace rostrix
