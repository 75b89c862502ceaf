#pragma once

#include <wx/frame.h>

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerManager.h"
#include "data/WeekWeights.h"
#include "gui/PoolWorkspace.h"
#include "search/BestTeamSearch.h"

class wxBookCtrlEvent;
class wxCloseEvent;
class wxCommandEvent;
class wxMenuBar;
class wxNotebook;
class wxStatusBar;

namespace rostrix {

class ComputeBestTeamPage;
class PoolSettingsPage;
class SelectPlayersPage;
class TableView;
class WeeklyInputPage;
class WeeklyWeightingsPage;

// The main window: a notebook with the About, Pool Settings, Weekly Input, Select Players,
// Compute Best Team and Weekly Weightings pages over one loaded pool, a menu bar and a status
// bar. Each page owns its controls; the frame holds what they share and the rules that span
// pages. Construction reads the rest of the pool's files; the pool's settings must have been
// read before.
class MainFrame : public wxFrame, public PoolWorkspace {
public:
    // The frame always has the default frame style, whatever `style` says.
    MainFrame(PlayerManager& pool, wxWindow* parent, wxWindowID id, const wxString& title,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxDEFAULT_FRAME_STYLE);

    void loadPoolIntoWindow();

    // What File > New and File > Close ask of the program, which owns the pool dialogs. Each
    // is called after the session was saved; without one the item does nothing more.
    struct PoolCommands {
        std::function<void(MainFrame&)> newPool;
        std::function<void(MainFrame&)> closePool;
        // Weekly Input: asks for the week numbered as given and writes its files; true when
        // they were written.
        std::function<bool(MainFrame&, unsigned)> inputWeek;
    };
    void setPoolCommands(PoolCommands commands) { poolCommands = std::move(commands); }

    // Writes the candidates, weights, week and sort entry to the pool's session file; a
    // failure is told on the store's console.
    bool saveSession();

    // The rows selected in a player grid, as the Add and Remove buttons read them.
    std::vector<int> getSelectedRows(TableView* grid) const;

    // The candidates and the last search's teams, and the weights in use, for reading.
    const BestTeamSearch& getBestTeamSearch() const { return bestTeamSearch; }
    const WeekWeights& getWeekWeights() const { return shownWeights; }

    // The smallest size at which no control covers another.
    static constexpr int kMinimumWidth = 640;
    static constexpr int kMinimumHeight = 480;

    PlayerManager& pool() override { return playerManager; }
    BestTeamSearch& search() override { return bestTeamSearch; }
    const WeekWeights& weekWeights() const override { return shownWeights; }
    int selectedWeek() const override;
    void openPlayerCard(unsigned position, const std::string& name) override;
    void weekChosen() override;
    void capsChanged() override;
    bool inputWeek(unsigned week) override;
    void advanceWeeks() override;

private:
    // True while the constructor runs: the page events that building the notebook fires
    // must not run the page checks.
    bool constructing = true;
    PlayerManager& playerManager;
    BestTeamSearch bestTeamSearch;
    WeekWeights shownWeights;
    PoolCommands poolCommands;

    wxMenuBar* gui_mnbMain = nullptr;
    wxStatusBar* gui_stbMain = nullptr;

    wxNotebook* gui_nbkMain = nullptr;
    ComputeBestTeamPage* computeBestTeamPage = nullptr;
    SelectPlayersPage* selectPlayersPage = nullptr;
    WeeklyWeightingsPage* weeklyWeightingsPage = nullptr;
    PoolSettingsPage* poolSettingsPage = nullptr;
    WeeklyInputPage* weeklyInputPage = nullptr;

    void createMenuBar();
    void createStatusBar();
    // Builds the six pages and adds them to the notebook, left to right.
    void createPages();

    // Reads the Weekly Weightings page; returns whether the weights changed.
    bool readWeekWeights();
    void refreshPlayerCards();

    void onPageChange(wxBookCtrlEvent& event);
    void onNewChosen(wxCommandEvent& event);
    void onSaveChosen(wxCommandEvent& event);
    void onCloseChosen(wxCommandEvent& event);
    void onExitChosen(wxCommandEvent& event);
    void onCloseAllCardsChosen(wxCommandEvent& event);
    void onWeightTyped(wxCommandEvent& event);
    void onCloseWindow(wxCloseEvent& event);
};

}  // namespace rostrix
