#pragma once

#include <optional>
#include <string>

#include "data/WeekWeights.h"

namespace rostrix {

// "--week N" checked against the weeks a pool has (1 to `weekCount`); without N the last.
// False with a message when there is no such week.
bool chooseWeekNumber(const std::optional<unsigned>& asked, unsigned weekCount,
                      unsigned& weekNumber, std::string& errorMessage);

// Why a --weights text is not a list of whole numbers 0 to 100 separated by commas ("'x' (week
// 2) is not ..."), or "" when it is one; an empty text is the default, all 1.
std::string weekWeightsFault(const std::string& text);

// "--weights 1,2,3": one weight per week from week 1, each 0 to 100 as on the Weekly
// Weightings tab; weeks not given weigh 1, as in the window. An empty text gives all 1.
bool parseWeekWeights(const std::string& text, unsigned weekCount, WeekWeights& weights,
                      std::string& errorMessage);

}  // namespace rostrix
