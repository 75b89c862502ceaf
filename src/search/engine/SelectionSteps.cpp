/*
 * Builds the odometer's starting selection and adds values over a selection in the fixed order
 * that other sums must match bit for bit.
 */
#include "search/engine/SelectionSteps.h"

namespace rostrix {

CandidateSelection firstSelectionFor(const std::vector<unsigned>& picks) {
    CandidateSelection selection(picks.size());
    for (std::size_t p = 0; p < picks.size(); ++p) {
        for (unsigned e = 0; e < picks[p]; ++e) {
            // Picks of 3 give {2, 1, 0}; picks of 0 give an empty list.
            selection[p].push_back(picks[p] - 1 - e);
        }
    }
    return selection;
}

double sumOverSelection(const std::vector<std::vector<double>>& values,
                        const CandidateSelection& selection) {
    double sum = 0;
    for (std::size_t p = 0; p < selection.size(); ++p) {
        for (const unsigned index : selection[p]) {
            sum += values[p][index];
        }
    }
    return sum;
}

}  // namespace rostrix
