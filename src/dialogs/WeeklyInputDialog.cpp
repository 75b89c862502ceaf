/*
 * Weekly Input dialog: the user gives a week's table by file or clipboard, maps its columns to the
 * figures, picks the files to write, types a cap, settles names found on no roster, then writes.
 * Every choice is handed to the WeeklyInputDialogLogic in `decisions`, and the dialog only redraws
 * from it: showState rebuilds the preview, figure choices, name lists and problems, while narrower
 * handlers redraw only the panes they touch. Write is enabled only while decisions reports no
 * blockers, and the modal loop ends with kWeekWritten after a successful write or
 * kWeeklyInputCancelled on Cancel or the close box.
 */
#include "dialogs/WeeklyInputDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dataview.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "dialogs/DialogResults.h"
#include "import/SourceText.h"
#include "import/TextList.h"
#include "ui/ScreenReaderName.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

namespace {

// The most rows previewRows is asked for in the Preview list.
constexpr size_t kPreviewRows = 8;
constexpr int kGap = 6;

// The labels before the figure choices, each with its mnemonic.
const char* const kFigureLabels[] = {
    "&Name:", "&Team:", "C&ost:", "Season &points:", "Season &games:", "Games this wee&k:"};

// Translates the format first, then fills its single %u: "Weekly Input - Week %u" with week 3
// gives "Weekly Input - Week 3". Each format passed here must hold exactly one %u.
wxString weekText(const char* text, unsigned week) {
    return wxString::Format(wxGetTranslation(text), week);
}

}  // namespace

wxIMPLEMENT_CLASS(WeeklyInputDialog, wxDialog);

WeeklyInputDialog::WeeklyInputDialog(const PlayerManager& pool, unsigned week,
                                     std::ostream& consoleStream, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      decisions(std::make_unique<WeeklyInputDialogLogic>(pool, week)),
      console(consoleStream) {
    // Handlers are bound before any control exists; the figure choices share one handler over
    // their id range, and the check boxes one over kInfoFileId to kReplaceId, so their ids must
    // stay inside those spans.
    Bind(wxEVT_BUTTON, &WeeklyInputDialog::onChooseFileClicked, this, kChooseFileId);
    Bind(wxEVT_BUTTON, &WeeklyInputDialog::onPasteClicked, this, kPasteId);
    Bind(wxEVT_CHOICE, &WeeklyInputDialog::onFigureChosen, this, kFirstFigureId,
         kFirstFigureId + static_cast<int>(kFigures.size()) - 1);
    Bind(wxEVT_CHECKBOX, &WeeklyInputDialog::onFileToggled, this, kInfoFileId, kReplaceId);
    Bind(wxEVT_TEXT, &WeeklyInputDialog::onCapTyped, this, kCapId);
    Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &WeeklyInputDialog::onNameSelected, this, kNamesId);
    Bind(wxEVT_CHOICE, &WeeklyInputDialog::onRosterNameChosen, this, kRosterNameId);
    Bind(wxEVT_CHOICE, &WeeklyInputDialog::onMissingChosen, this, kMissingId);
    Bind(wxEVT_BUTTON, &WeeklyInputDialog::onWriteClicked, this, kWriteId);
    Bind(wxEVT_BUTTON, &WeeklyInputDialog::onCancelClicked, this, kCancelId);
    Bind(wxEVT_CLOSE_WINDOW, &WeeklyInputDialog::onCloseWindow, this);
    // The char hook sees each key before the focused control does; onKeyPressed uses it for Enter.
    Bind(wxEVT_CHAR_HOOK, &WeeklyInputDialog::onKeyPressed, this);
    createControls();
    SetTitle(weekText("Weekly Input - Week %u", week));
    SetEscapeId(kCancelId);
    gui_btnWrite->SetDefault();
    doLayout();
    // Fills every pane for the state before any source is read, which also disables the figure
    // choices and, while decisions reports blockers, Write.
    showState();
    gui_btnChooseFile->SetFocus();
}

// Defaulted here, where WeeklyInputDialogLogic is a complete type, as deleting it through the
// std::unique_ptr member requires.
WeeklyInputDialog::~WeeklyInputDialog() = default;

