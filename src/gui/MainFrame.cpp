#include "gui/MainFrame.h"

#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include "data/SalaryCapType.h"
#include "gui/ComputeBestTeamTabLogic.h"
#include "gui/SelectPlayersTabLogic.h"
#include "gui/WindowIds.h"
#include "ui/MessageBox.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_NOTEBOOK_PAGE_CHANGED(WindowIds::kNotebook, MainFrame::onPageChange)
    EVT_NOTEBOOK_PAGE_CHANGING(WindowIds::kNotebook, MainFrame::onPageChange)
    EVT_COMBOBOX(WindowIds::kPosition, MainFrame::onPositionChosen)
    EVT_COMBOBOX(WindowIds::kSortBy, MainFrame::onSortOrWeekChosen)
    EVT_COMBOBOX(WindowIds::kWeek, MainFrame::onSortOrWeekChosen)
    EVT_BUTTON(WindowIds::kAdd, MainFrame::onAddClicked)
    EVT_BUTTON(WindowIds::kRemove, MainFrame::onRemoveClicked)
    EVT_BUTTON(WindowIds::kAutoAdd, MainFrame::onAutoAddClicked)
    EVT_BUTTON(WindowIds::kComputeBestTeams, MainFrame::onComputeClicked)
    EVT_LISTBOX(WindowIds::kBestTeams, MainFrame::onBestTeamSelected)
    EVT_GRID_CMD_CELL_LEFT_DCLICK(WindowIds::kAllPlayers, MainFrame::onAllPlayersDoubleClick)
    EVT_GRID_CMD_CELL_LEFT_DCLICK(WindowIds::kAddedPlayers, MainFrame::onAddedPlayersDoubleClick)
    EVT_MENU(WindowIds::kMenuExit, MainFrame::onExitChosen)
wxEND_EVENT_TABLE()

MainFrame::MainFrame(PlayerManager& pool, wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& pos, const wxSize& size, long /*style*/)
    : wxFrame(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE),
      playerManager(pool),
      bestTeamSearch(pool.picksPerPosition) {
    gui_nbkMain = new wxNotebook(this, WindowIds::kNotebook, wxDefaultPosition, wxDefaultSize, 0);
    gui_pnlComputeBestTeam = new wxPanel(gui_nbkMain, wxID_ANY);
    gui_pnlSelectPlayers = new wxPanel(gui_nbkMain, wxID_ANY);
    gui_pnlWeeklyInput = new wxPanel(gui_nbkMain, wxID_ANY);
    gui_pnlPoolSettings = new wxPanel(gui_nbkMain, wxID_ANY);
    gui_pnlAbout = new wxPanel(gui_nbkMain, wxID_ANY);

    createMenuBar();
    createStatusBar();

    createAboutControls();
    createPoolSettingsControls();
    createWeeklyInputControls();
    createSelectPlayersControls();
    createComputeBestTeamControls();
    // A scrolled panel, so that a season of weeks stays reachable with tall spin controls.
    gui_pnlWeeklyWeightings = new wxScrolledWindow(gui_nbkMain, wxID_ANY);

    SetTitle(translated("Rostrix v0.1.0"));
    SetSize(800, 540);
    // Smaller, the Select Players controls would cover each other, and GTK complains.
    SetMinSize(wxSize(kMinimumWidth, kMinimumHeight));
    setInfoTabProperties();
    setSelectPlayersProperties();
    setComputeBestTeamProperties();

    layOutAboutPage();
    layOutPoolSettingsPage();
    layOutWeeklyInputPage();
    layOutSelectPlayersPage();
    layOutComputeBestTeamPage();
    addPages();
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(gui_nbkMain, 1, wxEXPAND);
    SetSizer(frameSizer);
    Layout();
    Centre(wxBOTH);

    loadPoolIntoWindow();
    constructing = false;
}

void MainFrame::createMenuBar() {
    gui_mnbMain = new wxMenuBar();
    auto* fileMenu = new wxMenu();
    fileMenu->Append(WindowIds::kMenuNew, translated("New"), wxEmptyString, wxITEM_NORMAL);
    fileMenu->Append(WindowIds::kMenuSave, translated("Save"), wxEmptyString, wxITEM_NORMAL);
    fileMenu->Append(WindowIds::kMenuClose, translated("Close"), wxEmptyString, wxITEM_NORMAL);
    fileMenu->AppendSeparator();
    fileMenu->Append(WindowIds::kMenuExit, translated("Exit"), wxEmptyString, wxITEM_NORMAL);
    gui_mnbMain->Append(fileMenu, translated("File"));
    SetMenuBar(gui_mnbMain);
}

