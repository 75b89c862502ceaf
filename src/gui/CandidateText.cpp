/*
 * Turns a best-team search's per-position candidate and pick counts into two texts for the
 * candidate page: a one-line summary, and the body of the "Not enough players" message, which is
 * empty when no position is short.
 */
#include "CandidateText.h"

#include <algorithm>

#include "TextUtil.h"

namespace rostrix {

namespace {

// A position past the end of the name list gives an empty name, so a short name list is never read
// past its end.
std::string nameAt(const std::vector<std::string>& names, unsigned position) {
    return position < names.size() ? names[position] : std::string();
}

}  // namespace

std::string candidateSummaryText(const std::vector<std::string>& pluralNames,
                                 const BestTeamSearch& search) {
    std::string text;
    for (unsigned i = 0; i < search.positionCount; ++i) {
        text += nameAt(pluralNames, i) + ": " + std::to_string(search.candidateCount(i)) + "/" +
                std::to_string(search.picksPerPosition[i]) + " - ";
    }
    // Each position's part ends in " - ", so the count follows the last one directly, e.g.
    // "Forwards: 5/3 - 120 possible teams" for a single position.
    return text + formatDouble(search.possibleTeams) + " possible teams";
}

std::string missingCandidatesText(const std::vector<std::string>& singularNames,
                                  const std::vector<std::string>& pluralNames,
                                  const BestTeamSearch& search) {
    std::string text =
        "You have not added chosen enough players to consider in the calculation of the best "
        "teams.\nYou need to add \n";
    bool anyShort = false;
    for (unsigned i = 0; i < search.positionCount; ++i) {
        const unsigned have = search.candidateCount(i);
        const unsigned need = search.picksPerPosition[i];
        if (have >= need) {
            continue;
        }
        anyShort = true;
        // have is below need here, so the unsigned subtraction cannot wrap; 1 candidate for 3
        // picks gives "  2 more" and the plural name.
        const unsigned missing = need - have;
        text += "  " + std::to_string(missing) + " more " +
                (missing == 1 ? nameAt(singularNames, i) : nameAt(pluralNames, i)) + "\n";
    }
    // The header alone is never returned; an empty text tells the caller that no position is
    // short.
    return anyShort ? text : std::string();
}

}  // namespace rostrix
