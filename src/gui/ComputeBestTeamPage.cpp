#include "gui/ComputeBestTeamPage.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "gui/ComputeBestTeamPageLogic.h"
#include "gui/PoolWorkspace.h"
#include "gui/SearchProgress.h"
#include "gui/WindowIds.h"
#include "ui/InvalidInputMessage.h"
#include "ui/MessageBox.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

ComputeBestTeamPage::ComputeBestTeamPage(wxWindow* notebook, PoolWorkspace& shared)
    : wxPanel(notebook, wxID_ANY), workspace(shared) {
    build();
}

void ComputeBestTeamPage::build() {
    auto* gui_btnComputeBestTeams = new wxButton(this, WindowIds::kComputeBestTeams,
                                                 withMnemonic(translated("Compute Best Teams"), 0));
    auto* gui_lblTimeRemaining = new wxStaticText(
        this, WindowIds::kTimeRemaining,
        translated("Time Remaining:  [not implemented yet.  You should see some output on the "
                   "debug console]"));
    const wxString oneEmptyLine[] = {wxEmptyString};
    auto* gui_lblBestTeams = new wxStaticText(this, wxID_ANY, translated("Best Teams:"));
    gui_lstBestTeams = new wxListBox(this, WindowIds::kBestTeams, wxDefaultPosition, wxDefaultSize,
                                     1, oneEmptyLine, wxLB_SINGLE);
    auto* gui_lblTeamPlayers =
        new wxStaticText(this, wxID_ANY, translated("Players On Selected Team:"));
    gui_lstTeamPlayers = new wxListBox(this, WindowIds::kTeamPlayers, wxDefaultPosition,
                                       wxDefaultSize, 1, oneEmptyLine, wxLB_SINGLE);

    // The label does not wrap by itself on every toolkit; keep it to its 120-pixel column.
    gui_lblTimeRemaining->Wrap(120);
    setMinimumSize(gui_lblTimeRemaining, 120, 120);
    const wxFont listFont(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                          wxEmptyString);
    gui_lstBestTeams->SetFont(listFont);
    gui_lstBestTeams->SetSelection(0);
    gui_lstTeamPlayers->SetFont(listFont);
    gui_lstTeamPlayers->SetSelection(0);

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
    fitPageToSizer(this, row);

    gui_btnComputeBestTeams->Bind(wxEVT_BUTTON, &ComputeBestTeamPage::onComputeClicked, this);
    gui_lstBestTeams->Bind(wxEVT_LISTBOX, &ComputeBestTeamPage::onBestTeamSelected, this);
}

bool ComputeBestTeamPage::reportMissingCandidates() {
    const PlayerManager& pool = workspace.pool();
    const std::string text =
        missingCandidatesText(pool.singularNames, pool.pluralNames, workspace.search());
    if (text.empty()) {
        return false;
    }
    showMessageBox(toWxString(text), translated("Not enough players"),
                   wxOK | wxICON_INFORMATION | wxCENTRE, nullptr);
    return true;
}

void ComputeBestTeamPage::onComputeClicked(wxCommandEvent&) {
    const WeekWeights weights = workspace.weekWeights();
    const int week = workspace.selectedWeek();
    const PlayerManager& pool = workspace.pool();
    const SearchWeekChoice choice =
        chooseSearchWeek(pool.getWeekCount(), week, pool.salaryCapType, pool.salaryCaps);
    if (!choice.canSearch) {
        showInvalidInput(toWxString(choice.message));
        return;
    }
    // The tab cannot be opened with a short position; this guards the search all the same.
    if (reportMissingCandidates()) {
        return;
    }

    BestTeamSearch& search = workspace.search();
    // The progress dialog and the blocked input belong to the whole window.
    if (!runSearchWithProgress(wxGetTopLevelParent(this), search, week, choice.salaryCap,
                               kBestTeamsKept, weights)) {
        return;  // cancelled: the teams of the previous search stay listed
    }

    gui_lstBestTeams->Clear();
    if (search.bestTeams.empty()) {
        for (const std::string& line : noTeamLines()) {
            gui_lstBestTeams->Append(translated(line));
        }
        return;
    }
    for (const TeamCombination& team : search.bestTeams) {
        gui_lstBestTeams->Append(toWxString(teamLineText(team)));
    }
    gui_lstBestTeams->SetSelection(0);
    showTeamPlayers(0);
}

void ComputeBestTeamPage::onBestTeamSelected(wxCommandEvent&) {
    const int selection = gui_lstBestTeams->GetSelection();
    const BestTeamSearch& search = workspace.search();
    if (search.bestTeams.empty() || selection < 0 ||
        static_cast<size_t>(selection) >= search.bestTeams.size()) {
        return;
    }
    showTeamPlayers(static_cast<unsigned>(selection));
}

void ComputeBestTeamPage::showTeamPlayers(unsigned teamIndex) {
    gui_lstTeamPlayers->Clear();
    const BestTeamSearch& search = workspace.search();
    if (teamIndex >= search.bestTeams.size()) {
        return;
    }
    for (const std::string& line :
         teamPlayerLines(search.bestTeams[teamIndex], workspace.pool().picksPerPosition)) {
        gui_lstTeamPlayers->Append(toWxString(line));
    }
}

}  // namespace rostrix
