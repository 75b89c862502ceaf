#include "gui/SelectPlayersPage.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

#include "data/CompleteWeeks.h"
#include "gui/PoolWorkspace.h"
#include "gui/ReadableSelectionRenderer.h"
#include "gui/SelectPlayersPageLogic.h"
#include "gui/WindowIds.h"
#include "search/AutoAddRule.h"
#include "ui/FocusNeighbour.h"
#include "ui/RemovalOrder.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

SelectPlayersPage::SelectPlayersPage(wxWindow* notebook, PoolWorkspace& shared)
    : wxPanel(notebook, wxID_ANY), workspace(shared) {
    createControls();
    setProperties();
    layOut();
    bindEvents();
}

void SelectPlayersPage::bindEvents() {
    gui_cboPosition->Bind(wxEVT_COMBOBOX, &SelectPlayersPage::onPositionChosen, this);
    gui_cboSortBy->Bind(wxEVT_COMBOBOX, &SelectPlayersPage::onSortOrWeekChosen, this);
    gui_cboWeek->Bind(wxEVT_COMBOBOX, &SelectPlayersPage::onSortOrWeekChosen, this);
    gui_btnAdd->Bind(wxEVT_BUTTON, &SelectPlayersPage::onAddClicked, this);
    gui_btnRemove->Bind(wxEVT_BUTTON, &SelectPlayersPage::onRemoveClicked, this);
    gui_btnAutoAdd->Bind(wxEVT_BUTTON, &SelectPlayersPage::onAutoAddClicked, this);
    gui_grdAllPlayers->Bind(wxEVT_GRID_CELL_LEFT_DCLICK,
                            &SelectPlayersPage::onAllPlayersDoubleClick, this);
    gui_grdAddedPlayers->Bind(wxEVT_GRID_CELL_LEFT_DCLICK,
                              &SelectPlayersPage::onAddedPlayersDoubleClick, this);
    // Player cards: Enter on a grid row opens the card of the row's player, as a double-click
    // does.
    gui_grdAllPlayers->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        onPlayerGridKey(event, gui_grdAllPlayers, selectedPositionPlayers());
    });
    gui_grdAddedPlayers->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        onPlayerGridKey(event, gui_grdAddedPlayers, selectedPositionCandidates());
    });
    for (wxGrid* grid : {gui_grdAllPlayers, gui_grdAddedPlayers}) {
        grid->Bind(wxEVT_GRID_LABEL_LEFT_CLICK, &SelectPlayersPage::onColumnHeadingClicked, this);
    }
    Bind(wxEVT_SIZE, &SelectPlayersPage::onResized, this);
}

void SelectPlayersPage::showPool() {
    const PlayerManager& pool = workspace.pool();
    gui_cboPosition->Clear();
    for (unsigned i = 0; i < pool.positionCount; ++i) {
        gui_cboPosition->Append(toWxString(pool.getPluralName(i)));
    }
    if (pool.positionCount > 0) {
        gui_cboPosition->SetSelection(0);
    }

    // Only weeks every weekly series holds: the load told the others on the console.
    const unsigned weekCount = completeWeekCount(pool.dataDirectory, pool.getWeekCount());
    gui_cboWeek->Clear();
    for (const std::string& item : weekSelectorItems(weekCount)) {
        gui_cboWeek->Append(toWxString(item));
    }
    if (weekCount > 0) {
        gui_cboWeek->SetSelection(static_cast<int>(weekCount) - 1);
    }
    // Their items are known only now: make room for the longest.
    for (wxComboBox* selector : {gui_cboPosition, gui_cboWeek}) {
        selector->InvalidateBestSize();
    }
    setMinimumSize(gui_cboPosition, 96, 21);
    setMinimumSize(gui_cboWeek, 56, 21);
    Layout();

    sortPlayers(selectedSortText(), selectedWeek());
    fillPlayerGrid(gui_grdAllPlayers, selectedPositionPlayers());
    refreshAddedPlayers();
}

void SelectPlayersPage::restoreChoices(int week, int sortEntry) {
    if (week >= 0 && static_cast<unsigned>(week) < gui_cboWeek->GetCount()) {
        gui_cboWeek->SetSelection(week);
    }
    if (sortEntry >= 0 && static_cast<unsigned>(sortEntry) < gui_cboSortBy->GetCount()) {
        gui_cboSortBy->SetSelection(sortEntry);
    }
    sortPlayers(selectedSortText(), selectedWeek());
    fillPlayerGrid(gui_grdAllPlayers, selectedPositionPlayers());
    refreshAddedPlayers();
}

