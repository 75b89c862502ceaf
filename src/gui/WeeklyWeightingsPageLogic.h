#pragma once

#include <string>

namespace rostrix {

// The decisions and texts of the Weekly Weightings tab, free of wx.

std::string weightingsHelpText();

// "Week <n>: " for the 0-based week index.
std::string weekLabelText(unsigned weekIndex);

// The first half of the weeks (rounded up) go in the left grid.
bool weekGoesLeft(unsigned weekIndex, unsigned weekCount);

}  // namespace rostrix
