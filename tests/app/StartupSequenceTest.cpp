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

namespace rostrix {

namespace {

template <class Window>
Window* openWindow() {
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
    wxTEST_DIALOG(runStartupSequence(*wxTheApp, store),
                  wxExpectModal<CreatePoolDialog>(
                      dialogresult::kCreateCancelled, [&](CreatePoolDialog& dialog) {
                          wasTopWindow = wxTheApp->GetTopWindow() == &dialog;
                      }));
    EXPECT_TRUE(wasTopWindow);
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
    EXPECT_EQ(store.dataDirectory, "./data/B");
}

}  // namespace

}  // namespace rostrix
