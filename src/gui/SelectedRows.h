#pragma once

#include <cstddef>
#include <vector>

// A block of selected grid rows, top and bottom included.
struct RowBlock {
    int topRow = 0;
    int bottomRow = 0;
};

// Every row of the blocks, block by block and top to bottom within a block. Overlapping
// blocks can name a row twice; it is listed once, where it first appears.
std::vector<int> rowsOfBlocks(const std::vector<RowBlock>& blocks);

// The rows that index one of `count` entries, in the order given.
std::vector<int> rowsWithin(const std::vector<int>& rows, std::size_t count);

// The rows to remove from a list of `count` entries, highest first so that earlier removals
// leave the later indices valid; each row once, none past the end.
std::vector<int> removalOrder(const std::vector<int>& rows, std::size_t count);

// How many players Auto Add takes from the top of a position's list: 2 * picks + 3, or all
// of them when the position holds fewer.
std::size_t autoAddCount(unsigned picks, std::size_t playerCount);
