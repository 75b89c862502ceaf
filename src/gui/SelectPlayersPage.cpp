/*
 * Builds the Select Players tab and keeps its two player lists in step with the shared pool
 * workspace. The position, sort and week selectors choose what the upper list shows. The Add,
 * Remove and Auto Add buttons change the candidate lists of the search held by the workspace,
 * which the lower list shows. Every change that can reorder players goes through sortPlayers
 * first, which sorts the pool and the candidates together. The grids are then filled or refreshed
 * from those same vectors, so a grid row is an index into them. The candidate summary is kept as
 * unwrapped text so that it can be wrapped again each time the page is resized.
 */
#include "gui/SelectPlayersPage.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

#include "data/CompleteWeeks.h"
#include "gui/PoolWorkspace.h"
#include "gui/SelectPlayersPageLogic.h"
#include "gui/WindowIds.h"
#include "search/AutoAddRule.h"
#include "ui/FocusNeighbour.h"
#include "ui/RemovalOrder.h"
#include "ui/ScreenReaderName.h"
#include "ui/TableView.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

namespace {

// Set on carried-over rows by fillPlayerGrid, together with italics.
const wxColour kCarriedOverColour(128, 128, 128);

}  // namespace

// The order matters: setProperties configures the grids that createControls made, and layOut
// places every control. Binding comes last, once each control the handlers touch exists.
SelectPlayersPage::SelectPlayersPage(wxWindow* notebook, PoolWorkspace& shared)
    : wxPanel(notebook, wxID_ANY), workspace(shared) {
    createControls();
    setProperties();
    layOut();
    bindEvents();
}

void SelectPlayersPage::bindEvents() {
    gui_cboPosition->Bind(wxEVT_CHOICE, &SelectPlayersPage::onPositionChosen, this);
    // Sort and week changes share a handler because either one needs the same resort, refill and
    // notice to the workspace.
    gui_cboSortBy->Bind(wxEVT_CHOICE, &SelectPlayersPage::onSortOrWeekChosen, this);
    gui_cboWeek->Bind(wxEVT_CHOICE, &SelectPlayersPage::onSortOrWeekChosen, this);
    gui_btnAdd->Bind(wxEVT_BUTTON, &SelectPlayersPage::onAddClicked, this);
    gui_btnRemove->Bind(wxEVT_BUTTON, &SelectPlayersPage::onRemoveClicked, this);
    gui_btnAutoAdd->Bind(wxEVT_BUTTON, &SelectPlayersPage::onAutoAddClicked, this);
    // Player cards: a double-click or Enter on a row opens the card of the row's player.
    gui_grdAllPlayers->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [this](wxDataViewEvent& event) {
        // ItemToRow turns the activated item into a row index. openPlayerCard ignores a row
        // outside the list.
        openPlayerCard(selectedPositionPlayers(), gui_grdAllPlayers->ItemToRow(event.GetItem()));
    });
    gui_grdAddedPlayers->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [this](wxDataViewEvent& event) {
        openPlayerCard(selectedPositionCandidates(),
                       gui_grdAddedPlayers->ItemToRow(event.GetItem()));
    });
    gui_grdAllPlayers->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        // The list is looked up when the key arrives, so it belongs to the position selected at
        // that moment.
        onPlayerGridKey(event, gui_grdAllPlayers, selectedPositionPlayers());
    });
    gui_grdAddedPlayers->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        onPlayerGridKey(event, gui_grdAddedPlayers, selectedPositionCandidates());
    });
    // A heading click on either grid changes the sort, which sortPlayers applies to the pool and
    // the candidates alike.
    for (TableView* grid : {gui_grdAllPlayers, gui_grdAddedPlayers}) {
        grid->Bind(wxEVT_DATAVIEW_COLUMN_HEADER_CLICK, &SelectPlayersPage::onColumnHeadingClicked,
                   this);
    }
    // The resize handler re-wraps the summary to the new width.
    Bind(wxEVT_SIZE, &SelectPlayersPage::onResized, this);
}

