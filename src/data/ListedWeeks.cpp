#include "data/ListedWeeks.h"

#include <algorithm>

#include "data/WeekFiles.h"

namespace rostrix {

namespace {

// A last entry that lacks one of its value lines is not read by the loaders, so it lists
// nobody here either. A file that cannot be read now counts as listing the player.
std::vector<bool> weeksListing(const std::string& directory, const WeekSeries& series,
                               const std::string& name, unsigned weeks) {
    std::vector<bool> listed(weeks, true);
    std::vector<WeekFileEntry> entries;
    for (unsigned week = 0; week < weeks; ++week) {
        if (!readWeekFile(weekFilePath(directory, series, week + 1), series, entries)) {
            continue;
        }
        listed[week] = std::any_of(entries.begin(), entries.end(), [&](const WeekFileEntry& e) {
            return e.values.size() == series.linesPerEntry && e.values.front() == name;
        });
    }
    return listed;
}

}  // namespace

ListedWeeks listedWeeks(const std::string& directory, const std::string& name, unsigned infoWeeks,
                        unsigned statsWeeks) {
    return ListedWeeks{weeksListing(directory, kInfoSeries, name, infoWeeks),
                       weeksListing(directory, kStatsSeries, name, statsWeeks)};
}

}  // namespace rostrix
