#pragma once

#include <string>

namespace rostrix {

// The decisions of the Weekly Input tab, free of wx.

// The week the tab offers to input: the one after the last week all three weekly series of the
// pool in `poolDirectory` hold.
unsigned weekToInput(const std::string& poolDirectory);

// The week the tab offers to advance to: the last week all three series hold on disk, when it
// is later than the `loadedWeeks` the window shows; else 0 (no advance to offer).
unsigned weekToAdvanceTo(const std::string& poolDirectory, unsigned loadedWeeks);

// "Input Stats for Week <n>" and "Advance to Week <n>".
std::string inputButtonLabel(unsigned week);
std::string advanceButtonLabel(unsigned week);

}  // namespace rostrix
