#pragma once

#include <wx/panel.h>

class wxCommandEvent;
class wxListBox;

namespace rostrix {

class PoolWorkspace;

// The Compute Best Team tab: runs the best-team search over the candidates and lists the
// teams it kept, with the players of the selected one.
class ComputeBestTeamPage : public wxPanel {
public:
    ComputeBestTeamPage(wxWindow* notebook, PoolWorkspace& workspace);

    // Shows the "Not enough players" message when a position is short; true when one was.
    bool reportMissingCandidates();

    void showTeamPlayers(unsigned teamIndex);

private:
    PoolWorkspace& workspace;
    // The lists the search's results go to; the button and the labels need no pointer.
    wxListBox* gui_lstBestTeams = nullptr;
    wxListBox* gui_lstTeamPlayers = nullptr;

    // Creates the controls, sets them up, lays them out and binds their events.
    void build();
    void onComputeClicked(wxCommandEvent& event);
    void onBestTeamSelected(wxCommandEvent& event);
};

}  // namespace rostrix
