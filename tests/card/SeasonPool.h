#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "WorkDirectory.h"
#include "data/PlayerManager.h"

namespace rostrix {

// A pool of five weeks with one position, "centres", whose players show the cases of a season
// that the player card must tell apart, loaded as the main window loads it:
// - "Tim Traded" plays for AAA in weeks 1 and 2, for BBB from week 3, and his cost rises;
// - "Al Absent" is missing from both files of week 3;
// - "Lou Late" is first listed in week 4;
// - "Sam Statless" is missing from the statistics of week 2 only.
// Teams: AAA plays 3, 4, 2, 3, 3 games, BBB 2, 3, 4, 2, 2.
class SeasonPool {
public:
    SeasonPool();

    const PlayerManager& pool() const { return *manager; }
    const Player& player(const std::string& name) const;

private:
    WorkDirectory workDirectory;
    // What loading the pool printed.
    std::ostringstream console;
    std::unique_ptr<PlayerManager> manager;
};

}  // namespace rostrix
