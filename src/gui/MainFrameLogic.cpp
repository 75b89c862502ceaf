/*
 * Turns the main window's session to and from its saved form and builds the window title from the
 * pool's directory. captureSession reduces the candidates to names per position beside the week,
 * sort entry and weights; loadSession reads the session file, and restoreSession rebuilds that
 * state against the loaded pool. Anything out of range, unknown or gone from the rosters falls
 * back to freshSession's defaults, with each dropped candidate told on the console.
 */
#include "gui/MainFrameLogic.h"

#include <algorithm>

#include "gui/SelectPlayersPageLogic.h"

namespace rostrix {

namespace {

// Upper bound of each restored weight; the lower bound is 0.
constexpr int kLargestWeight = 100;

}  // namespace

std::string windowTitle(const std::string& poolName) {
    const std::string title = "Rostrix v0.1.0";
    // An empty pool name gives the bare title; "hockey" gives "Rostrix v0.1.0 - hockey".
    return poolName.empty() ? title : title + " - " + poolName;
}

std::string poolNameOfDirectory(const std::string& poolDirectory) {
    // Only '/' is searched: "pools/hockey" gives "hockey", a path without a slash comes back
    // whole, and "pools/" gives an empty name, so the title carries no pool name.
    const size_t slash = poolDirectory.find_last_of('/');
    return slash == std::string::npos ? poolDirectory : poolDirectory.substr(slash + 1);
}

SavedSession captureSession(const BestTeamSearch& search, int week, const std::string& sortEntry,
                            const WeekWeights& weights) {
    SavedSession session;
    session.week = week;
    session.sortEntry = sortEntry;
    session.weights = weights;
    // One names list per position, empty ones too, so that each list keeps its position's index
    // when read back.
    for (const std::vector<Player>& candidates : search.candidates) {
        std::vector<std::string>& names = session.candidates.emplace_back();
        for (const Player& player : candidates) {
            names.push_back(player.name);
        }
    }
    return session;
}

// Defaults: the last week selected (-1 when the pool has no weeks), a weight of 1 for each week
// and one empty candidate list per position.
RestoredSession freshSession(const PlayerManager& pool) {
    RestoredSession fresh;
    const unsigned weekCount = pool.getWeekCount();
    fresh.week = static_cast<int>(weekCount) - 1;
    fresh.weights.assign(weekCount, 1);
    fresh.candidates.resize(pool.positionCount);
    return fresh;
}

RestoredSession restoreSession(const PlayerManager& pool, const SavedSession& saved,
                               std::ostream& console) {
    RestoredSession restored = freshSession(pool);
    // The saved week is kept only when it lies in 0 to weekCount - 1; the weights were sized to
    // weekCount.
    if (saved.week >= 0 && saved.week < static_cast<int>(restored.weights.size())) {
        restored.week = saved.week;
    }
    const std::vector<std::string>& entries = sortEntryLabels();
    const auto entry = std::find(entries.begin(), entries.end(), saved.sortEntry);
    // An unknown sort text keeps freshSession's default entry.
    if (entry != entries.end()) {
        restored.sortEntry = static_cast<int>(entry - entries.begin());
    }
    // Only weeks present in both are read: extra saved weights are dropped and missing ones stay
    // 1; 150 becomes 100 and -3 becomes 0.
    for (size_t week = 0; week < restored.weights.size() && week < saved.weights.size(); ++week) {
        restored.weights[week] = std::clamp(saved.weights[week], 0, kLargestWeight);
    }
    for (size_t position = 0; position < saved.candidates.size(); ++position) {
        for (const std::string& name : saved.candidates[position]) {
            // A position past the pool's positions drops each of its names with a console line.
            if (position >= pool.positionPlayers.size() || position >= restored.candidates.size()) {
                console << "loadSession: " << name << " is no longer on a roster; dropped\n";
                continue;
            }
            const std::vector<Player>& roster = pool.positionPlayers[position];
            // Matched by exact name; the player is copied from the current roster, so its figures
            // come from the files just loaded.
            const auto player = std::find_if(roster.begin(), roster.end(),
                                             [&](const Player& p) { return p.name == name; });
            if (player == roster.end()) {
                console << "loadSession: " << name << " is no longer on the "
                        << pool.getPluralName(static_cast<unsigned>(position))
                        << " roster; dropped\n";
                continue;
            }
            std::vector<Player>& kept = restored.candidates[position];
            // A name listed twice under one position is kept once.
            if (std::none_of(kept.begin(), kept.end(),
                             [&](const Player& p) { return p.name == name; })) {
                kept.push_back(*player);
            }
        }
    }
    return restored;
}

RestoredSession loadSession(const PlayerManager& pool, std::ostream& console) {
    SavedSession saved;
    std::string problem;
    // A missing or unreadable session file gives the fresh session, with the problem on the
    // console.
    if (!readSessionFile(sessionFilePath(pool.dataDirectory), saved, problem)) {
        console << "loadSession: session.txt not used (" << problem << "); starting afresh\n";
        return freshSession(pool);
    }
    return restoreSession(pool, saved, console);
}

bool saveSession(const PlayerManager& pool, const SavedSession& session,
                 std::string& errorMessage) {
    // Writes to the same path that loadSession reads; false leaves the reason in errorMessage.
    return writeSessionFile(sessionFilePath(pool.dataDirectory), session, errorMessage);
}

}  // namespace rostrix
