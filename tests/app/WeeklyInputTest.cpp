// The Weekly Input tab and its dialog on a copy of the demo pool: a week from a file or a
// pasted table through to the Select Players tab, names matched by hand and remembered, a
// refused column, and nothing written on Cancel or an error.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/dataview.h>
#include <wx/filedlg.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "ConsoleCapture.h"
#include "GuiInput.h"
#include "ModalExpectations.h"
#include "TestFiles.h"
#include "WorkDirectory.h"
#include "WxTestApp.h"
#include "app/WeeklyInputCommand.h"
#include "data/NumberText.h"
#include "dialogs/DialogResults.h"
#include "gui/MainFrame.h"
#include "gui/WindowIds.h"
#include "ui/TableView.h"

namespace rostrix {

namespace {

const std::string kDemo = "./data/Demo_Pool";
using Dialog = WeeklyInputDialog;

// Week 15 of the demo pool as a spreadsheet would hold it: one row per player, with a point
// and a game more than after week 14, and the team's games of the week.
std::string week15Table(const PlayerManager& pool, char separator) {
    const std::string s(1, separator);
    std::string table =
        "Player" + s + "Team" + s + "Salary" + s + "PTS" + s + "GP" + s + "Games This Week\n";
    for (const std::vector<Player>& roster : pool.positionPlayers) {
        for (const Player& player : roster) {
            const Team* team = player.teamByWeek.back();
            table += player.name + s + team->name + s + fileNumber(player.costByWeek.back()) + s +
                     fileNumber(player.cumulativePoints.back() + 1) + s +
                     fileNumber(player.cumulativeGames.back() + 1) + s +
                     fileNumber(team->gamesByWeek.empty() ? 3 : team->gamesByWeek.back()) + "\n";
        }
    }
    return table;
}

void chooseItem(wxWindow& window, int id, int index) {
    auto* choice = control<wxChoice>(window, id);
    ASSERT_NE(choice, nullptr) << id;
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, id);
    event.SetEventObject(choice);
    event.SetInt(index);
    choice->ProcessWindowEvent(event);
    flushEvents();
}

void selectNameRow(Dialog& dialog, int row) {
    auto* list = control<wxDataViewListCtrl>(dialog, Dialog::kNamesId);
    ASSERT_NE(list, nullptr);
    list->SelectRow(static_cast<unsigned>(row));
    wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, list, list->RowToItem(row));
    list->ProcessWindowEvent(event);
    flushEvents();
}

std::string problems(Dialog& dialog) {
    return control<wxTextCtrl>(dialog, Dialog::kProblemsId)->GetValue().utf8_string();
}

bool writeEnabled(Dialog& dialog) {
    return control<wxButton>(dialog, Dialog::kWriteId)->IsEnabled();
}

// Answers the file chooser with `path`. GTK's chooser takes a file only once it has read the
// file's folder, which it does from the event loop: the answer waits for that.
class ChooseFile : public wxExpectModalBase<wxFileDialog, ChooseFile> {
public:
    explicit ChooseFile(const wxString& chosenPath) : path(chosenPath) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override {
        dialog->SetPath(path);
        for (int wait = 0; wait < 300 && dialog->GetPath() != path; ++wait) {
            wxMilliSleep(10);
            flushEvents();
        }
        EXPECT_EQ(dialog->GetPath(), path);
        return wxID_OK;
    }

private:
    wxString path;
};

class WeeklyInputTest : public ::testing::Test {
protected:
    WeeklyInputTest() {
        std::filesystem::copy(ROSTRIX_DEMO_DATA, "data", std::filesystem::copy_options::recursive);
        ConsoleCapture loading;
        pool = std::make_unique<PlayerManager>(std::cout);
        pool->loadPoolSeasonInfo(0);
        pool->loadChosenPool();
    }
    ~WeeklyInputTest() override {
        if (frame != nullptr) {
            frame->Destroy();
            flushEvents();
        }
    }

