#pragma once

#include <string>
#include <vector>

#include "BestTeamSearch.h"

namespace rostrix {

// The summary under the Add buttons: "<plural>: <candidates>/<picks> - " for every position,
// then the count of possible teams and " possible teams".
std::string candidateSummaryText(const std::vector<std::string>& pluralNames,
                                 const BestTeamSearch& search);

// The text of the "Not enough players" message, or an empty text when every position holds
// at least as many candidates as it has picks.
std::string missingCandidatesText(const std::vector<std::string>& singularNames,
                                  const std::vector<std::string>& pluralNames,
                                  const BestTeamSearch& search);

}  // namespace rostrix
