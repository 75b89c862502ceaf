#pragma once

#include <wx/dialog.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/PlayerManager.h"
#include "dialogs/WeeklyInputDialogLogic.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxDataViewEvent;
class wxDataViewListCtrl;
class wxKeyEvent;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

namespace rostrix {

// "Weekly Input": a week's player info, statistics and team games from one spreadsheet file
// or pasted table, planned as `rostrix-cli import` plans them. The user settles the columns
// and names the planning refuses; nothing is written until every refusal is settled, and then
// every file at once. Ends with dialogresult::kWeekWritten or kWeeklyInputCancelled (Cancel,
// Escape, close box).
class WeeklyInputDialog : public wxDialog {
public:
    enum ControlId {
        kSourceId = 100,
        kChooseFileId,
        kPasteId,
        kPreviewId,
        kFirstFigureId,  // one choice per figure, in kFigures order
        kInfoFileId = kFirstFigureId + 6,
        kStatsFileId,
        kGamesFileId,
        kReplaceId,
        kCapId,
        kNamesId,
        kRosterNameId,
        kAbsentId,
        kMissingId,
        kProblemsId,
        kWriteId,
        kCancelId,
    };

    // Writes the week numbered `week` (from 1) into the pool; tells `console` the files
    // written.
    WeeklyInputDialog(const PlayerManager& pool, unsigned week, std::ostream& console,
                      wxWindow* parent = nullptr);
    ~WeeklyInputDialog() override;

    // What the Paste button does with the clipboard's text, and what Choose File does with the
    // file chosen; false (with the reason shown) when it cannot be read.
    bool pasteText(const wxString& text);
    bool readFile(const wxString& path);

    // What Write does before the dialog ends: writes the week's files all at once, or shows
    // why nothing was written. True when they were written.
    bool writeWeek();

    WeeklyInputDialogLogic& logic() { return *decisions; }

private:
    std::unique_ptr<WeeklyInputDialogLogic> decisions;
    std::ostream& console;
    // The roster name behind each entry of the roster-name choice ("" for skip).
    std::vector<std::string> rosterChoiceNames;
    // The source name of the selected row of the names list.
    std::string selectedSourceName;

    // Each label is created just before the control it names, which is how a screen reader
    // finds a control's name and the order in which Tab visits the controls.
    wxStaticText* gui_lblSource = nullptr;
    wxStaticText* gui_lblPreview = nullptr;
    wxStaticText* gui_lblColumns = nullptr;
    std::array<wxStaticText*, 6> gui_lblFigures{};
    wxStaticText* gui_lblFiles = nullptr;
    wxStaticText* gui_lblNames = nullptr;
    wxStaticText* gui_lblRosterName = nullptr;
    wxStaticText* gui_lblAbsent = nullptr;
    wxStaticText* gui_lblMissing = nullptr;
    wxStaticText* gui_lblProblems = nullptr;
    wxTextCtrl* gui_txtSource = nullptr;
    wxButton* gui_btnChooseFile = nullptr;
    wxButton* gui_btnPaste = nullptr;
    wxDataViewListCtrl* gui_lstPreview = nullptr;
    std::array<wxChoice*, 6> gui_cboFigures{};
    wxCheckBox* gui_chkInfo = nullptr;
    wxCheckBox* gui_chkStats = nullptr;
    wxCheckBox* gui_chkGames = nullptr;
    wxCheckBox* gui_chkReplace = nullptr;
    wxStaticText* gui_lblCap = nullptr;
    wxTextCtrl* gui_txtCap = nullptr;
    wxDataViewListCtrl* gui_lstNames = nullptr;
    wxChoice* gui_cboRosterName = nullptr;
    wxListBox* gui_lstAbsent = nullptr;
    wxChoice* gui_cboMissing = nullptr;
    wxTextCtrl* gui_txtProblems = nullptr;
    wxButton* gui_btnWrite = nullptr;
    wxButton* gui_btnCancel = nullptr;

    void createControls();
    void doLayout();
    // Shows what the logic holds now: preview, columns, names, problems and the Write button.
    void showState();
    void showPreview();
    void showFigures();
    void showNames();
    void showProblems(const std::string& failure = std::string());
    void fillRosterNameChoice();

    void onChooseFileClicked(wxCommandEvent& event);
    void onPasteClicked(wxCommandEvent& event);
    void onFigureChosen(wxCommandEvent& event);
    void onFileToggled(wxCommandEvent& event);
    void onCapTyped(wxCommandEvent& event);
    void onNameSelected(wxDataViewEvent& event);
    void onRosterNameChosen(wxCommandEvent& event);
    void onMissingChosen(wxCommandEvent& event);
    void onWriteClicked(wxCommandEvent& event);
    void onCancelClicked(wxCommandEvent& event);
    void onCloseWindow(wxCloseEvent& event);
    void onKeyPressed(wxKeyEvent& event);

    wxDECLARE_CLASS(WeeklyInputDialog);
};

}  // namespace rostrix