    // The main window over the demo pool, its Weekly Input button wired as the program wires
    // it.
    void openWindow() {
        ConsoleCapture loading;
        windowPool = std::make_unique<PlayerManager>(std::cout);
        windowPool->loadPoolSeasonInfo(0);
        wxTestingModalHook noDialog(__FILE__, __LINE__, "open the demo pool");
        frame = new MainFrame(*windowPool, nullptr, wxID_ANY, wxEmptyString);
        frame->setPoolCommands(MainFrame::PoolCommands{{}, {}, inputWeekFromWindow});
        frame->Show();
        flushEvents();
    }

    template <class Control>
    Control* inFrame(int id) {
        return dynamic_cast<Control*>(frame->FindWindow(id));
    }

    void clickInFrame(int id) {
        auto* button = inFrame<wxButton>(id);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsShown());
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
        flushEvents();
    }

    std::unique_ptr<PlayerManager> pool;  // read once, for the tables
    std::unique_ptr<PlayerManager> windowPool;
    MainFrame* frame = nullptr;

private:
    WorkDirectory work;
};

// The whole way: the tab offers week 15, the file chosen fills the dialog as the import would
// read it, Write writes the three files and the cap and tells the console, and Advance shows
// week 15 on Select Players with the candidates and weights kept.
TEST_F(WeeklyInputTest, AFileImportOfWeek15ReachesOnWeek) {
    writeFile("week15.csv", week15Table(*pool, ','));
    // The file chooser gives full paths.
    const std::string path = std::filesystem::absolute("week15.csv").string();
    openWindow();
    auto* input = inFrame<wxButton>(WindowIds::kInputStats);
    auto* advance = inFrame<wxButton>(WindowIds::kAdvanceWeek);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(advance, nullptr);
    EXPECT_EQ(input->GetLabelText().utf8_string(), "Input Stats for Week 15");
    EXPECT_TRUE(input->IsShown());
    EXPECT_FALSE(advance->IsShown());

    // A candidate and a weight that the advance must keep.
    auto* allPlayers = inFrame<TableView>(WindowIds::kAllPlayers);
    allPlayers->selectRows({0});
    const std::string candidate = allPlayers->cellText(0, 0).utf8_string();
    clickInFrame(WindowIds::kAdd);
    auto* weight3 = inFrame<wxSpinCtrl>(WindowIds::weekWeight(2));
    ASSERT_NE(weight3, nullptr);
    weight3->SetValue(5);

    ConsoleCapture console;
    std::string shownSource;
    std::string presetProblems;
    wxTEST_DIALOG(
        clickInFrame(WindowIds::kInputStats),
        wxExpectModal<Dialog>(
            dialogresult::kWeekWritten,
            [&](Dialog& dialog) {
                EXPECT_EQ(dialog.GetTitle().utf8_string(), "Weekly Input - Week 15");
                click(dialog, Dialog::kChooseFileId);
                shownSource =
                    control<wxTextCtrl>(dialog, Dialog::kSourceId)->GetValue().utf8_string();
                presetProblems = problems(dialog);
                EXPECT_TRUE(dialog.writeWeek()) << problems(dialog);
            }),
        ChooseFile(wxString::FromUTF8(path)));
    EXPECT_EQ(shownSource, path);
    EXPECT_NE(presetProblems.find("Ready to write:"), std::string::npos) << presetProblems;
    const std::string told = console.text();
    for (const std::string& line : {"Wrote " + kDemo + "/games15.txt (week 15, ",
                                    "Wrote " + kDemo + "/pl-info15.txt (week 15, ",
                                    "Wrote " + kDemo + "/pl-stats15.txt (week 15, ",
                                    "Wrote " + kDemo + "/salarycap.txt (the cap of week 15)"}) {
        EXPECT_NE(told.find(line), std::string::npos) << line << "\n" << told;
    }
    // The week is on disk but not yet shown: the tab offers to show it, and week 16 next.
    EXPECT_TRUE(advance->IsShown());
    EXPECT_EQ(advance->GetLabelText().utf8_string(), "Advance to Week 15");
    EXPECT_EQ(input->GetLabelText().utf8_string(), "Input Stats for Week 16");
    auto* week = inFrame<wxChoice>(WindowIds::kWeek);
    EXPECT_EQ(week->GetCount(), 14u);

    clickInFrame(WindowIds::kAdvanceWeek);
    week = inFrame<wxChoice>(WindowIds::kWeek);
    EXPECT_EQ(week->GetCount(), 15u);
    EXPECT_EQ(week->GetStringSelection().utf8_string(), "15");
    EXPECT_FALSE(advance->IsShown());
    const BestTeamSearch& search = frame->getBestTeamSearch();
    ASSERT_EQ(search.candidates[0].size(), 1u);
    EXPECT_EQ(search.candidates[0][0].name, candidate);
    EXPECT_EQ(search.candidates[0][0].weekCount, 15u);
    EXPECT_EQ(inFrame<wxSpinCtrl>(WindowIds::weekWeight(2))->GetValue(), 5);
    ASSERT_NE(inFrame<wxSpinCtrl>(WindowIds::weekWeight(14)), nullptr);
    EXPECT_EQ(inFrame<wxSpinCtrl>(WindowIds::weekWeight(14))->GetValue(), 1);
    EXPECT_EQ(frame->getWeekWeights().size(), 15u);
}

