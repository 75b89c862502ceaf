#pragma once

#include <wx/panel.h>

#include <string>

#include "gui/ComputeBestTeamPageLogic.h"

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

    // Shows or hides the note that the listed teams are from an earlier search, as what they
    // were searched on still matches the window's choices or not.
    void refreshStaleNotice();

    // The kept teams as tab-separated text with a header line: the selected team, or all.
    std::string teamsText(bool allTeams) const;
    // Puts teamsText on the clipboard; false when there is no team or no clipboard.
    bool copyTeams(bool allTeams);
    // Writes the kept teams as CSV to `path` all at once; false with `errorMessage` if not.
    bool exportTeams(const std::string& path, std::string& errorMessage) const;

private:
    PoolWorkspace& workspace;
    // The lists the search's results go to, and the labels about them.
    wxListBox* gui_lstBestTeams = nullptr;
    wxListBox* gui_lstTeamPlayers = nullptr;
    wxStaticText* gui_lblTimeRemaining = nullptr;
    wxStaticText* gui_lblSearchedCap = nullptr;
    wxStaticText* gui_lblStaleTeams = nullptr;
    wxButton* gui_btnCopyTeams = nullptr;
    wxButton* gui_btnExportTeams = nullptr;

    // What the listed teams were searched on; only meaningful once a search has listed some.
    SearchBasis listedBasis;
    bool teamsListed = false;

    // What a search would run on now.
    SearchBasis currentBasis() const;
    void showSearchedCap();
    void setTimeText(const std::string& text);
    // Lists the search's kept teams, the first one's players and what they were searched on.
    void listTeams(int week, const WeekWeights& weights, double salaryCap);
    void onCopyClicked(wxCommandEvent& event);
    void onExportClicked(wxCommandEvent& event);

    // Creates the controls, sets them up, lays them out and binds their events.
    void build();
    void onComputeClicked(wxCommandEvent& event);
    void onBestTeamSelected(wxCommandEvent& event);
};

}  // namespace rostrix
