#pragma once

#include <wx/frame.h>

#include <string>
#include <vector>

#include "data/Player.h"
#include "data/PlayerManager.h"
#include "data/WeekWeights.h"
#include "search/BestTeamSearch.h"

class wxBookCtrlEvent;
class wxButton;
class wxComboBox;
class wxCommandEvent;
class wxGrid;
class wxGridEvent;
class wxKeyEvent;
class wxListBox;
class wxMenuBar;
class wxNotebook;
class wxPanel;
class wxRadioBox;
class wxScrolledWindow;
class wxSizeEvent;
class wxSpinCtrl;
class wxStaticText;
class wxStatusBar;
class wxTextCtrl;

namespace rostrix {

// The main window: a notebook with the About, Pool Settings, Weekly Input, Select Players,
// Compute Best Team and Weekly Weightings tabs over one loaded pool. Construction reads the
// rest of the pool's files; the pool's settings must have been read before.
class MainFrame : public wxFrame {
public:
    // The frame always has the default frame style, whatever `style` says.
    MainFrame(PlayerManager& pool, wxWindow* parent, wxWindowID id, const wxString& title,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxDEFAULT_FRAME_STYLE);

    void loadPoolIntoWindow();

    // Select Players tab.
    void sortPlayers(const std::string& sortText, int week);
    void fillPlayerGrid(wxGrid* grid, const std::vector<Player>& players);
    std::vector<int> getSelectedRows(wxGrid* grid) const;
    void refreshAddedPlayers();

    // Compute Best Team tab.
    void showTeamPlayers(unsigned teamIndex);

    // Weekly Weightings tab.
    void buildWeeklyWeightingsTab();
    // Returns whether the weights changed.
    bool readWeekWeights();

    // The candidates and the last search's teams, and the weights in use, for reading.
    const BestTeamSearch& getBestTeamSearch() const { return bestTeamSearch; }
    const WeekWeights& getWeekWeights() const { return weekWeights; }

    // The smallest size at which no control covers another.
    static constexpr int kMinimumWidth = 640;
    static constexpr int kMinimumHeight = 480;

private:
    // True while the constructor runs: the page events that building the notebook fires
    // must not run the tab checks.
    bool constructing = true;
    PlayerManager& playerManager;
    BestTeamSearch bestTeamSearch;
    std::vector<wxSpinCtrl*> weekWeightSpins;
    WeekWeights weekWeights;

    wxMenuBar* gui_mnbMain = nullptr;
    wxStatusBar* gui_stbMain = nullptr;

    wxNotebook* gui_nbkMain = nullptr;
    wxPanel* gui_pnlComputeBestTeam = nullptr;
    wxPanel* gui_pnlSelectPlayers = nullptr;
    wxPanel* gui_pnlWeeklyInput = nullptr;
    wxPanel* gui_pnlPoolSettings = nullptr;
    wxPanel* gui_pnlAbout = nullptr;
    wxScrolledWindow* gui_pnlWeeklyWeightings = nullptr;

    // About.
    wxTextCtrl* gui_txtAbout = nullptr;

    // Pool Settings.
    wxStaticText* gui_lblPoolSettingsNote = nullptr;
    wxStaticText* gui_lblSalaryCap = nullptr;
    wxComboBox* gui_cboSalaryCap = nullptr;

    // Weekly Input.
    wxStaticText* gui_lblWeeklyInputNote = nullptr;
    wxButton* gui_btnInputStats = nullptr;
    wxButton* gui_btnAdvanceWeek = nullptr;

