#pragma once

#include <wx/frame.h>

namespace rostrix {

// The one parent frame of every GUI test; tests run inside the application's event loop.
wxFrame* testParentFrame();

// Processes pending events so that simulated input takes effect.
void flushEvents();

}  // namespace rostrix