int SelectPlayersPage::selectedPosition() const {
    const int position = gui_cboPosition->GetSelection();
    if (position < 0 || static_cast<size_t>(position) >= workspace.pool().positionPlayers.size()) {
        return -1;
    }
    return position;
}

int SelectPlayersPage::selectedWeek() const {
    return gui_cboWeek->GetSelection();
}

// The untranslated entry text, so that a message catalogue cannot break the sort.
std::string SelectPlayersPage::selectedSortText() const {
    const int entry = gui_cboSortBy->GetSelection();
    const std::vector<std::string>& labels = sortEntryLabels();
    if (entry < 0 || static_cast<size_t>(entry) >= labels.size()) {
        return std::string();
    }
    return labels[static_cast<size_t>(entry)];
}

void SelectPlayersPage::createControls() {
    gui_lblOptions = new wxStaticText(this, wxID_ANY, translated("Options"));

    const wxString emptyItem[] = {translated("[empty]")};
    gui_lblPosition = new wxStaticText(this, wxID_ANY, translated("Position:"));
    gui_cboPosition = new wxComboBox(this, WindowIds::kPosition, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, 1, emptyItem, wxCB_DROPDOWN | wxCB_READONLY);

    wxArrayString sortItems;
    for (const std::string& label : sortEntryLabels()) {
        sortItems.Add(translated(label));
    }
    gui_lblSortBy = new wxStaticText(this, wxID_ANY, translated("Sort By:"));
    gui_cboSortBy = new wxComboBox(this, WindowIds::kSortBy, wxEmptyString, wxDefaultPosition,
                                   wxDefaultSize, sortItems, wxCB_DROPDOWN | wxCB_READONLY);

    gui_lblWeek = new wxStaticText(this, wxID_ANY, translated("On Week:"));
    gui_cboWeek = new wxComboBox(this, WindowIds::kWeek, wxEmptyString, wxDefaultPosition,
                                 wxDefaultSize, 1, emptyItem, wxCB_DROPDOWN | wxCB_READONLY);

    const wxString rangeItems[] = {translated("Up to selected week"),
                                   translated("Just selected week")};
    gui_rbxWeekRange = new wxRadioBox(this, WindowIds::kWeekRange, wxEmptyString, wxDefaultPosition,
                                      wxDefaultSize, 2, rangeItems, 1, wxRA_SPECIFY_COLS);

    gui_lblAllPlayers = new wxStaticText(
        this, wxID_ANY,
        translated("All Players\n\n(double-click\n a player for\n full statistics)"));
    gui_grdAllPlayers = new wxGrid(this, WindowIds::kAllPlayers);

    gui_lblAddPlayers = new wxStaticText(this, wxID_ANY, translated("Add Players\nto Consider"));
    // Alt+A, Alt+R and Alt+U press them.
    gui_btnAdd = new wxButton(this, WindowIds::kAdd, withMnemonic(translated("Add"), 0));
    gui_btnRemove = new wxButton(this, WindowIds::kRemove, withMnemonic(translated("Remove"), 0));
    gui_btnAutoAdd =
        new wxButton(this, WindowIds::kAutoAdd, withMnemonic(translated("Auto Add"), 1));
    gui_lblXOrMorePlayersNeeded =
        new wxStaticText(this, WindowIds::kSummary, "gui_lblXOrMorePlayersNeeded");

    gui_lblAddedPlayers = new wxStaticText(
        this, wxID_ANY,
        translated("Added Players\n\n(double-click\n a player for\n full statistics)"));
    gui_grdAddedPlayers = new wxGrid(this, WindowIds::kAddedPlayers);
}

void SelectPlayersPage::setUpPlayerGrid(wxGrid* grid) {
    grid->CreateGrid(1, kPlayerGridColumnCount, wxGrid::wxGridSelectCells);
    grid->SetRowLabelSize(35);
    grid->SetColLabelSize(17);
    grid->EnableEditing(false);
    grid->SetSelectionMode(wxGrid::wxGridSelectRows);
    // Ten columns of figures fit the page in a compact font.
    const wxFont cellFont = grid->GetDefaultCellFont().Smaller();
    grid->SetDefaultCellFont(cellFont);
    grid->SetLabelFont(grid->GetLabelFont().Smaller());
    int textWidth = 0;
    int textHeight = 0;
    grid->GetTextExtent("Ag", &textWidth, &textHeight, nullptr, nullptr, &cellFont);
    grid->SetDefaultRowSize(textHeight + 6, true);
    for (int column = 0; column < kPlayerGridColumnCount; ++column) {
        const PlayerGridColumn& spec = playerGridColumns()[static_cast<size_t>(column)];
        grid->SetColLabelValue(column, translated(spec.label));
        grid->SetColSize(column, spec.width);
    }
    grid->SetDefaultRenderer(new ReadableSelectionRenderer);
    grid->SetSelectionBackground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    grid->SetSelectionForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    // The grid's best size grows with its rows; the page is laid out for the one-row grid.
    grid->SetMinSize(grid->GetBestSize());
}

