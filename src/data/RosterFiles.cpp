/*
 * Writes and reads the roster files of a pool, one per position, named by its plural name, with
 * one player name per line. savePositionPlayers checks the lists against the pool's positions and
 * saves them all in one confined save; loadPlayers appends the names it reads to each position's
 * players.
 */
#include <fstream>
#include <ostream>

#include "data/PlayerManager.h"
#include "data/PoolFiles.h"
#include "data/SafeFile.h"
#include "data/TextUtil.h"

namespace rostrix {

bool PlayerManager::savePositionPlayers(const std::vector<std::vector<std::string>>& rosters) {
    std::string ignored;
    return savePositionPlayers(rosters, ignored);
}

bool PlayerManager::savePositionPlayers(const std::vector<std::vector<std::string>>& rosters,
                                        std::string& errorMessage) {
    if (rosters.empty()) {
        errorMessage = "There are no positions to save players for.";
        return false;
    }
    // Fewer lists than positions are allowed: two lists for a pool with three positions write only
    // the first two files and leave the third untouched.
    if (rosters.size() > pluralNames.size()) {
        errorMessage = "There are more player lists than the pool has positions.";
        return false;
    }
    for (size_t i = 0; i < rosters.size(); ++i) {
        if (rosters[i].empty()) {
            errorMessage = "No players were listed for the " + pluralNames[i] + ".";
            return false;
        }
    }
    // Every roster file is written before any replaces its old version: all or nothing.
    std::vector<FileContent> files;
    for (size_t i = 0; i < rosters.size(); ++i) {
        std::string content;
        for (const auto& name : rosters[i]) {
            content += fileLine(name);
        }
        files.push_back({poolfiles::roster(dataDirectory, pluralNames[i]), std::move(content)});
    }
    // confined refuses a roster file that is a link leading out of the pool folder.
    return replaceFiles(files, SaveContext{dataDirectory, true}, *console, errorMessage);
}

void PlayerManager::loadPlayers() {
    // Bounded by both sizes, so a store whose count and vector disagree is read only as far as
    // both reach.
    for (unsigned i = 0; i < positionCount && i < positionPlayers.size(); ++i) {
        const std::string path = poolfiles::roster(dataDirectory, getPluralName(i));
        std::ifstream in;
        if (!poolfiles::openRegularFile(path, in)) {
            *console << "loadPlayers: Couldn't open file " << path << "\n";
        }
        std::string line;
        while (readLine(in, line)) {
            Player player;
            // Whitespace is trimmed, and each name is also echoed to the console.
            player.name = trimWhitespace(line);
            *console << player.name << "\n";
            positionPlayers[i].push_back(std::move(player));
        }
    }
}

}  // namespace rostrix
