#pragma once

#include <wx/app.h>

#include "data/PlayerManager.h"

namespace rostrix {

// Shows the first dialog (Load Pool, or Create New Pool when there is no pool yet) and opens the
// main window on the chosen pool, or lets the program end.
void runStartupSequence(wxApp& app, PlayerManager& playerManager);

}  // namespace rostrix
