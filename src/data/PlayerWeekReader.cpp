#include "PlayerWeekReader.h"

#include <iostream>

#include "RosterNameIndex.h"
#include "TextLines.h"
#include "TextUtil.h"
#include "WeeklyFileSeries.h"

namespace rostrix {

void readPlayerWeeks(std::vector<std::vector<Player>>& rosters, size_t first, size_t last,
                     const std::string& directory, const char* stem, const std::string& complaint,
                     NameMatching matching, PlayerWeekValues& values) {
    if (last > rosters.size()) {
        last = rosters.size();
    }
    if (first >= last) {
        return;
    }
    RosterNameIndex index(rosters, first, last);
    WeeklyFileSeries series(directory, stem);
    std::string content;
    while (series.next(content)) {
        index.startFile();
        values.startFile();
        TextLines lines(content);
        std::string_view name;
        std::string_view second;
        std::string_view third;
        while (lines.next(name) && lines.next(second) && lines.next(third)) {
            values.readEntry(second, third);
            index.match(trimmedView(name), matching,
                        [&values](Player& player) { values.giveEntry(player); });
        }
        index.forEachUnmatched([&values](Player& player) { values.giveAbsent(player); });
    }
    const std::string endLine = series.endLine(complaint);
    for (size_t position = first; position < last; ++position) {
        std::cout << endLine;
    }
}

}  // namespace rostrix