// Rebuilds the selectors from the pool, then sorts and fills both lists.
void SelectPlayersPage::showPool() {
    const PlayerManager& pool = workspace.pool();
    gui_cboPosition->Clear();
    for (unsigned i = 0; i < pool.positionCount; ++i) {
        gui_cboPosition->Append(toWxString(pool.getPluralName(i)));
    }
    // For a pool with no positions, no item is selected. selectedPosition then gives -1 and both
    // grids show no players.
    if (pool.positionCount > 0) {
        gui_cboPosition->SetSelection(0);
    }

    // Only weeks every weekly series holds: the load told the others on the console.
    const unsigned weekCount = completeWeekCount(pool.dataDirectory, pool.getWeekCount());
    gui_cboWeek->Clear();
    // Week texts count from 1, while the selector's index counts from 0. For 4 complete weeks, the
    // items are 1 to 4.
    for (const std::string& item : weekSelectorItems(weekCount)) {
        gui_cboWeek->Append(toWxString(item));
    }
    if (weekCount > 0) {
        // Selects the last complete week, index 3 for 4 weeks. With no complete week, nothing is
        // selected and selectedWeek gives -1, so only the name column gets filled.
        gui_cboWeek->SetSelection(static_cast<int>(weekCount) - 1);
    }
    // Their items are known only now: make room for the longest.
    for (wxChoice* selector : {gui_cboPosition, gui_cboWeek}) {
        selector->InvalidateBestSize();
    }
    // The same minimums as setProperties, applied again after the best sizes were dropped.
    setMinimumSize(gui_cboPosition, 96, 21);
    setMinimumSize(gui_cboWeek, 56, 21);
    Layout();

    // Sorting comes before filling: the grids show the vectors in their current order, so that
    // order must already be the chosen one.
    sortPlayers(selectedSortText(), selectedWeek());
    fillPlayerGrid(gui_grdAllPlayers, selectedPositionPlayers());
    refreshAddedPlayers();
}

// An index outside a selector's items is ignored and leaves that selector as it was, so choices
// kept from a larger pool select nothing missing. The sort and the refills still run.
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
    // The selector starts with a single "[empty]" item at index 0. Until a pool with positions is
    // shown, that index fails this bound and -1 is returned.
    if (position < 0 || static_cast<size_t>(position) >= workspace.pool().positionPlayers.size()) {
        return -1;
    }
    return position;
}

int SelectPlayersPage::selectedWeek() const {
    // wxChoice gives wxNOT_FOUND, which is -1, when no week is selected.
    return gui_cboWeek->GetSelection();
}

// The untranslated entry text, so that a message catalogue cannot break the sort.
std::string SelectPlayersPage::selectedSortText() const {
    // The selector's index is read into the untranslated labels. This works because createControls
    // added the translated labels in the same order. No selection gives an empty string, which
    // matches no label, so sortPoolAndCandidates leaves the lists unsorted.
    const int entry = gui_cboSortBy->GetSelection();
    const std::vector<std::string>& labels = sortEntryLabels();
    if (entry < 0 || static_cast<size_t>(entry) >= labels.size()) {
        return std::string();
    }
    return labels[static_cast<size_t>(entry)];
}

void SelectPlayersPage::createControls() {
    // The position and week selectors get a single "[empty]" item so they have a size before a
    // pool is read. showPool replaces their items.
    gui_lblOptions = new wxStaticText(this, wxID_ANY, translated("Options"));

    const wxString emptyItem[] = {translated("[empty]")};
    gui_lblPosition = new wxStaticText(this, wxID_ANY, translated("Position:"));
    // The selectors only choose: lists without a text field, so no text cursor shows.
    gui_cboPosition =
        new wxChoice(this, WindowIds::kPosition, wxDefaultPosition, wxDefaultSize, 1, emptyItem);

    wxArrayString sortItems;
    // Translated only for display; selectedSortText maps the chosen index back to the English
    // label.
    for (const std::string& label : sortEntryLabels()) {
        sortItems.Add(translated(label));
    }
    gui_lblSortBy = new wxStaticText(this, wxID_ANY, translated("Sort By:"));
    gui_cboSortBy =
        new wxChoice(this, WindowIds::kSortBy, wxDefaultPosition, wxDefaultSize, sortItems);

    gui_lblWeek = new wxStaticText(this, wxID_ANY, translated("On Week:"));
    gui_cboWeek =
        new wxChoice(this, WindowIds::kWeek, wxDefaultPosition, wxDefaultSize, 1, emptyItem);

    // setProperties hides this box from the start, though it keeps its place in the options row.
    const wxString rangeItems[] = {translated("Up to selected week"),
                                   translated("Just selected week")};
    gui_rbxWeekRange = new wxRadioBox(this, WindowIds::kWeekRange, wxEmptyString, wxDefaultPosition,
                                      wxDefaultSize, 2, rangeItems, 1, wxRA_SPECIFY_COLS);

    gui_lblAllPlayers = new wxStaticText(
        this, wxID_ANY,
        translated("All Players\n\n(double-click\n a player for\n full statistics)"));
    gui_grdAllPlayers = new TableView(this, WindowIds::kAllPlayers, true);
    setScreenReaderName(*gui_grdAllPlayers, translated("All Players"));

    gui_lblAddPlayers = new wxStaticText(this, wxID_ANY, translated("Add Players\nto Consider"));
    // Alt+A, Alt+R and Alt+U press them.
    gui_btnAdd = new wxButton(this, WindowIds::kAdd, withMnemonic(translated("Add"), 0));
    gui_btnRemove = new wxButton(this, WindowIds::kRemove, withMnemonic(translated("Remove"), 0));
    gui_btnAutoAdd =
        new wxButton(this, WindowIds::kAutoAdd, withMnemonic(translated("Auto Add"), 1));
    // refreshAddedPlayers replaces this label's text with the candidate summary.
    gui_lblXOrMorePlayersNeeded =
        new wxStaticText(this, WindowIds::kSummary, "gui_lblXOrMorePlayersNeeded");

    gui_lblAddedPlayers = new wxStaticText(
        this, wxID_ANY,
        translated("Added Players\n\n(double-click\n a player for\n full statistics)"));
    gui_grdAddedPlayers = new TableView(this, WindowIds::kAddedPlayers, true);
    setScreenReaderName(*gui_grdAddedPlayers, translated("Added Players"));
}

