/*
 * Implements the shared fixture. SetUp and TearDown bracket each test with a WorkDirectory, and
 * the static helpers make pool folders and fill a store's position lists and rosters directly for
 * tests.
 */
#include "PoolDirTest.h"

#include <filesystem>

namespace rostrix {

namespace fs = std::filesystem;

void PoolDirTest::SetUp() {
    // Held through a unique_ptr so that TearDown can end it before the fixture object itself goes
    // away.
    workDirectory = std::make_unique<WorkDirectory>();
}

void PoolDirTest::TearDown() {
    workDirectory.reset();
}

std::string PoolDirTest::makePoolDirectory(const std::string& pool) {
    // An empty pool name gives "./data/", which the creation-undo test uses to make just an empty
    // data folder.
    std::string directory = "./data/" + pool;
    // create_directories also makes ./data when it is absent, and does nothing if the folder
    // already exists.
    fs::create_directories(directory);
    return directory;
}

void PoolDirTest::setPositions(PlayerManager& manager, const std::string& pool,
                               const std::vector<std::string>& plurals) {
    // Each plural gets the singular "one " + plural, so "centres" gives "one centres", along with
    // 1 pick.
    manager.dataDirectory = "./data/" + pool;
    manager.positionCount = static_cast<unsigned>(plurals.size());
    // The lists are appended to, so a second call adds positions after the first ones, while
    // positionCount then counts only the second call's names.
    for (const std::string& plural : plurals) {
        manager.singularNames.push_back("one " + plural);
        manager.pluralNames.push_back(plural);
        manager.picksPerPosition.push_back(1);
        manager.positionPlayers.emplace_back();
    }
}

void PoolDirTest::addPlayers(PlayerManager& manager, unsigned position,
                             const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        Player player;
        player.setName(name);
        // at() throws for a position that setPositions did not create.
        manager.positionPlayers.at(position).push_back(player);
    }
}

std::vector<std::string> PoolDirTest::rosterNames(const PlayerManager& manager, unsigned position) {
    std::vector<std::string> names;
    for (const Player& player : manager.positionPlayers.at(position)) {
        names.push_back(player.name);
    }
    return names;
}

}  // namespace rostrix
