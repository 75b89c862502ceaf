/*
 * Hands each roster entry of positions first to last-1 one week per file of a weekly series.
 * RosterNameIndex matches entry names to players, while the PlayerWeekValues strategy parses each
 * entry and appends the weeks. For each file, every entry is first read and matched. Then every
 * slot gets either its matched entry or an absent week.
 */
#include "data/PlayerWeekReader.h"

#include <ostream>

#include "data/RosterNameIndex.h"
#include "data/TextLines.h"
#include "data/TextUtil.h"
#include "data/WeeklyFileSeries.h"

namespace rostrix {

void readPlayerWeeks(std::vector<std::vector<Player>>& rosters, size_t first, size_t last,
                     const std::string& directory, const char* stem, const std::string& complaint,
                     NameMatching matching, PlayerWeekValues& values, std::ostream& console) {
    // `last` is clamped to the rosters; an empty range returns before any file is opened, so
    // nothing is printed.
    if (last > rosters.size()) {
        last = rosters.size();
    }
    if (first >= last) {
        return;
    }
    RosterNameIndex index(rosters, first, last);
    WeeklyFileSeries series(directory, stem);
    // The number of files still to come sets how much room each player's lists get.
    const unsigned weeks = series.filesAhead();
    for (size_t slot = 0; slot < index.slotCount(); ++slot) {
        values.reserveWeeks(index.player(slot), weeks);
    }
    std::string content;
    while (series.next(content)) {
        // First every entry finds its players, then the players take their weeks in roster
        // order, which keeps the work on each player's lists together.
        index.startFile();
        values.startFile();
        TextLines lines(content);
        std::string_view name;
        std::string_view second;
        std::string_view third;
        // Entries are numbered from 0 in the same order readEntry stores them, so giveEntry's
        // number indexes values' per-file lists.
        uint32_t entry = 0;
        while (lines.next(name) && lines.next(second) && lines.next(third)) {
            values.readEntry(second, third);
            index.match(trimmedView(name), entry++, matching);
        }
        for (size_t slot = 0; slot < index.slotCount(); ++slot) {
            const uint32_t taken = index.entryOf(slot);
            if (taken == RosterNameIndex::kNone) {
                values.giveAbsent(index.player(slot));
            } else {
                values.giveEntry(index.player(slot), taken);
            }
        }
    }
    const std::string endLine = series.endLine(complaint);
    // Repeated once per position to match the output of reading one position at a time.
    for (size_t position = first; position < last; ++position) {
        console << endLine;
    }
}

}  // namespace rostrix
