#pragma once

#include <vector>

namespace rostrix {

// One weight per week index; each weighted figure reads entries 0 to its week.
using WeekWeights = std::vector<int>;

}  // namespace rostrix
