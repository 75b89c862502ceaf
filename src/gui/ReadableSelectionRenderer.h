#pragma once

#include <wx/grid.h>

namespace rostrix {

// Draws the player grids' cells. Selected cells are drawn in the grid's selection colours
// whether the grid has the focus or not: the toolkit's colours for an unfocused selection
// (white on light grey with some themes) cannot be read.
class ReadableSelectionRenderer : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override;
};

}  // namespace rostrix
