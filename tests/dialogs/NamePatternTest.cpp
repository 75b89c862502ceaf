/*
 * Checks the two adjustments that keep a name pattern consistent: a name position above the length
 * raises the length to meet it, and a length below the name position lowers the position to meet
 * it, while pairs already in range come back unchanged.
 */
#include <gtest/gtest.h>

#include "NamePattern.h"

namespace rostrix {

namespace {

struct PatternCase {
    const char* label;
    NamePattern before;
    NamePattern expected;
};

TEST(NamePatternTest, NamePositionAboveTheLengthRaisesTheLength) {
    const PatternCase cases[] = {
        {"inside the pattern", {2, 3}, {2, 3}},
        {"equal", {3, 3}, {3, 3}},
        {"above", {5, 3}, {5, 5}},
        {"at the top of the range", {100, 1}, {100, 100}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(afterNamePositionChanged(c.before), c.expected) << c.label;
    }
}

// The row {100, 1} gives {1, 1}, so the position falls to the length itself rather than to a fixed
// floor.
TEST(NamePatternTest, LengthBelowTheNamePositionLowersThePosition) {
    const PatternCase cases[] = {
        {"inside the pattern", {2, 3}, {2, 3}},
        {"equal", {3, 3}, {3, 3}},
        {"below", {5, 2}, {2, 2}},
        {"down to one", {100, 1}, {1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(afterPatternLengthChanged(c.before), c.expected) << c.label;
    }
}

}  // namespace

}  // namespace rostrix
