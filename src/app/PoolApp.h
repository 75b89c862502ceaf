#pragma once

#include <wx/app.h>

#include <iostream>

#include "app/DebugConsole.h"
#include "data/PlayerManager.h"

namespace rostrix {

// The application object: owns the run's one PlayerManager.
class PoolApp : public wxApp {
public:
    ~PoolApp() override;
    bool OnInit() override;

private:
    // Constructed first, so that it holds back what constructing the PlayerManager prints.
    DebugConsole console;
    PlayerManager playerManager{std::cout};
};

}  // namespace rostrix