// The lists are the toolkit's own, so that screen readers read their headings and rows; the
// toolkit draws their selection, readable with and without the focus.
void SelectPlayersPage::setUpPlayerGrid(TableView* grid) {
    // The columns come from playerGridColumns in order, so column i lines up with cell i of
    // playerGridRow and with sort entry i.
    for (const PlayerGridColumn& spec : playerGridColumns()) {
        grid->addColumn(translated(spec.label), spec.width);
    }
    // Room for a few rows; the page gives the lists the rest of its height.
    grid->SetMinSize(wxSize(-1, 60));
}

void SelectPlayersPage::setProperties() {
    // The week range box is set to its first item and then hidden.
    gui_rbxWeekRange->SetSelection(0);
    gui_rbxWeekRange->Hide();
    setMinimumSize(gui_lblOptions, 80, 26);
    setMinimumSize(gui_cboPosition, 96, 21);
    setMinimumSize(gui_cboSortBy, 120, 21);
    setMinimumSize(gui_cboWeek, 56, 21);
    setMinimumSize(gui_lblAllPlayers, 80, 80);
    setMinimumSize(gui_lblAddPlayers, 80, 26);
    setMinimumSize(gui_lblAddedPlayers, 80, 120);
    // Selects the "[empty]" item until showPool fills the positions.
    gui_cboPosition->SetSelection(0);
    // Entry 0 sorts by name, the one sort that sortPoolAndCandidates accepts with no week
    // selected.
    gui_cboSortBy->SetSelection(0);
    setUpPlayerGrid(gui_grdAllPlayers);
    setUpPlayerGrid(gui_grdAddedPlayers);
}

namespace {

// Stacks a label over its control for the options row.
wxSizer* labelAbove(wxWindow* label, wxWindow* control) {
    auto* group = new wxBoxSizer(wxVERTICAL);
    group->Add(label);
    group->Add(control);
    return group;
}

}  // namespace

void SelectPlayersPage::layOut() {
    // Both player lists are added with proportion 1, so they share the spare height equally. The
    // options and button rows keep their natural height, and a thin line separates each band.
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
    // Proportion 1 gives the summary the row's leftover width, which is the width showSummary
    // wraps to.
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

// A shared empty list that the selection getters return by reference when there is no position, so
// they never return a reference to a temporary.
const std::vector<Player> noPlayers;

}  // namespace

const std::vector<Player>& SelectPlayersPage::selectedPositionPlayers() const {
    const int position = selectedPosition();
    return position < 0 ? noPlayers
                        : workspace.pool().positionPlayers[static_cast<size_t>(position)];
}

const std::vector<Player>& SelectPlayersPage::selectedPositionCandidates() const {
    const int position = selectedPosition();
    // The search's candidate lists are bounded on their own, since their count is checked apart
    // from the pool's.
    if (position < 0 || static_cast<size_t>(position) >= workspace.search().candidates.size()) {
        return noPlayers;
    }
    return workspace.search().candidates[static_cast<size_t>(position)];
}

void SelectPlayersPage::sortPlayers(const std::string& sortText, int week) {
    // The result of sortPoolAndCandidates is not checked. An unknown label, or a figure sort with
    // no valid week, leaves both lists in their previous order.
    sortPoolAndCandidates(workspace.pool(), workspace.search(), sortText, week,
                          workspace.weekWeights());
}