    // Select Players.
    wxStaticText* gui_lblOptions = nullptr;
    wxStaticText* gui_lblPosition = nullptr;
    wxComboBox* gui_cboPosition = nullptr;
    wxStaticText* gui_lblSortBy = nullptr;
    wxComboBox* gui_cboSortBy = nullptr;
    wxStaticText* gui_lblWeek = nullptr;
    wxComboBox* gui_cboWeek = nullptr;
    wxRadioBox* gui_rbxWeekRange = nullptr;
    wxStaticText* gui_lblAllPlayers = nullptr;
    wxGrid* gui_grdAllPlayers = nullptr;
    wxStaticText* gui_lblAddPlayers = nullptr;
    wxButton* gui_btnAdd = nullptr;
    wxButton* gui_btnRemove = nullptr;
    wxButton* gui_btnAutoAdd = nullptr;
    wxStaticText* gui_lblXOrMorePlayersNeeded = nullptr;
    wxStaticText* gui_lblAddedPlayers = nullptr;
    wxGrid* gui_grdAddedPlayers = nullptr;

    // Compute Best Team.
    wxButton* gui_btnComputeBestTeams = nullptr;
    wxStaticText* gui_lblTimeRemaining = nullptr;
    wxStaticText* gui_lblBestTeams = nullptr;
    wxListBox* gui_lstBestTeams = nullptr;
    wxStaticText* gui_lblTeamPlayers = nullptr;
    wxListBox* gui_lstTeamPlayers = nullptr;

    // Weekly Weightings.
    wxStaticText* gui_lblWeightingsHelp = nullptr;

    void createMenuBar();
    void createStatusBar();

    void createAboutControls();
    void createPoolSettingsControls();
    void createWeeklyInputControls();
    void createSelectPlayersControls();
    void createComputeBestTeamControls();

    void setInfoTabProperties();
    void setSelectPlayersProperties();
    void setComputeBestTeamProperties();
    void setUpPlayerGrid(wxGrid* grid);
    void fitPlayerGridColumns(wxGrid* grid, const std::vector<std::string>& longestTexts);
    void showSummary();
    // Rewrites the grid when what it shows differs from `players` now (after a sort or a change
    // of weights), keeping the rows in view; a grid that still matches is left as it is, with
    // its selection.
    void refreshPlayerGrid(wxGrid* grid, const std::vector<Player>& players);
    // Sorts by the selected entry again and brings both grids up to date.
    void refreshSelectPlayersGrids();

    void layOutAboutPage();
    void layOutPoolSettingsPage();
    void layOutWeeklyInputPage();
    void layOutSelectPlayersPage();
    void layOutComputeBestTeamPage();
    void addPages();

    // The selected position, or -1 when the pool has none.
    int selectedPosition() const;
    const std::vector<Player>& selectedPositionPlayers() const;
    const std::vector<Player>& selectedPositionCandidates() const;
    int selectedWeek() const;
    std::string selectedSortText() const;
    // Shows the "Not enough players" message when a position is short; true when one was.
    bool reportMissingCandidates();

    void onPageChange(wxBookCtrlEvent& event);
    void onPositionChosen(wxCommandEvent& event);
    void onSortOrWeekChosen(wxCommandEvent& event);
    void onAddClicked(wxCommandEvent& event);
    void onRemoveClicked(wxCommandEvent& event);
    void onAutoAddClicked(wxCommandEvent& event);
    void onComputeClicked(wxCommandEvent& event);
    void onBestTeamSelected(wxCommandEvent& event);
    void onAllPlayersDoubleClick(wxGridEvent& event);
    void onAddedPlayersDoubleClick(wxGridEvent& event);

    // Player cards: a double-click or Enter on a grid row opens the card of the row's player;
    // open cards follow the chosen week and the weights.
    void bindPlayerCardKeys();
    void onPlayerGridKey(wxKeyEvent& event, wxGrid* grid, const std::vector<Player>& players);
    void openPlayerCard(const std::vector<Player>& players, int row);
    void refreshPlayerCards();
    void onSelectPlayersResized(wxSizeEvent& event);
    void onExitChosen(wxCommandEvent& event);

    // The summary under the Add buttons before it is wrapped to its row.
    wxString summaryLabelText;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace rostrix
