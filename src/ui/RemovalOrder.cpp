/*
 * Filters row indices to a list's bounds and orders them for removal.
 */
#include "ui/RemovalOrder.h"

#include <algorithm>
#include <functional>

namespace rostrix {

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
    // std::unique drops only adjacent repeats, which the descending sort has brought together: {2,
    // 5, 2, 9} with count 6 becomes {5, 2}.
    order.erase(std::unique(order.begin(), order.end()), order.end());
    return order;
}

}  // namespace rostrix
