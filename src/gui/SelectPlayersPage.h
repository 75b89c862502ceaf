#pragma once

#include <wx/panel.h>

#include <string>
#include <vector>

#include "data/Player.h"

class wxButton;
class wxChoice;
class wxCommandEvent;
class wxDataViewEvent;
class wxKeyEvent;
class wxRadioBox;
class wxSizeEvent;
class wxStaticText;

namespace rostrix {

class PoolWorkspace;
class TableView;

// The Select Players tab: the players of one position at a time with their figures for the
// chosen week, in the chosen order, and the candidates the best-team search will combine.
class SelectPlayersPage : public wxPanel {
public:
    SelectPlayersPage(wxWindow* notebook, PoolWorkspace& workspace);

    // Fills the selectors for the pool just read and shows its first position on its last week.
    void showPool();
    // Sorts by the selected entry again and brings both grids up to date (after the weights
    // changed).
    void refreshGrids();

    // Chooses the 0-based week and the sort entry kept from an earlier run, then sorts and
    // refills both grids.
    void restoreChoices(int week, int sortEntry);

    // The 0-based week chosen, -1 when none is.
    int selectedWeek() const;
    // The untranslated text of the chosen "Sort By:" entry.
    std::string selectedSortText() const;

    void sortPlayers(const std::string& sortText, int week);
    void fillPlayerGrid(TableView* grid, const std::vector<Player>& players);
    static std::vector<int> getSelectedRows(TableView* grid);
    void refreshAddedPlayers();

private:
    PoolWorkspace& workspace;

    wxStaticText* gui_lblOptions = nullptr;
    wxStaticText* gui_lblPosition = nullptr;
    wxChoice* gui_cboPosition = nullptr;
    wxStaticText* gui_lblSortBy = nullptr;
    wxChoice* gui_cboSortBy = nullptr;
    wxStaticText* gui_lblWeek = nullptr;
    wxChoice* gui_cboWeek = nullptr;
    wxRadioBox* gui_rbxWeekRange = nullptr;
    wxStaticText* gui_lblAllPlayers = nullptr;
    TableView* gui_grdAllPlayers = nullptr;
    wxStaticText* gui_lblAddPlayers = nullptr;
    wxButton* gui_btnAdd = nullptr;
    wxButton* gui_btnRemove = nullptr;
    wxButton* gui_btnAutoAdd = nullptr;
    wxStaticText* gui_lblXOrMorePlayersNeeded = nullptr;
    wxStaticText* gui_lblAddedPlayers = nullptr;
    TableView* gui_grdAddedPlayers = nullptr;

    // The summary under the Add buttons before it is wrapped to its row.
    wxString summaryLabelText;

    void createControls();
    void setProperties();
    void layOut();
    void bindEvents();
    void setUpPlayerGrid(TableView* grid);
    void fitPlayerGridColumns(TableView* grid, const std::vector<std::string>& longestTexts);
    void showSummary();
    // Rewrites the grid when what it shows differs from `players` now (after a sort or a change
    // of weights), keeping the rows in view; a grid that still matches is left as it is, with
    // its selection.
    void refreshPlayerGrid(TableView* grid, const std::vector<Player>& players);

    // The selected position, or -1 when the pool has none.
    int selectedPosition() const;
    const std::vector<Player>& selectedPositionPlayers() const;
    const std::vector<Player>& selectedPositionCandidates() const;

    void onPositionChosen(wxCommandEvent& event);
    void onSortOrWeekChosen(wxCommandEvent& event);
    void onAddClicked(wxCommandEvent& event);
    void onRemoveClicked(wxCommandEvent& event);
    void onAutoAddClicked(wxCommandEvent& event);
    void onResized(wxSizeEvent& event);
    void onColumnHeadingClicked(wxDataViewEvent& event);
    // Sorts by the chosen entry for the chosen week and shows the result from its top.
    void showSortOrWeek();
    void showFirstRow(TableView* grid);

    // A double-click or Enter on a list row opens the card of the row's player.
    void onPlayerGridKey(wxKeyEvent& event, TableView* grid, const std::vector<Player>& players);
    void openPlayerCard(const std::vector<Player>& players, int row);
};

}  // namespace rostrix
