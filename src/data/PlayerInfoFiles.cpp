#include <fstream>
#include <iostream>

#include "NameIndex.h"
#include "PlayerManager.h"
#include "PoolFiles.h"
#include "TextUtil.h"

namespace rostrix {

void PlayerManager::loadTeams() {
    const auto readWeek = [this](std::istream& in) {
        std::string nameLine;
        std::string gamesLine;
        double games = 0;
        while (readLine(in, nameLine) && readLine(in, gamesLine)) {
            readDouble(trimWhitespace(gamesLine), games);
            const std::string name = trimWhitespace(nameLine);
            auto entry = teams.try_emplace(name, name).first;
            entry->second.gamesByWeek.push_back(games);
        }
    };
    poolfiles::readWeeklyFiles(dataDirectory, "games", "loadTeams: Couldn't open ", readWeek);
}

void PlayerManager::loadPlayerInfo(unsigned position) {
    if (position >= positionPlayers.size()) {
        return;
    }
    std::vector<std::string> names;
    std::vector<std::string> teamNames;
    std::vector<double> costs;
    names.reserve(200);
    teamNames.reserve(200);
    costs.reserve(200);
    const auto readWeek = [&](std::istream& in) {
        std::string line;
        double cost = 0;
        while (readLine(in, line)) {
            names.push_back(trimWhitespace(line));
            if (!readLine(in, line)) {
                break;
            }
            teamNames.push_back(trimWhitespace(line));
            if (!readLine(in, line)) {
                break;
            }
            readDouble(trimWhitespace(line), cost);
            costs.push_back(cost);
        }
        // A last triple without its team or cost line is ignored as a whole.
        names.resize(costs.size());

        const NameIndex index(names);
        for (Player& player : positionPlayers[position]) {
            size_t j = 0;
            if (index.first(player.name, j)) {
                player.addCost(costs[j]);
                // A team no games file lists counts no games: it is entered unnamed ("---").
                auto entry = teams.try_emplace(teamNames[j]).first;
                player.teamByWeek.push_back(&entry->second);
            } else if (player.costByWeek.empty() || player.teamByWeek.empty()) {
                player.addCost(0);
                player.teamByWeek.push_back(&noTeam);
            } else {
                // Absent this week: keeps last week's team and cost.
                player.addCost(player.costByWeek.back());
                player.teamByWeek.push_back(player.teamByWeek.back());
            }
        }
        names.clear();
        teamNames.clear();
        costs.clear();
    };
    poolfiles::readWeeklyFiles(dataDirectory, "pl-info", "loadPlayerInfo: Couldn't open file ",
                               readWeek);
}

void PlayerManager::loadAllPlayerInfo() {
    for (unsigned i = 0; i < positionCount; ++i) {
        loadPlayerInfo(i);
    }
}

}  // namespace rostrix
