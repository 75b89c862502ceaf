/*
 * Position-editor decisions over int selections; removalOrder, given the list size, supplies the
 * indices to erase, and nextStep ends the editor once current + 1 reaches positionCount.
 */
#include "PositionPlayers.h"

#include "RemovalOrder.h"

namespace rostrix {

void removeEntries(std::vector<std::string>& names, const std::vector<int>& selected) {
    for (int index : removalOrder(selected, names.size())) {
        names.erase(names.begin() + index);
    }
}

NextStep nextStep(unsigned current, unsigned positionCount) {
    return current + 1 < positionCount ? NextStep::ShowNextPosition : NextStep::Finish;
}

bool isLastPosition(unsigned current, unsigned positionCount) {
    return current + 1 == positionCount;
}

}  // namespace rostrix
