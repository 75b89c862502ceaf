#pragma once

#include <optional>
#include <string>

#include "search/ExactCount.h"

namespace rostrix {

// The decisions of a best-team search run from the Compute Best Team tab while the window
// stays responsive: when its progress dialog appears, what it says, and how long the rest of
// the search should take.
class SearchProgressLogic {
public:
    // A search that has not ended after this long shows the progress dialog.
    static constexpr long kShowDialogAfterMs = 1000;
    // How often the window looks at the search while it waits.
    static constexpr long kPollIntervalMs = 25;
    // How often the time shown beside the button is renewed.
    static constexpr long kTimeTextIntervalMs = 250;

    explicit SearchProgressLogic(ExactCount possibleTeams);

    [[nodiscard]] bool shouldShowDialog(long elapsedMs, bool searchEnded) const;
    void dialogShown() { shown = true; }
    // The best teams are final and listed; the valid teams are still being counted.
    void teamsKnown() { listed = true; }
    [[nodiscard]] bool areTeamsKnown() const { return listed; }

    // The time the rest should take at the pace so far, once the search has run a while and
    // `doneFraction` (0 to 1) of it is done; none before an estimate means anything.
    [[nodiscard]] static std::optional<long> timeLeftMs(long elapsedMs, double doneFraction);

    [[nodiscard]] static std::string dialogTitle();
    [[nodiscard]] std::string dialogMessage(std::optional<long> leftMs) const;

private:
    ExactCount teams;
    bool shown = false;
    bool listed = false;
};

}  // namespace rostrix
