/*
 * Checks the week a command asks for and turns a --weights text into one weight per week.
 * weekWeightsFault and parseWeekWeights split the text the same way through weightItems, so
 * parseWeekWeights checks first and then reads the same items again.
 */
#include "cli/WeekChoice.h"

#include <sstream>
#include <vector>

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
    // Without --week the last week is taken; an asked 0 is refused like a week past weekCount.
    weekNumber = asked.value_or(weekCount);
    if (weekNumber < 1 || weekNumber > weekCount) {
        errorMessage = "--week " + std::to_string(weekNumber) + ": the pool has weeks 1 to " +
                       std::to_string(weekCount);
        return false;
    }
    return true;
}

namespace {

// A weight as the Weekly Weightings tab takes it: digits only, 0 to 100.
bool readWeight(const std::string& text, unsigned& value) {
    const bool digitsOnly =
        !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    // The three-digit limit keeps readUnsigned far from overflow before the range check: "007"
    // reads as 7, "1000" is refused.
    return digitsOnly && text.size() <= 3 && readUnsigned(text, value) && value <= 100;
}

std::vector<std::string> weightItems(const std::string& text) {
    std::vector<std::string> items;
    // Whitespace-only text gives no items, the default. A blank item as in "1,,2" is kept and
    // later refused, while a trailing comma yields no final item with getline.
    if (trimWhitespace(text).empty()) {
        return items;
    }
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        items.push_back(trimWhitespace(item));
    }
    return items;
}

}  // namespace

std::string weekWeightsFault(const std::string& text) {
    const std::vector<std::string> items = weightItems(text);
    for (size_t week = 0; week < items.size(); ++week) {
        unsigned value = 0;
        if (!readWeight(items[week], value)) {
            return "'" + items[week] + "' (week " + std::to_string(week + 1) +
                   ") is not a whole number from 0 to 100";
        }
    }
    return "";
}

bool parseWeekWeights(const std::string& text, unsigned weekCount, WeekWeights& weights,
                      std::string& errorMessage) {
    // Filled before any check, so even on failure `weights` holds weekCount ones.
    weights.assign(weekCount, 1);
    const std::string fault = weekWeightsFault(text);
    if (!fault.empty()) {
        errorMessage = "--weights: " + fault;
        return false;
    }
    const std::vector<std::string> items = weightItems(text);
    if (items.size() > weekCount) {
        errorMessage = "--weights: " + std::to_string(items.size()) +
                       " weights given, but the pool has " + std::to_string(weekCount) + " weeks";
        return false;
    }
    for (size_t week = 0; week < items.size(); ++week) {
        unsigned value = 0;
        // The result can be ignored because weekWeightsFault accepted every item. Example: "3,0"
        // with 5 weeks gives 3, 0, 1, 1, 1.
        readWeight(items[week], value);
        weights[week] = static_cast<int>(value);
    }
    return true;
}

}  // namespace rostrix
