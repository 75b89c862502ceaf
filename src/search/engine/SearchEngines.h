#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "search/CancelFlag.h"
#include "search/engine/SearchProblem.h"

namespace rostrix {

// Tuning of the fast engine; the defaults suit every instance, tests shrink them to reach the
// fallback paths on small instances.
struct FastSearchOptions {
    // Entries a bound table may hold before it is coarsened into a looser upper bound.
    std::size_t maxFrontierSize = std::size_t{1} << 14;
    // Team sums one side of the valid-team count may hold in memory (20 bytes each).
    std::size_t maxGroupSize = std::size_t{1} << 21;
    // Beyond this many team costs that only the order of addition puts on one side of the cap,
    // they are counted by following that order for all teams at once...
    std::uint64_t maxUnclearCosts = std::uint64_t{1} << 16;
    // ...unless that needs more than this many distinct running costs.
    std::size_t maxRunningCosts = std::size_t{1} << 18;
    // Counts the count by cost may tabulate, 16 bytes each (0: never count by cost).
    std::size_t maxCostTableEntries = std::size_t{1} << 21;
    // Costs per block when whole costs with a fine step are counted by cost with transforms,
    // which then take about 36 bytes per cost of a block (0: never count so).
    std::size_t transformBlockLength = std::size_t{1} << 20;
};

// Both engines print the progress lines of ProgressLines and leave scientific notation with
// precision 2 in force once they printed one. A set cancel flag stops them soon; the outcome
// then says so, and no progress line is printed after the request.
SearchOutcome runPlainSearch(const SearchProblem& problem, std::ostream& out,
                             const CancelFlag* cancel = nullptr);
// The kept teams of a search, in the order of the kept list, as soon as they are known.
using KeptTeamsKnown = std::function<void(const std::vector<KeptTeam>&)>;

// The fast engine finds the kept teams before it counts the valid ones: `teamsKnown`, when
// given, has them then, and a cancel during the count keeps them (teamsFinal).
SearchOutcome runFastSearch(const SearchProblem& problem, std::ostream& out,
                            const FastSearchOptions& options = {},
                            const CancelFlag* cancel = nullptr,
                            const KeptTeamsKnown& teamsKnown = {});

}  // namespace rostrix
