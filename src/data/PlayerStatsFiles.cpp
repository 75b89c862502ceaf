#include <fstream>
#include <iostream>

#include "NameIndex.h"
#include "PlayerManager.h"
#include "PoolFiles.h"
#include "TextUtil.h"

namespace rostrix {

void PlayerManager::loadPlayerStats(unsigned position) {
    if (position >= positionPlayers.size()) {
        return;
    }
    std::vector<std::string> names;
    std::vector<double> points;
    std::vector<unsigned> games;
    const auto readWeek = [&](std::istream& in) {
        std::string line;
        double pointsValue = 0;
        unsigned gamesValue = 0;
        while (readLine(in, line)) {
            names.push_back(trimWhitespace(line));
            if (!readLine(in, line)) {
                break;
            }
            readDouble(trimWhitespace(line), pointsValue);
            points.push_back(pointsValue);
            if (!readLine(in, line)) {
                break;
            }
            readUnsigned(trimWhitespace(line), gamesValue);
            games.push_back(gamesValue);
        }
        // A last triple without its points or games line is ignored as a whole.
        names.resize(games.size());

        // Each entry matches one roster entry at most: a second player of the same name takes
        // the next entry of that name.
        NameIndex index(names);
        for (Player& player : positionPlayers[position]) {
            size_t j = 0;
            if (index.take(player.name, j)) {
                player.setStatsCumulative(points[j], static_cast<double>(games[j]));
            } else if (player.cumulativePoints.empty() || player.cumulativeGames.empty()) {
                player.setStatsCumulative(0, 0);
            } else {
                // Absent this week: the season totals stay, the week's own figures are 0.
                player.setStatsCumulative(player.cumulativePoints.back(),
                                          player.cumulativeGames.back());
            }
        }
        names.clear();
        points.clear();
        games.clear();
    };
    poolfiles::readWeeklyFiles(dataDirectory, "pl-stats",
                               "PlayerManager::loadPlayerStats: Couldn't open file ", readWeek);
}

void PlayerManager::loadAllPlayerStats() {
    for (unsigned i = 0; i < positionCount; ++i) {
        loadPlayerStats(i);
    }
}

}  // namespace rostrix
