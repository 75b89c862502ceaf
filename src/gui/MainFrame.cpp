#include "gui/MainFrame.h"

#include <wx/menu.h>

#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statusbr.h>
#include <algorithm>

#include "card/PlayerCards.h"
#include "data/CompleteWeeks.h"
#include "gui/ComputeBestTeamPage.h"
#include "gui/InfoPage.h"
#include "gui/MainFrameLogic.h"
#include "gui/PoolSettingsPage.h"
#include "gui/SelectPlayersPage.h"
#include "gui/SelectPlayersPageLogic.h"
#include "gui/WeeklyInputPage.h"
#include "gui/WeeklyWeightingsPage.h"
#include "gui/WindowIds.h"
#include "ui/WxText.h"

namespace rostrix {

MainFrame::MainFrame(PlayerManager& pool, wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& pos, const wxSize& size, long /*style*/)
    : wxFrame(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE),
      playerManager(pool),
      bestTeamSearch(pool.picksPerPosition) {
    gui_nbkMain = new wxNotebook(this, WindowIds::kNotebook, wxDefaultPosition, wxDefaultSize, 0);

    createMenuBar();
    createStatusBar();

    SetTitle(translated("Rostrix v0.1.0"));
    SetSize(800, 540);
    // Smaller, the Select Players controls would cover each other, and GTK complains.
    SetMinSize(wxSize(kMinimumWidth, kMinimumHeight));

    createPages();
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(gui_nbkMain, 1, wxEXPAND);
    SetSizer(frameSizer);
    Layout();
    Centre(wxBOTH);

    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &MainFrame::onPageChange, this, WindowIds::kNotebook);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &MainFrame::onPageChange, this, WindowIds::kNotebook);
    Bind(wxEVT_MENU, &MainFrame::onNewChosen, this, WindowIds::kMenuNew);
    Bind(wxEVT_MENU, &MainFrame::onSaveChosen, this, WindowIds::kMenuSave);
    Bind(wxEVT_MENU, &MainFrame::onCloseChosen, this, WindowIds::kMenuClose);
    Bind(wxEVT_MENU, &MainFrame::onExitChosen, this, WindowIds::kMenuExit);
    Bind(wxEVT_MENU, &MainFrame::onCloseAllCardsChosen, this, WindowIds::kMenuCloseAllCards);
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::onCloseWindow, this);

    loadPoolIntoWindow();
    constructing = false;
}

void MainFrame::createMenuBar() {
    gui_mnbMain = new wxMenuBar();
    auto* fileMenu = new wxMenu();
    // Mnemonics (Alt+F opens File) and the usual accelerators; the texts stay as they are.
    fileMenu->Append(WindowIds::kMenuNew, withMnemonic(translated("New"), 0), wxEmptyString,
                     wxITEM_NORMAL);
    fileMenu->Append(WindowIds::kMenuSave, withMnemonic(translated("Save"), 0) + "\tCtrl+S",
                     wxEmptyString, wxITEM_NORMAL);
    fileMenu->Append(WindowIds::kMenuClose, withMnemonic(translated("Close"), 0) + "\tCtrl+W",
                     wxEmptyString, wxITEM_NORMAL);
    fileMenu->AppendSeparator();
    fileMenu->Append(WindowIds::kMenuCloseAllCards,
                     withMnemonic(translated("Close All Cards"), 6) + "\tCtrl+Shift+W",
                     wxEmptyString, wxITEM_NORMAL);
    fileMenu->AppendSeparator();
    fileMenu->Append(WindowIds::kMenuExit, withMnemonic(translated("Exit"), 1) + "\tCtrl+Q",
                     wxEmptyString, wxITEM_NORMAL);
    gui_mnbMain->Append(fileMenu, withMnemonic(translated("File"), 0));
    SetMenuBar(gui_mnbMain);
}

void MainFrame::createStatusBar() {
    gui_stbMain = CreateStatusBar(2, 0, WindowIds::kStatusBar);
    const int widths[] = {-1, -1};
    gui_stbMain->SetStatusWidths(2, widths);
    gui_stbMain->SetStatusText(wxEmptyString, 0);
    gui_stbMain->SetStatusText(wxEmptyString, 1);
}

