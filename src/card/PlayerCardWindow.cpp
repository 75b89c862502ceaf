#include "card/PlayerCardWindow.h"

#include <wx/display.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

#include "card/PlayerCardWindowLogic.h"
#include "card/PlayerSeason.h"
#include "card/SeasonChart.h"
#include "ui/WxText.h"

namespace rostrix {

namespace {

// Readable at once: the table of a season of 14 weeks and a chart of useful height.
const wxSize kCardSize(820, 680);
// Smaller than this and neither the table nor the chart says anything.
const wxSize kCardMinimumSize(520, 420);
// The chart keeps this height; a smaller card scrolls its table instead.
constexpr int kChartMinimumHeight = 260;
constexpr int kTableMinimumHeight = 100;

const wxColour kHighlightColour(255, 243, 176);
const wxColour kAbsentColour(128, 128, 128);

}  // namespace

PlayerCardWindow::PlayerCardWindow(wxWindow* parent, const PlayerManager& playerPool,
                                   unsigned playerPosition, const std::string& name)
    : wxFrame(parent, wxID_ANY,
              toWxString(cardTitle(name, playerPool.getSingularName(playerPosition))),
              wxDefaultPosition, kCardSize, wxDEFAULT_FRAME_STYLE),
      pool(playerPool),
      position(playerPosition),
      playerName(name) {
    auto* page = new wxPanel(this, wxID_ANY);
    grid = new wxGrid(page, wxID_ANY);
    seasonChart = new SeasonChart(page);

    setUpTable();
    SetMinSize(kCardMinimumSize);
    // The table's best size grows with its rows; it scrolls, so it needs only a few.
    grid->SetMinSize(wxSize(-1, kTableMinimumHeight));
    seasonChart->SetMinSize(wxSize(-1, kChartMinimumHeight));

    auto* column = new wxBoxSizer(wxVERTICAL);
    // The card is made tall enough for the whole table; the table takes any change of height.
    column->Add(grid, 1, wxEXPAND | wxALL, 4);
    column->Add(seasonChart, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    page->SetSizer(column);
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(page, 1, wxEXPAND);
    SetSizer(frameSizer);
    Layout();

    if (const Player* player = findPlayer(pool, position, playerName)) {
        listed = listedWeeksOf(pool, *player);
    }
    Bind(wxEVT_CHAR_HOOK, &PlayerCardWindow::onCharHook, this);
}

bool PlayerCardWindow::isCardOf(unsigned otherPosition, const std::string& otherName) const {
    return position == otherPosition && playerName == otherName;
}

void PlayerCardWindow::setUpTable() {
    grid->CreateGrid(0, kCardColumnCount, wxGrid::wxGridSelectRows);
    grid->EnableEditing(false);
    grid->HideRowLabels();
    grid->DisableDragRowSize();
    // The table is read, not edited: no cell cursor.
    grid->SetCellHighlightPenWidth(0);
    grid->SetCellHighlightROPenWidth(0);
    grid->SetDefaultCellAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
    for (int column = 0; column < kCardColumnCount; ++column) {
        grid->SetColLabelValue(column, translated(cardColumnLabels()[static_cast<size_t>(column)]));
    }
    // The week column and the team are read, not added up.
    for (const int column : {0, 1}) {
        auto* attr = new wxGridCellAttr();
        attr->SetAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
        grid->SetColAttr(column, attr);
    }
    // Highlighted rows stay readable when the table is not focused.
    grid->SetSelectionBackground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    grid->SetSelectionForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
}

void PlayerCardWindow::showWeek(int selectedWeek, const WeekWeights& weights) {
    const Player* player = findPlayer(pool, position, playerName);
    const std::vector<SeasonWeek> weeks =
        player != nullptr ? playerSeason(*player, weights, listed) : std::vector<SeasonWeek>{};

    grid->BeginBatch();
    grid->ClearSelection();
    if (grid->GetNumberRows() > 0) {
        grid->DeleteRows(0, grid->GetNumberRows());
    }
    grid->AppendRows(static_cast<int>(weeks.size()));
    std::vector<int> absentRows;
    for (size_t w = 0; w < weeks.size(); ++w) {
        const int row = static_cast<int>(w);
        const std::vector<std::string> cells = cardRowTexts(weeks[w]);
        for (int column = 0; column < kCardColumnCount; ++column) {
            const std::string& cell = cells[static_cast<size_t>(column)];
            if (cell == kAbsentText) {
                grid->SetCellTextColour(row, column, kAbsentColour);
            }
            if (!isAbsentWeek(weeks[w]) || column != 1) {
                grid->SetCellValue(row, column, toWxString(cell));
            }
        }
        if (isAbsentWeek(weeks[w])) {
            absentRows.push_back(row);
        }
    }
    // The columns fit the figures; the line of a week without files spans them afterwards.
    grid->AutoSizeColumns(false);
    for (const int row : absentRows) {
        grid->SetCellValue(row, 1,
                           toWxString(absentWeekText(weeks[static_cast<size_t>(row)].weekNumber)));
        grid->SetCellTextColour(row, 1, kAbsentColour);
        grid->SetCellAlignment(row, 1, wxALIGN_LEFT, wxALIGN_CENTRE);
        grid->SetCellSize(row, 1, 1, kCardColumnCount - 1);
    }
    const int highlighted = highlightedRow(selectedWeek, weeks.size());
    if (highlighted >= 0) {
        for (int column = 0; column < kCardColumnCount; ++column) {
            grid->SetCellBackgroundColour(highlighted, column, kHighlightColour);
        }
        grid->MakeCellVisible(highlighted, 0);
    }
    grid->EndBatch();
    if (!widthFitted) {
        fitWidthToTable();
        widthFitted = true;
    }

    seasonChart->showSeason(seasonSeries(weeks), static_cast<unsigned>(weeks.size()));
}

void PlayerCardWindow::fitWidthToTable() {
    // Room for the vertical scroll bar and the borders around the table.
    constexpr int kMargin = 40;
    int tableWidth = 0;
    for (int column = 0; column < grid->GetNumberCols(); ++column) {
        tableWidth += grid->GetColSize(column);
    }
    const int screenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X, this);
    const wxSize client = GetClientSize();
    int width = tableWidth + kMargin;
    if (screenWidth > 0) {
        width = std::min(width, screenWidth - kMargin);
    }
    if (width > client.x) {
        SetClientSize(width, client.y);
    }
}

void PlayerCardWindow::cascadeFrom(const wxWindow* mainWindow, int openCards) {
    // The whole table and the chart at its smallest, as far as the screen allows.
    constexpr int kMargin = 40;
    int tableHeight = grid->GetColLabelSize();
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        tableHeight += grid->GetRowSize(row);
    }
    const int chrome = GetSize().y - GetClientSize().y;
    const int height =
        std::max(kCardMinimumSize.y,
                 std::min(kCardSize.y, tableHeight + kChartMinimumHeight + kMargin + chrome));
    const wxRect area = wxDisplay(mainWindow).GetClientArea();
    const wxRect owner = mainWindow->GetScreenRect();
    const ScreenRect place =
        cardPlacement({owner.x, owner.y, owner.width, owner.height}, openCards, GetSize().x, height,
                      {area.x, area.y, area.width, area.height});
    SetSize(place.x, place.y, place.width, place.height);
}

void PlayerCardWindow::onCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers()) {
        Close();
        return;
    }
    event.Skip();
}

}  // namespace rostrix
