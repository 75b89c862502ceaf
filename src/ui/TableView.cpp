/*
 * A wxDataViewListCtrl whose model is replaced by a Store that keeps one RowLook per row, parallel
 * to the rows, and answers the control's per-cell attribute queries from it. setRows resets the
 * looks and tooltips together with the rows, so colour and tooltip setters must come after it.
 * Every selection change is mirrored into the looks so selected rows drop their custom colours,
 * and mouse motion swaps the control's single tooltip for that of the row beneath.
 */
#include "ui/TableView.h"

#include <algorithm>

#include "ui/WxText.h"

namespace rostrix {

// The list's rows with the looks the table gives them.
class TableView::Store : public wxDataViewListStore {
public:
    // Builds a cell's look from its row's record: italics first, then, unless selected, the
    // background and the text colour, where a per-column colour overrides the row's; it returns
    // whether anything was set so the control keeps its defaults otherwise. Rows beyond the
    // records get nothing.
    bool GetAttrByRow(unsigned row, unsigned column, wxDataViewItemAttr& attr) const override {
        bool changed = false;
        if (row < rowLooks.size()) {
            const RowLook& look = rowLooks[row];
            if (look.italic) {
                attr.SetItalic(true);
                changed = true;
            }
            // A selected row is drawn in the selection's colours, which are made to be read.
            if (look.selected) {
                return changed;
            }
            if (look.background.IsOk()) {
                attr.SetBackgroundColour(look.background);
                changed = true;
            }
            wxColour text = look.text;
            const auto cell = look.cellTexts.find(column);
            if (cell != look.cellTexts.end()) {
                text = cell->second;
            }
            if (text.IsOk()) {
                attr.SetColour(text);
                changed = true;
            }
        }
        return changed;
    }

    // selected mirrors the control's selection and is set only by followSelection.
    struct RowLook {
        bool selected = false;
        bool italic = false;
        wxColour text;
        wxColour background;
        std::map<unsigned, wxColour> cellTexts;
    };

    // Indexed by row and sized by setRows; rows added otherwise have no record and draw plainly.
    std::vector<RowLook> rowLooks;
};

TableView::TableView(wxWindow* parent, wxWindowID id, bool multipleSelection) {
    Create(parent, id, wxDefaultPosition, wxDefaultSize,
           (multipleSelection ? wxDV_MULTIPLE : wxDV_SINGLE) | wxDV_ROW_LINES);
    // Replaces the plain store before any column exists.
    looks = new Store;
    // The control takes a reference; DecRef drops the one from new, so the control alone owns the
    // store and frees it.
    AssociateModel(looks);
    looks->DecRef();
    Bind(wxEVT_MOTION, &TableView::onMouseMove, this);
    Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [this](wxDataViewEvent& event) {
        // Skip lets other handlers of the selection event still run.
        event.Skip();
        followSelection();
    });
}

// Marks each row selected or not and redraws only those whose state changed; out-of-range
// selections are ignored.
void TableView::followSelection() {
    std::vector<Store::RowLook>& rows = store()->rowLooks;
    std::vector<bool> selected(rows.size(), false);
    for (const int row : selectedRows()) {
        if (static_cast<size_t>(row) < selected.size()) {
            selected[static_cast<size_t>(row)] = true;
        }
    }
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].selected != selected[row]) {
            rows[row].selected = selected[row];
            store()->RowChanged(static_cast<unsigned>(row));
        }
    }
}

void TableView::SelectAll() {
    // followSelection is called directly after the base call instead of relying on a selection
    // event.
    wxDataViewListCtrl::SelectAll();
    followSelection();
}

void TableView::UnselectAll() {
    wxDataViewListCtrl::UnselectAll();
    followSelection();
}

TableView::Store* TableView::store() const {
    return looks;
}

void TableView::addColumn(const wxString& label, int width, wxAlignment alignment) {
    // Not sortable by the control itself: the owner decides what a heading click does.
    AppendTextColumn(label, wxDATAVIEW_CELL_INERT, width, alignment, wxDATAVIEW_COL_RESIZABLE);
}

int TableView::columnCount() const {
    return static_cast<int>(GetColumnCount());
}

wxString TableView::columnLabel(int column) const {
    return GetColumn(static_cast<unsigned>(column))->GetTitle();
}

int TableView::columnWidth(int column) const {
    return GetColumn(static_cast<unsigned>(column))->GetWidth();
}

void TableView::setColumnWidth(int column, int width) {
    wxDataViewColumn* shown = GetColumn(static_cast<unsigned>(column));
    if (shown->GetWidth() != width) {
        shown->SetWidth(width);
    }
}

void TableView::setRows(const std::vector<std::vector<std::string>>& rows) {
    // Freeze holds redrawing until Thaw, so the rows appear at once.
    Freeze();
    DeleteAllItems();
    store()->rowLooks.assign(rows.size(), Store::RowLook{});
    toolTips.assign(rows.size(), wxString());
    // Clears the shown tooltip and resets the row it belongs to, so the next motion over any row
    // sets it afresh.
    showToolTipOf(-1);
    const auto columns = static_cast<size_t>(columnCount());
    for (const std::vector<std::string>& row : rows) {
        wxVector<wxVariant> values;
        // Each row gets exactly one value per column: short rows are padded with empty texts and
        // extra cells dropped; with rows {"a"} and three columns the values are "a", "", "".
        for (size_t column = 0; column < columns; ++column) {
            values.push_back(wxVariant(column < row.size() ? toWxString(row[column]) : wxString()));
        }
        AppendItem(values);
    }
    Thaw();
}