void SelectPlayersPage::setProperties() {
    gui_rbxWeekRange->SetSelection(0);
    gui_rbxWeekRange->Hide();
    setMinimumSize(gui_lblOptions, 80, 26);
    setMinimumSize(gui_cboPosition, 96, 21);
    setMinimumSize(gui_cboSortBy, 120, 21);
    setMinimumSize(gui_cboWeek, 56, 21);
    setMinimumSize(gui_lblAllPlayers, 80, 80);
    setMinimumSize(gui_lblAddPlayers, 80, 26);
    setMinimumSize(gui_lblAddedPlayers, 80, 120);
    gui_cboPosition->SetSelection(0);
    gui_cboSortBy->SetSelection(0);
    setUpPlayerGrid(gui_grdAllPlayers);
    setUpPlayerGrid(gui_grdAddedPlayers);
    gui_grdAddedPlayers->DisableDragRowSize();
}

namespace {

wxSizer* labelAbove(wxWindow* label, wxWindow* control) {
    auto* group = new wxBoxSizer(wxVERTICAL);
    group->Add(label);
    group->Add(control);
    return group;
}

}  // namespace

void SelectPlayersPage::layOut() {
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    const auto addLine = [&] { pageSizer->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND); };

    addLine();
    auto* options = new wxBoxSizer(wxHORIZONTAL);
    options->Add(gui_lblOptions);
    options->Add(labelAbove(gui_lblPosition, gui_cboPosition));
    options->Add(labelAbove(gui_lblSortBy, gui_cboSortBy));
    options->Add(labelAbove(gui_lblWeek, gui_cboWeek));
    options->Add(gui_rbxWeekRange);
    pageSizer->Add(options, 0, wxEXPAND | wxBOTTOM, 1);
    addLine();

    auto* allPlayers = new wxBoxSizer(wxHORIZONTAL);
    allPlayers->Add(gui_lblAllPlayers);
    allPlayers->Add(gui_grdAllPlayers, 1, wxEXPAND);
    pageSizer->Add(allPlayers, 1, wxEXPAND | wxTOP | wxBOTTOM, 1);
    addLine();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(gui_lblAddPlayers);
    buttons->Add(gui_btnAdd, 0, wxEXPAND);
    buttons->Add(gui_btnRemove, 0, wxEXPAND);
    buttons->Add(gui_btnAutoAdd, 0, wxEXPAND);
    buttons->Add(gui_lblXOrMorePlayersNeeded, 1, wxALIGN_CENTER_VERTICAL | wxALL, 6);
    pageSizer->Add(buttons, 0, wxEXPAND | wxTOP | wxBOTTOM, 1);
    addLine();

    auto* addedPlayers = new wxBoxSizer(wxHORIZONTAL);
    addedPlayers->Add(gui_lblAddedPlayers);
    addedPlayers->Add(gui_grdAddedPlayers, 1, wxEXPAND);
    pageSizer->Add(addedPlayers, 1, wxEXPAND | wxTOP, 2);
    addLine();

    fitPageToSizer(this, pageSizer);
}

namespace {

const std::vector<Player> noPlayers;

}  // namespace

const std::vector<Player>& SelectPlayersPage::selectedPositionPlayers() const {
    const int position = selectedPosition();
    return position < 0 ? noPlayers
                        : workspace.pool().positionPlayers[static_cast<size_t>(position)];
}

const std::vector<Player>& SelectPlayersPage::selectedPositionCandidates() const {
    const int position = selectedPosition();
    if (position < 0 || static_cast<size_t>(position) >= workspace.search().candidates.size()) {
        return noPlayers;
    }
    return workspace.search().candidates[static_cast<size_t>(position)];
}

void SelectPlayersPage::sortPlayers(const std::string& sortText, int week) {
    sortPoolAndCandidates(workspace.pool(), workspace.search(), sortText, week,
                          workspace.weekWeights());
}

