#pragma once

#include <wx/panel.h>

class wxButton;
class wxCommandEvent;
class wxListBox;
class wxStaticText;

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

    wxButton* gui_btnComputeBestTeams = nullptr;
    wxStaticText* gui_lblTimeRemaining = nullptr;
    wxStaticText* gui_lblBestTeams = nullptr;
    wxListBox* gui_lstBestTeams = nullptr;
    wxStaticText* gui_lblTeamPlayers = nullptr;
    wxListBox* gui_lstTeamPlayers = nullptr;

    void createControls();
    void setProperties();
    void layOut();

    void onComputeClicked(wxCommandEvent& event);
    void onBestTeamSelected(wxCommandEvent& event);
};

}  // namespace rostrix
