#pragma once

#include <string>
#include <vector>

#include "data/PlayerManager.h"
#include "data/PlayerSorting.h"
#include "data/SalaryCapType.h"
#include "data/WeekWeights.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

// The salary cap a search of the 0-based `week` runs under, as the window decides it: none is
// no limit, a constant cap carries the last line of salarycap.txt on, a weekly cap must be
// listed for the week. False with a message when there is none.
bool searchCap(int week, SalaryCapType capType, const std::vector<double>& salaryCaps, double& cap,
               std::string& errorMessage);

// The short names of the list orders, in the order help and messages list them.
struct SortName {
    const char* name;
    SortKey key;
};
inline constexpr SortName kSortNames[] = {
    {"name", SortKey::ByName},
    {"team", SortKey::ByTeam},
    {"cost", SortKey::ByCost},
    {"points", SortKey::ByPoints},
    {"games", SortKey::ByGames},
    {"ppg", SortKey::ByPointsPerGame},
    {"wppg", SortKey::ByWeightedPointsPerGame},
    {"gtw", SortKey::ByGamesThisWeek},
    {"projected", SortKey::ByWeightedProjectedPoints},
    {"rating", SortKey::ByWeightedRating},
};

// "name, team, ... or rating".
std::string sortNameList();

// A sort key by its short name, in any case.
bool sortKeyFromText(const std::string& text, SortKey& key);

// Names of a candidates file: one per line; blank lines and lines beginning with # skipped.
// Each is matched to a roster name like an import and added at every position whose roster
// holds it, in roster order. False with messages for lines that match no roster name.
bool addListedCandidates(const std::string& path, const PlayerManager& pool, BestTeamSearch& search,
                         std::vector<std::string>& errors);

// "centres: 1 of 2" for every position short of candidates; empty when the search can run.
std::vector<std::string> shortPositions(const PlayerManager& pool, const BestTeamSearch& search);

}  // namespace rostrix