void SelectPlayersPage::fillPlayerGrid(wxGrid* grid, const std::vector<Player>& players) {
    const std::vector<std::vector<std::string>> rows =
        playerGridRows(players, selectedWeek(), workspace.weekWeights());

    grid->BeginBatch();
    if (grid->GetNumberRows() > 0) {
        grid->DeleteRows(0, grid->GetNumberRows());
    }
    if (!rows.empty()) {
        grid->InsertRows(0, static_cast<int>(rows.size()));
        for (size_t row = 0; row < rows.size(); ++row) {
            for (size_t column = 0; column < rows[row].size(); ++column) {
                grid->SetCellValue(static_cast<int>(row), static_cast<int>(column),
                                   toWxString(rows[row][column]));
            }
        }
    }
    fitPlayerGridColumns(grid, longestColumnTexts(rows));
    grid->EndBatch();
}

void SelectPlayersPage::refreshPlayerGrid(wxGrid* grid, const std::vector<Player>& players) {
    const std::vector<std::vector<std::string>> rows =
        playerGridRows(players, selectedWeek(), workspace.weekWeights());
    bool same = grid->GetNumberRows() == static_cast<int>(rows.size());
    for (size_t row = 0; same && row < rows.size(); ++row) {
        for (size_t column = 0; same && column < rows[row].size(); ++column) {
            same = grid->GetCellValue(static_cast<int>(row), static_cast<int>(column)) ==
                   toWxString(rows[row][column]);
        }
    }
    if (same) {
        return;
    }
    int viewX = 0;
    int viewY = 0;
    grid->GetViewStart(&viewX, &viewY);
    fillPlayerGrid(grid, players);
    grid->Scroll(viewX, viewY);
}

void SelectPlayersPage::refreshGrids() {
    sortPlayers(selectedSortText(), selectedWeek());
    refreshPlayerGrid(gui_grdAllPlayers, selectedPositionPlayers());
    refreshPlayerGrid(gui_grdAddedPlayers, selectedPositionCandidates());
}

// The column widths suit a small font; where the toolkit's font needs more room for a label
// or a figure, the column grows so that nothing is cut off.
void SelectPlayersPage::fitPlayerGridColumns(wxGrid* grid,
                                             const std::vector<std::string>& longestTexts) {
    constexpr int kPadding = 8;
    const wxFont labelFont = grid->GetLabelFont();
    const wxFont cellFont = grid->GetDefaultCellFont();
    for (int column = 0; column < kPlayerGridColumnCount; ++column) {
        const PlayerGridColumn& spec = playerGridColumns()[static_cast<size_t>(column)];
        int width = spec.width;
        int textWidth = 0;
        int textHeight = 0;
        grid->GetTextExtent(translated(spec.label), &textWidth, &textHeight, nullptr, nullptr,
                            &labelFont);
        width = std::max(width, textWidth + kPadding);
        if (static_cast<size_t>(column) < longestTexts.size()) {
            grid->GetTextExtent(toWxString(longestTexts[static_cast<size_t>(column)]), &textWidth,
                                &textHeight, nullptr, nullptr, &cellFont);
            width = std::max(width, textWidth + kPadding);
        }
        if (grid->GetColSize(column) != width) {
            grid->SetColSize(column, width);
        }
    }
}

std::vector<int> SelectPlayersPage::getSelectedRows(wxGrid* grid) {
    std::vector<RowBlock> blocks;
    for (const wxGridBlockCoords& block : grid->GetSelectedBlocks()) {
        blocks.push_back(RowBlock{block.GetTopRow(), block.GetBottomRow()});
    }
    return rowsOfBlocks(blocks);
}

void SelectPlayersPage::refreshAddedPlayers() {
    fillPlayerGrid(gui_grdAddedPlayers, selectedPositionCandidates());
    summaryLabelText =
        toWxString(candidateSummaryText(workspace.pool().pluralNames, workspace.search()));
    showSummary();
}

// The summary takes the rest of its row and wraps there when it is longer: with many
// positions it is wider than the window.
void SelectPlayersPage::showSummary() {
    if (summaryLabelText.empty()) {
        return;
    }
    wxStaticText* label = gui_lblXOrMorePlayersNeeded;
    label->SetLabelText(summaryLabelText);
    label->SetMinSize(wxSize(0, -1));
    this->Layout();
    const int width = label->GetSize().x;
    if (width > 0 && label->GetBestSize().x > width) {
        label->Wrap(width);
        this->Layout();
    }
}

void SelectPlayersPage::onResized(wxSizeEvent& event) {
    event.Skip();
    showSummary();
}

void SelectPlayersPage::onPositionChosen(wxCommandEvent&) {
    fillPlayerGrid(gui_grdAllPlayers, selectedPositionPlayers());
    showFirstRow(gui_grdAllPlayers);
    refreshAddedPlayers();
}

