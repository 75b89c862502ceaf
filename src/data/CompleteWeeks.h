#pragma once

#include <ostream>
#include <string>

namespace rostrix {

// How many weeks, from week 1 on, have all three weekly files (games, pl-info, pl-stats) in the
// pool folder `directory`, and at most `loadedWeeks` (the weeks of statistics loaded). A week
// that only some series hold, as an interrupted import leaves it, would show every player
// without team or cost; it is not offered, and when `console` is given each such week is told
// there in one line.
unsigned completeWeekCount(const std::string& directory, unsigned loadedWeeks,
                           std::ostream* console = nullptr);

}  // namespace rostrix
