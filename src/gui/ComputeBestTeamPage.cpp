/*
 * Lays out the Compute Best Team tab and drives it from the shared workspace. The Compute button
 * checks the week, its cap and the candidates, runs the workspace's search behind a progress
 * dialog, and lists the teams it kept. Selecting a team shows its players and its room under the
 * cap; Copy and Export turn the kept teams into tab- or comma-separated tables. What a listing was
 * searched on is stored in listedBasis, so refreshStaleNotice can flag teams that no longer match
 * the window's week, weights, candidates or cap.
 */
#include "gui/ComputeBestTeamPage.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filedlg.h>
#include <wx/font.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <chrono>
#include <optional>

#include "data/SafeFile.h"
#include "gui/MainFrameLogic.h"
#include "gui/PoolWorkspace.h"
#include "gui/SearchProgress.h"
#include "gui/WindowIds.h"
#include "search/TeamTable.h"
#include "ui/InvalidInputMessage.h"
#include "ui/MessageBox.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

// The workspace is held by reference, so it must outlive the page; build runs once, here.
ComputeBestTeamPage::ComputeBestTeamPage(wxWindow* notebook, PoolWorkspace& shared)
    : wxPanel(notebook, wxID_ANY), workspace(shared) {
    build();
}

void ComputeBestTeamPage::build() {
    // The compute button is only a local: once its event is bound below, the page never needs it
    // again.
    auto* gui_btnComputeBestTeams = new wxButton(this, WindowIds::kComputeBestTeams,
                                                 withMnemonic(translated("Compute Best Teams"), 0));
    gui_lblTimeRemaining = new wxStaticText(
        this, WindowIds::kTimeRemaining,
        translated("Time Remaining:  [not implemented yet.  You should see some output on the "
                   "debug console]"));
    // Both lists start with one empty entry so that SetSelection(0) below has an item before any
    // search has run.
    const wxString oneEmptyLine[] = {wxEmptyString};
    auto* gui_lblBestTeams = new wxStaticText(this, wxID_ANY, translated("Best Teams:"));
    gui_lstBestTeams = new wxListBox(this, WindowIds::kBestTeams, wxDefaultPosition, wxDefaultSize,
                                     1, oneEmptyLine, wxLB_SINGLE);
    auto* gui_lblTeamPlayers =
        new wxStaticText(this, wxID_ANY, translated("Players On Selected Team:"));
    gui_lstTeamPlayers = new wxListBox(this, WindowIds::kTeamPlayers, wxDefaultPosition,
                                       wxDefaultSize, 1, oneEmptyLine, wxLB_SINGLE);
    // Empty until showSearchedCap fills it after a listing.
    gui_lblSearchedCap = new wxStaticText(this, WindowIds::kSearchedCap, wxEmptyString);
    gui_btnCopyTeams = new wxButton(this, WindowIds::kCopyTeams, translated("Copy"));
    gui_btnCopyTeams->SetToolTip(
        translated("Copies the selected team; with Shift held, every team listed"));
    gui_btnExportTeams = new wxButton(this, WindowIds::kExportTeams, translated("Export..."));
    gui_btnExportTeams->SetToolTip(translated("Writes the teams listed to a CSV file"));
    // Red and hidden until refreshStaleNotice finds the listed teams out of date.
    gui_lblStaleTeams = new wxStaticText(this, WindowIds::kStaleTeams, wxEmptyString);
    gui_lblStaleTeams->SetForegroundColour(*wxRED);
    gui_lblStaleTeams->Hide();
    // Copy and Export stay disabled until listTeams lists at least one team.
    gui_btnCopyTeams->Disable();
    gui_btnExportTeams->Disable();

    // The label does not wrap by itself on every toolkit; keep it to its 120-pixel column.
    gui_lblTimeRemaining->Wrap(120);
    setMinimumSize(gui_lblTimeRemaining, 120, 120);
    // One fixed-pitch 8-point font for both lists, so the lines of points and costs read as
    // columns.
    const wxFont listFont(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                          wxEmptyString);
    gui_lstBestTeams->SetFont(listFont);
    gui_lstBestTeams->SetSelection(0);
    gui_lstTeamPlayers->SetFont(listFont);
    gui_lstTeamPlayers->SetSelection(0);

    auto* actions = new wxBoxSizer(wxVERTICAL);
    actions->Add(gui_btnComputeBestTeams, 0, wxALL, 2);
    actions->Add(gui_lblTimeRemaining, 0, wxALL, 2);
    actions->Add(gui_lblSearchedCap, 0, wxALL, 2);
    actions->Add(gui_btnCopyTeams, 0, wxEXPAND | wxALL, 2);
    actions->Add(gui_btnExportTeams, 0, wxEXPAND | wxALL, 2);

    auto* teams = new wxBoxSizer(wxVERTICAL);
    teams->Add(gui_lblBestTeams);
    teams->Add(gui_lblStaleTeams, 0, wxEXPAND | wxTOP | wxBOTTOM, 2);
    teams->Add(gui_lstBestTeams, 1, wxEXPAND);

    auto* players = new wxBoxSizer(wxVERTICAL);
    players->Add(gui_lblTeamPlayers);
    players->Add(gui_lstTeamPlayers, 1, wxEXPAND);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The action column keeps its own width (proportion 0); the teams and players lists share the
    // remaining width equally.
    row->Add(actions, 0, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 2);
    row->Add(teams, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 2);
    row->Add(players, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 2);
    fitPageToSizer(this, row);

    gui_btnComputeBestTeams->Bind(wxEVT_BUTTON, &ComputeBestTeamPage::onComputeClicked, this);
    gui_lstBestTeams->Bind(wxEVT_LISTBOX, &ComputeBestTeamPage::onBestTeamSelected, this);
    gui_btnCopyTeams->Bind(wxEVT_BUTTON, &ComputeBestTeamPage::onCopyClicked, this);
    gui_btnExportTeams->Bind(wxEVT_BUTTON, &ComputeBestTeamPage::onExportClicked, this);
}

