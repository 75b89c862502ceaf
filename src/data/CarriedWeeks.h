#pragma once

#include <string>

#include "data/Player.h"

namespace rostrix {

// Where the figures a player shows for a week come from. A week whose file does not list the
// player keeps the last listed week's team and cost (player info) or season totals
// (statistics): those figures are carried over from that earlier week.
struct CarriedWeeks {
    // The 0-based week the team and cost come from, or -1 when the week's own file lists the
    // player (or no earlier file did, so nothing was carried).
    int infoFrom = -1;
    // The same for the points and games.
    int statsFrom = -1;

    bool carried() const { return infoFrom >= 0 || statsFrom >= 0; }
    bool operator==(const CarriedWeeks&) const = default;
};

// For the 0-based `week`, as the store recorded which files listed the player when it loaded
// them. A week that was not loaded carries nothing.
CarriedWeeks carriedWeeks(const Player& player, int week);

// What a carried-over week says about itself, naming the weeks (1-based) its figures come
// from, as "Not listed in the files of week 5: figures of week 3"; empty when nothing is
// carried.
std::string carriedWeeksNote(const CarriedWeeks& carried, int week);

}  // namespace rostrix
