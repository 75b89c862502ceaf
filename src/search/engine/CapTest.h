#pragma once

#include "search/engine/SumAccuracy.h"

namespace rostrix {

enum class CapReach { NoTeam, SomeTeams, EveryTeam };

// The salary cap as the fast engine applies it to team costs added in its own order.
struct CapTest {
    CapReach reach = CapReach::SomeTeams;
    // The search's cap, for costs added in the search's own order.
    double cap = 0;
    // A cost sum in another order that is at most cap - margin is within the cap, and one
    // above cap + margin is not; between them only the search's own order decides. With exact
    // sums the cap is rounded down to an integer and the margin is 0; when every team is
    // within it the cap is +infinity.
    double boundCap = 0;
    double margin = 0;
};

CapTest makeCapTest(double salaryCap, const SumAccuracy& costs);

}  // namespace rostrix
