/*
 * Checks rowsWithin and removalOrder: rows outside [0, count) are dropped, and the removal order
 * runs from the highest row down with each row once.
 */
#include "ui/RemovalOrder.h"

#include <gtest/gtest.h>

namespace rostrix {

namespace {

using Rows = std::vector<int>;

TEST(RemovalOrderTest, RowsWithinDropsRowsPastTheEnd) {
    // With 5 rows, 5 and -1 fall outside, and the rest keep their given order.
    EXPECT_EQ(rowsWithin({4, 0, 5, 2, -1}, 5), (Rows{4, 0, 2}));
}

TEST(RemovalOrderTest, GoesFromTheHighestRowDownEachRowOnceNonePastTheEnd) {
    struct Case {
        const char* label;
        Rows rows;
        std::size_t count;
        Rows expected;
    };
    // Each case carries a label so a failing expectation names it; with count 0 even row 0 is out
    // of range.
    const Case cases[] = {
        {"two rows", {0, 2}, 3, {2, 0}},
        {"repeated rows", {1, 3, 1, 0, 3}, 4, {3, 1, 0}},
        {"rows past the end", {1, 6, 3}, 3, {1}},
        {"negative row", {-1, 0}, 2, {0}},
        {"empty list", {0}, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(removalOrder(c.rows, c.count), c.expected) << c.label;
    }
}

}  // namespace

}  // namespace rostrix