int TableView::rowCount() const {
    return static_cast<int>(GetItemCount());
}

wxString TableView::cellText(int row, int column) const {
    return GetTextValue(static_cast<unsigned>(row), static_cast<unsigned>(column));
}

std::vector<int> TableView::selectedRows() const {
    wxDataViewItemArray items;
    GetSelections(items);
    std::vector<int> rows;
    for (const wxDataViewItem& item : items) {
        const int row = ItemToRow(item);
        if (row >= 0) {
            rows.push_back(row);
        }
    }
    // Sorted so callers get rows top to bottom whatever order the control reports.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TableView::selectRows(const std::vector<int>& rows) {
    wxDataViewItemArray items;
    for (const int row : rows) {
        // Rows outside the table are dropped; an empty list clears the selection.
        if (row >= 0 && row < rowCount()) {
            items.push_back(RowToItem(row));
        }
    }
    SetSelections(items);
    followSelection();
}

int TableView::currentRow() const {
    const wxDataViewItem item = GetCurrentItem();
    return item.IsOk() ? ItemToRow(item) : -1;
}

void TableView::setCurrentRow(int row) {
    if (row >= 0 && row < rowCount()) {
        SetCurrentItem(RowToItem(row));
    }
}

int TableView::topRow() const {
    if (rowCount() == 0) {
        return -1;
    }
    const wxDataViewItem item = GetTopItem();
    // A non-empty table without a valid top item is taken as scrolled to its start.
    return item.IsOk() ? ItemToRow(item) : 0;
}

void TableView::scrollToTopRow(int row) {
    const int rows = rowCount();
    if (row < 0 || row >= rows) {
        return;
    }
    // The control only makes a row visible: coming from below leaves it at the top.
    EnsureVisible(RowToItem(rows - 1));
    EnsureVisible(RowToItem(row));
}

void TableView::setRowTextColour(int row, const wxColour& colour, bool italic) {
    if (row >= 0 && static_cast<size_t>(row) < store()->rowLooks.size()) {
        store()->rowLooks[static_cast<size_t>(row)].text = colour;
        store()->rowLooks[static_cast<size_t>(row)].italic = italic;
        store()->RowChanged(static_cast<unsigned>(row));
    }
}

void TableView::setRowBackground(int row, const wxColour& colour) {
    if (row >= 0 && static_cast<size_t>(row) < store()->rowLooks.size()) {
        store()->rowLooks[static_cast<size_t>(row)].background = colour;
        store()->RowChanged(static_cast<unsigned>(row));
    }
}

void TableView::setCellTextColour(int row, int column, const wxColour& colour) {
    if (row >= 0 && static_cast<size_t>(row) < store()->rowLooks.size() && column >= 0) {
        store()->rowLooks[static_cast<size_t>(row)].cellTexts[static_cast<unsigned>(column)] =
            colour;
        store()->RowChanged(static_cast<unsigned>(row));
    }
}

void TableView::setRowToolTip(int row, const wxString& text) {
    if (row >= 0 && static_cast<size_t>(row) < toolTips.size()) {
        toolTips[static_cast<size_t>(row)] = text;
    }
}

wxColour TableView::cellTextColour(int row, int column) const {
    wxDataViewItemAttr attr;
    // Asks the store as the control would, so the answer reflects selection: a selected row
    // reports the default text colour.
    if (store()->GetAttrByRow(static_cast<unsigned>(row), static_cast<unsigned>(column), attr) &&
        attr.HasColour()) {
        return attr.GetColour();
    }
    return GetForegroundColour();
}

bool TableView::rowItalic(int row) const {
    wxDataViewItemAttr attr;
    // Column 0 stands for the row; italics hold even while selected.
    return store()->GetAttrByRow(static_cast<unsigned>(row), 0, attr) && attr.GetItalic();
}

wxColour TableView::rowBackground(int row) const {
    wxDataViewItemAttr attr;
    // A selected row reports no background, as its custom one is not drawn.
    if (store()->GetAttrByRow(static_cast<unsigned>(row), 0, attr) && attr.HasBackgroundColour()) {
        return attr.GetBackgroundColour();
    }
    return wxColour();
}

wxString TableView::rowToolTip(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= toolTips.size()) {
        return wxString();
    }
    return toolTips[static_cast<size_t>(row)];
}

int TableView::rowAt(const wxPoint& point) const {
    wxDataViewItem item;
    wxDataViewColumn* column = nullptr;
    HitTest(point, item, column);
    return item.IsOk() ? ItemToRow(item) : -1;
}

// The control has one tooltip: it is changed to the row under the pointer.
void TableView::onMouseMove(wxMouseEvent& event) {
    event.Skip();
    showToolTipOf(rowAt(event.GetPosition()));
}

void TableView::showToolTipOf(int row) {
    // Repeated motion over the same row leaves the tooltip untouched, so it is not reset while the
    // pointer moves.
    if (row == toolTipRow) {
        return;
    }
    toolTipRow = row;
    const wxString text = rowToolTip(row);
    if (text.empty()) {
        // A row without text removes the tooltip so that no stale text from another row shows.
        UnsetToolTip();
    } else {
        SetToolTip(text);
    }
}

}  // namespace rostrix
