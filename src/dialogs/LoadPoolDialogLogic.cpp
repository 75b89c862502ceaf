/*
 * Plain helpers behind the Load Pool list. The creation entry comes after the pool names, so with
 * n pools, index n creates and 0 to n-1 load the pool at that catalogue index. They also decide
 * whether the list stays open after creation, and spot pools that have positions but no roster
 * files.
 */
#include "dialogs/LoadPoolDialogLogic.h"

#include "data/PoolFiles.h"
#include "dialogs/DialogResults.h"

namespace rostrix {

std::vector<std::string> poolListEntries(const std::vector<std::string>& poolNames) {
    std::vector<std::string> entries = poolNames;
    entries.push_back(kCreateNewPoolEntry);
    return entries;
}

std::string loadButtonLabel(const std::string& shownEntry) {
    return shownEntry == kCreateNewPoolEntry ? "Create" : "Load";
}

// With 3 pools, selections 0 to 2 load, 3 creates, and -1 or 4 do nothing.
LoadAction loadAction(int selection, unsigned poolCount) {
    if (selection < 0 || static_cast<unsigned>(selection) > poolCount) {
        return LoadAction::Nothing;
    }
    return static_cast<unsigned>(selection) == poolCount ? LoadAction::CreatePool
                                                         : LoadAction::LoadPool;
}

bool returnsToPoolList(int createResult) {
    return createResult == dialogresult::kCreateCancelled;
}

// Zero positions counts as finished. The loop returns at the first roster file it finds, looked up
// by its plural name in the data directory.
bool isUnfinishedPool(const PlayerManager& store) {
    if (store.positionCount == 0) {
        return false;
    }
    for (unsigned position = 0; position < store.positionCount; ++position) {
        if (poolfiles::isRegularFile(
                poolfiles::roster(store.dataDirectory, store.getPluralName(position)))) {
            return false;
        }
    }
    return true;
}

std::string unfinishedPoolQuestion(const std::string& poolName) {
    return "The pool \"" + poolName +
           "\" has no players listed yet: its creation was not finished.\nList the players "
           "eligible at each position now?";
}

}  // namespace rostrix
