#pragma once

#include <cstdint>
#include <vector>

#include "search/CapTest.h"
#include "search/SearchProblem.h"

namespace rostrix {

// Whole-number costs measured from their position's cheapest candidate in units of the
// greatest common divisor of all such differences (25,000 for salaries like 1,225,000 and
// 475,000): a team is within the cap exactly when its cost in units is at most capUnits.
struct CostUnits {
    struct Position {
        unsigned picks = 0;
        std::vector<std::int64_t> units;  // each candidate's cost above the cheapest
    };
    std::vector<Position> positions;  // the positions with picks, in order
    std::int64_t unit = 1;
    // Team costs in units from 0 to capUnits are within the cap; negative: no team is.
    __int128 capUnits = 0;
};

// For costs that are whole numbers with exact team sums (SumAccuracy::exact) and a cap some
// teams meet.
[[nodiscard]] CostUnits measureInCostUnits(const SearchProblem& problem, const CapTest& cap);

}  // namespace rostrix
