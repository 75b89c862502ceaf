/*
 * Checks rowsOfBlocks, which turns inclusive row ranges into a list of rows. Blocks keep the order
 * they are given in, and a row already listed by an earlier block is not repeated.
 */
#include "SelectedRows.h"

#include <gtest/gtest.h>

namespace rostrix {

namespace {

using Rows = std::vector<int>;

TEST(SelectedRowsTest, BlocksGiveTheirRowsInBlockOrder) {
    EXPECT_EQ(rowsOfBlocks({{2, 4}, {7, 7}}), (Rows{2, 3, 4, 7}));
    EXPECT_EQ(rowsOfBlocks({{7, 7}, {0, 1}}), (Rows{7, 0, 1}));
    EXPECT_EQ(rowsOfBlocks({}), Rows{});
}

TEST(SelectedRowsTest, OverlappingBlocksListARowOnce) {
    // {2,2} and {3,3} list rows 2 and 3 first, so {1,4} adds only 1 and 4 after them.
    EXPECT_EQ(rowsOfBlocks({{2, 2}, {3, 3}, {1, 4}}), (Rows{2, 3, 1, 4}));
}

}  // namespace

}  // namespace rostrix