// Created in the order Tab visits them, each after the label that names it.
void WeeklyInputDialog::createControls() {
    // The week number goes into several labels below through weekText.
    const unsigned week = decisions->week();
    auto label = [this](const wxString& text) { return new wxStaticText(this, wxID_ANY, text); };
    gui_lblSource =
        label(_("So&urce (a CSV, TSV or text file, or a table copied from a "
                "spreadsheet or web page):"));
    // Read-only: it shows the chosen path or the name decisions gives a pasted source, never typed
    // text.
    gui_txtSource = new wxTextCtrl(this, kSourceId, _("(none yet)"), wxDefaultPosition,
                                   wxDefaultSize, wxTE_READONLY);
    gui_btnChooseFile = new wxButton(this, kChooseFileId, _("Choose &File..."));
    gui_btnPaste = new wxButton(this, kPasteId, _("P&aste Table"));
    gui_lblPreview = label(_("Pre&view (the first rows after the header):"));
    gui_lstPreview = new wxDataViewListCtrl(this, kPreviewId, wxDefaultPosition, wxSize(-1, 170),
                                            wxDV_ROW_LINES | wxDV_SINGLE);
    // The preview list gets an accessible name of its own, as its label is a separate control.
    setScreenReaderName(*gui_lstPreview, _("Preview"));
    gui_lblColumns = label(_("Columns:"));
    // kFigureLabels[i] labels the choice for kFigures[i], and choice i gets id kFirstFigureId + i,
    // which onFigureChosen turns back into i.
    for (size_t i = 0; i < kFigures.size(); ++i) {
        gui_lblFigures[i] = label(_(kFigureLabels[i]));
        gui_cboFigures[i] = new wxChoice(this, kFirstFigureId + static_cast<int>(i));
    }
    gui_lblFiles = label(_("Files to write:"));
    gui_chkInfo = new wxCheckBox(this, kInfoFileId, weekText("Player &info (pl-info%u.txt)", week));
    gui_chkStats =
        new wxCheckBox(this, kStatsFileId, weekText("&Statistics (pl-stats%u.txt)", week));
    gui_chkGames = new wxCheckBox(this, kGamesFileId, weekText("Team ga&mes (games%u.txt)", week));
    gui_chkReplace = new wxCheckBox(this, kReplaceId,
                                    _("&Replace files of the week that exist, and accept more "
                                      "than 7 games in a week"));
    gui_lblCap = label(weekText("Salary &cap of week %u:", week));
    // Starts from the cap text decisions holds; onCapTyped sends each edit back.
    gui_txtCap = new wxTextCtrl(this, kCapId, toWxString(decisions->capText()));
    gui_lblNames = label(_("Names on no roster (choose a row, then its roster name):"));
    gui_lstNames = new wxDataViewListCtrl(this, kNamesId, wxDefaultPosition, wxSize(-1, 150),
                                          wxDV_ROW_LINES | wxDV_SINGLE);
    setScreenReaderName(*gui_lstNames, _("Names on no roster"));
    gui_lstNames->AppendTextColumn(_("Row"));
    gui_lstNames->AppendTextColumn(_("Name in the table"));
    gui_lstNames->AppendTextColumn(_("Taken as"));
    gui_lstNames->AppendTextColumn(_("Close roster names"));
    gui_lblRosterName = label(_("Rost&er name for the chosen row:"));
    gui_cboRosterName = new wxChoice(this, kRosterNameId);
    gui_lblAbsent = label(_("Roster players without a row:"));
    gui_lstAbsent = new wxListBox(this, kAbsentId, wxDefaultPosition, wxSize(-1, 80));
    setScreenReaderName(*gui_lstAbsent, _("Roster players without a row"));
    gui_lblMissing = label(_("For t&hem:"));
    // Entry 1 means carrying last week's values, both here and in onMissingChosen.
    const wxString missingChoices[] = {_("Stop: write nothing"), _("Carry last week's values")};
    gui_cboMissing =
        new wxChoice(this, kMissingId, wxDefaultPosition, wxDefaultSize, 2, missingChoices);
    gui_cboMissing->SetSelection(decisions->carriesMissing() ? 1 : 0);
    gui_lblProblems = label(_("Pro&blems:"));
    gui_txtProblems =
        new wxTextCtrl(this, kProblemsId, wxEmptyString, wxDefaultPosition, wxSize(-1, 110),
                       wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    gui_btnWrite = new wxButton(this, kWriteId, weekText("&Write Week %u", week));
    gui_btnCancel = new wxButton(this, kCancelId, _("Cancel"));

    // The check boxes start from decisions; onFileToggled later sends all four back together.
    gui_chkInfo->SetValue(decisions->writes(WeekFileKind::Info));
    gui_chkStats->SetValue(decisions->writes(WeekFileKind::Stats));
    gui_chkGames->SetValue(decisions->writes(WeekFileKind::Games));
    // The cap label and box are hidden, not removed, when decisions takes no cap; the sizer leaves
    // no space for hidden windows.
    gui_lblCap->Show(decisions->takesCap());
    gui_txtCap->Show(decisions->takesCap());
}

void WeeklyInputDialog::doLayout() {
    auto* sourceRow = new wxBoxSizer(wxHORIZONTAL);
    sourceRow->Add(gui_txtSource, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, kGap);
    sourceRow->Add(gui_btnChooseFile, 0, wxRIGHT, kGap);
    sourceRow->Add(gui_btnPaste);

    // Four columns hold two label-choice pairs a row, and only the choice columns 1 and 3 grow, so
    // six figures fill three rows.
    auto* figures = new wxFlexGridSizer(4, kGap, kGap);
    figures->AddGrowableCol(1, 1);
    figures->AddGrowableCol(3, 1);
    for (size_t i = 0; i < kFigures.size(); ++i) {
        figures->Add(gui_lblFigures[i], 0, wxALIGN_CENTER_VERTICAL);
        figures->Add(gui_cboFigures[i], 1, wxEXPAND);
    }

    auto* capRow = new wxBoxSizer(wxHORIZONTAL);
    capRow->Add(gui_lblCap, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kGap);
    capRow->Add(gui_txtCap, 0);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(gui_lblSource, 0, wxBOTTOM, 2);
    left->Add(sourceRow, 0, wxEXPAND | wxBOTTOM, kGap);
    left->Add(gui_lblPreview, 0, wxBOTTOM, 2);
    left->Add(gui_lstPreview, 1, wxEXPAND | wxBOTTOM, kGap);
    left->Add(gui_lblColumns, 0, wxBOTTOM, 2);
    left->Add(figures, 0, wxEXPAND | wxBOTTOM, kGap);
    left->Add(gui_lblFiles, 0, wxBOTTOM, 2);
    left->Add(gui_chkInfo, 0, wxBOTTOM, 2);
    left->Add(gui_chkStats, 0, wxBOTTOM, 2);
    left->Add(gui_chkGames, 0, wxBOTTOM, 2);
    left->Add(gui_chkReplace, 0, wxBOTTOM, kGap);
    left->Add(capRow, 0);

    auto* missingRow = new wxBoxSizer(wxHORIZONTAL);
    missingRow->Add(gui_lblMissing, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kGap);
    missingRow->Add(gui_cboMissing, 1);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(gui_lblNames, 0, wxBOTTOM, 2);
    right->Add(gui_lstNames, 1, wxEXPAND | wxBOTTOM, kGap);
    right->Add(gui_lblRosterName, 0, wxBOTTOM, 2);
    right->Add(gui_cboRosterName, 0, wxEXPAND | wxBOTTOM, kGap);
    right->Add(gui_lblAbsent, 0, wxBOTTOM, 2);
    right->Add(gui_lstAbsent, 0, wxEXPAND | wxBOTTOM, kGap);
    right->Add(missingRow, 0, wxEXPAND | wxBOTTOM, kGap);
    right->Add(gui_lblProblems, 0, wxBOTTOM, 2);
    right->Add(gui_txtProblems, 1, wxEXPAND);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    // The left and right halves share the width equally.
    columns->Add(left, 1, wxEXPAND | wxRIGHT, 2 * kGap);
    columns->Add(right, 1, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(gui_btnWrite, 0, wxRIGHT, kGap);
    buttons->Add(gui_btnCancel);

    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    dialogSizer->Add(columns, 1, wxEXPAND | wxALL, 2 * kDialogBorder);
    dialogSizer->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 2 * kDialogBorder);
    SetSizer(dialogSizer);
    SetMinSize(wxSize(900, 600));
    SetSize(wxSize(980, 660));
    Layout();
    Centre(wxBOTH);
}

// On refusal the error is shown as Nothing written and the earlier source, preview and choices
// stay as they were; on success the source box shows the name decisions gives the pasted text.
bool WeeklyInputDialog::pasteText(const wxString& text) {
    std::string error;
    if (!decisions->setPastedText(toStdString(text), error)) {
        showProblems(error);
        return false;
    }
    gui_txtSource->ChangeValue(toWxString(decisions->sourceName()));
    showState();
    return true;
}

bool WeeklyInputDialog::readFile(const wxString& path) {
    std::string bytes;
    std::string error;
    // Reading the bytes and handing them to decisions both report through `error`; the second runs
    // only when the first succeeded.
    if (!readFileBytes(toStdString(path), bytes, error) ||
        !decisions->setSourceBytes(bytes, toStdString(path), error)) {
        showProblems(error);
        return false;
    }
    // ChangeValue sets the text without sending a text event.
    gui_txtSource->ChangeValue(path);
    showState();
    return true;
}

// Redraws every pane from decisions, the problems last.
void WeeklyInputDialog::showState() {
    showPreview();
    showFigures();
    showNames();
    showProblems();
}

void WeeklyInputDialog::showPreview() {
    // Both rows and columns are dropped, because the columns themselves are rebuilt from
    // columnLabels each time.
    gui_lstPreview->DeleteAllItems();
    gui_lstPreview->ClearColumns();
    for (const std::string& header : decisions->columnLabels()) {
        gui_lstPreview->AppendTextColumn(toWxString(header), wxDATAVIEW_CELL_INERT, 110);
    }
    for (const std::vector<std::string>& row : decisions->previewRows(kPreviewRows)) {
        wxVector<wxVariant> values;
        for (const std::string& field : row) {
            values.push_back(wxVariant(toWxString(field)));
        }
        gui_lstPreview->AppendItem(values);
    }
}

// Each choice lists "(no column)" at entry 0 and column k at entry k + 1; without a source the
// choices are disabled.
void WeeklyInputDialog::showFigures() {
    const std::vector<std::string> labels = decisions->columnLabels();
    for (size_t i = 0; i < kFigures.size(); ++i) {
        wxChoice* choice = gui_cboFigures[i];
        choice->Clear();
        choice->Append(_("(no column)"));
        for (const std::string& text : labels) {
            choice->Append(toWxString(text));
        }
        // A set column k selects entry k + 1, so column 2 shows entry 3; no column and no refusal
        // selects "(no column)" once a source is loaded, otherwise nothing is selected.
        const std::optional<size_t> column = decisions->column(kFigures[i]);
        // A refused figure shows no choice at all, so that nothing looks settled.
        choice->SetSelection(column ? static_cast<int>(*column) + 1
                             : decisions->refusal(kFigures[i]).empty() && decisions->hasSource()
                                 ? 0
                                 : wxNOT_FOUND);
        choice->Enable(decisions->hasSource());
    }
}

void WeeklyInputDialog::showNames() {
    // The list is rebuilt, so the selection is found again by the remembered source name rather
    // than by row number.
    gui_lstNames->DeleteAllItems();
    int selectedRow = wxNOT_FOUND;
    const std::vector<NameDecision>& names = decisions->nameDecisions();
    for (size_t i = 0; i < names.size(); ++i) {
        const NameDecision& decision = names[i];
        // No roster name means still undecided; an empty one means the row is skipped, the value
        // the "(skip this row)" entry of fillRosterNameChoice sets.
        const wxString takenAs = !decision.rosterName           ? _("(choose)")
                                 : decision.rosterName->empty() ? _("(skipped)")
                                                                : toWxString(*decision.rosterName);
        wxVector<wxVariant> values;
        values.push_back(wxVariant(toWxString(decision.where)));
        values.push_back(wxVariant(toWxString(decision.sourceName)));
        values.push_back(wxVariant(takenAs));
        values.push_back(wxVariant(toWxString(commaList(decision.suggestions))));
        gui_lstNames->AppendItem(values);
        if (decision.sourceName == selectedSourceName) {
            selectedRow = static_cast<int>(i);
        }
    }
    // When the remembered name is no longer listed it is forgotten before the roster name choice
    // is refilled.
    if (selectedRow != wxNOT_FOUND) {
        gui_lstNames->SelectRow(static_cast<unsigned>(selectedRow));
    } else {
        selectedSourceName.clear();
    }
    fillRosterNameChoice();

    gui_lstAbsent->Clear();
    for (const std::string& name : decisions->absentPlayers()) {
        gui_lstAbsent->Append(toWxString(name));
    }
}

// Skip first, then the close names, then every roster name.
void WeeklyInputDialog::fillRosterNameChoice() {
    // rosterChoiceNames runs parallel to the choice entries, so entry i decides
    // rosterChoiceNames[i]; entry 0 holds the empty string that means skip.
    gui_cboRosterName->Clear();
    rosterChoiceNames.clear();
    const std::vector<NameDecision>& names = decisions->nameDecisions();
    const auto decision = std::find_if(
        names.begin(), names.end(),
        [this](const NameDecision& each) { return each.sourceName == selectedSourceName; });
    // Disabled, and left empty, while the remembered name matches no listed row.
    gui_cboRosterName->Enable(decision != names.end());
    if (decision == names.end()) {
        return;
    }
    gui_cboRosterName->Append(_("(skip this row)"));
    rosterChoiceNames.push_back(std::string());
    for (const std::string& name : decision->suggestions) {
        gui_cboRosterName->Append(toWxString(name));
        rosterChoiceNames.push_back(name);
    }
    // A close name appears twice, among the suggestions and in the sorted list; std::find below
    // selects its first entry, the suggestion.
    for (const std::string& name : decisions->rosterNamesSorted()) {
        gui_cboRosterName->Append(toWxString(name));
        rosterChoiceNames.push_back(name);
    }
    // An undecided row leaves the choice without a selection.
    if (decision->rosterName) {
        const auto chosen =
            std::find(rosterChoiceNames.begin(), rosterChoiceNames.end(), *decision->rosterName);
        gui_cboRosterName->SetSelection(static_cast<int>(chosen - rosterChoiceNames.begin()));
    }
}

void WeeklyInputDialog::showProblems(const std::string& failure) {
    std::vector<std::string> lines;
    // A given failure heads the text as Nothing written, followed by every blocker.
    if (!failure.empty()) {
        lines.push_back("Nothing written: " + failure);
    }
    const std::vector<std::string> blockers = decisions->blockers();
    lines.insert(lines.end(), blockers.begin(), blockers.end());
    // Only with no blockers is the plan shown: its summaries indented under Ready to write, then
    // its skipped summaries without indent.
    if (blockers.empty()) {
        lines.push_back("Ready to write:");
        for (const std::string& summary : decisions->plan().summaries) {
            lines.push_back("  " + summary);
        }
        const std::vector<std::string>& skipped = decisions->plan().skippedSummaries;
        lines.insert(lines.end(), skipped.begin(), skipped.end());
    }
    std::string text;
    for (const std::string& line : lines) {
        // Lines are joined by single newlines, with none at the end.
        text += (text.empty() ? "" : "\n") + line;
    }
    gui_txtProblems->ChangeValue(toWxString(text));
    // Write is enabled exactly when nothing blocks it, whatever the failure text says.
    gui_btnWrite->Enable(blockers.empty());
}

void WeeklyInputDialog::onChooseFileClicked(wxCommandEvent&) {
    // Only existing files can be chosen; cancelling the chooser leaves everything as it was.
    wxFileDialog chooser(this, _("Choose the week's table"), wxEmptyString, wxEmptyString,
                         _("Tables (*.csv;*.tsv;*.txt)|*.csv;*.tsv;*.txt|All files (*)|*"),
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (chooser.ShowModal() == wxID_OK) {
        readFile(chooser.GetPath());
    }
}

void WeeklyInputDialog::onPasteClicked(wxCommandEvent&) {
    wxString text;
    // The clipboard is closed after any successful Open, whether or not text was read.
    if (wxTheClipboard->Open()) {
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) ||
            wxTheClipboard->IsSupported(wxDF_TEXT)) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data)) {
                text = data.GetText();
            }
        }
        wxTheClipboard->Close();
    }
    // No clipboard access, no text format and empty text all end here, and the current source
    // stays.
    if (text.empty()) {
        showProblems("the clipboard holds no text; copy a table from a spreadsheet first");
        return;
    }
    pasteText(text);
}

