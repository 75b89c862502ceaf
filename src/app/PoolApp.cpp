/*
 * Starts the application: shows the held-back debug console, prepares image loading, then runs the
 * start-up dialogs.
 */
#include "app/PoolApp.h"

#include <wx/image.h>

#include <iostream>

#include "app/DebugConsole.h"
#include "app/StartupSequence.h"

namespace rostrix {

PoolApp::~PoolApp() = default;

bool PoolApp::OnInit() {
    // Output printed while the members were being constructed stays discarded; only what follows
    // appears.
    console.open();
    std::cout << "\nDebug Console\n\n" << std::flush;
    wxInitAllImageHandlers();
    runStartupSequence(*this, playerManager);
    return true;
}

}  // namespace rostrix
