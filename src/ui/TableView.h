#pragma once

#include <wx/dataview.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class wxMouseEvent;

namespace rostrix {

// A read-only table of texts in the toolkit's own list control, so that screen readers see
// its column headings, rows and cells (a drawn grid is a picture to them). Rows are addressed
// by index; every cell holds text. Rows can be drawn in another text or background colour and
// carry a tooltip of their own.
class TableView : public wxDataViewListCtrl {
public:
    // `multipleSelection` lets the user select several rows (Shift, Ctrl and Ctrl+A).
    TableView(wxWindow* parent, wxWindowID id, bool multipleSelection);

    // Adds a column of `width` pixels whose texts are aligned as `alignment` says.
    void addColumn(const wxString& label, int width, wxAlignment alignment = wxALIGN_LEFT);
    int columnCount() const;
    wxString columnLabel(int column) const;
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);

    // Replaces every row, and with them their colours and tooltips.
    void setRows(const std::vector<std::vector<std::string>>& rows);
    int rowCount() const;
    wxString cellText(int row, int column) const;

    // The rows selected, top to bottom.
    std::vector<int> selectedRows() const;
    // Selects exactly these rows, all of them, or none.
    void selectRows(const std::vector<int>& rows);
    void SelectAll() override;
    void UnselectAll() override;
    // The row the keyboard is on, or -1.
    int currentRow() const;
    void setCurrentRow(int row);

    // The first row shown at the top of the view, or -1 for an empty table.
    int topRow() const;
    // Scrolls so that `row` is the top row shown, as far as the rows below it allow.
    void scrollToTopRow(int row);

    // Colours and tooltips, until the rows are replaced. An invalid colour is the default. A
    // selected row is drawn in the selection's colours; its italics stay.
    void setRowTextColour(int row, const wxColour& colour, bool italic = false);
    void setRowBackground(int row, const wxColour& colour);
    void setCellTextColour(int row, int column, const wxColour& colour);
    void setRowToolTip(int row, const wxString& text);
    wxColour cellTextColour(int row, int column) const;
    wxColour rowBackground(int row) const;
    bool rowItalic(int row) const;
    wxString rowToolTip(int row) const;

    // The row under a point of the control's client area, or -1.
    int rowAt(const wxPoint& point) const;

private:
    class Store;

    Store* store() const;
    // Tells the rows whether they are selected, so that they are drawn accordingly.
    void followSelection();
    void onMouseMove(wxMouseEvent& event);
    void showToolTipOf(int row);

    // Owned by the control once associated.
    Store* looks = nullptr;
    std::vector<wxString> toolTips;
    int toolTipRow = -1;
};

}  // namespace rostrix
