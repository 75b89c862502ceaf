/*
 * Texts and placement for the week controls, free of wx: 1-based week labels, the split of weeks
 * between two halves, and the items of the week selector.
 */
#include "WeekWeightLayout.h"

namespace rostrix {

std::string weekLabelText(unsigned weekIndex) {
    return "Week " + std::to_string(weekIndex + 1) + ": ";
}

// With 5 weeks the limit is 2.5, so indices 0, 1 and 2 go left and 3 and 4 go right.
bool weekGoesLeft(unsigned weekIndex, unsigned weekCount) {
    return static_cast<double>(weekIndex) < static_cast<double>(weekCount) * 0.5;
}

// A count of 0 gives an empty list.
std::vector<std::string> weekSelectorItems(unsigned weekCount) {
    std::vector<std::string> items;
    for (unsigned week = 1; week <= weekCount; ++week) {
        items.push_back(std::to_string(week));
    }
    return items;
}

}  // namespace rostrix
