#include "app/StartupSequence.h"

#include <wx/dialog.h>

#include "app/StartupChoice.h"
#include "app/WeeklyInputCommand.h"
#include "dialogs/CreatePoolDialog.h"
#include "dialogs/DialogResults.h"
#include "dialogs/LoadPoolDialog.h"
#include "gui/MainFrame.h"

namespace rostrix {

namespace {

wxDialog* createFirstDialog(FirstDialog which, PlayerManager& playerManager) {
    if (which == FirstDialog::LoadPool) {
        return new LoadPoolDialog(playerManager, nullptr, wxID_ANY, wxEmptyString,
                                  wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    }
    return new CreatePoolDialog(playerManager, nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
}

void openMainWindow(wxApp& app, PlayerManager& playerManager);

// The store reads one pool's settings per life: the next pool needs a store that has read only
// the catalogue.
void openFreshStore(PlayerManager& playerManager) {
    playerManager = PlayerManager(playerManager.storeConsole());
}

// File > New: the pool made in Create New Pool replaces the open one in a new window; the
// program goes on whatever the dialog's end.
void createPoolFromWindow(wxApp& app, PlayerManager& playerManager, MainFrame& frame) {
    // Creating a pool points the store at the new folder even when the rest is cancelled.
    const std::string openDirectory = playerManager.dataDirectory;
    auto* dialog = new CreatePoolDialog(playerManager, nullptr, wxID_ANY, wxEmptyString,
                                        wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    dialog->keepProgramOnFinish();
    const int result = dialog->ShowModal();
    dialog->Destroy();
    if (result != dialogresult::kCreateFinished) {
        playerManager.dataDirectory = openDirectory;
        return;
    }
    frame.Hide();
    frame.Destroy();
    openFreshStore(playerManager);
    playerManager.loadPoolSeasonInfo(0);
    openMainWindow(app, playerManager);
}

// File > Close: the window goes and Load Pool asks for the next pool, as at start-up.
void closePoolFromWindow(wxApp& app, PlayerManager& playerManager, MainFrame& frame) {
    frame.Hide();
    openFreshStore(playerManager);
    wxDialog* dialog = createFirstDialog(FirstDialog::LoadPool, playerManager);
    app.SetTopWindow(dialog);
    const int result = dialog->ShowModal();
    dialog->Destroy();
    // With no window left the program then ends.
    frame.Destroy();
    if (opensMainWindow(FirstDialog::LoadPool, result)) {
        openMainWindow(app, playerManager);
    }
}

void openMainWindow(wxApp& app, PlayerManager& playerManager) {
    auto* frame = new MainFrame(playerManager, nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxDefaultSize, wxDEFAULT_FRAME_STYLE);
    frame->setPoolCommands(MainFrame::PoolCommands{
        [&app, &playerManager](MainFrame& open) { createPoolFromWindow(app, playerManager, open); },
        [&app, &playerManager](MainFrame& open) { closePoolFromWindow(app, playerManager, open); },
        inputWeekFromWindow,
    });
    app.SetTopWindow(frame);
    frame->Show();
}

}  // namespace

void runStartupSequence(wxApp& app, PlayerManager& playerManager) {
    const FirstDialog which = firstDialogFor(playerManager.getPoolCount());
    wxDialog* dialog = createFirstDialog(which, playerManager);
    app.SetTopWindow(dialog);
    const int result = dialog->ShowModal();
    // Deleted once the event loop runs; with no other window left the program then ends.
    dialog->Destroy();
    if (!opensMainWindow(which, result)) {
        return;
    }
    openMainWindow(app, playerManager);
}

}  // namespace rostrix
