// The main window's side of the player cards: which player a grid row names, and when the open
// cards are shown anew.
#include <wx/grid.h>

#include "card/PlayerCards.h"
#include "gui/MainFrame.h"

namespace rostrix {

void MainFrame::bindPlayerCardKeys() {
    gui_grdAllPlayers->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        onPlayerGridKey(event, gui_grdAllPlayers, selectedPositionPlayers());
    });
    gui_grdAddedPlayers->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        onPlayerGridKey(event, gui_grdAddedPlayers, selectedPositionCandidates());
    });
}

// Enter opens the card of the row the grid's cursor is on, instead of moving the cursor down.
void MainFrame::onPlayerGridKey(wxKeyEvent& event, wxGrid* grid,
                                const std::vector<Player>& players) {
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers()) {
        openPlayerCard(players, grid->GetGridCursorRow());
        return;
    }
    event.Skip();
}

// The grids show these lists in list order, so a row is an index into them.
void MainFrame::openPlayerCard(const std::vector<Player>& players, int row) {
    const int position = selectedPosition();
    if (position < 0 || row < 0 || static_cast<size_t>(row) >= players.size()) {
        return;
    }
    showPlayerCard(this, playerManager, static_cast<unsigned>(position),
                   players[static_cast<size_t>(row)].name, selectedWeek(), weekWeights);
}

void MainFrame::refreshPlayerCards() {
    updatePlayerCards(this, selectedWeek(), weekWeights);
}

}  // namespace rostrix