void SelectPlayersPage::fillPlayerGrid(TableView* grid, const std::vector<Player>& players) {
    // Rows and notes are built from the same players and week, so row i of each describes the same
    // player.
    const std::vector<std::vector<std::string>> rows =
        playerGridRows(players, selectedWeek(), workspace.weekWeights());
    grid->setRows(rows);
    // Figures carried over from an earlier week are greyed, in italics, and name that week.
    const std::vector<std::string> notes = playerGridRowNotes(players, selectedWeek());
    for (size_t row = 0; row < notes.size(); ++row) {
        // An empty note means the row's figures belong to the selected week itself.
        if (!notes[row].empty()) {
            grid->setRowTextColour(static_cast<int>(row), kCarriedOverColour, true);
            grid->setRowToolTip(static_cast<int>(row), toWxString(notes[row]));
        }
    }
    // Widths are fitted to the texts shown now, so a fill can widen a column.
    fitPlayerGridColumns(grid, longestColumnTexts(rows));
}

void SelectPlayersPage::refreshPlayerGrid(TableView* grid, const std::vector<Player>& players) {
    const std::vector<std::vector<std::string>> rows =
        playerGridRows(players, selectedWeek(), workspace.weekWeights());
    // A different row count alone is enough to refill. Otherwise cells are compared one by one,
    // and the loops stop at the first difference.
    bool same = grid->rowCount() == static_cast<int>(rows.size());
    for (size_t row = 0; same && row < rows.size(); ++row) {
        for (size_t column = 0; same && column < rows[row].size(); ++column) {
            same = grid->cellText(static_cast<int>(row), static_cast<int>(column)) ==
                   toWxString(rows[row][column]);
        }
    }
    if (same) {
        return;
    }
    // The top row is kept so that after the refill the list scrolls back to the rows that were in
    // view.
    const int topRow = grid->topRow();
    fillPlayerGrid(grid, players);
    grid->scrollToTopRow(topRow);
}

void SelectPlayersPage::refreshGrids() {
    // Both lists are sorted before either grid is compared, since the comparison looks at the new
    // order.
    sortPlayers(selectedSortText(), selectedWeek());
    refreshPlayerGrid(gui_grdAllPlayers, selectedPositionPlayers());
    refreshPlayerGrid(gui_grdAddedPlayers, selectedPositionCandidates());
}

// The columns have their given widths at least; where the toolkit's font needs more room for
// a heading or a figure, the column grows so that nothing is cut off.
void SelectPlayersPage::fitPlayerGridColumns(TableView* grid,
                                             const std::vector<std::string>& longestTexts) {
    // The heading's button and the cell's margins around the text.
    constexpr int kPadding = 16;
    for (int column = 0; column < kPlayerGridColumnCount; ++column) {
        const PlayerGridColumn& spec = playerGridColumns()[static_cast<size_t>(column)];
        // Each column takes the largest of its given width, its heading plus padding, and its
        // longest cell plus padding. For a 35-pixel column whose heading measures 28 and longest
        // cell 24, that is max(35, 44, 40) = 44.
        int width = std::max(spec.width, grid->GetTextExtent(translated(spec.label)).x + kPadding);
        // longestTexts is empty for an empty list, and those columns then fit only their headings.
        if (static_cast<size_t>(column) < longestTexts.size()) {
            width = std::max(
                width,
                grid->GetTextExtent(toWxString(longestTexts[static_cast<size_t>(column)])).x +
                    kPadding);
        }
        grid->setColumnWidth(column, width);
    }
}

std::vector<int> SelectPlayersPage::getSelectedRows(TableView* grid) {
    return grid->selectedRows();
}

void SelectPlayersPage::refreshAddedPlayers() {
    // The summary covers every position of the search, not just the selected one, so it is rebuilt
    // with each refill.
    fillPlayerGrid(gui_grdAddedPlayers, selectedPositionCandidates());
    summaryLabelText =
        toWxString(candidateSummaryText(workspace.pool().pluralNames, workspace.search()));
    showSummary();
}

// The summary takes the rest of its row and wraps there when it is longer: with many
// positions it is wider than the window.
void SelectPlayersPage::showSummary() {
    // Empty only before the first refreshAddedPlayers, so the label is left alone until then.
    if (summaryLabelText.empty()) {
        return;
    }
    wxStaticText* label = gui_lblXOrMorePlayersNeeded;
    // The unwrapped text is set each time, so a window that has grown wide enough shows the
    // summary on one line again.
    label->SetLabelText(summaryLabelText);
    // A zero minimum width lets the sizer give the label only the row's leftover width. The Layout
    // call then measures that width.
    label->SetMinSize(wxSize(0, -1));
    this->Layout();
    const int width = label->GetSize().x;
    // Wraps only when the text needs more than it got. A zero width, as before the page has a
    // size, skips wrapping.
    if (width > 0 && label->GetBestSize().x > width) {
        label->Wrap(width);
        this->Layout();
    }
}

