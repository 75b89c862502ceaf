#pragma once

#include "search/CancelFlag.h"
#include "search/ExactCount.h"
#include "search/engine/ProgressLines.h"

namespace rostrix {

// The progress lines of a search whose teams are accounted for in bulk: a long count tells
// how far it has come, and the lines of the teams accounted for so far are written then,
// none after a cancel was requested.
class WorkProgress {
public:
    WorkProgress(ProgressLines& lines, ExactCount teams, const CancelFlag* cancel);

    // `fraction` (0 to 1) of the teams are accounted for; never goes back.
    void reach(double fraction);
    // Every team is accounted for.
    void finish();

private:
    ProgressLines& lines;
    ExactCount teams;
    ExactCount written = 0;  // the teams whose lines are written
    const CancelFlag* cancelFlag;
};

// Reports a fraction to a progress that may be absent.
inline void reachProgress(WorkProgress* progress, double fraction) {
    if (progress != nullptr) {
        progress->reach(fraction);
    }
}

}  // namespace rostrix
