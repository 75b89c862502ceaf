/*
 * Works out, for one week, which earlier weeks a player's team and cost and points and games were
 * carried from, using the per-week listing flags kept on the player, and puts that into a note.
 */
#include "data/CarriedWeeks.h"

#include <vector>

namespace rostrix {

namespace {

// The last week before `week` whose file listed the player, when `week`'s does not; else -1.
int lastListedBefore(const std::vector<bool>& listed, int week) {
    // A week outside the flags, as one not loaded, or one whose own file lists the player, carries
    // nothing.
    if (week < 0 || static_cast<size_t>(week) >= listed.size() ||
        listed[static_cast<size_t>(week)]) {
        return -1;
    }
    for (int earlier = week - 1; earlier >= 0; --earlier) {
        if (listed[static_cast<size_t>(earlier)]) {
            return earlier;
        }
    }
    return -1;
}

std::string weekNumber(int week) {
    return std::to_string(week + 1);
}

}  // namespace

CarriedWeeks carriedWeeks(const Player& player, int week) {
    return CarriedWeeks{lastListedBefore(player.listedInInfo, week),
                        lastListedBefore(player.listedInStats, week)};
}

std::string carriedWeeksNote(const CarriedWeeks& carried, int week) {
    if (!carried.carried()) {
        return std::string();
    }
    const std::string thisWeek = weekNumber(week);
    // Equal values reach here only when both are 0 or more, since carried() held. Example: week 4
    // with both from week 2 gives "Not listed in the files of week 5: figures of week 3".
    if (carried.infoFrom == carried.statsFrom) {
        return "Not listed in the files of week " + thisWeek + ": figures of week " +
               weekNumber(carried.infoFrom);
    }
    if (carried.statsFrom < 0) {
        return "Not listed in the player info of week " + thisWeek + ": team and cost of week " +
               weekNumber(carried.infoFrom);
    }
    if (carried.infoFrom < 0) {
        return "Not listed in the statistics of week " + thisWeek + ": points and games of week " +
               weekNumber(carried.statsFrom);
    }
    return "Not listed in the files of week " + thisWeek + ": team and cost of week " +
           weekNumber(carried.infoFrom) + ", points and games of week " +
           weekNumber(carried.statsFrom);
}

}  // namespace rostrix
