#pragma once

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "data/PlayerManager.h"

namespace rostrix {

// One pool of ./data/ opened the way the window opens it. The store's console lines (each
// loaded name, the first missing week of each series) are kept in `loadLog()` rather than
// printed, since standard output carries the command's result.
class PoolSession {
public:
    PoolSession() = default;
    // What the store tells about the pool's state before reading it (a save it completed)
    // goes to `notices`.
    explicit PoolSession(std::ostream& noticeStream) : notices(&noticeStream) {}
    // The store writes into this session's own log.
    PoolSession(const PoolSession&) = delete;
    PoolSession& operator=(const PoolSession&) = delete;

    // Reads the catalogue and the pool's settings; false with a message when the catalogue
    // has no pool of that name or its settings name no position.
    bool open(const std::string& poolName, std::string& errorMessage);
    // After a failed open: whether it failed because the catalogue or the pool's settings
    // cannot be read at all (no ./data/ here, a pool folder gone), rather than on their content.
    bool failedUnreadable() const { return unreadable; }
    // open, then loadEverything. Returns the exit status of a failure (1, or 2 when a file
    // cannot be read, as told by an "error:" line on `err`), or 0 once the pool is loaded.
    int openFully(const std::string& poolName, std::ostream& err);
    // Reads the rosters only (what an import matches names against).
    void loadRosters();
    // Reads everything the window reads: caps, games, rosters, player info, statistics.
    void loadEverything();

    PlayerManager& pool() { return *manager; }
    const PlayerManager& pool() const { return *manager; }
    const std::string& directory() const { return manager->dataDirectory; }

    // Every roster name once, position by position in roster order.
    std::vector<std::string> rosterNames() const;
    // The first position whose roster holds the name, or positionCount when none does.
    unsigned positionOf(const std::string& name) const;

    std::string loadLog() const { return log.str(); }

private:
    std::ostringstream log;
    std::ostream* notices = nullptr;
    std::unique_ptr<PlayerManager> manager;
    bool unreadable = false;
};

}  // namespace rostrix