// A table copied from a spreadsheet comes as tab-separated text on the clipboard.
TEST_F(WeeklyInputTest, APastedTableIsReadAsTheImportReadsIt) {
    Dialog dialog(*pool, 15, std::cout);
    bool pastedFromClipboard = false;
    const int result = showModalWith(dialog, [&] {
        if (wxTheClipboard->Open()) {
            pastedFromClipboard =
                wxTheClipboard->SetData(new wxTextDataObject(week15Table(*pool, '\t')));
            wxTheClipboard->Close();
        }
        if (pastedFromClipboard) {
            click(dialog, Dialog::kPasteId);
        }
        // Without a clipboard under this display the text goes in as the button would put it.
        if (!dialog.logic().hasSource()) {
            dialog.pasteText(wxString::FromUTF8(week15Table(*pool, '\t')));
        }
        EXPECT_EQ(control<wxTextCtrl>(dialog, Dialog::kSourceId)->GetValue(), "pasted table");
        auto* preview = control<wxDataViewListCtrl>(dialog, Dialog::kPreviewId);
        EXPECT_EQ(preview->GetColumnCount(), 6u);
        EXPECT_EQ(preview->GetItemCount(), 8);
        EXPECT_EQ(preview->GetColumn(2)->GetTitle(), "C: Salary");
        EXPECT_EQ(control<wxChoice>(dialog, Dialog::kFirstFigureId + 2)->GetStringSelection(),
                  "C: Salary");
        EXPECT_TRUE(writeEnabled(dialog)) << problems(dialog);
        ConsoleCapture console;
        click(dialog, Dialog::kWriteId);
    });
    EXPECT_EQ(result, dialogresult::kWeekWritten);
    EXPECT_TRUE(fileExists(kDemo + "/pl-stats15.txt"));
    EXPECT_TRUE(fileExists(kDemo + "/games15.txt"));
    std::cout << (pastedFromClipboard ? "" : "(no clipboard: pasted directly)\n");
}

// A name the table spells otherwise is matched by hand and remembered: next week the same
// spelling matches by itself. Until it is matched, the roster player without a row stops the
// week.
TEST_F(WeeklyInputTest, AnUnmatchedNamePickedByHandIsRememberedNextTime) {
    std::string table = week15Table(*pool, ',');
    const std::string name = pool->positionPlayers[0][0].name;
    const std::string misspelt = "Zz" + name;
    table.replace(table.find("\n" + name + ",") + 1, name.size(), misspelt);
    writeFile("week15.csv", table);

    Dialog dialog(*pool, 15, std::cout);
    std::string before;
    const int result = showModalWith(dialog, [&] {
        ASSERT_TRUE(dialog.readFile("week15.csv"));
        before = problems(dialog);
        EXPECT_FALSE(writeEnabled(dialog));
        const std::vector<NameDecision>& names = dialog.logic().nameDecisions();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].sourceName, misspelt);
        selectNameRow(dialog, 0);
        const std::vector<wxString> choices = entriesOf(dialog, Dialog::kRosterNameId);
        const auto pick = std::find(choices.begin(), choices.end(), wxString::FromUTF8(name));
        ASSERT_NE(pick, choices.end());
        // The close names come first, right after the skip.
        EXPECT_EQ(pick - choices.begin(), 1);
        chooseItem(dialog, Dialog::kRosterNameId, static_cast<int>(pick - choices.begin()));
        EXPECT_TRUE(writeEnabled(dialog)) << problems(dialog);
        ConsoleCapture console;
        click(dialog, Dialog::kWriteId);
    });
    EXPECT_NE(before.find("roster player has no row"), std::string::npos) << before;
    ASSERT_EQ(result, dialogresult::kWeekWritten);
    EXPECT_NE(readFile(kDemo + "/aliases.csv").find("\"" + misspelt + "\",\"" + name + "\""),
              std::string::npos);
    EXPECT_NE(readFile(kDemo + "/pl-info15.txt").find(name + "\r\n"), std::string::npos);

    WeeklyInputDialogLogic next(*pool, 16);
    std::string error;
    ASSERT_TRUE(next.setSourceBytes(table, "week16.csv", error)) << error;
    EXPECT_TRUE(next.nameDecisions().empty());
    EXPECT_TRUE(next.absentPlayers().empty());
}

