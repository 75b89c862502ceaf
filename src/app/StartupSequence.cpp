#include "app/StartupSequence.h"

#include <wx/dialog.h>

#include "app/StartupChoice.h"
#include "dialogs/CreatePoolDialog.h"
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
    auto* frame = new MainFrame(playerManager, nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxDefaultSize, wxDEFAULT_FRAME_STYLE);
    app.SetTopWindow(frame);
    frame->Show();
}

}  // namespace rostrix
