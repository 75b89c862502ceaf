#include "gui/SearchProgressLogic.h"

namespace rostrix {

SearchProgressLogic::SearchProgressLogic(ExactCount possibleTeams) : teams(possibleTeams) {}

bool SearchProgressLogic::shouldShowDialog(long elapsedMs, bool searchEnded) const {
    return !shown && !searchEnded && elapsedMs >= kShowDialogAfterMs;
}

std::string SearchProgressLogic::dialogTitle() {
    return "Computing Best Teams";
}

std::string SearchProgressLogic::dialogMessage() const {
    std::string count;
    appendScientific(count, teams, 2);
    if (teams < 1000000) {
        count = decimalText(teams);
    }
    return "Searching " + count +
           " team combinations.\nCancel keeps the best teams of the previous search.";
}

}  // namespace rostrix
