#include "search/engine/WorkProgress.h"

#include <algorithm>

namespace rostrix {

WorkProgress::WorkProgress(ProgressLines& progressLines, ExactCount teamCount,
                           const CancelFlag* cancel)
    : lines(progressLines), teams(teamCount), cancelFlag(cancel) {}

void WorkProgress::reach(double fraction) {
    if (isRequested(cancelFlag) || !(fraction > 0)) {
        return;
    }
    if (cancelFlag != nullptr) {
        cancelFlag->reportDone(std::min(fraction, 1.0));
    }
    // Whole lines only; the last ones wait for finish(), so a rounded fraction never writes a
    // line for teams not yet accounted for.
    const double share = std::min(fraction, 1.0) * static_cast<double>(teams);
    const ExactCount step = lines.interval();
    ExactCount reached = static_cast<ExactCount>(share) / step * step;
    reached = std::min(reached, teams / step * step);
    if (reached > written) {
        lines.writeLinesBetween(written, reached);
        written = reached;
    }
}

void WorkProgress::finish() {
    if (isRequested(cancelFlag)) {
        return;
    }
    if (cancelFlag != nullptr) {
        cancelFlag->reportDone(1.0);
    }
    if (teams > written) {
        lines.writeLinesBetween(written, teams);
        written = teams;
    }
}

}  // namespace rostrix
