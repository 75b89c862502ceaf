// The Compute Best Team tab: runs the best-team search and lists its teams.
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/font.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "gui/ComputeBestTeamTabLogic.h"
#include "gui/MainFrame.h"
#include "gui/SearchProgress.h"
#include "gui/WindowIds.h"
#include "ui/InvalidInputMessage.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

// Both lists start with one empty item, so that setComputeBestTeamProperties can select index 0
// before any search has filled them.
void MainFrame::createComputeBestTeamControls() {
    wxPanel* page = gui_pnlComputeBestTeam;
    gui_btnComputeBestTeams =
        new wxButton(page, WindowIds::kComputeBestTeams, translated("Compute Best Teams"));
    gui_lblTimeRemaining = new wxStaticText(
        page, WindowIds::kTimeRemaining,
        translated("Time Remaining:  [not implemented yet.  You should see some output on the "
                   "debug console]"));
    // The single initial item shared by both list boxes.
    const wxString oneEmptyLine[] = {wxEmptyString};
    gui_lblBestTeams = new wxStaticText(page, wxID_ANY, translated("Best Teams:"));
    gui_lstBestTeams = new wxListBox(page, WindowIds::kBestTeams, wxDefaultPosition, wxDefaultSize,
                                     1, oneEmptyLine, wxLB_SINGLE);
    gui_lblTeamPlayers = new wxStaticText(page, wxID_ANY, translated("Players On Selected Team:"));
    gui_lstTeamPlayers = new wxListBox(page, WindowIds::kTeamPlayers, wxDefaultPosition,
                                       wxDefaultSize, 1, oneEmptyLine, wxLB_SINGLE);
}

void MainFrame::setComputeBestTeamProperties() {
    // The label does not wrap by itself on every toolkit; keep it to its 120-pixel column.
    gui_lblTimeRemaining->Wrap(120);
    setMinimumSize(gui_lblTimeRemaining, 120, 120);
    // An 8-point font of the modern family, which wx gives fixed pitch, used by both lists.
    const wxFont listFont(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                          wxEmptyString);
    gui_lstBestTeams->SetFont(listFont);
    gui_lstBestTeams->SetSelection(0);
    gui_lstTeamPlayers->SetFont(listFont);
    gui_lstTeamPlayers->SetSelection(0);
}

// Three columns side by side: the button and time label at their natural width, then the teams and
// players lists sharing the rest equally, each list stretching under its label.
void MainFrame::layOutComputeBestTeamPage() {
    auto* actions = new wxBoxSizer(wxVERTICAL);
    actions->Add(gui_btnComputeBestTeams, 0, wxALL, 2);
    actions->Add(gui_lblTimeRemaining, 0, wxALL, 2);

    auto* teams = new wxBoxSizer(wxVERTICAL);
    teams->Add(gui_lblBestTeams);
    teams->Add(gui_lstBestTeams, 1, wxEXPAND);

    auto* players = new wxBoxSizer(wxVERTICAL);
    players->Add(gui_lblTeamPlayers);
    players->Add(gui_lstTeamPlayers, 1, wxEXPAND);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(actions, 0, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 2);
    row->Add(teams, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 2);
    row->Add(players, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 2);
    fitPageToSizer(gui_pnlComputeBestTeam, row);
}

void MainFrame::onComputeClicked(wxCommandEvent&) {
    // The weights are copied before the search runs, so the search and its result lines use the
    // weights as they stood at the click.
    const WeekWeights weights = weekWeights;
    const int week = selectedWeek();
    const SearchWeekChoice choice = chooseSearchWeek(
        playerManager.getWeekCount(), week, playerManager.salaryCapType, playerManager.salaryCaps);
    // A refused week shows the reason and changes nothing: the teams of any earlier search stay
    // listed.
    if (!choice.canSearch) {
        showInvalidInput(toWxString(choice.message));
        return;
    }
    // The tab cannot be opened with a short position; this guards the search all the same.
    if (reportMissingCandidates()) {
        return;
    }

    // Keeps the best kBestTeamsKept (25) teams under the chosen cap; a false return means the user
    // cancelled.
    if (!runSearchWithProgress(this, bestTeamSearch, week, choice.salaryCap, kBestTeamsKept,
                               weights)) {
        return;  // cancelled: the teams of the previous search stay listed
    }

    // The list is cleared only once a search has completed.
    gui_lstBestTeams->Clear();
    // With no team within the cap, the list holds only the two translated lines and nothing is
    // selected.
    if (bestTeamSearch.bestTeams.empty()) {
        for (const std::string& line : noTeamLines()) {
            gui_lstBestTeams->Append(translated(line));
        }
        return;
    }
    for (const TeamCombination& team : bestTeamSearch.bestTeams) {
        gui_lstBestTeams->Append(toWxString(teamLineText(team)));
    }
    // SetSelection fires no selection event, so the first team's players are shown here directly.
    gui_lstBestTeams->SetSelection(0);
    showTeamPlayers(0);
}

void MainFrame::onBestTeamSelected(wxCommandEvent&) {
    const int selection = gui_lstBestTeams->GetSelection();
    // The "no team" lines and an empty selection (-1) are not teams: clicking them, or an index
    // past bestTeams, does nothing.
    if (bestTeamSearch.bestTeams.empty() || selection < 0 ||
        static_cast<size_t>(selection) >= bestTeamSearch.bestTeams.size()) {
        return;
    }
    showTeamPlayers(static_cast<unsigned>(selection));
}

void MainFrame::showTeamPlayers(unsigned teamIndex) {
    // Cleared first, so an index past the teams leaves the players list empty.
    gui_lstTeamPlayers->Clear();
    if (teamIndex >= bestTeamSearch.bestTeams.size()) {
        return;
    }
    for (const std::string& line :
         teamPlayerLines(bestTeamSearch.bestTeams[teamIndex], playerManager.picksPerPosition)) {
        gui_lstTeamPlayers->Append(toWxString(line));
    }
}

}  // namespace rostrix