// The message comes from the pool's position names and the search's counts; an empty text means no
// position is short, and then no box is shown.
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

// The steps run in order: the week and its cap are checked first, then the candidates, and only
// then the search.
void ComputeBestTeamPage::onComputeClicked(wxCommandEvent&) {
    const WeekWeights weights = workspace.weekWeights();
    const int week = workspace.selectedWeek();
    const PlayerManager& pool = workspace.pool();
    // A refused week (none loaded, the selection out of range, or no cap for it) shows the
    // choice's message, and no search runs.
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
    // The label is saved before the search changes it, so a cancelled search can put it back.
    const wxString timeBefore = gui_lblTimeRemaining->GetLabelText();
    const auto start = std::chrono::steady_clock::now();
    SearchWatchers watchers;
    // The teams are listed as soon as they are final; the count may take longer.
    watchers.teamsKnown = [&] { listTeams(week, weights, choice.salaryCap); };
    // Each tick shows the running text: the elapsed time and, when the search has an estimate, the
    // time left.
    watchers.tick = [this](long elapsedMs, std::optional<long> leftMs) {
        setTimeText(searchTimeText(elapsedMs, true, leftMs));
    };
    // The progress dialog and the blocked input belong to the whole window.
    const SearchEnd end =
        runSearchWithProgress(wxGetTopLevelParent(this), search, week, choice.salaryCap,
                              kBestTeamsKept, weights, watchers);
    if (end == SearchEnd::Cancelled) {
        // The teams of the previous search stay listed, and so does its time.
        setTimeText(timeBefore.utf8_string());
        return;
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    // The final text, e.g. 83450 ms gives "The last search took 1:23 min.", plus the note when the
    // count of valid teams was cut short.
    setTimeText(searchTimeText(static_cast<long>(took.count()), false) +
                (end == SearchEnd::CountUnfinished ? " " + unfinishedCountNote() : std::string()));
    // The teams are listed again whether or not teamsKnown already did; listTeams clears the list
    // first, so no line appears twice.
    listTeams(week, weights, choice.salaryCap);
}

// The basis is stored and teamsListed set before the list is filled, so the stale notice refreshed
// at the end compares against this listing.
void ComputeBestTeamPage::listTeams(int week, const WeekWeights& weights, double salaryCap) {
    const BestTeamSearch& search = workspace.search();
    listedBasis = searchBasis(search, week, weights, salaryCap);
    teamsListed = true;
    gui_lstBestTeams->Clear();
    if (search.bestTeams.empty()) {
        // With no team found, the list holds the translated noTeamLines rows instead; they are not
        // teams, so the buttons stay disabled.
        for (const std::string& line : noTeamLines()) {
            gui_lstBestTeams->Append(translated(line));
        }
    } else {
        for (const TeamCombination& team : search.bestTeams) {
            gui_lstBestTeams->Append(toWxString(teamLineText(team)));
        }
        // SetSelection raises no wxEVT_LISTBOX, so the first team's players are shown by a direct
        // call.
        gui_lstBestTeams->SetSelection(0);
        showTeamPlayers(0);
    }
    gui_btnCopyTeams->Enable(!search.bestTeams.empty());
    gui_btnExportTeams->Enable(!search.bestTeams.empty());
    // The cap label and the stale notice come last, so they read the new selection and the basis
    // just stored.
    showSearchedCap();
    refreshStaleNotice();
}

void ComputeBestTeamPage::setTimeText(const std::string& text) {
    // SetLabelText replaces the wrapped text, so the label is wrapped again to its 120-pixel
    // column each time.
    gui_lblTimeRemaining->SetLabelText(toWxString(text));
    gui_lblTimeRemaining->Wrap(120);
}

void ComputeBestTeamPage::showSearchedCap() {
    const BestTeamSearch& search = workspace.search();
    // -1 when no team is kept, so a selection on a noTeamLines row is never taken for a team and
    // only the cap line is shown.
    const int selection = search.bestTeams.empty() ? -1 : gui_lstBestTeams->GetSelection();
    gui_lblSearchedCap->SetLabelText(toWxString(searchedCapText(search, selection)));
    Layout();
}

// Repeats the week and cap choice of onComputeClicked for the window's present choices, so
// comparing the result with listedBasis tells whether a new search would run on the same inputs.
SearchBasis ComputeBestTeamPage::currentBasis() const {
    const PlayerManager& pool = workspace.pool();
    const int week = workspace.selectedWeek();
    const SearchWeekChoice choice =
        chooseSearchWeek(pool.getWeekCount(), week, pool.salaryCapType, pool.salaryCaps);
    return searchBasis(workspace.search(), week, workspace.weekWeights(), choice.salaryCap);
}

void ComputeBestTeamPage::refreshStaleNotice() {
    // Before the first listing, listedBasis holds nothing meaningful, so no notice is shown.
    const std::string notice =
        teamsListed ? staleTeamsNotice(listedBasis, currentBasis()) : std::string();
    const bool show = !notice.empty();
    if (show) {
        gui_lblStaleTeams->SetLabelText(toWxString(notice));
        const int width = gui_lstBestTeams->GetSize().x;
        // Wraps to the list's width; below 100 pixels, as before the page has been laid out, 260
        // is used instead.
        gui_lblStaleTeams->Wrap(width > 100 ? width : 260);
    }
    // Layout runs only when the notice appears or disappears, or while it is shown, since its new
    // text may take a different height.
    if (gui_lblStaleTeams->IsShown() != show || show) {
        gui_lblStaleTeams->Show(show);
        Layout();
    }
}

// Empty when no team is kept or the selection is outside the kept teams.
std::string ComputeBestTeamPage::teamsText(bool allTeams) const {
    const BestTeamSearch& search = workspace.search();
    if (search.bestTeams.empty()) {
        return std::string();
    }
    if (allTeams) {
        // The rows use search.week, the week that was searched, not the week now chosen in the
        // window.
        return teamTableText(teamTableRows(search.bestTeams, workspace.pool(), search.week), '\t');
    }
    const int selection = gui_lstBestTeams->GetSelection();
    if (selection < 0 || static_cast<size_t>(selection) >= search.bestTeams.size()) {
        return std::string();
    }
    const std::vector<TeamCombination> one{search.bestTeams[static_cast<size_t>(selection)]};
    // The 1-based rank is passed so the single row keeps its place in the list: selection 2 is
    // written as team 3.
    return teamTableText(
        teamTableRows(one, workspace.pool(), search.week, static_cast<size_t>(selection) + 1),
        '\t');
}

bool ComputeBestTeamPage::copyTeams(bool allTeams) {
    const std::string text = teamsText(allTeams);
    if (text.empty()) {
        return false;
    }
    // The locker opens the clipboard and closes it when it goes out of scope; if the clipboard
    // cannot be opened, nothing is copied.
    wxClipboardLocker locker;
    if (!locker) {
        return false;
    }
    // The clipboard takes ownership of the new data object.
    return wxTheClipboard->SetData(new wxTextDataObject(toWxString(text)));
}

bool ComputeBestTeamPage::exportTeams(const std::string& path, std::string& errorMessage) const {
    const BestTeamSearch& search = workspace.search();
    // The same rows as copying every team, but separated by commas.
    return writeFileReplacing(
        path, teamTableText(teamTableRows(search.bestTeams, workspace.pool(), search.week), ','),
        errorMessage);
}

void ComputeBestTeamPage::onCopyClicked(wxCommandEvent&) {
    // Shift held at the moment of the click copies every team instead of the selected one; the
    // result is not shown to the user.
    copyTeams(wxGetKeyState(WXK_SHIFT));
}

void ComputeBestTeamPage::onExportClicked(wxCommandEvent&) {
    const BestTeamSearch& search = workspace.search();
    if (search.bestTeams.empty()) {
        return;
    }
    // The suggested name from the pool's folder and the 1-based week, e.g. folder "league" and
    // week index 2 give "league-week3-teams.csv".
    const std::string suggested = poolNameOfDirectory(workspace.pool().dataDirectory) + "-week" +
                                  std::to_string(search.week + 1) + "-teams.csv";
    wxFileDialog chooser(wxGetTopLevelParent(this), translated("Export the teams"), wxEmptyString,
                         toWxString(suggested),
                         translated("CSV files (*.csv)|*.csv|All files (*)|*"),
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (chooser.ShowModal() != wxID_OK) {
        return;
    }
    std::string error;
    // The path is passed as UTF-8; a failed write shows its message in the invalid-input box.
    if (!exportTeams(chooser.GetPath().utf8_string(), error)) {
        showInvalidInput(toWxString(error));
    }
}

void ComputeBestTeamPage::onBestTeamSelected(wxCommandEvent&) {
    const int selection = gui_lstBestTeams->GetSelection();
    const BestTeamSearch& search = workspace.search();
    // With no team kept, the list holds noTeamLines rows, whose selection must not index
    // bestTeams.
    if (search.bestTeams.empty() || selection < 0 ||
        static_cast<size_t>(selection) >= search.bestTeams.size()) {
        return;
    }
    showTeamPlayers(static_cast<unsigned>(selection));
    showSearchedCap();
}

void ComputeBestTeamPage::showTeamPlayers(unsigned teamIndex) {
    // The list is cleared first, so an index outside the kept teams leaves it empty.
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
