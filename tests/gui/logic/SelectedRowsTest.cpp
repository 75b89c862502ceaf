#include "SelectedRows.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<int>;

TEST(SelectedRowsTest, BlocksGiveTheirRowsInBlockOrder) {
    EXPECT_EQ(rowsOfBlocks({{2, 4}, {7, 7}}), (Rows{2, 3, 4, 7}));
    EXPECT_EQ(rowsOfBlocks({{7, 7}, {0, 1}}), (Rows{7, 0, 1}));
    EXPECT_EQ(rowsOfBlocks({}), Rows{});
}

TEST(SelectedRowsTest, OverlappingBlocksListARowOnce) {
    EXPECT_EQ(rowsOfBlocks({{2, 2}, {3, 3}, {1, 4}}), (Rows{2, 3, 1, 4}));
}

TEST(SelectedRowsTest, RowsWithinDropsRowsPastTheEnd) {
    EXPECT_EQ(rowsWithin({4, 0, 5, 2, -1}, 5), (Rows{4, 0, 2}));
}

TEST(SelectedRowsTest, RemovalGoesFromTheHighestRowDownEachRowOnce) {
    EXPECT_EQ(removalOrder({0, 2}, 3), (Rows{2, 0}));
    EXPECT_EQ(removalOrder({1, 3, 1, 0, 3}, 4), (Rows{3, 1, 0}));
    EXPECT_EQ(removalOrder({1, 6, 3}, 3), (Rows{1}));
    EXPECT_EQ(removalOrder({0}, 0), Rows{});
}

TEST(SelectedRowsTest, AutoAddTakesTwicePicksPlusThreeOrWhatThereIs) {
    struct Case {
        unsigned picks;
        size_t players;
        size_t expected;
    };
    for (const Case& c : {Case{2, 30, 7}, Case{1, 30, 5}, Case{0, 30, 3}, Case{2, 7, 7},
                          Case{2, 4, 4}, Case{3, 0, 0}}) {
        EXPECT_EQ(autoAddCount(c.picks, c.players), c.expected)
            << c.picks << " picks, " << c.players << " players";
    }
}

}  // namespace
