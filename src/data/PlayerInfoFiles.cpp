#include <iostream>
#include <map>

#include "PlayerManager.h"
#include "PlayerWeekReader.h"
#include "TextLines.h"
#include "TextUtil.h"
#include "WeeklyFileSeries.h"

namespace rostrix {

namespace {

const char kInfoComplaint[] = "loadPlayerInfo: Couldn't open file ";

// A player's team and cost of a week, from the second and third lines of a pl-info entry.
class PlayerInfoValues : public PlayerWeekValues {
public:
    explicit PlayerInfoValues(std::map<std::string, Team>& poolTeams) : teams(poolTeams) {}

    void startFile() override { cost = 0; }

    void readEntry(std::string_view second, std::string_view third) override {
        teamName.assign(trimmedView(second));
        team = nullptr;
        readDouble(trimmedView(third), cost);
    }

    void giveEntry(Player& player) override {
        if (team == nullptr) {
            // A team no games file lists counts no games: it is entered unnamed ("---").
            team = &teams.try_emplace(teamName).first->second;
        }
        player.addCost(cost);
        player.teamByWeek.push_back(team);
    }

    void giveAbsent(Player& player) override {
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
    std::map<std::string, Team>& teams;
    double cost = 0;
    std::string teamName;
    const Team* team = nullptr;
};

}  // namespace

void PlayerManager::loadTeams() {
    WeeklyFileSeries series(dataDirectory, "games");
    std::string content;
    while (series.next(content)) {
        TextLines lines(content);
        std::string_view nameLine;
        std::string_view gamesLine;
        double games = 0;
        while (lines.next(nameLine) && lines.next(gamesLine)) {
            readDouble(trimmedView(gamesLine), games);
            const std::string name(trimmedView(nameLine));
            auto entry = teams.try_emplace(name, name).first;
            entry->second.gamesByWeek.push_back(games);
        }
    }
    std::cout << series.endLine("loadTeams: Couldn't open ");
}

void PlayerManager::loadPlayerInfo(unsigned position) {
    PlayerInfoValues values(teams);
    readPlayerWeeks(positionPlayers, position, size_t{position} + 1, dataDirectory, "pl-info",
                    kInfoComplaint, NameMatching::FirstEntry, values);
}

void PlayerManager::loadAllPlayerInfo() {
    // Each file is read once for all positions.
    PlayerInfoValues values(teams);
    readPlayerWeeks(positionPlayers, 0, positionCount, dataDirectory, "pl-info", kInfoComplaint,
                    NameMatching::FirstEntry, values);
}

}  // namespace rostrix
