#pragma once

#include <cstdint>
#include <vector>

#include "search/engine/CapTest.h"
#include "search/engine/SearchProblem.h"

namespace rostrix {

// Whole-number costs measured from their position's cheapest candidate in steps of the
// greatest common divisor of all such differences (25,000 for salaries like 1,225,000 and
// 475,000): a team is within the cap exactly when its cost in steps is at most capSteps.
struct CostSteps {
    struct Position {
        unsigned picks = 0;
        std::vector<std::int64_t> steps;  // each candidate's cost above the cheapest
    };
    std::vector<Position> positions;  // the positions with picks, in order
    std::int64_t step = 1;
    // Team costs in steps from 0 to capSteps are within the cap; negative: no team is.
    __int128 capSteps = 0;
};

// For costs that are whole numbers with exact team sums (SumAccuracy::exact) and a cap some
// teams meet.
[[nodiscard]] CostSteps measureInCostSteps(const SearchProblem& problem, const CapTest& cap);

}  // namespace rostrix
