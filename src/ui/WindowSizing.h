#pragma once

class wxSizer;
class wxWindow;

namespace rostrix {

// The space between the controls of a dialog and around its edges.
constexpr int kDialogBorder = 4;

// Gives the window at least `width` x `height`, and never less than its own best size: the
// sizes were chosen for thinner native controls than some toolkits draw, and a control
// squeezed below its best size is clipped.
void setMinimumSize(wxWindow* window, int width, int height);

// Gives a notebook page its sizer, fits the page to it and makes its minimum the page's.
void fitPageToSizer(wxWindow* page, wxSizer* sizer);

}  // namespace rostrix
