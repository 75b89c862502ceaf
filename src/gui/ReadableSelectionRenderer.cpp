#include "gui/ReadableSelectionRenderer.h"

namespace rostrix {

void ReadableSelectionRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc,
                                     const wxRect& rect, int row, int col, bool isSelected) {
    if (!isSelected) {
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, false);
        return;
    }
    // An unselected cell in the selection's colours looks the same with and without focus.
    wxGridCellAttr* selected = attr.Clone();
    selected->SetBackgroundColour(grid.GetSelectionBackground());
    selected->SetTextColour(grid.GetSelectionForeground());
    wxGridCellStringRenderer::Draw(grid, *selected, dc, rect, row, col, false);
    selected->DecRef();
}

wxGridCellRenderer* ReadableSelectionRenderer::Clone() const {
    return new ReadableSelectionRenderer;
}

}  // namespace rostrix
