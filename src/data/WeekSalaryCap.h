#pragma once

#include <optional>
#include <vector>

#include "data/SalaryCapType.h"

namespace rostrix {

// The salary cap that a search of the 0-based `week` runs under, from the pool's cap type and
// the lines of salarycap.txt: no limit (+infinity) for a pool without a cap, otherwise the
// week's own line; a constant cap carries its last line to later weeks. Empty when the pool
// lists no cap that applies to the week.
std::optional<double> salaryCapOfWeek(SalaryCapType capType, const std::vector<double>& salaryCaps,
                                      unsigned week);

}  // namespace rostrix