void WeeklyInputDialog::onFigureChosen(wxCommandEvent& event) {
    const size_t index = static_cast<size_t>(event.GetId() - kFirstFigureId);
    const int selection = gui_cboFigures[index]->GetSelection();
    // Entry 0 ("(no column)") or no selection clears the figure; entry k sets column k - 1, so
    // entry 3 sets column 2.
    decisions->setColumn(kFigures[index],
                         selection > 0 ? std::optional<size_t>(selection - 1) : std::nullopt);
    // A full redraw follows, as for a new source.
    showState();
}

void WeeklyInputDialog::onFileToggled(wxCommandEvent&) {
    // Every box is read, whichever one changed, so decisions always matches all four.
    decisions->setReplace(gui_chkReplace->GetValue());
    decisions->setWrites(WeekFileKind::Info, gui_chkInfo->GetValue());
    decisions->setWrites(WeekFileKind::Stats, gui_chkStats->GetValue());
    decisions->setWrites(WeekFileKind::Games, gui_chkGames->GetValue());
    showState();
}

void WeeklyInputDialog::onCapTyped(wxCommandEvent&) {
    // Runs on each keystroke; only the names and problems are redrawn, leaving the preview and
    // figure choices untouched.
    decisions->setCapText(toStdString(gui_txtCap->GetValue()));
    showNames();
    showProblems();
}

