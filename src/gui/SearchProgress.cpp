/*
 * Runs the best-team search on a worker thread while the GUI thread polls it. The two threads
 * share the result `end`, the `ended` and `teamsFinal` flags and the cancel flag. Every poll
 * interval the loop works out the elapsed time and the time left, and reports teamsKnown once. It
 * opens the dialog after the delay SearchProgressLogic sets, pulses it, calls tick and yields to
 * the event loop. Once the worker ends, the thread is joined and the dialog closed before
 * returning.
 */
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

SearchEnd runSearchWithProgress(wxWindow* parent, BestTeamSearch& search, int week,
                                double salaryCap, int keepCount, const WeekWeights& weights,
                                const SearchWatchers& watchers) {
    SearchProgressLogic logic(search.exactPossibleTeams());
    CancelFlag cancel;
    std::atomic<bool> ended{false};
    std::atomic<bool> teamsFinal{false};
    // Written by the worker alone; it is read only after join, which makes the write visible here.
    SearchEnd end = SearchEnd::Cancelled;
    const auto start = std::chrono::steady_clock::now();
    // No input reaches the windows until the search ends; they still repaint.
    wxWindowDisabler blockInput;
    // bestTeams is not touched by the search again once it has announced them, so the window
    // may read them while the count goes on.
    std::thread worker([&] {
        end = search.computeBestTeams(week, salaryCap, keepCount, weights, std::cout, cancel,
                                      [&] { teamsFinal.store(true, std::memory_order_release); });
        ended.store(true, std::memory_order_release);
    });
    std::unique_ptr<wxProgressDialog> progress;
    std::string shownMessage;
    long lastTick = 0;
    while (!ended.load(std::memory_order_acquire)) {
        wxMilliSleep(SearchProgressLogic::kPollIntervalMs);
        const long elapsed =
            static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now() - start)
                                  .count());
        const std::optional<long> left =
            SearchProgressLogic::timeLeftMs(elapsed, cancel.doneFraction());
        // teamsKnown is reported at most once, because areTeamsKnown stays true after
        // logic.teamsKnown(). It is not reported once Cancel has been requested.
        if (!logic.areTeamsKnown() && teamsFinal.load(std::memory_order_acquire) &&
            !cancel.isRequested()) {
            logic.teamsKnown();
            if (watchers.teamsKnown) {
                watchers.teamsKnown();
            }
        }
        // ended is read again so that a search ending during this pass opens no dialog.
        if (logic.shouldShowDialog(elapsed, ended.load())) {
            logic.dialogShown();
            shownMessage = logic.dialogMessage(left);
            // The range of 100 is never stepped; the dialog is only pulsed, and it blocks the rest
            // of the application while it is up.
            progress = std::make_unique<wxProgressDialog>(
                toWxString(SearchProgressLogic::dialogTitle()), toWxString(shownMessage), 100,
                parent, wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME);
        }
        if (progress != nullptr && !cancel.isRequested()) {
            const std::string message = logic.dialogMessage(left);
            // An empty string leaves the dialog's text as it is, so new text is passed only when
            // the message has changed.
            const wxString newMessage = message == shownMessage ? wxString() : toWxString(message);
            shownMessage = message;
            // Pulse is false once Cancel was pressed.
            if (!progress->Pulse(newMessage)) {
                cancel.request();
            }
        }
        // tick runs at most once per kTimeTextIntervalMs of elapsed time, measured from the last
        // call; the first call comes once that much time has passed since the start.
        if (watchers.tick && elapsed - lastTick >= SearchProgressLogic::kTimeTextIntervalMs) {
            lastTick = elapsed;
            watchers.tick(elapsed, left);
        }
        // Repaints, and timers, which Pulse leaves waiting.
        if (wxTheApp != nullptr) {
            wxTheApp->Yield(true);
        }
    }
    // The join must come before returning: the worker's lambda holds references to locals of this
    // frame, and `end` is final only after it.
    worker.join();
    progress.reset();
    std::cout.flush();
    return end;
}

}  // namespace rostrix
