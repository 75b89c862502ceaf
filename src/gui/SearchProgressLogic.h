#pragma once

#include <string>

#include "search/ExactCount.h"

namespace rostrix {

// The decisions of a best-team search run from the Compute Best Team tab while the window
// stays responsive: when its progress dialog appears and what it says.
class SearchProgressLogic {
public:
    // A search that has not ended after this long shows the progress dialog.
    static constexpr long kShowDialogAfterMs = 1000;
    // How often the window looks at the search while it waits.
    static constexpr long kPollIntervalMs = 25;

    explicit SearchProgressLogic(ExactCount possibleTeams);

    [[nodiscard]] bool shouldShowDialog(long elapsedMs, bool searchEnded) const;
    void dialogShown() { shown = true; }

    [[nodiscard]] static std::string dialogTitle();
    [[nodiscard]] std::string dialogMessage() const;

private:
    ExactCount teams;
    bool shown = false;
};

}  // namespace rostrix
