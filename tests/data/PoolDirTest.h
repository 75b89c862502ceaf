#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "WorkDirectory.h"
#include "data/PlayerManager.h"

namespace rostrix {

// Runs each test in a fresh empty working directory, since the store reads ./data/.
class PoolDirTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Creates ./data/<pool>/ and returns "./data/<pool>".
    static std::string makePoolDirectory(const std::string& pool);
    // Points `manager` at ./data/<pool> with one empty roster per plural name, as a settings
    // read leaves it, without going through the settings file.
    static void setPositions(PlayerManager& manager, const std::string& pool,
                             const std::vector<std::string>& plurals);
    // Appends players with the given names to a position's roster.
    static void addPlayers(PlayerManager& manager, unsigned position,
                           const std::vector<std::string>& names);
    // The main window's load of the chosen pool, in its order: caps (unless the pool has
    // none), teams, rosters, player info, statistics.
    // Names of a position's roster, in order.
    static std::vector<std::string> rosterNames(const PlayerManager& manager, unsigned position);

    // What the stores of a test print: each test's stores are given this stream.
    std::ostringstream console;

private:
    std::unique_ptr<WorkDirectory> workDirectory;
};

}  // namespace rostrix
