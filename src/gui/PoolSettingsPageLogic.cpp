/*
 * The wx-free text and parsing behind the Pool Settings tab: the drop-down items built from the
 * caps, the reading of typed text back into a cap, the caps after one entry, and the read-only
 * texts for positions and cap kind. capEntry accepts a bare number or the chosen item's own "<cap>
 * - Week <n>" text, so pressing Enter on an unchanged item of a whole cap sets that same cap.
 */
#include "gui/PoolSettingsPageLogic.h"

#include <charconv>
#include <cmath>

#include "data/SalaryCapFile.h"
#include "data/TextUtil.h"

namespace rostrix {

namespace {

// Digits only, with no sign: a cap is never negative.
std::optional<double> wholeNumber(std::string_view text) {
    // from_chars into an unsigned type rejects a leading sign, and a value too large for unsigned
    // long long gives an error. The rest != end check rejects trailing text such as "12a".
    unsigned long long value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || rest != end) {
        return std::nullopt;
    }
    return static_cast<double>(value);
}

std::string itemText(const std::string& cap, size_t week) {
    return cap + " - Week " + std::to_string(week + 1);
}

}  // namespace

std::string capText(double cap) {
    std::string line = salaryCapFileText({cap});
    // The file's line without its CR LF.
    return line.substr(0, line.size() - 2);
}

std::vector<std::string> salaryCapItems(const std::vector<double>& caps) {
    std::vector<std::string> items;
    for (size_t week = 0; week < caps.size(); ++week) {
        items.push_back(itemText(capText(caps[week]), week));
    }
    // The extra item is numbered one past the last listed week: 3 caps give "(new cap) - Week 4".
    items.push_back(itemText("(new cap)", caps.size()));
    return items;
}

std::optional<double> capEntry(const std::string& typed, int chosenItem) {
    if (chosenItem < 0) {
        return std::nullopt;
    }
    const std::string text = trimWhitespace(typed);
    if (const std::optional<double> cap = wholeNumber(text)) {
        return cap;
    }
    // The suffix is built for the chosen week only. With chosenItem 1, "34500000 - Week 2" gives
    // 34500000, but "34500000 - Week 3" gives nothing. The size check requires some text before
    // the suffix.
    const std::string suffix = " - Week " + std::to_string(chosenItem + 1);
    if (text.size() > suffix.size() &&
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return wholeNumber(trimWhitespace(text.substr(0, text.size() - suffix.size())));
    }
    return std::nullopt;
}

std::vector<double> capsWithEntry(std::vector<double> caps, int item, double cap) {
    if (item < 0) {
        return caps;
    }
    const auto week = static_cast<size_t>(item);
    if (week >= caps.size()) {
        // Any weeks between the last listed one and `item` are also given `cap`: with 2 caps and
        // item 4, weeks 3 to 5 all get the new cap.
        caps.resize(week + 1, cap);
    }
    caps[week] = cap;
    return caps;
}

std::string positionsText(const PlayerManager& pool) {
    std::string text;
    for (unsigned position = 0; position < pool.positionCount; ++position) {
        if (!text.empty()) {
            text += '\n';
        }
        const unsigned picks =
            position < pool.picksPerPosition.size() ? pool.picksPerPosition[position] : 0;
        text += pool.getPluralName(position) + " (" + pool.getSingularName(position) +
                "): " + std::to_string(picks) + " to pick";
    }
    return text;
}

std::string capKindText(SalaryCapType capType) {
    switch (capType) {
        case SalaryCapType::Weekly:
            return "Weekly: each week has its own cap";
        case SalaryCapType::None:
            return "None: every team is within the cap";
        case SalaryCapType::Constant:
            // Constant breaks out to the final return, which also covers any value the switch does
            // not name.
            break;
    }
    return "Constant: a week past the last one listed keeps the last cap";
}

bool poolHasNoCap(SalaryCapType capType, const std::vector<double>& caps) {
    return capType == SalaryCapType::None || caps.empty();
}

}  // namespace rostrix
