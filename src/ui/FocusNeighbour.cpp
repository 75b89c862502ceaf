/*
 * Moves keyboard focus along the sibling order of a window's parent, reversed for going backwards,
 * and picks the first sibling past the start that takes focus; when none remains, it falls back to
 * the parent's parent.
 */
#include "ui/FocusNeighbour.h"

#include <wx/window.h>

#include <vector>

namespace rostrix {

namespace {

// Top-level windows are excluded so focus never jumps into another frame or dialog.
bool takesFocus(const wxWindow* window) {
    return window->IsShown() && window->IsEnabled() && window->AcceptsFocusFromKeyboard() &&
           !window->IsTopLevel();
}

}  // namespace

bool focusNeighbour(wxWindow* from, bool forward) {
    wxWindow* parent = from != nullptr ? from->GetParent() : nullptr;
    if (parent == nullptr) {
        return false;
    }
    const wxWindowList& children = parent->GetChildren();
    std::vector<wxWindow*> order(children.begin(), children.end());
    if (!forward) {
        order.assign(order.rbegin(), order.rend());
    }
    bool passed = false;
    for (wxWindow* sibling : order) {
        if (sibling == from) {
            passed = true;
        } else if (passed && takesFocus(sibling)) {
            sibling->SetFocusFromKbd();
            return true;
        }
    }
    wxWindow* outer = parent->GetParent();
    if (outer != nullptr && !parent->IsTopLevel() && takesFocus(outer)) {
        outer->SetFocusFromKbd();
        return true;
    }
    return false;
}

}  // namespace rostrix
