#include "PoolDirTest.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

void PoolDirTest::SetUp() {
    previousDirectory = fs::current_path().string();
    std::string pattern = (fs::temp_directory_path() / "rostrix-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    workDirectory = pattern;
    fs::current_path(workDirectory);
}

void PoolDirTest::TearDown() {
    fs::current_path(previousDirectory);
    if (!workDirectory.empty()) {
        std::error_code ec;
        fs::remove_all(workDirectory, ec);
    }
}

std::string PoolDirTest::makePoolDirectory(const std::string& pool) {
    std::string directory = "./data/" + pool;
    fs::create_directories(directory);
    return directory;
}

void PoolDirTest::setPositions(PlayerManager& manager, const std::string& pool,
                               const std::vector<std::string>& plurals) {
    manager.dataDirectory = "./data/" + pool;
    manager.positionCount = static_cast<unsigned>(plurals.size());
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
