#pragma once

#include <string>
#include <vector>

namespace rostrix {

// "Week <n>: " for the 0-based week index.
std::string weekLabelText(unsigned weekIndex);

// The first half of the weeks (rounded up) go in the left grid of the Weekly Weightings tab.
bool weekGoesLeft(unsigned weekIndex, unsigned weekCount);

// The items of the "On Week:" selector: the week numbers 1 to weekCount.
std::vector<std::string> weekSelectorItems(unsigned weekCount);

}  // namespace rostrix
