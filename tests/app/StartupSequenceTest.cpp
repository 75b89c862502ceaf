/*
 * Drives the real start-up sequence and File menu in a fresh working folder, answering each modal
 * dialog with wxTEST_DIALOG and a chosen result, then inspects which top-level windows remain.
 * openWindow finds windows not yet queued for deletion, writeTwoPools supplies a catalogue so Load
 * Pool comes first, and openPoolA gives later tests an open main window on pool A. Events are
 * flushed after each sequence so destroyed dialogs and frames are really gone before the checks.
 */
#include <gtest/gtest.h>
#include <wx/app.h>

#include <iostream>
#include <string>

#include "ModalExpectations.h"
#include "TestFiles.h"
#include "WorkDirectory.h"
#include "WxTestApp.h"
#include "app/StartupSequence.h"
#include "dialogs/DialogResults.h"
#include "gui/MainFrame.h"
#include "gui/WindowIds.h"

namespace rostrix {

namespace {

template <class Window>
Window* openWindow() {
    // Windows destroyed with Destroy stay in the top-level list until idle processing deletes
    // them, so those pending deletion are skipped.
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* found = dynamic_cast<Window*>(window);
            found != nullptr && !wxPendingDelete.Member(found)) {
            return found;
        }
    }
    return nullptr;
}

// Writes a catalogue with the pools A and B, each with one position and no other file.
void writeTwoPools() {
    writeFile("./data/pools.dat", "2\r\nA\r\nB\r\n");
    for (const char* pool : {"A", "B"}) {
        writeFile(std::string("./data/") + pool + "/settings.txt",
                  "#positions\r\n1\r\n#position names\r\ncentre\r\ncentres\r\n#players per "
                  "position\r\n1\r\n#salary cap type\r\nconstant\r\n");
    }
}

// Runs the start-up sequence in a fresh folder; the first dialog is answered by `expectation`.
class StartupSequenceTest : public ::testing::Test {
protected:
    // Destroys whatever main window a test left open and flushes events so it is deleted, then
    // gives the app back the shared test parent frame as its top window, so the next test starts
    // without a leftover frame.
    void TearDown() override {
        if (auto* frame = openWindow<MainFrame>()) {
            frame->Destroy();
        }
        flushEvents();
        wxTheApp->SetTopWindow(testParentFrame());
    }

    WorkDirectory work;
};

TEST_F(StartupSequenceTest, WithoutPoolsCreateNewPoolComesFirstAndCancelEndsTheProgram) {
    PlayerManager store{std::cout};
    bool wasTopWindow = false;
    // The lambda runs while the dialog is modal, so it can see that the dialog was made the app's
    // top window.
    wxTEST_DIALOG(runStartupSequence(*wxTheApp, store),
                  wxExpectModal<CreatePoolDialog>(
                      dialogresult::kCreateCancelled, [&](CreatePoolDialog& dialog) {
                          wasTopWindow = wxTheApp->GetTopWindow() == &dialog;
                      }));
    EXPECT_TRUE(wasTopWindow);
    // Flushing lets pending deletions run before checking that no window is left.
    flushEvents();
    EXPECT_EQ(openWindow<CreatePoolDialog>(), nullptr);
    EXPECT_EQ(openWindow<MainFrame>(), nullptr);
}

TEST_F(StartupSequenceTest, WithPoolsLoadPoolComesFirstAndGivingUpEndsTheProgram) {
    writeTwoPools();
    PlayerManager store{std::cout};
    bool wasTopWindow = false;
    wxTEST_DIALOG(
        runStartupSequence(*wxTheApp, store),
        wxExpectModal<LoadPoolDialog>(dialogresult::kLoadCancelled, [&](LoadPoolDialog& dialog) {
            wasTopWindow = wxTheApp->GetTopWindow() == &dialog;
        }));
    EXPECT_TRUE(wasTopWindow);
    flushEvents();
    EXPECT_EQ(openWindow<LoadPoolDialog>(), nullptr);
    EXPECT_EQ(openWindow<MainFrame>(), nullptr);
}

TEST_F(StartupSequenceTest, AChosenPoolOpensTheMainWindow) {
    writeTwoPools();
    PlayerManager store{std::cout};
    // What Load does with the second pool, before it ends the dialog with 1.
    wxTEST_DIALOG(runStartupSequence(*wxTheApp, store),
                  wxExpectModal<LoadPoolDialog>(dialogresult::kPoolLoaded, [&](LoadPoolDialog&) {
                      store.loadPoolSeasonInfo(1);
                  }));
    flushEvents();
    EXPECT_EQ(openWindow<LoadPoolDialog>(), nullptr);
    auto* frame = openWindow<MainFrame>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(wxTheApp->GetTopWindow(), frame);
    // dataDirectory shows the pool chosen inside the dialog is the one the main window opened on.
    EXPECT_EQ(store.dataDirectory, "./data/B");
}

// Sends a menu command straight to the frame's event handling, as a click on the menu item would,
// without a real menu.
void chooseMenuItem(MainFrame* frame, int id) {
    wxCommandEvent chosen(wxEVT_MENU, id);
    chosen.SetEventObject(frame);
    frame->ProcessWindowEvent(chosen);
}

