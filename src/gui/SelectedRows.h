#pragma once

#include <cstddef>
#include <vector>

namespace rostrix {

// A block of selected grid rows, top and bottom included.
struct RowBlock {
    int topRow = 0;
    int bottomRow = 0;
};

// Every row of the blocks, block by block and top to bottom within a block. Overlapping
// blocks can name a row twice; it is listed once, where it first appears.
std::vector<int> rowsOfBlocks(const std::vector<RowBlock>& blocks);

}  // namespace rostrix
