/*
 * Pure functions behind the Weekly Input tab: week numbers derived from the complete weeks on
 * disk, and the two button labels.
 */
#include "gui/WeeklyInputPageLogic.h"

#include <climits>

#include "data/CompleteWeeks.h"

namespace rostrix {

unsigned weekToInput(const std::string& poolDirectory) {
    // UINT_MAX as the limit counts every complete week on disk; 3 complete weeks gives week 4, and
    // none gives week 1.
    return completeWeekCount(poolDirectory, UINT_MAX) + 1;
}

unsigned weekToAdvanceTo(const std::string& poolDirectory, unsigned loadedWeeks) {
    const unsigned onDisk = completeWeekCount(poolDirectory, UINT_MAX);
    // 5 weeks on disk with 3 loaded gives 5; a disk count equal to or below the loaded count gives
    // 0.
    return onDisk > loadedWeeks ? onDisk : 0;
}

std::string inputButtonLabel(unsigned week) {
    return "Input Stats for Week " + std::to_string(week);
}

std::string advanceButtonLabel(unsigned week) {
    return "Advance to Week " + std::to_string(week);
}

}  // namespace rostrix