// Opens pool A at start-up and returns its window.
MainFrame* openPoolA(PlayerManager& store) {
    wxTEST_DIALOG(runStartupSequence(*wxTheApp, store),
                  wxExpectModal<LoadPoolDialog>(dialogresult::kPoolLoaded, [&](LoadPoolDialog&) {
                      store.loadPoolSeasonInfo(0);
                  }));
    flushEvents();
    // Null if the dialog's result did not lead to a main window; callers assert on it.
    return openWindow<MainFrame>();
}

TEST_F(StartupSequenceTest, TitleNamesTheOpenPool) {
    writeTwoPools();
    PlayerManager store{std::cout};
    MainFrame* frame = openPoolA(store);
    ASSERT_NE(frame, nullptr);
    // The title is the program's name and version followed by the pool's name.
    EXPECT_EQ(frame->GetTitle().utf8_string(), "Rostrix v0.1.0 - A");
}

// File > Close keeps the session, and Load Pool opens the next pool in a new window.
TEST_F(StartupSequenceTest, CloseThenLoadPoolOpensAnotherPool) {
    writeTwoPools();
    PlayerManager store{std::cout};
    MainFrame* first = openPoolA(store);
    ASSERT_NE(first, nullptr);
    bool windowHidden = false;
    wxTEST_DIALOG(chooseMenuItem(first, WindowIds::kMenuClose),
                  wxExpectModal<LoadPoolDialog>(dialogresult::kPoolLoaded, [&](LoadPoolDialog&) {
                      // Recorded while Load Pool is modal: the first window is already hidden
                      // before a new pool is chosen.
                      windowHidden = !first->IsShown();
                      store.loadPoolSeasonInfo(1);
                  }));
    flushEvents();
    EXPECT_TRUE(windowHidden);
    // The session of pool A is written into its own folder.
    EXPECT_TRUE(fileExists("./data/A/session.txt"));
    MainFrame* second = openWindow<MainFrame>();
    ASSERT_NE(second, nullptr);
    // A new frame is made for the second pool rather than the first being reused.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->IsShown());
    EXPECT_EQ(wxTheApp->GetTopWindow(), second);
    EXPECT_EQ(second->GetTitle().utf8_string(), "Rostrix v0.1.0 - B");
    EXPECT_EQ(store.dataDirectory, "./data/B");
}

TEST_F(StartupSequenceTest, CloseThenGivingUpEndsTheProgram) {
    writeTwoPools();
    PlayerManager store{std::cout};
    MainFrame* first = openPoolA(store);
    ASSERT_NE(first, nullptr);
    wxTEST_DIALOG(chooseMenuItem(first, WindowIds::kMenuClose),
                  wxExpectModal<LoadPoolDialog>(dialogresult::kLoadCancelled));
    flushEvents();
    // Cancelling after Close leaves no main window, neither the hidden first one nor a new one.
    EXPECT_EQ(openWindow<MainFrame>(), nullptr);
    EXPECT_EQ(openWindow<LoadPoolDialog>(), nullptr);
}

// File > New: a finished pool opens in the window; a cancelled one leaves the open pool as it
// was, its session still saved into its own folder.
TEST_F(StartupSequenceTest, NewOpensTheCreatedPoolAndCancelKeepsTheOpenOne) {
    writeTwoPools();
    PlayerManager store{std::cout};
    MainFrame* first = openPoolA(store);
    ASSERT_NE(first, nullptr);
    // What Create does before its editor: the pool is made; the editor is then cancelled.
    wxTEST_DIALOG(
        chooseMenuItem(first, WindowIds::kMenuNew),
        wxExpectModal<CreatePoolDialog>(dialogresult::kCreateCancelled, [&](CreatePoolDialog&) {
            std::string message;
            std::vector<std::string> singular{"goalie"}, plural{"goalies"};
            // A fatal assertion inside the lambda only returns from the lambda, so a failed
            // creation is reported but the dialog still ends with its result.
            ASSERT_TRUE(store.createPool("Half", singular, plural, {1}, 1, message)) << message;
        }));
    flushEvents();
    // The cancelled creation leaves the first frame open and the store's folder at pool A even
    // though pool Half was created.
    EXPECT_EQ(openWindow<MainFrame>(), first);
    EXPECT_EQ(store.dataDirectory, "./data/A");

    wxTEST_DIALOG(
        chooseMenuItem(first, WindowIds::kMenuNew),
        wxExpectModal<CreatePoolDialog>(dialogresult::kCreateFinished, [&](CreatePoolDialog&) {
            std::string message;
            std::vector<std::string> singular{"goalie"}, plural{"goalies"};
            ASSERT_TRUE(store.createPool("C", singular, plural, {1}, 1, message)) << message;
        }));
    flushEvents();
    MainFrame* second = openWindow<MainFrame>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetTitle().utf8_string(), "Rostrix v0.1.0 - C");
    EXPECT_EQ(store.dataDirectory, "./data/C");
    // The new pool's names are what createPool was given.
    EXPECT_EQ(store.pluralNames, (std::vector<std::string>{"goalies"}));
}

}  // namespace

}  // namespace rostrix
