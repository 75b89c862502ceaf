/*
 * Chooses a week's cap in a fixed order: unlimited without a cap type, then the week's own line,
 * then a constant cap's last line, otherwise none.
 */
#include "data/WeekSalaryCap.h"

#include <limits>

namespace rostrix {

std::optional<double> salaryCapOfWeek(SalaryCapType capType, const std::vector<double>& salaryCaps,
                                      unsigned week) {
    if (capType == SalaryCapType::None) {
        return std::numeric_limits<double>::infinity();
    }
    if (week < salaryCaps.size()) {
        return salaryCaps[week];
    }
    // A constant cap with 3 lines gives week 5 the line at index 2.
    if (capType == SalaryCapType::Constant && !salaryCaps.empty()) {
        return salaryCaps.back();
    }
    return std::nullopt;
}

}  // namespace rostrix
