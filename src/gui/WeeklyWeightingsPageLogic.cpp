/*
 * Texts and choices of the Weekly Weightings tab, free of wx: the help text, 1-based week labels,
 * where a label's mnemonic sits, and the split of weeks between two grids.
 */
#include "gui/WeeklyWeightingsPageLogic.h"

namespace rostrix {

std::string weightingsHelpText() {
    return "You can give each week a \"weight,\" which affects the points and games played for "
           "the players on that week.\nFor example, to find players on hot streaks, you can set "
           "the most recent weeks to have higher weights than older weeks.  On the \"Select "
           "Players\" tab, the items in the grid with asterisks use these weighted points/games "
           "totals.";
}

std::string weekLabelText(unsigned weekIndex) {
    return "Week " + std::to_string(weekIndex + 1) + ": ";
}

int weekLabelMnemonic(unsigned weekIndex) {
    constexpr unsigned kWeeksWithOwnDigit = 10;
    if (weekIndex >= kWeeksWithOwnDigit) {
        return -1;
    }
    // "Week " and the number, whose last digit is the key.
    return static_cast<int>(std::string("Week ").size() + std::to_string(weekIndex + 1).size()) - 1;
}

bool weekGoesLeft(unsigned weekIndex, unsigned weekCount) {
    // With 3 weeks the limit is 1.5, so indices 0 and 1 go left and index 2 goes right.
    return static_cast<double>(weekIndex) < static_cast<double>(weekCount) * 0.5;
}

}  // namespace rostrix