void MainFrame::createStatusBar() {
    gui_stbMain = CreateStatusBar(2, 0, WindowIds::kStatusBar);
    const int widths[] = {-1, -1};
    gui_stbMain->SetStatusWidths(2, widths);
    gui_stbMain->SetStatusText(wxEmptyString, 0);
    gui_stbMain->SetStatusText(wxEmptyString, 1);
}

void MainFrame::addPages() {
    gui_nbkMain->AddPage(gui_pnlAbout, translated("About"), false);
    gui_nbkMain->AddPage(gui_pnlPoolSettings, translated("Pool Settings"), false);
    gui_nbkMain->AddPage(gui_pnlWeeklyInput, translated("Weekly Input"), false);
    gui_nbkMain->AddPage(gui_pnlSelectPlayers, translated("Select Players"), false);
    gui_nbkMain->AddPage(gui_pnlComputeBestTeam, translated("Compute Best Team"), false);
    gui_nbkMain->AddPage(gui_pnlWeeklyWeightings, translated("Weekly Weightings"), false);
}

void MainFrame::loadPoolIntoWindow() {
    playerManager.loadChosenPool();

    buildWeeklyWeightingsTab();

    gui_cboPosition->Clear();
    for (unsigned i = 0; i < playerManager.positionCount; ++i) {
        gui_cboPosition->Append(toWxString(playerManager.getPluralName(i)));
    }
    if (playerManager.positionCount > 0) {
        gui_cboPosition->SetSelection(0);
    }

    const unsigned weekCount = playerManager.getWeekCount();
    gui_cboWeek->Clear();
    for (const std::string& item : weekSelectorItems(weekCount)) {
        gui_cboWeek->Append(toWxString(item));
    }
    if (weekCount > 0) {
        gui_cboWeek->SetSelection(static_cast<int>(weekCount) - 1);
    }
    // Their items are known only now: make room for the longest.
    for (wxComboBox* selector : {gui_cboPosition, gui_cboWeek}) {
        selector->InvalidateBestSize();
    }
    setMinimumSize(gui_cboPosition, 96, 21);
    setMinimumSize(gui_cboWeek, 56, 21);
    gui_pnlSelectPlayers->Layout();

    sortPlayers(selectedSortText(), selectedWeek());
    fillPlayerGrid(gui_grdAllPlayers, selectedPositionPlayers());
    refreshAddedPlayers();
}

int MainFrame::selectedPosition() const {
    const int position = gui_cboPosition->GetSelection();
    if (position < 0 || static_cast<size_t>(position) >= playerManager.positionPlayers.size()) {
        return -1;
    }
    return position;
}

int MainFrame::selectedWeek() const {
    return gui_cboWeek->GetSelection();
}

// The untranslated entry text, so that a message catalogue cannot break the sort.
std::string MainFrame::selectedSortText() const {
    const int entry = gui_cboSortBy->GetSelection();
    const std::vector<std::string>& labels = sortEntryLabels();
    if (entry < 0 || static_cast<size_t>(entry) >= labels.size()) {
        return std::string();
    }
    return labels[static_cast<size_t>(entry)];
}

bool MainFrame::reportMissingCandidates() {
    const std::string text = missingCandidatesText(playerManager.singularNames,
                                                   playerManager.pluralNames, bestTeamSearch);
    if (text.empty()) {
        return false;
    }
    showMessageBox(toWxString(text), translated("Not enough players"),
                   wxOK | wxICON_INFORMATION | wxCENTRE, nullptr);
    return true;
}

void MainFrame::onPageChange(wxBookCtrlEvent& event) {
    if (constructing) {
        return;
    }
    if (event.GetEventType() == wxEVT_NOTEBOOK_PAGE_CHANGED &&
        event.GetSelection() == NotebookPages::kComputeBestTeam) {
        if (reportMissingCandidates()) {
            gui_nbkMain->SetSelection(NotebookPages::kSelectPlayers);
        }
    } else if (event.GetEventType() == wxEVT_NOTEBOOK_PAGE_CHANGING &&
               event.GetOldSelection() == NotebookPages::kWeeklyWeightings) {
        if (readWeekWeights()) {
            refreshSelectPlayersGrids();
        }
        refreshPlayerCards();
    }
}

// As the close box does: the frame is asked to close and, having no close handler, goes.
void MainFrame::onExitChosen(wxCommandEvent&) {
    Close();
}

}  // namespace rostrix
