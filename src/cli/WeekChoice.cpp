#include "cli/WeekChoice.h"

#include <sstream>

#include "data/TextUtil.h"

namespace rostrix {

bool chooseWeekNumber(const std::optional<unsigned>& asked, unsigned weekCount,
                      unsigned& weekNumber, std::string& errorMessage) {
    if (weekCount == 0) {
        errorMessage =
            "the pool has no weekly statistics yet (no pl-stats1.txt), so there is "
            "no week to work on";
        return false;
    }
    weekNumber = asked.value_or(weekCount);
    if (weekNumber < 1 || weekNumber > weekCount) {
        errorMessage = "--week " + std::to_string(weekNumber) + ": the pool has weeks 1 to " +
                       std::to_string(weekCount);
        return false;
    }
    return true;
}

bool parseWeekWeights(const std::string& text, unsigned weekCount, WeekWeights& weights,
                      std::string& errorMessage) {
    weights.assign(weekCount, 1);
    if (trimWhitespace(text).empty()) {
        return true;
    }
    std::istringstream in(text);
    std::string item;
    for (unsigned week = 0; std::getline(in, item, ','); ++week) {
        const std::string trimmed = trimWhitespace(item);
        unsigned value = 0;
        const bool digitsOnly =
            !trimmed.empty() && trimmed.find_first_not_of("0123456789") == std::string::npos;
        if (!digitsOnly || trimmed.size() > 3 || !readUnsigned(trimmed, value) || value > 100) {
            errorMessage = "--weights: '" + trimmed + "' (week " + std::to_string(week + 1) +
                           ") is not a whole number from 0 to 100";
            return false;
        }
        if (week >= weekCount) {
            errorMessage = "--weights: " + std::to_string(week + 1) +
                           " weights given, but the pool has " + std::to_string(weekCount) +
                           " weeks";
            return false;
        }
        weights[week] = static_cast<int>(value);
    }
    return true;
}

}  // namespace rostrix