void WeeklyInputDialog::onNameSelected(wxDataViewEvent&) {
    const int row = gui_lstNames->GetSelectedRow();
    const std::vector<NameDecision>& names = decisions->nameDecisions();
    // The row's source name is stored rather than its index, since showNames rebuilds the rows; an
    // out-of-range or missing row clears it.
    selectedSourceName = row >= 0 && static_cast<size_t>(row) < names.size()
                             ? names[static_cast<size_t>(row)].sourceName
                             : std::string();
    fillRosterNameChoice();
}

void WeeklyInputDialog::onRosterNameChosen(wxCommandEvent&) {
    const int selection = gui_cboRosterName->GetSelection();
    // Ignores changes while no row is chosen or the entry has no matching roster choice.
    if (selectedSourceName.empty() || selection < 0 ||
        static_cast<size_t>(selection) >= rosterChoiceNames.size()) {
        return;
    }
    // Deciding the empty string skips the row.
    decisions->decideName(selectedSourceName, rosterChoiceNames[static_cast<size_t>(selection)]);
    showNames();
    showProblems();
}

void WeeklyInputDialog::onMissingChosen(wxCommandEvent&) {
    // Entry 1 carries values; any other, including no selection, stops.
    decisions->setCarryMissing(gui_cboMissing->GetSelection() == 1);
    showProblems();
}

