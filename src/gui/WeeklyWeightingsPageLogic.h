#pragma once

#include <string>

namespace rostrix {

// The decisions and texts of the Weekly Weightings tab, free of wx.

std::string weightingsHelpText();

// "Week <n>: " for the 0-based week index.
std::string weekLabelText(unsigned weekIndex);

// Which character of `weekLabelText` is the label's keyboard mnemonic (Alt+that key moves to
// the week's weight): the week number's last digit for weeks 1 to 10, each a key of its own;
// none (-1) from week 11 on, whose last digits the first weeks already use.
int weekLabelMnemonic(unsigned weekIndex);

// The first half of the weeks (rounded up) go in the left grid.
bool weekGoesLeft(unsigned weekIndex, unsigned weekCount);

}  // namespace rostrix
