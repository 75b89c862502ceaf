#include "dialogs/LoadPoolDialogLogic.h"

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

LoadAction loadAction(int selection, unsigned poolCount) {
    if (selection < 0 || static_cast<unsigned>(selection) > poolCount) {
        return LoadAction::Nothing;
    }
    return static_cast<unsigned>(selection) == poolCount ? LoadAction::CreatePool
                                                         : LoadAction::LoadPool;
}

bool enterPressesLoad(bool dropDownShown) {
    return !dropDownShown;
}

bool returnsToPoolList(int createResult) {
    return createResult == dialogresult::kCreateCancelled;
}

}  // namespace rostrix