bool WeeklyInputDialog::writeWeek() {
    std::string error;
    // After a failed write both the names and the problems are redrawn from decisions, the failure
    // heading the problems, and the dialog stays open.
    if (!decisions->write(console, error)) {
        showNames();
        showProblems(error);
        return false;
    }
    return true;
}

void WeeklyInputDialog::onWriteClicked(wxCommandEvent&) {
    if (writeWeek()) {
        EndModal(dialogresult::kWeekWritten);
    }
}

void WeeklyInputDialog::onCancelClicked(wxCommandEvent&) {
    EndModal(dialogresult::kWeeklyInputCancelled);
}

// The close box ends the dialog as Cancel does, without destroying the window.
void WeeklyInputDialog::onCloseWindow(wxCloseEvent&) {
    EndModal(dialogresult::kWeeklyInputCancelled);
}

// Enter presses Write, the default button, from the controls that have no use of their own for
// it: GTK does not pass it on from a text box here. A focused button takes Enter itself, and a
// drop-down opens with it.
void WeeklyInputDialog::onKeyPressed(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const wxWindow* focus = FindFocus();
    // With no focused window Enter is also left to normal handling.
    const bool ownUse = focus == nullptr || dynamic_cast<const wxButton*>(focus) != nullptr ||
                        dynamic_cast<const wxChoice*>(focus) != nullptr;
    // Enter with any modifier, or while Write is disabled, passes on untouched.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers() && !ownUse &&
        gui_btnWrite->IsEnabled()) {
        // A button event with Write's id goes through Write's event handling and propagates to the
        // dialog's onWriteClicked, so Enter and a click take the same path; the key is then
        // consumed.
        wxCommandEvent click(wxEVT_BUTTON, kWriteId);
        click.SetEventObject(gui_btnWrite);
        gui_btnWrite->ProcessWindowEvent(click);
        return;
    }
    event.Skip();
}

}  // namespace rostrix