void SelectPlayersPage::onResized(wxSizeEvent& event) {
    // Skipping lets the panel's default size handling lay the page out as usual.
    event.Skip();
    showSummary();
}

void SelectPlayersPage::onPositionChosen(wxCommandEvent&) {
    // No resort runs here; the new position's players are shown in the order they were last left
    // in.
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
    // The workspace hears of the week only after both grids show it.
    workspace.weekChosen();
}

void SelectPlayersPage::onAddClicked(wxCommandEvent&) {
    const int position = selectedPosition();
    if (position >= 0) {
        const auto p = static_cast<unsigned>(position);
        // The selected rows are passed through rowsWithin with this position's player count before
        // they index the pool.
        const std::vector<int> rows = rowsWithin(getSelectedRows(gui_grdAllPlayers),
                                                 workspace.pool().positionPlayers[p].size());
        for (int row : rows) {
            addNewCandidate(workspace.search(), p,
                            workspace.pool().getPlayer(p, static_cast<unsigned>(row)));
        }
    }
    // The candidates are sorted again so the added ones take their places in the current order.
    // The upper grid is only refreshed, so it stays as it is when its rows did not change.
    sortPlayers(selectedSortText(), selectedWeek());
    refreshPlayerGrid(gui_grdAllPlayers, selectedPositionPlayers());
    refreshAddedPlayers();
}

void SelectPlayersPage::onRemoveClicked(wxCommandEvent&) {
    const int position = selectedPosition();
    if (position >= 0) {
        const auto p = static_cast<unsigned>(position);
        // Removal is by row index into the candidate list, so the selected rows are put in
        // removalOrder's order for this position's candidate count.
        const std::vector<int> rows = removalOrder(getSelectedRows(gui_grdAddedPlayers),
                                                   workspace.search().candidateCount(p));
        for (int row : rows) {
            workspace.search().removeCandidate(p, static_cast<unsigned>(row));
        }
    }
    // Only the candidate grid is refilled; a removal does not touch the pool's list.
    refreshAddedPlayers();
}

void SelectPlayersPage::onAutoAddClicked(wxCommandEvent&) {
    // addAutoCandidates is given the whole pool and no position, and both lists are resorted after
    // it.
    addAutoCandidates(workspace.search(), workspace.pool());
    sortPlayers(selectedSortText(), selectedWeek());
    refreshPlayerGrid(gui_grdAllPlayers, selectedPositionPlayers());
    refreshAddedPlayers();
}

// Enter opens the card of the row the keyboard is on; Tab leaves the list; Ctrl+A selects
// every row.
void SelectPlayersPage::onPlayerGridKey(wxKeyEvent& event, TableView* grid,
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
        // The key code can arrive in either case, so both map to LetterA.
        case 'A':
        case 'a':
            key = GridKey::LetterA;
            break;
        default:
            break;
    }
    // Handled actions return without Skip, so the grid does not act on that key too. GridDefault
    // falls through to Skip, which leaves the key to the grid.
    switch (gridKeyAction(key, event.ShiftDown(), event.ControlDown(), event.AltDown())) {
        case GridKeyAction::OpenCard:
            openPlayerCard(players, grid->currentRow());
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
void SelectPlayersPage::onColumnHeadingClicked(wxDataViewEvent& event) {
    const int entry = sortEntryForColumn(event.GetColumn());
    // A heading with no sort entry is passed on to the grid without sorting.
    if (entry < 0) {
        event.Skip();
        return;
    }
    // The selector is set first because showSortOrWeek reads the sort through selectedSortText.
    gui_cboSortBy->SetSelection(entry);
    showSortOrWeek();
}

// The top of a new order or of another position's list is what the user wants to see.
void SelectPlayersPage::showFirstRow(TableView* grid) {
    grid->scrollToTopRow(0);
}

// The grids show these lists in list order, so a row is an index into them.
void SelectPlayersPage::openPlayerCard(const std::vector<Player>& players, int row) {
    const int position = selectedPosition();
    // The row is checked against the list it indexes, so -1 or a row past the end opens nothing.
    // The card is then opened by position and player name.
    if (position < 0 || row < 0 || static_cast<size_t>(row) >= players.size()) {
        return;
    }
    workspace.openPlayerCard(static_cast<unsigned>(position),
                             players[static_cast<size_t>(row)].name);
}

}  // namespace rostrix
