/*
 * Runs gtest inside a wxWidgets application. main passes the arguments to gtest first, then starts
 * wx with TestApp. TestApp's OnInit installs the assert handler, shows the shared parent frame and
 * queues the test run for when the event loop starts. After the run the frame is destroyed and the
 * loop exits, and OnRun returns the gtest result as the process exit code.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>

#include <string>

#include "WxTestApp.h"

namespace {

// Null before OnInit and after the run; testParentFrame returns it as is.
wxFrame* parentFrame = nullptr;

// A wx assert inside a test is a failure of that test, never a dialog.
void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assert in " << func.utf8_str().data() << ": " << cond.utf8_str().data() << " "
        << msg.utf8_str().data();
}

class TestApp : public wxApp {
public:
    bool OnInit() override {
        wxSetAssertHandler(failOnAssert);
        wxInitAllImageHandlers();
        parentFrame = new wxFrame(nullptr, wxID_ANY, "Rostrix tests");
        parentFrame->Show();
        // Run the tests once the event loop is running.
        CallAfter([this] {
            // Running from the loop lets tests process events; destroying the frame and exiting
            // the loop afterwards lets OnRun return.
            result = RUN_ALL_TESTS();
            parentFrame->Destroy();
            parentFrame = nullptr;
            ExitMainLoop();
        });
        return true;
    }

    int OnRun() override {
        wxApp::OnRun();
        return result;
    }

private:
    // Stays 1, a failing exit code, if the queued run never happens.
    int result = 1;
};

}  // namespace

namespace rostrix {

wxFrame* testParentFrame() {
    return parentFrame;
}

void flushEvents() {
    // Repeated yields give events posted while handling earlier ones a chance to run too.
    for (int i = 0; i < 3; ++i) {
        wxYield();
    }
}
}  // namespace rostrix

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new TestApp);
    return wxEntry(argc, argv);
}