void SelectPlayersPage::onSortOrWeekChosen(wxCommandEvent&) {
    showSortOrWeek();
}

void SelectPlayersPage::showSortOrWeek() {
    sortPlayers(selectedSortText(), selectedWeek());
    fillPlayerGrid(gui_grdAllPlayers, selectedPositionPlayers());
    showFirstRow(gui_grdAllPlayers);
    refreshAddedPlayers();
    workspace.weekChosen();
}

void SelectPlayersPage::onAddClicked(wxCommandEvent&) {
    const int position = selectedPosition();
    if (position >= 0) {
        const auto p = static_cast<unsigned>(position);
        const std::vector<int> rows = rowsWithin(getSelectedRows(gui_grdAllPlayers),
                                                 workspace.pool().positionPlayers[p].size());
        for (int row : rows) {
            addNewCandidate(workspace.search(), p,
                            workspace.pool().getPlayer(p, static_cast<unsigned>(row)));
        }
    }
    sortPlayers(selectedSortText(), selectedWeek());
    refreshPlayerGrid(gui_grdAllPlayers, selectedPositionPlayers());
    refreshAddedPlayers();
}

void SelectPlayersPage::onRemoveClicked(wxCommandEvent&) {
    const int position = selectedPosition();
    if (position >= 0) {
        const auto p = static_cast<unsigned>(position);
        const std::vector<int> rows = removalOrder(getSelectedRows(gui_grdAddedPlayers),
                                                   workspace.search().candidateCount(p));
        for (int row : rows) {
            workspace.search().removeCandidate(p, static_cast<unsigned>(row));
        }
    }
    refreshAddedPlayers();
}

void SelectPlayersPage::onAutoAddClicked(wxCommandEvent&) {
    addAutoCandidates(workspace.search(), workspace.pool());
    sortPlayers(selectedSortText(), selectedWeek());
    refreshPlayerGrid(gui_grdAllPlayers, selectedPositionPlayers());
    refreshAddedPlayers();
}

void SelectPlayersPage::onAllPlayersDoubleClick(wxGridEvent& event) {
    openPlayerCard(selectedPositionPlayers(), event.GetRow());
}

void SelectPlayersPage::onAddedPlayersDoubleClick(wxGridEvent& event) {
    openPlayerCard(selectedPositionCandidates(), event.GetRow());
}

// Enter opens the card of the row the grid's cursor is on, instead of moving the cursor down;
// Tab leaves the grid instead of moving between cells; Ctrl+A selects every row.
void SelectPlayersPage::onPlayerGridKey(wxKeyEvent& event, wxGrid* grid,
                                        const std::vector<Player>& players) {
    GridKey key = GridKey::Other;
    switch (event.GetKeyCode()) {
        case WXK_TAB:
            key = GridKey::Tab;
            break;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            key = GridKey::Enter;
            break;
        case 'A':
        case 'a':
            key = GridKey::LetterA;
            break;
        default:
            break;
    }
    switch (gridKeyAction(key, event.ShiftDown(), event.ControlDown(), event.AltDown())) {
        case GridKeyAction::OpenCard:
            openPlayerCard(players, grid->GetGridCursorRow());
            return;
        case GridKeyAction::FocusNext:
            focusNeighbour(grid, true);
            return;
        case GridKeyAction::FocusPrevious:
            focusNeighbour(grid, false);
            return;
        case GridKeyAction::SelectAll:
            grid->SelectAll();
            return;
        case GridKeyAction::GridDefault:
            break;
    }
    event.Skip();
}

// A click on a column heading sorts as the "Sort By:" entry of that figure does.
void SelectPlayersPage::onColumnHeadingClicked(wxGridEvent& event) {
    const int entry = sortEntryForColumn(event.GetCol());
    if (entry < 0) {
        event.Skip();
        return;
    }
    gui_cboSortBy->SetSelection(entry);
    showSortOrWeek();
}

// The top of a new order or of another position's list is what the user wants to see.
void SelectPlayersPage::showFirstRow(wxGrid* grid) {
    int viewX = 0;
    int viewY = 0;
    grid->GetViewStart(&viewX, &viewY);
    grid->Scroll(viewX, 0);
}

// The grids show these lists in list order, so a row is an index into them.
void SelectPlayersPage::openPlayerCard(const std::vector<Player>& players, int row) {
    const int position = selectedPosition();
    if (position < 0 || row < 0 || static_cast<size_t>(row) >= players.size()) {
        return;
    }
    workspace.openPlayerCard(static_cast<unsigned>(position),
                             players[static_cast<size_t>(row)].name);
}

}  // namespace rostrix
