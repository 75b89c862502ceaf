#pragma once

class wxWindow;

namespace rostrix {

// Moves the keyboard focus from `from` to the next (or previous) control of its parent that
// takes focus from the keyboard, as Tab and Shift+Tab do between ordinary controls. GTK moves
// the focus itself, so wxWindow::Navigate does nothing there; a control that keeps Tab for
// itself (a grid) leaves with this. Past the last control the focus goes to the parent's
// parent (a notebook's tabs), when that takes it. Returns whether the focus moved.
bool focusNeighbour(wxWindow* from, bool forward);

}  // namespace rostrix
