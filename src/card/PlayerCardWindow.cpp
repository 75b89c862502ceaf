#include "card/PlayerCardWindow.h"

#include <wx/display.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "card/PlayerCardWindowLogic.h"
#include "card/PlayerSeason.h"
#include "card/SeasonChart.h"
#include "ui/ScreenReaderName.h"
#include "ui/TableView.h"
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
    weekNote = new wxStaticText(page, wxID_ANY, wxEmptyString);
    weekNote->Hide();
    grid = new TableView(page, wxID_ANY, false);
    setScreenReaderName(*grid, GetTitle());
    seasonChart = new SeasonChart(page);

    setUpTable();
    SetMinSize(kCardMinimumSize);
    // The table's best size grows with its rows; it scrolls, so it needs only a few.
    grid->SetMinSize(wxSize(-1, kTableMinimumHeight));
    seasonChart->SetMinSize(wxSize(-1, kChartMinimumHeight));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(weekNote, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 4);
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

wxString PlayerCardWindow::chosenWeekNote() const {
    return weekNote->IsShown() ? weekNote->GetLabelText() : wxString();
}

bool PlayerCardWindow::isCardOf(unsigned otherPosition, const std::string& otherName) const {
    return position == otherPosition && playerName == otherName;
}

// The table is the toolkit's own list, so that screen readers read its headings and cells.
void PlayerCardWindow::setUpTable() {
    for (int column = 0; column < kCardColumnCount; ++column) {
        // The week column and the team are read, not added up.
        const wxAlignment alignment = column < 2 ? wxALIGN_CENTRE : wxALIGN_RIGHT;
        grid->addColumn(translated(cardColumnLabels()[static_cast<size_t>(column)]), -1, alignment);
    }
}

void PlayerCardWindow::showWeek(int selectedWeek, const WeekWeights& weights) {
    const Player* player = findPlayer(pool, position, playerName);
    const std::vector<SeasonWeek> weeks =
        player != nullptr ? playerSeason(*player, weights, listed) : std::vector<SeasonWeek>{};

    std::vector<std::vector<std::string>> rows;
    for (const SeasonWeek& week : weeks) {
        rows.push_back(cardRowTexts(week));
    }
    grid->setRows(rows);
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            // A week without files says so in its team column, greyed like an absent figure.
            if (rows[row][column] == kAbsentText || (column == 1 && isAbsentWeek(weeks[row]))) {
                grid->setCellTextColour(static_cast<int>(row), static_cast<int>(column),
                                        kAbsentColour);
            }
        }
    }
    // Weeks whose figures were carried over from an earlier week name it, as Select Players
    // does; so does the note above the table for the chosen week.
    const std::vector<std::string> notes =
        player != nullptr ? cardRowNotes(*player, weeks.size()) : std::vector<std::string>{};
    for (size_t row = 0; row < notes.size(); ++row) {
        grid->setRowToolTip(static_cast<int>(row), toWxString(notes[row]));
    }
    const int tableWidth = fitColumnsToTexts(rows);
    const int highlighted = highlightedRow(selectedWeek, weeks.size());
    wxString note;
    if (highlighted >= 0) {
        grid->setRowBackground(highlighted, kHighlightColour);
        grid->EnsureVisible(grid->RowToItem(highlighted));
        note = toWxString(notes[static_cast<size_t>(highlighted)]);
    }
    if (note != weekNote->GetLabelText() || weekNote->IsShown() == note.empty()) {
        weekNote->SetLabelText(note);
        weekNote->Show(!note.empty());
        weekNote->GetParent()->Layout();
    }
    if (!widthFitted) {
        fitWidthToTable(tableWidth);
        widthFitted = true;
    }

    seasonChart->showSeason(seasonSeries(weeks), static_cast<unsigned>(weeks.size()));
}

// Each column as wide as its heading or its widest text. Returns the table's width: the list
// reports a column's width only once it is shown.
int PlayerCardWindow::fitColumnsToTexts(const std::vector<std::vector<std::string>>& rows) {
    int tableWidth = 0;
    // The heading's button and the cell's margins around the text.
    constexpr int kPadding = 16;
    for (int column = 0; column < kCardColumnCount; ++column) {
        int width = grid->GetTextExtent(grid->columnLabel(column)).x;
        for (const std::vector<std::string>& row : rows) {
            width = std::max(width,
                             grid->GetTextExtent(toWxString(row[static_cast<size_t>(column)])).x);
        }
        grid->setColumnWidth(column, width + kPadding);
        tableWidth += width + kPadding;
    }
    return tableWidth;
}

void PlayerCardWindow::fitWidthToTable(int tableWidth) {
    // Room for the vertical scroll bar and the borders around the table.
    constexpr int kMargin = 40;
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
    // Rows as high as a line of text with the list's margins, the headings one more.
    const int rowHeight = grid->GetCharHeight() + 10;
    const int tableHeight = rowHeight * (grid->rowCount() + 1);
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
