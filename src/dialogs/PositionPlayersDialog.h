#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

#include "data/PlayerManager.h"

class wxButton;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

namespace rostrix {

// "Update Player List": the user lists the players eligible at each position of the pool, one
// position after the other. Works on its own copy of the store and writes nothing. Ends with
// 5 after the last position, 6 on Cancel or the close box.
class PositionPlayersDialog : public wxDialog {
public:
    enum ControlId {
        kPlayersId = 1,
        kAddPlayerId = 2,
        kRemovePlayerId = 3,
        kBatchPlayerAddId = 4,
        kNextId = 5,
        kCancelId = 6,
        kPlayerNameId = 7,
    };

    // The style is ignored: the dialog always has the default dialog style.
    PositionPlayersDialog(const PlayerManager& playerManager, wxWindow* parent, wxWindowID id,
                          const wxString& title, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    // One list of player names per position, in position order.
    std::vector<std::vector<std::string>> getPositionPlayerNames() const {
        return positionPlayerNames;
    }

private:
    void createControls();
    void setProperties();
    void doLayout();
    void showPosition(unsigned position);
    void refreshPlayerList();

    void onAddPlayerClicked(wxCommandEvent& event);
    void onRemovePlayerClicked(wxCommandEvent& event);
    void onBatchPlayerAddClicked(wxCommandEvent& event);
    void onNextClicked(wxCommandEvent& event);
    void onCancelClicked(wxCommandEvent& event);
    void onPlayerListClicked(wxMouseEvent& event);
    void onCloseWindow(wxCloseEvent& event);

    PlayerManager poolCopy;
    std::vector<std::vector<std::string>> positionPlayerNames;
    unsigned currentPosition = 0;

    wxStaticText* gui_lblPositionName = nullptr;
    wxStaticText* gui_lblEditHelp = nullptr;
    wxListBox* gui_lstPlayers = nullptr;
    wxTextCtrl* gui_txtPlayerName = nullptr;
    wxButton* gui_btnAddPlayer = nullptr;
    wxButton* gui_btnRemovePlayer = nullptr;
    wxButton* gui_btnBatchPlayerAdd = nullptr;
    wxButton* gui_btnNext = nullptr;
    wxButton* gui_btnCancel = nullptr;

    wxDECLARE_CLASS(PositionPlayersDialog);
};

}  // namespace rostrix
