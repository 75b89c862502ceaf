#pragma once

#include <string>
#include <vector>

#include "SalaryCapType.h"

namespace rostrix {

// Whether a search can run for the selected week, and under which salary cap.
struct SearchWeekChoice {
    bool canSearch = false;
    double salaryCap = 0;
    std::string message;  // why not, for an "Invalid Input" message box
};

// `week` is the 0-based selection of the week selector (-1 when nothing is selected).
// A pool without a cap searches with no limit; a constant cap carries the last line of
// salarycap.txt to later weeks; a weekly cap must be listed for the week itself.
SearchWeekChoice chooseSearchWeek(unsigned weekCount, int week, SalaryCapType capType,
                                  const std::vector<double>& salaryCaps);

}  // namespace rostrix