// Each page builds, sets up and lays out its own controls.
void MainFrame::createPages() {
    computeBestTeamPage = new ComputeBestTeamPage(gui_nbkMain, *this);
    selectPlayersPage = new SelectPlayersPage(gui_nbkMain, *this);
    weeklyInputPage = new WeeklyInputPage(gui_nbkMain, *this);
    poolSettingsPage = new PoolSettingsPage(gui_nbkMain, *this);
    auto* aboutPage = new InfoPage(gui_nbkMain, InfoPage::Kind::About);
    weeklyWeightingsPage = new WeeklyWeightingsPage(gui_nbkMain);
    // Open cards follow the weights as they are typed; the grids when the page is left.
    weeklyWeightingsPage->Bind(wxEVT_SPINCTRL, &MainFrame::onWeightTyped, this);
    weeklyWeightingsPage->Bind(wxEVT_TEXT, &MainFrame::onWeightTyped, this);

    gui_nbkMain->AddPage(aboutPage, translated("About"), false);
    gui_nbkMain->AddPage(poolSettingsPage, translated("Pool Settings"), false);
    gui_nbkMain->AddPage(weeklyInputPage, translated("Weekly Input"), false);
    gui_nbkMain->AddPage(selectPlayersPage, translated("Select Players"), false);
    gui_nbkMain->AddPage(computeBestTeamPage, translated("Compute Best Team"), false);
    gui_nbkMain->AddPage(weeklyWeightingsPage, translated("Weekly Weightings"), false);
}

// The pool's files first, then the work kept from the last run on top of them, so that the
// session's console lines come after the load's.
void MainFrame::loadPoolIntoWindow() {
    playerManager.loadChosenPool();
    SetTitle(toWxString(windowTitle(poolNameOfDirectory(playerManager.dataDirectory))));

    const unsigned weekCount = playerManager.getWeekCount();
    weeklyWeightingsPage->build(weekCount);

    const RestoredSession session = loadSession(playerManager, playerManager.storeConsole());
    shownWeights = session.weights;
    weeklyWeightingsPage->showWeights(shownWeights);
    selectPlayersPage->showPool();
    // After the first sort, so that the kept order meets only the kept sort entry.
    for (unsigned position = 0; position < session.candidates.size(); ++position) {
        for (const Player& player : session.candidates[position]) {
            bestTeamSearch.addCandidate(position, player);
        }
    }
    selectPlayersPage->restoreChoices(session.week, session.sortEntry);
    poolSettingsPage->showPool();
    weeklyInputPage->refresh();
}

bool MainFrame::saveSession() {
    // The spin controls, not the weights in use: the user may save while still on the page.
    const WeekWeights weights = weeklyWeightingsPage->readWeights(playerManager.getWeekCount());
    const SavedSession session = captureSession(bestTeamSearch, selectPlayersPage->selectedWeek(),
                                                selectPlayersPage->selectedSortText(), weights);
    std::string error;
    if (!rostrix::saveSession(playerManager, session, error)) {
        playerManager.storeConsole() << "saveSession: " << error << '\n' << std::flush;
        return false;
    }
    return true;
}

std::vector<int> MainFrame::getSelectedRows(TableView* grid) const {
    return SelectPlayersPage::getSelectedRows(grid);
}

int MainFrame::selectedWeek() const {
    return selectPlayersPage->selectedWeek();
}

bool MainFrame::readWeekWeights() {
    WeekWeights read = weeklyWeightingsPage->readWeights(playerManager.getWeekCount());
    const bool changed = read != shownWeights;
    shownWeights = std::move(read);
    return changed;
}

void MainFrame::openPlayerCard(unsigned position, const std::string& name) {
    showPlayerCard(this, playerManager, position, name, selectedWeek(), shownWeights);
}

void MainFrame::weekChosen() {
    refreshPlayerCards();
}

void MainFrame::capsChanged() {
    computeBestTeamPage->refreshStaleNotice();
}

