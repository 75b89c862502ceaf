#include "SelectedRows.h"

#include <algorithm>
#include <functional>
#include <set>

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

std::vector<int> rowsWithin(const std::vector<int>& rows, std::size_t count) {
    std::vector<int> kept;
    for (int row : rows) {
        if (row >= 0 && static_cast<std::size_t>(row) < count) {
            kept.push_back(row);
        }
    }
    return kept;
}

std::vector<int> removalOrder(const std::vector<int>& rows, std::size_t count) {
    std::vector<int> order = rowsWithin(rows, count);
    std::sort(order.begin(), order.end(), std::greater<>());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    return order;
}

std::size_t autoAddCount(unsigned picks, std::size_t playerCount) {
    const std::size_t wanted = 2 * static_cast<std::size_t>(picks) + 3;
    return std::min(wanted, playerCount);
}
