#include "data/PlayerManager.h"
#include "data/PlayerWeekReader.h"
#include "data/TextUtil.h"

namespace rostrix {

namespace {

const char kStatsComplaint[] = "PlayerManager::loadPlayerStats: Couldn't open file ";

// A player's season totals after a week, from the second and third lines of a pl-stats entry.
class PlayerStatsValues : public PlayerWeekValues {
public:
    void reserveWeeks(Player& player, size_t weeks) override {
        for (auto* list : {&player.pointsByWeek, &player.cumulativePoints, &player.gamesByWeek,
                           &player.cumulativeGames}) {
            list->reserve(list->size() + weeks);
        }
    }

    void startFile() override {
        points = 0;
        games = 0;
        entryPoints.clear();
        entryGames.clear();
    }

    void readEntry(std::string_view second, std::string_view third) override {
        readDouble(trimmedView(second), points);
        readUnsigned(trimmedView(third), games);
        entryPoints.push_back(points);
        entryGames.push_back(games);
    }

    void giveEntry(Player& player, uint32_t entry) override {
        player.setStatsCumulative(entryPoints[entry], static_cast<double>(entryGames[entry]));
        player.listedInStats.push_back(true);
    }

    void giveAbsent(Player& player) override {
        player.listedInStats.push_back(false);
        if (player.cumulativePoints.empty() || player.cumulativeGames.empty()) {
            player.setStatsCumulative(0, 0);
        } else {
            // Absent this week: the season totals stay, the week's own figures are 0.
            player.setStatsCumulative(player.cumulativePoints.back(),
                                      player.cumulativeGames.back());
        }
    }

private:
    double points = 0;
    unsigned games = 0;
    // The entries of the current file.
    std::vector<double> entryPoints;
    std::vector<unsigned> entryGames;
};

}  // namespace

void PlayerManager::loadPlayerStats(unsigned position) {
    PlayerStatsValues values;
    readPlayerWeeks(positionPlayers, position, size_t{position} + 1, dataDirectory, "pl-stats",
                    kStatsComplaint, NameMatching::OneEntryEach, values, *console);
}

void PlayerManager::loadAllPlayerStats() {
    // Each file is read once for all positions.
    PlayerStatsValues values;
    readPlayerWeeks(positionPlayers, 0, positionCount, dataDirectory, "pl-stats", kStatsComplaint,
                    NameMatching::OneEntryEach, values, *console);
}

}  // namespace rostrix
