/*
 * Builds a five-week, one-position pool on disk and loads it through PlayerManager, so card tests
 * can look up players with awkward histories. The constructor writes pools.dat, the settings, the
 * cap and the roster, then the games, info and stats files for each week, and only after that
 * creates the manager and loads the pool. The files must exist before loading starts, because
 * loading reads them. player() finds a loaded player by name and turns a missing name into a test
 * failure instead of a crash.
 */
#include "SeasonPool.h"

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "card/PlayerSeason.h"

namespace rostrix {

namespace {

const std::string kPool = "data/seasonpool/";

}  // namespace

SeasonPool::SeasonPool() {
    // pools.dat lists a single pool, "seasonpool", which is the folder kPool points at.
    writeFile("data/pools.dat", "1\r\nseasonpool\r\n");
    writeFile(kPool + "settings.txt",
              "#positions\r\n1\r\n#position names\r\ncentre\r\ncentres\r\n"
              "#players per position\r\n2\r\n#salary cap type\r\nconstant\r\n");
    writeFile(kPool + "salarycap.txt", "5000000\r\n");
    writeFile(kPool + "pl-pos-centres.txt",
              "Tim Traded\r\nAl Absent\r\nLou Late\r\nSam Statless\r\n");

    // Index 0 holds week 1, so aaaGames[week] goes into games<week + 1>.txt.
    const char* aaaGames[] = {"3", "4", "2", "3", "3"};
    const char* bbbGames[] = {"2", "3", "4", "2", "2"};
    for (int week = 0; week < 5; ++week) {
        writeFile(
            kPool + "games" + std::to_string(week + 1) + ".txt",
            std::string("AAA\r\n") + aaaGames[week] + "\r\nBBB\r\n" + bbbGames[week] + "\r\n");
    }
    // Team and cost per week: name, team, cost.
    const char* info[] = {
        "Tim Traded\nAAA\n1000000\nAl Absent\nAAA\n800000\nSam Statless\nAAA\n2000000\n",
        "Sam Statless\nAAA\n2000000\nAl Absent\nAAA\n800000\nTim Traded\nAAA\n1000000\n",
        "Tim Traded\nBBB\n1225000\nSam Statless\nAAA\n2000000\n",
        "Lou Late\nBBB\n500000\nTim Traded\nBBB\n1225000\nAl Absent\nAAA\n800000\n"
        "Sam Statless\nAAA\n2000000\n",
        "Tim Traded\nBBB\n1250000\nAl Absent\nAAA\n800000\nLou Late\nBBB\n500000\n"
        "Sam Statless\nAAA\n2000000\n",
    };
    // Season totals after each week: name, points, games.
    const char* stats[] = {
        "Tim Traded\n3\n2\nAl Absent\n2\n1\nSam Statless\n1\n1\n",
        "Al Absent\n4\n3\nTim Traded\n5\n4\n",
        "Tim Traded\n9\n6\nSam Statless\n3\n3\n",
        "Tim Traded\n10\n8\nAl Absent\n6\n4\nLou Late\n2\n1\nSam Statless\n4\n4\n",
        "Lou Late\n5\n2\nAl Absent\n6\n5\nTim Traded\n14\n10\nSam Statless\n5\n5\n",
    };
    // The info and stats files are numbered from 1, the same as the games files. Week 3 info
    // leaves out Al, Lou first appears in week 4 info, and week 2 stats leave out Sam.
    for (int week = 0; week < 5; ++week) {
        const std::string number = std::to_string(week + 1);
        writeFile(kPool + "pl-info" + number + ".txt", info[week]);
        writeFile(kPool + "pl-stats" + number + ".txt", stats[week]);
    }

    // The console stream holds whatever loading prints. The manager is created only after every
    // file has been written.
    manager = std::make_unique<PlayerManager>(console);
    manager->loadPoolSeasonInfo(0);
    manager->loadChosenPool();
}

const Player& SeasonPool::player(const std::string& name) const {
    const Player* found = findPlayer(*manager, 0, name);
    if (found == nullptr) {
        // ADD_FAILURE is not fatal, so the test keeps running. The static default Player gives the
        // caller a valid reference to read from.
        ADD_FAILURE() << "no player " << name << " in the season pool";
        static const Player none;
        return none;
    }
    return *found;
}

}  // namespace rostrix
