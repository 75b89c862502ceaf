#include "PlayerManager.h"

#include <unordered_map>

namespace rostrix {

PlayerManager::PlayerManager() {
    getPools(poolNames, poolCount);
}

PlayerManager::PlayerManager(const PlayerManager& other) {
    *this = other;
}

PlayerManager& PlayerManager::operator=(const PlayerManager& other) {
    if (this == &other) {
        return *this;
    }
    dataDirectory = other.dataDirectory;
    poolCount = other.poolCount;
    poolNames = other.poolNames;
    positionCount = other.positionCount;
    singularNames = other.singularNames;
    pluralNames = other.pluralNames;
    picksPerPosition = other.picksPerPosition;
    salaryCaps = other.salaryCaps;
    salaryCapType = other.salaryCapType;
    positionPlayers = other.positionPlayers;
    teams = other.teams;
    // Point the copied players at this manager's own team records.
    std::unordered_map<const Team*, const Team*> ownTeam;
    for (const auto& [key, team] : other.teams) {
        ownTeam[&team] = &teams.at(key);
    }
    for (auto& roster : positionPlayers) {
        for (auto& player : roster) {
            for (auto& team : player.teamByWeek) {
                const auto found = ownTeam.find(team);
                if (found != ownTeam.end()) {
                    team = found->second;
                }
            }
        }
    }
    return *this;
}

std::string PlayerManager::getSingularName(unsigned position) const {
    return position < singularNames.size() ? singularNames[position] : std::string();
}

std::string PlayerManager::getPluralName(unsigned position) const {
    return position < pluralNames.size() ? pluralNames[position] : std::string();
}

Player PlayerManager::getPlayer(unsigned position, unsigned index) const {
    if (position >= positionPlayers.size() || index >= positionPlayers[position].size()) {
        return Player();
    }
    return positionPlayers[position][index];
}

unsigned PlayerManager::getWeekCount() const {
    if (positionPlayers.empty() || positionPlayers[0].empty()) {
        return 0;
    }
    return positionPlayers[0][0].weekCount;
}

}  // namespace rostrix
