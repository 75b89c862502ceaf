/*
 * Builds, copies and loads the pool data store. Players refer to teams by raw pointers into the
 * `teams` map, so a copy must repoint its players at its own map's entries. A move needs no
 * repointing, because the map's nodes stay where they are. loadChosenPool reads the parts in
 * dependency order, and reloadChosenPool empties the rosters and team games but keeps the team
 * records.
 */
#include "data/PlayerManager.h"

#include <unordered_map>

#include "data/CompleteWeeks.h"

namespace rostrix {

PlayerManager::PlayerManager(std::ostream& storeConsole) : console(&storeConsole) {
    getPools(poolNames, poolCount);
}

PlayerManager::PlayerManager(const PlayerManager& other)
    : SortOperations<PlayerManager>(other), PoolData(other), console(other.console) {
    pointPlayersAtOwnTeams(other);
}

PlayerManager& PlayerManager::operator=(const PlayerManager& other) {
    if (this != &other) {
        PoolData::operator=(other);
        console = other.console;
        pointPlayersAtOwnTeams(other);
    }
    return *this;
}

void PlayerManager::pointPlayersAtOwnTeams(const PlayerManager& original) {
    // Both maps hold the same keys, so at() finds each one; a pointer outside the map, such as
    // &noTeam, is left as it is.
    std::unordered_map<const Team*, const Team*> ownTeam;
    for (const auto& [key, team] : original.teams) {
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
}

std::string PlayerManager::getSingularName(unsigned position) const {
    return position < singularNames.size() ? singularNames[position] : std::string();
}

std::string PlayerManager::getPluralName(unsigned position) const {
    return position < pluralNames.size() ? pluralNames[position] : std::string();
}

Player PlayerManager::getPlayer(unsigned position, unsigned index) const {
    if (position >= positionPlayers.size() || index >= positionPlayers[position].size()) {
        // A default Player has no weeks, so every figure asked of it is 0.
        return Player();
    }
    return positionPlayers[position][index];
}

unsigned PlayerManager::getWeekCount() const {
    // Every roster entry gets one stats week per file, so the first player's count stands for the
    // whole pool.
    if (positionPlayers.empty() || positionPlayers[0].empty()) {
        return 0;
    }
    return positionPlayers[0][0].weekCount;
}

void PlayerManager::loadChosenPool() {
    if (salaryCapType != SalaryCapType::None) {
        loadSalaryCapInfo();
    }
    // Teams come first, because player info points each player at a team in `teams`.
    loadTeams();
    // Rosters come before info and stats, which fill in weeks for existing roster entries only.
    loadPlayers();
    loadAllPlayerInfo();
    loadAllPlayerStats();
    // Runs last, once the statistics have set the week count.
    completeWeekCount(dataDirectory, getWeekCount(), console);
}

void PlayerManager::reloadChosenPool() {
    salaryCaps.clear();
    // A team that player info named but no games file listed stands as "---"; a games file
    // written since may list it now, as a fresh load would find it.
    std::vector<Team*> unnamed;
    // A name that differs from its key marks a team that player info entered unnamed. The key is
    // restored as its name because loadTeams's try_emplace leaves an existing record untouched.
    for (auto& [name, team] : teams) {
        // loadTeams appends games by week, so the old weeks must go first.
        team.gamesByWeek.clear();
        if (team.name != name) {
            team.name = name;
            unnamed.push_back(&team);
        }
    }
    for (std::vector<Player>& roster : positionPlayers) {
        // Only the rosters are emptied; the `teams` map keeps its nodes, so pointers held by
        // earlier copies of players stay valid.
        roster.clear();
    }
    loadChosenPool();
    for (Team* team : unnamed) {
        if (team->gamesByWeek.empty()) {
            team->name = "---";
        }
    }
}

}  // namespace rostrix
