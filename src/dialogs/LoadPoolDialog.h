#pragma once

#include <wx/dialog.h>

#include <string>

#include "data/PlayerManager.h"

class wxButton;
class wxChoice;
class wxStaticText;

namespace rostrix {

// "Load Pool": the user picks a pool of the catalogue, starts the creation of a new one or
// gives up. Ends with 1 when a pool's settings were read, 3 on Cancel or the close box.
class LoadPoolDialog : public wxDialog {
public:
    enum ControlId {
        kPoolId = 0,
        kLoadId = 1,
        kDeleteId = 2,
        kCancelId = 3,
    };

    LoadPoolDialog(PlayerManager& playerManager, wxWindow* parent, wxWindowID id,
                   const wxString& title, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

private:
    void createControls();
    void setProperties();
    void doLayout();
    // Lists the catalogue's pools and the creation entry, and selects the first entry.
    void fillPoolList();
    void updateLoadButtonLabel();
    // Offers the players editor for a pool left without rosters; true when they were written.
    bool finishPool(const std::string& poolName);

    void onPoolChosen(wxCommandEvent& event);
    void onLoadClicked(wxCommandEvent& event);
    void onDeleteClicked(wxCommandEvent& event);
    void onCancelClicked(wxCommandEvent& event);
    void onCloseWindow(wxCloseEvent& event);
    void onKeyPressed(wxKeyEvent& event);

    PlayerManager& playerManager;

    wxStaticText* gui_lblSelectPool = nullptr;
    wxChoice* gui_cboPool = nullptr;
    wxButton* gui_btnLoad = nullptr;
    wxButton* gui_btnDelete = nullptr;
    wxStaticText* gui_lblHidden = nullptr;
    wxButton* gui_btnCancel = nullptr;

    wxDECLARE_CLASS(LoadPoolDialog);
};

}  // namespace rostrix
