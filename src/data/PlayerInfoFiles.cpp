#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/PlayerManager.h"
#include "data/PlayerWeekReader.h"
#include "data/PoolFiles.h"
#include "data/TextLines.h"
#include "data/TextUtil.h"
#include "data/WeeklyFileSeries.h"

namespace rostrix {

namespace {

const char kInfoComplaint[] = "loadPlayerInfo: Couldn't open file ";

// A player's team and cost of a week, from the second and third lines of a pl-info entry.
class PlayerInfoValues : public PlayerWeekValues {
public:
    explicit PlayerInfoValues(std::map<std::string, Team>& poolTeams) : teams(poolTeams) {}

    void reserveWeeks(Player& player, size_t weeks) override {
        player.costByWeek.reserve(player.costByWeek.size() + weeks);
        player.teamByWeek.reserve(player.teamByWeek.size() + weeks);
    }

    void startFile() override {
        cost = 0;
        costs.clear();
        teamNames.clear();
        entryTeams.clear();
    }

    void readEntry(std::string_view second, std::string_view third) override {
        teamNames.push_back(trimmedView(second));
        readDouble(trimmedView(third), cost);
        costs.push_back(cost);
        entryTeams.push_back(nullptr);
    }

    void giveEntry(Player& player, uint32_t entry) override {
        const Team*& team = entryTeams[entry];
        if (team == nullptr) {
            team = teamNamed(teamNames[entry]);
        }
        player.addCost(costs[entry]);
        player.teamByWeek.push_back(team);
        player.listedInInfo.push_back(true);
    }

    void giveAbsent(Player& player) override {
        player.listedInInfo.push_back(false);
        if (player.costByWeek.empty() || player.teamByWeek.empty()) {
            player.addCost(0);
            player.teamByWeek.push_back(&noTeam);
        } else {
            // Absent this week: keeps last week's team and cost.
            player.addCost(player.costByWeek.back());
            player.teamByWeek.push_back(player.teamByWeek.back());
        }
    }

private:
    const Team* teamNamed(std::string_view name) {
        const auto known = teamByName.find(name);
        if (known != teamByName.end()) {
            return known->second;
        }
        // A team no games file lists counts no games: it is entered unnamed ("---").
        const auto entry = teams.try_emplace(std::string(name)).first;
        teamByName.emplace(entry->first, &entry->second);
        return &entry->second;
    }

    std::map<std::string, Team>& teams;
    // The entries of `teams` met so far, by the map's own (stable) keys.
    std::unordered_map<std::string_view, const Team*> teamByName;
    double cost = 0;
    // The entries of the current file.
    std::vector<double> costs;
    std::vector<std::string_view> teamNames;
    std::vector<const Team*> entryTeams;  // looked up when a player first takes the entry
};

}  // namespace

void PlayerManager::loadTeams() {
    // Each file gives the games of its own week: a team a file does not list plays no games
    // that week, and its later weeks stay where they are.
    WeeklyFileSeries series(dataDirectory, "games");
    std::string content;
    std::vector<std::set<std::string>> listedByWeek;
    while (series.next(content)) {
        const size_t week = listedByWeek.size();
        std::set<std::string>& listed = listedByWeek.emplace_back();
        TextLines lines(content);
        std::string_view nameLine;
        std::string_view gamesLine;
        double games = 0;
        while (lines.next(nameLine) && lines.next(gamesLine)) {
            readDouble(trimmedView(gamesLine), games);
            const std::string name(trimmedView(nameLine));
            Team& team = teams.try_emplace(name, name).first->second;
            // A team listed twice in one week keeps its first line.
            if (listed.insert(name).second) {
                team.gamesByWeek.resize(week, 0.0);
                team.gamesByWeek.push_back(games);
            }
        }
    }
    for (auto& [name, team] : teams) {
        for (size_t week = 0; week < listedByWeek.size(); ++week) {
            if (listedByWeek[week].count(name) == 0) {
                *console << "loadTeams: "
                         << poolfiles::weekly(dataDirectory, "games",
                                              static_cast<unsigned>(week + 1))
                         << " lists no line for " << name << ": 0 games that week\n";
            }
        }
        team.gamesByWeek.resize(std::max(team.gamesByWeek.size(), listedByWeek.size()), 0.0);
    }
    *console << series.endLine("loadTeams: Couldn't open ");
}

void PlayerManager::loadPlayerInfo(unsigned position) {
    PlayerInfoValues values(teams);
    readPlayerWeeks(positionPlayers, position, size_t{position} + 1, dataDirectory, "pl-info",
                    kInfoComplaint, NameMatching::FirstEntry, values, *console);
}

void PlayerManager::loadAllPlayerInfo() {
    // Each file is read once for all positions.
    PlayerInfoValues values(teams);
    readPlayerWeeks(positionPlayers, 0, positionCount, dataDirectory, "pl-info", kInfoComplaint,
                    NameMatching::FirstEntry, values, *console);
}

}  // namespace rostrix
