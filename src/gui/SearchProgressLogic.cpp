/*
 * The wx-free decisions of the search progress dialog: when to show it, how long the search has
 * left, and what the dialog says before and after the best teams are listed. runSearchWithProgress
 * calls these on every poll.
 */
#include "gui/SearchProgressLogic.h"

#include <cmath>

#include "gui/ComputeBestTeamPageLogic.h"

namespace rostrix {

namespace {

// Below these an estimate swings too much to be worth showing.
constexpr long kLeastElapsedForEstimateMs = 1000;
constexpr double kLeastDoneForEstimate = 0.01;

}  // namespace

SearchProgressLogic::SearchProgressLogic(ExactCount possibleTeams) : teams(possibleTeams) {}

bool SearchProgressLogic::shouldShowDialog(long elapsedMs, bool searchEnded) const {
    return !shown && !searchEnded && elapsedMs >= kShowDialogAfterMs;
}

std::optional<long> SearchProgressLogic::timeLeftMs(long elapsedMs, double doneFraction) {
    // The !(>=) form also rejects a NaN fraction. A fraction of 1 or more means nothing is left to
    // estimate.
    if (elapsedMs < kLeastElapsedForEstimateMs || !(doneFraction >= kLeastDoneForEstimate) ||
        doneFraction >= 1) {
        return std::nullopt;
    }
    // Extrapolates linearly from the rate so far: 2000 ms at 0.25 done gives 2000 × 0.75 / 0.25 =
    // 6000 ms left.
    return std::lround(static_cast<double>(elapsedMs) * (1 - doneFraction) / doneFraction);
}

std::string SearchProgressLogic::dialogTitle() {
    return "Computing Best Teams";
}

std::string SearchProgressLogic::dialogMessage(std::optional<long> leftMs) const {
    const std::string timeLine =
        leftMs ? "About " + durationText(*leftMs) + " left." : "Time left: not known yet.";
    if (listed) {
        return "The best teams are listed; counting the valid teams.\n"
               "Cancel keeps these teams, without the count.\n" +
               timeLine;
    }
    std::string count;
    appendScientific(count, teams, 2);
    // Counts below one million are shown in full decimal digits in place of the scientific form.
    if (teams < 1000000) {
        count = decimalText(teams);
    }
    return "Searching " + count + " team combinations.\n" +
           "Cancel keeps the best teams of the previous search.\n" + timeLine;
}

}  // namespace rostrix