// Two columns that could give the season points: the dialog takes neither and will not write
// until the user chooses.
TEST_F(WeeklyInputTest, AnAmbiguousColumnIsRefusedUntilChosen) {
    std::string table = week15Table(*pool, ',');
    table.replace(0, table.find('\n'), "Player,Team,Salary,Points,GP,Games This Week,Pts");
    writeFile("week15.csv", table);
    Dialog dialog(*pool, 15, std::cout);
    const int result = showModalWith(dialog, [&] {
        ASSERT_TRUE(dialog.readFile("week15.csv"));
        auto* points = control<wxChoice>(dialog, Dialog::kFirstFigureId + 3);
        EXPECT_EQ(points->GetSelection(), wxNOT_FOUND);
        EXPECT_FALSE(writeEnabled(dialog));
        EXPECT_NE(problems(dialog).find("both 'Points' and 'Pts' could give the points"),
                  std::string::npos)
            << problems(dialog);
        chooseItem(dialog, Dialog::kFirstFigureId + 3, 4);  // D: Points
        EXPECT_TRUE(writeEnabled(dialog)) << problems(dialog);
        ConsoleCapture console;
        click(dialog, Dialog::kWriteId);
    });
    EXPECT_EQ(result, dialogresult::kWeekWritten);
    EXPECT_TRUE(fileExists(kDemo + "/pl-stats15.txt"));
}

// Escape cancels; a wrong value is shown with its line and keeps Write off; a save that fails
// leaves every file as it was. data/ stays byte for byte the same.
TEST_F(WeeklyInputTest, CancelAndErrorsLeaveDataUnchanged) {
    std::string table = week15Table(*pool, ',');
    const size_t secondRow = table.find('\n') + 1;
    const size_t thirdField = table.find(',', table.find(',', table.find(',', secondRow) + 1) + 1);
    table.insert(thirdField + 1, "n/a");  // the points of line 2 become "n/a<points>"
    writeFile("bad.csv", table);
    writeFile("good.csv", week15Table(*pool, ','));
    const auto before = folderSnapshot("./data");

    {
        Dialog dialog(*pool, 15, std::cout);
        const int result = showModalWith(dialog, [&] {
            ASSERT_TRUE(dialog.readFile("good.csv"));
            pressKey(*control<wxWindow>(dialog, Dialog::kPreviewId), WXK_ESCAPE);
        });
        EXPECT_EQ(result, dialogresult::kWeeklyInputCancelled);
    }
    EXPECT_EQ(folderSnapshot("./data"), before);

    {
        Dialog dialog(*pool, 15, std::cout);
        const int result = showModalWith(dialog, [&] {
            ASSERT_TRUE(dialog.readFile("bad.csv"));
            EXPECT_FALSE(writeEnabled(dialog));
            EXPECT_NE(problems(dialog).find("bad.csv line 2: points 'n/a"), std::string::npos)
                << problems(dialog);
            click(dialog, Dialog::kCancelId);
        });
        EXPECT_EQ(result, dialogresult::kWeeklyInputCancelled);
    }
    EXPECT_EQ(folderSnapshot("./data"), before);

    // The statistics file cannot replace what stands in its place: nothing of the week is
    // written, and the dialog stays open with the reason.
    std::filesystem::create_directory(kDemo + "/pl-stats15.txt");
    const auto withFolder = folderSnapshot("./data");
    {
        Dialog dialog(*pool, 15, std::cout);
        const int result = showModalWith(dialog, [&] {
            ASSERT_TRUE(dialog.readFile("good.csv"));
            ASSERT_TRUE(writeEnabled(dialog)) << problems(dialog);
            ConsoleCapture console;
            click(dialog, Dialog::kWriteId);
            EXPECT_TRUE(dialog.IsModal());
            EXPECT_NE(problems(dialog).find("Nothing written: "), std::string::npos)
                << problems(dialog);
            EXPECT_NE(problems(dialog).find("pl-stats15.txt"), std::string::npos)
                << problems(dialog);
            EXPECT_EQ(console.text(), "");
            click(dialog, Dialog::kCancelId);
        });
        EXPECT_EQ(result, dialogresult::kWeeklyInputCancelled);
    }
    EXPECT_EQ(folderSnapshot("./data"), withFolder);
}

