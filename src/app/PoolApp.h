#pragma once

#include <wx/app.h>

#include "PlayerManager.h"

// The application object: owns the run's one PlayerManager.
class PoolApp : public wxApp {
public:
    ~PoolApp() override;
    bool OnInit() override;

private:
    PlayerManager playerManager;
};
