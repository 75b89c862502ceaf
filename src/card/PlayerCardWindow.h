#pragma once

#include <wx/frame.h>

#include <string>
#include <vector>

#include "data/ListedWeeks.h"
#include "data/PlayerManager.h"
#include "data/WeekWeights.h"

class wxKeyEvent;
class wxStaticText;

namespace rostrix {

class SeasonChart;
class TableView;

// The full statistics of one player of one position: a table of the season week by week and
// a chart of its form and cost. Modeless; it reads the pool each time it is shown anew.
class PlayerCardWindow : public wxFrame {
public:
    PlayerCardWindow(wxWindow* parent, const PlayerManager& pool, unsigned position,
                     const std::string& playerName);

    bool isCardOf(unsigned position, const std::string& playerName) const;

    // Recomputes the table and the chart for the week chosen in Select Players (0-based, or
    // -1 for none) and the weights in force.
    void showWeek(int selectedWeek, const WeekWeights& weights);

    // Places the card as the `openCards`+1-th card over `mainWindow`, sized to its table and
    // its chart within the screen.
    void cascadeFrom(const wxWindow* mainWindow, int openCards);

    TableView* table() const { return grid; }
    SeasonChart* chart() const { return seasonChart; }
    // Where the chosen week's figures come from, when they were carried over; empty otherwise.
    wxString chosenWeekNote() const;

private:
    void setUpTable();
    int fitColumnsToTexts(const std::vector<std::vector<std::string>>& rows);
    // Widens the window, within the screen, so that every column of the table shows.
    void fitWidthToTable(int tableWidth);
    void onCharHook(wxKeyEvent& event);

    const PlayerManager& pool;
    unsigned position;
    std::string playerName;
    // The weeks were loaded once; which of their files list the player is read once too.
    ListedWeeks listed;

    wxStaticText* weekNote = nullptr;
    TableView* grid = nullptr;
    SeasonChart* seasonChart = nullptr;
    bool widthFitted = false;
};

}  // namespace rostrix
