/*
 * Unsigned-index removal and Next decisions for the position players editor; removeEntries erases
 * the selections from the highest down, so earlier erasures never shift indices still to be used.
 */
#include "PlayerListEditing.h"

#include <algorithm>
#include <functional>

std::vector<unsigned> removalOrder(std::vector<unsigned> selected) {
    // Sorting in descending order puts equal indices next to each other, which std::unique needs:
    // {2, 5, 2} becomes {5, 2}.
    std::sort(selected.begin(), selected.end(), std::greater<>());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    return selected;
}

void removeEntries(std::vector<std::string>& names, const std::vector<unsigned>& selected) {
    for (unsigned index : removalOrder(selected)) {
        if (index < names.size()) {
            names.erase(names.begin() + index);
        }
    }
}

NextStep nextStep(unsigned current, unsigned positionCount) {
    return current + 1 < positionCount ? NextStep::ShowNextPosition : NextStep::Finish;
}

bool isLastPosition(unsigned current, unsigned positionCount) {
    return current + 1 == positionCount;
}
