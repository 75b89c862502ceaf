#pragma once

#include <string>
#include <vector>

namespace rostrix {

// Which of a pool's weekly player files list a player. The store carries an absent player's
// team, cost and season totals over from the week before, so only the files tell a week the
// player is missing from apart from a week without points or games.
struct ListedWeeks {
    std::vector<bool> inPlayerInfo;  // one entry per player-info file asked for
    std::vector<bool> inStatistics;  // one entry per statistics file asked for
};

// Reads the player-info files 1 to `infoWeeks` and the statistics files 1 to `statsWeeks` of
// the pool in `directory`, quietly: these weeks were loaded already and reported then. A file
// that cannot be read now counts as listing the player, so that nothing is called absent that
// the files do not show. Names are compared trimmed and whole, as the loaders compare them.
ListedWeeks listedWeeks(const std::string& directory, const std::string& name, unsigned infoWeeks,
                        unsigned statsWeeks);

}  // namespace rostrix
