#pragma once

#include <cstddef>
#include <vector>

#include "search/engine/SearchProblem.h"

namespace rostrix {

// A team as one flat array of candidate indices: the positions in order, each position's
// indices ascending. The fast engine fills such arrays while it walks the enumeration.
class TeamLayout {
public:
    explicit TeamLayout(const std::vector<unsigned>& picks);

    std::size_t teamSize() const { return offsets.back(); }
    std::size_t offset(std::size_t position) const { return offsets[position]; }

    // The sum, from 0, over the positions in order and within each from the highest index
    // down: bit for bit the selectionCost or selectionPoints of the same team.
    double plainSum(const std::vector<std::vector<double>>& values, const unsigned* elements) const;
    CandidateSelection selection(const unsigned* elements) const;

private:
    std::vector<std::size_t> offsets;  // one per position, then the team size
};

}  // namespace rostrix
