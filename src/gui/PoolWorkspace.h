#pragma once

#include <string>

#include "data/PlayerManager.h"
#include "data/WeekWeights.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

// What the pages of the main window share: the loaded pool, the candidates with the last
// search's teams, and the week and weights that figures are shown for. A page reaches the
// rest of the window only through this, never another page, so that each page can change on
// its own.
class PoolWorkspace {
public:
    virtual PlayerManager& pool() = 0;
    virtual BestTeamSearch& search() = 0;
    // The weights of the Weekly Weightings page as last read.
    virtual const WeekWeights& weekWeights() const = 0;
    // The 0-based week chosen on the Select Players page; -1 when none is.
    virtual int selectedWeek() const = 0;

    // Opens (or brings up) the card of a player of the 0-based position.
    virtual void openPlayerCard(unsigned position, const std::string& name) = 0;
    // The chosen week or order may have changed: the open cards follow.
    virtual void weekChosen() = 0;
    // The salary caps were edited: pages that show or use them follow.
    virtual void capsChanged() = 0;
    // Opens the input of the week numbered `week` (from 1); true when its files were written.
    virtual bool inputWeek(unsigned week) = 0;
    // Reads the pool's weekly files again and shows the last week, keeping the candidates,
    // weights and order.
    virtual void advanceWeeks() = 0;

protected:
    ~PoolWorkspace() = default;
};

}  // namespace rostrix
