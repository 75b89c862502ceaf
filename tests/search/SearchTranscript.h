#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <regex>
#include <sstream>
#include <string>

#include "search/ExactCount.h"

namespace rostrix {

// Checks the console text of a completed search of `teams` teams, `valid` of them within the
// cap: the header line first, the summary line last, both counts in the summary in the
// notation the search ended in (scientific with 2 decimals, otherwise fixed) and its rate
// tried / measured time as the stream writes it there; the elapsed seconds come from the
// clock.
// Returns the lines between the two, the progress lines.
inline std::string expectSearchTranscript(const std::string& text, ExactCount teams,
                                          ExactCount valid, bool scientific) {
    const std::string header =
        decimalText(teams) + " team combinations will be tested.  Please wait... \n";
    if (text.compare(0, header.size(), header) != 0) {
        ADD_FAILURE() << "header of:\n" << text.substr(0, 200);
        return {};
    }
    const std::size_t summary = text.rfind("Tried ");
    if (summary == std::string::npos || summary < header.size()) {
        ADD_FAILURE() << "no summary after the header in:\n" << text.substr(0, 200);
        return {};
    }
    const auto inNotation = [&](ExactCount count) {
        std::string digits;
        if (scientific) {
            appendScientific(digits, count, 2);
        } else {
            digits = decimalText(count);
        }
        return std::regex_replace(digits, std::regex("[.+]"), "\\$&");
    };
    const std::regex pattern("Tried " + inNotation(teams) + " teams \\(" + inNotation(valid) +
                             " valid\\) in ([0-9]+)s \\((.*) teams/s\\)\n");
    const std::string summaryLine = text.substr(summary);
    std::smatch match;
    if (!std::regex_match(summaryLine, match, pattern)) {
        ADD_FAILURE() << summaryLine;
    } else {
        // The rate is by the measured time, which the whole seconds printed round: finite,
        // and within a second of them.
        const int elapsed = std::stoi(match[1].str());
        const double rate = std::stod(match[2].str());
        const auto tried = static_cast<double>(teams);
        EXPECT_TRUE(std::isfinite(rate)) << summaryLine;
        EXPECT_GE(rate * 1.01 + 1, tried / (elapsed + 1)) << summaryLine;
        if (elapsed > 1) {
            EXPECT_LE(rate, tried / (elapsed - 1) * 1.01 + 1) << summaryLine;
        }
    }
    return text.substr(header.size(), summary - header.size());
}

}  // namespace rostrix
