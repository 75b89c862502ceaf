#include "PlayerManager.h"
#include "PlayerWeekReader.h"
#include "TextUtil.h"

namespace rostrix {

namespace {

const char kStatsComplaint[] = "PlayerManager::loadPlayerStats: Couldn't open file ";

// A player's season totals after a week, from the second and third lines of a pl-stats entry.
class PlayerStatsValues : public PlayerWeekValues {
public:
    void startFile() override {
        points = 0;
        games = 0;
    }

    void readEntry(std::string_view second, std::string_view third) override {
        readDouble(trimmedView(second), points);
        readUnsigned(trimmedView(third), games);
    }

    void giveEntry(Player& player) override {
        player.setStatsCumulative(points, static_cast<double>(games));
    }

    void giveAbsent(Player& player) override {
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
};

}  // namespace

void PlayerManager::loadPlayerStats(unsigned position) {
    PlayerStatsValues values;
    readPlayerWeeks(positionPlayers, position, size_t{position} + 1, dataDirectory, "pl-stats",
                    kStatsComplaint, NameMatching::OneEntryEach, values);
}

void PlayerManager::loadAllPlayerStats() {
    // Each file is read once for all positions.
    PlayerStatsValues values;
    readPlayerWeeks(positionPlayers, 0, positionCount, dataDirectory, "pl-stats", kStatsComplaint,
                    NameMatching::OneEntryEach, values);
}

}  // namespace rostrix