// Real key presses through the display: Tab reaches every control in the order of the layout,
// Escape cancels, and Enter presses Write.
TEST_F(WeeklyInputTest, TabReachesEveryControlEscapeCancelsAndEnterWrites) {
    writeFile("good.csv", week15Table(*pool, ','));
    const auto pressKeys = [](Dialog& dialog, int firstFocus, const std::vector<int>& keys,
                              std::vector<int>* visited) {
        wxUIActionSimulator input;
        input.MouseMove(dialog.GetScreenRect().GetPosition() + wxPoint(30, 30));
        dialog.Raise();
        flushEvents();
        control<wxWindow>(dialog, firstFocus)->SetFocus();
        flushEvents();
        for (int key : keys) {
            if (visited != nullptr) {
                const wxWindow* focus = wxWindow::FindFocus();
                visited->push_back(focus != nullptr ? focus->GetId() : wxID_NONE);
            }
            input.Char(key);
            flushEvents();
        }
    };
    const auto before = folderSnapshot("./data");
    std::vector<int> visited;
    {
        Dialog dialog(*pool, 15, std::cout);
        const int result = showModalWith(dialog, [&] {
            ASSERT_TRUE(dialog.readFile("good.csv"));
            std::vector<int> keys(30, WXK_TAB);
            keys.push_back(WXK_ESCAPE);
            pressKeys(dialog, Dialog::kSourceId, keys, &visited);
        });
        EXPECT_EQ(result, dialogresult::kWeeklyInputCancelled);
    }
    EXPECT_EQ(folderSnapshot("./data"), before);
    // One round of Tab in the order of the layout. GTK does not tell wx which drop-down has
    // the focus (wxWindow::FindFocus gives none): those stops show as wxID_NONE, the six figure
    // choices after the preview and "For them" after the absent players. The roster-name
    // choice is off while no unmatched row is chosen.
    const int none = wxID_NONE;
    const std::vector<int> round = {Dialog::kSourceId,
                                    Dialog::kChooseFileId,
                                    Dialog::kPasteId,
                                    Dialog::kPreviewId,
                                    none,
                                    none,
                                    none,
                                    none,
                                    none,
                                    none,
                                    Dialog::kInfoFileId,
                                    Dialog::kStatsFileId,
                                    Dialog::kGamesFileId,
                                    Dialog::kReplaceId,
                                    Dialog::kCapId,
                                    Dialog::kNamesId,
                                    Dialog::kAbsentId,
                                    none,
                                    Dialog::kProblemsId,
                                    Dialog::kWriteId,
                                    Dialog::kCancelId,
                                    Dialog::kSourceId};
    ASSERT_GE(visited.size(), round.size());
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + round.size()), round);

    Dialog dialog(*pool, 15, std::cout);
    ConsoleCapture console;
    const int result = showModalWith(dialog, [&] {
        ASSERT_TRUE(dialog.readFile("good.csv"));
        pressKeys(dialog, Dialog::kCapId, {WXK_RETURN}, nullptr);
    });
    EXPECT_EQ(result, dialogresult::kWeekWritten);
    EXPECT_TRUE(fileExists(kDemo + "/pl-info15.txt"));
}

}  // namespace

}  // namespace rostrix
