/*
 * Decisions behind Update Player List with no wxWidgets types: index removal, the Next step, the
 * empty-position and name-fault messages, and whether a batch result replaces a list.
 */
#include "dialogs/PositionPlayersDialogLogic.h"

#include <algorithm>

#include "data/TextUtil.h"
#include "dialogs/DialogResults.h"
#include "ui/RemovalOrder.h"

namespace rostrix {

void removeEntries(std::vector<std::string>& names, const std::vector<int>& selected) {
    for (int index : removalOrder(selected, names.size())) {
        names.erase(names.begin() + index);
    }
}

NextStep nextStep(unsigned current, unsigned positionCount, bool listIsEmpty) {
    // Refusal comes first, but only for a current position inside the pool, so positionCount 0
    // with current 0 gives Finish rather than a refusal.
    if (listIsEmpty && current < positionCount) {
        return NextStep::RefuseEmptyPosition;
    }
    return current + 1 < positionCount ? NextStep::ShowNextPosition : NextStep::Finish;
}

std::string emptyPositionMessage(const std::string& pluralName) {
    return "No players are listed for the position \"" + pluralName +
           "\".\nAdd the players eligible at this position before going on.";
}

bool batchReplacesList(int batchResult, const std::vector<std::string>& names) {
    return batchResult != dialogresult::kBatchCancelled && !names.empty();
}

std::string playerNameToAdd(const std::string& typed) {
    return trimWhitespace(typed);
}

// Trims before both checks, so " Bob " counts as a duplicate of a listed "Bob"; the empty return
// means no fault.
std::string playerNameFault(const std::string& typed, const std::vector<std::string>& listed) {
    const std::string name = playerNameToAdd(typed);
    if (name.empty()) {
        return "A player name cannot be empty.\nType the player's name, then press Add Player.";
    }
    if (std::find(listed.begin(), listed.end(), name) != listed.end()) {
        return "The player \"" + name + "\" is already in the list.";
    }
    return "";
}

bool isLastPosition(unsigned current, unsigned positionCount) {
    return current + 1 == positionCount;
}

}  // namespace rostrix
