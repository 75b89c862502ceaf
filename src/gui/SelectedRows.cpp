/*
 * Flattens selected row blocks into row indices in first-appearance order, using a set to drop
 * repeats; a block whose bottom lies above its top adds no rows.
 */
#include "SelectedRows.h"

#include <set>

namespace rostrix {

std::vector<int> rowsOfBlocks(const std::vector<RowBlock>& blocks) {
    std::vector<int> rows;
    std::set<int> seen;
    for (const RowBlock& block : blocks) {
        for (int row = block.topRow; row <= block.bottomRow; ++row) {
            if (seen.insert(row).second) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

}  // namespace rostrix