bool MainFrame::inputWeek(unsigned week) {
    return poolCommands.inputWeek && poolCommands.inputWeek(*this, week);
}

// The weeks written since the load are read in place: the candidates are taken again from the
// fresh rosters by name, the weights keep their values (a new week weighs 1), and the last week
// is chosen.
void MainFrame::advanceWeeks() {
    const WeekWeights weights = weeklyWeightingsPage->readWeights(playerManager.getWeekCount());
    const std::string sortText = selectPlayersPage->selectedSortText();
    // The cards read which files list their player once; they are opened anew when needed.
    closePlayerCards(this);
    playerManager.reloadChosenPool();
    const unsigned weekCount = playerManager.getWeekCount();
    weeklyWeightingsPage->build(weekCount);
    shownWeights = weights;
    shownWeights.resize(weekCount, 1);
    weeklyWeightingsPage->showWeights(shownWeights);
    for (unsigned position = 0; position < bestTeamSearch.candidates.size(); ++position) {
        if (position >= playerManager.positionPlayers.size()) {
            break;
        }
        for (Player& candidate : bestTeamSearch.candidates[position]) {
            for (const Player& player : playerManager.positionPlayers[position]) {
                if (player.name == candidate.name) {
                    candidate = player;
                    break;
                }
            }
        }
    }
    selectPlayersPage->showPool();
    const std::vector<std::string>& labels = sortEntryLabels();
    const auto entry = std::find(labels.begin(), labels.end(), sortText);
    selectPlayersPage->restoreChoices(
        static_cast<int>(completeWeekCount(playerManager.dataDirectory, weekCount)) - 1,
        entry == labels.end() ? 0 : static_cast<int>(entry - labels.begin()));
    poolSettingsPage->showPool();
    computeBestTeamPage->refreshStaleNotice();
    weeklyInputPage->refresh();
}

void MainFrame::refreshPlayerCards() {
    updatePlayerCards(this, selectedWeek(), shownWeights);
}

// Compute Best Team opens only when every position has enough candidates; leaving Weekly
// Weightings puts its weights to use on the other pages and the open cards.
void MainFrame::onPageChange(wxBookCtrlEvent& event) {
    if (constructing) {
        return;
    }
    if (event.GetEventType() == wxEVT_NOTEBOOK_PAGE_CHANGED &&
        event.GetSelection() == NotebookPages::kComputeBestTeam) {
        if (computeBestTeamPage->reportMissingCandidates()) {
            gui_nbkMain->SetSelection(NotebookPages::kSelectPlayers);
        } else {
            computeBestTeamPage->refreshStaleNotice();
        }
    } else if (event.GetEventType() == wxEVT_NOTEBOOK_PAGE_CHANGING &&
               event.GetOldSelection() == NotebookPages::kWeeklyWeightings) {
        if (readWeekWeights()) {
            selectPlayersPage->refreshGrids();
        }
        refreshPlayerCards();
    }
}

void MainFrame::onWeightTyped(wxCommandEvent& event) {
    event.Skip();
    if (constructing) {
        return;
    }
    updatePlayerCards(this, selectedWeek(),
                      weeklyWeightingsPage->readWeights(playerManager.getWeekCount()));
}

void MainFrame::onCloseAllCardsChosen(wxCommandEvent&) {
    closePlayerCards(this);
}

// As the close box does: the frame is asked to close and, having no close handler, goes.
void MainFrame::onNewChosen(wxCommandEvent&) {
    saveSession();
    if (poolCommands.newPool) {
        poolCommands.newPool(*this);
    }
}

void MainFrame::onSaveChosen(wxCommandEvent&) {
    saveSession();
}

void MainFrame::onCloseChosen(wxCommandEvent&) {
    saveSession();
    if (poolCommands.closePool) {
        poolCommands.closePool(*this);
    }
}

// As the close box does: the frame is asked to close and goes, keeping the session.
void MainFrame::onExitChosen(wxCommandEvent&) {
    Close();
}

void MainFrame::onCloseWindow(wxCloseEvent& event) {
    saveSession();
    event.Skip();
}

}  // namespace rostrix
