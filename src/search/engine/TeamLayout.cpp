/*
 * Stores the running sums of picks as slice bounds into a flat element array and reads each slice
 * back from its end, so ascending indices come out in the decreasing order of a
 * CandidateSelection.
 */
#include "search/engine/TeamLayout.h"

namespace rostrix {

TeamLayout::TeamLayout(const std::vector<unsigned>& picks) {
    offsets.push_back(0);
    for (const unsigned k : picks) {
        // Picks {2, 0, 3} give offsets {0, 2, 2, 5}, a team size of 5.
        offsets.push_back(offsets.back() + k);
    }
}

double TeamLayout::plainSum(const std::vector<std::vector<double>>& values,
                            const unsigned* elements) const {
    double sum = 0;
    for (std::size_t p = 0; p + 1 < offsets.size(); ++p) {
        for (std::size_t e = offsets[p + 1]; e-- > offsets[p];) {
            sum += values[p][elements[e]];
        }
    }
    return sum;
}

CandidateSelection TeamLayout::selection(const unsigned* elements) const {
    CandidateSelection result(offsets.size() - 1);
    for (std::size_t p = 0; p + 1 < offsets.size(); ++p) {
        for (std::size_t e = offsets[p + 1]; e-- > offsets[p];) {
            result[p].push_back(elements[e]);
        }
    }
    return result;
}

}  // namespace rostrix
