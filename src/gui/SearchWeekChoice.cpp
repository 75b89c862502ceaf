/*
 * Decides whether a best-team search may run for the selected week, and under which salary cap. A
 * missing or out-of-range week is refused with a message. A pool with no cap searches with an
 * infinite cap. Otherwise the cap is looked up by week, and only a constant cap falls back to the
 * last listed value.
 */
#include "SearchWeekChoice.h"

#include <limits>

namespace rostrix {

namespace {

// Leaves canSearch false, so the caller shows the message instead of searching.
SearchWeekChoice refuse(std::string message) {
    SearchWeekChoice choice;
    choice.message = std::move(message);
    return choice;
}

SearchWeekChoice allow(double salaryCap) {
    SearchWeekChoice choice;
    choice.canSearch = true;
    choice.salaryCap = salaryCap;
    return choice;
}

}  // namespace

SearchWeekChoice chooseSearchWeek(unsigned weekCount, int week, SalaryCapType capType,
                                  const std::vector<double>& salaryCaps) {
    // An empty week selector gives -1 and lands here. The cast to unsigned only happens after week
    // < 0 is ruled out, so -1 cannot wrap to a large index.
    if (weekCount == 0 || week < 0 || static_cast<unsigned>(week) >= weekCount) {
        return refuse(
            "This pool has no weekly statistics yet, so there is no week to compute the best "
            "teams for.\nAdd the pl-stats files (pl-stats1.txt, pl-stats2.txt, ...) to the "
            "pool's folder and load the pool again.");
    }
    if (capType == SalaryCapType::None) {
        return allow(std::numeric_limits<double>::infinity());
    }
    const auto w = static_cast<size_t>(week);
    if (w < salaryCaps.size()) {
        return allow(salaryCaps[w]);
    }
    // With caps {50000} and week 3, a constant cap gives 50000, while a weekly cap falls through
    // to the refusal below.
    if (capType == SalaryCapType::Constant && !salaryCaps.empty()) {
        return allow(salaryCaps.back());
    }
    // The message counts weeks from 1, so index 2 reads as week 3.
    const std::string weekNumber = std::to_string(week + 1);
    return refuse("There is no salary cap for week " + weekNumber + ".\nAdd the cap of week " +
                  weekNumber + " to salarycap.txt (one line per week) and load the pool again.");
}

}  // namespace rostrix
