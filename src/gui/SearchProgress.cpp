#include "gui/SearchProgress.h"

#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "gui/SearchProgressLogic.h"
#include "search/CancelFlag.h"
#include "ui/WxText.h"

namespace rostrix {

bool runSearchWithProgress(wxWindow* parent, BestTeamSearch& search, int week, double salaryCap,
                           int keepCount, const WeekWeights& weights) {
    SearchProgressLogic logic(search.exactPossibleTeams());
    CancelFlag cancel;
    std::atomic<bool> ended{false};
    bool completed = false;
    const auto start = std::chrono::steady_clock::now();
    // No input reaches the windows until the search ends; they still repaint.
    wxWindowDisabler blockInput;
    std::thread worker([&] {
        completed = search.computeBestTeams(week, salaryCap, keepCount, weights, std::cout, cancel);
        ended.store(true);
    });
    std::unique_ptr<wxProgressDialog> progress;
    while (!ended.load()) {
        wxMilliSleep(SearchProgressLogic::kPollIntervalMs);
        const long elapsed =
            static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now() - start)
                                  .count());
        if (logic.shouldShowDialog(elapsed, ended.load())) {
            logic.dialogShown();
            progress = std::make_unique<wxProgressDialog>(
                toWxString(SearchProgressLogic::dialogTitle()), toWxString(logic.dialogMessage()),
                100, parent, wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME);
        }
        // Pulse is false once Cancel was pressed.
        if (progress != nullptr && !cancel.isRequested() && !progress->Pulse()) {
            cancel.request();
        }
        // Repaints, and timers, which Pulse leaves waiting.
        if (wxTheApp != nullptr) {
            wxTheApp->Yield(true);
        }
    }
    worker.join();
    progress.reset();
    std::cout.flush();
    return completed;
}

}  // namespace rostrix
