#pragma once

#include <cstddef>
#include <vector>

#include "search/engine/SearchProblem.h"

namespace rostrix {

// The first selection: the first k candidates of every position, highest index first.
CandidateSelection firstSelectionFor(const std::vector<unsigned>& picks);

// Steps the odometer to the next selection; position 0 is the fastest digit, and within a
// position the index sets follow the lexicographic order of their ascending listings.
// countOf(p) gives the number of candidates at position p. False when exhausted.
template <class CountOf>
bool advanceSelection(const std::vector<unsigned>& picks, CountOf countOf,
                      CandidateSelection& selection) {
    for (std::size_t p = 0; p < picks.size(); ++p) {
        std::vector<unsigned>& entries = selection[p];
        for (std::size_t j = 0; j < picks[p]; ++j) {
            const std::size_t limit = j == 0 ? countOf(p) : entries[j - 1];
            if (entries[j] + std::size_t{1} < limit) {
                ++entries[j];
                for (std::size_t e = j; e-- > 0;) {
                    entries[e] = entries[e + 1] + 1;
                }
                for (std::size_t q = 0; q < p; ++q) {
                    for (std::size_t e = 0; e < picks[q]; ++e) {
                        selection[q][e] = picks[q] - 1 - static_cast<unsigned>(e);
                    }
                }
                return true;
            }
        }
    }
    return false;
}

// The running sum, from 0, of values[p][index] over the positions in order and the entries of
// each position's list in order.
double sumOverSelection(const std::vector<std::vector<double>>& values,
                        const CandidateSelection& selection);

}  // namespace rostrix
