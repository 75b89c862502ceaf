#pragma once

#include <cstddef>
#include <vector>

namespace rostrix {

// The rows that index one of `count` entries, in the order given.
std::vector<int> rowsWithin(const std::vector<int>& rows, std::size_t count);

// The selected rows of a list of `count` entries in the order to remove them: highest first,
// so that earlier removals leave the later indices valid; each row once, none past the end.
std::vector<int> removalOrder(const std::vector<int>& rows, std::size_t count);

}  // namespace rostrix
