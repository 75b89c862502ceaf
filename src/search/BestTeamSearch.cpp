#include "BestTeamSearch.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <iostream>

#include "SelectionSteps.h"
#include "TeamCount.h"

namespace rostrix {

BestTeamSearch::BestTeamSearch(const std::vector<unsigned>& picks)
    : positionCount(static_cast<unsigned>(picks.size())),
      picksPerPosition(picks),
      candidates(picks.size()),
      candidateCosts(picks.size()),
      candidatePoints(picks.size()) {}

void BestTeamSearch::addCandidate(unsigned position, const Player& player) {
    candidates[position].push_back(player);
    countPossibleTeams();
}

void BestTeamSearch::removeCandidate(unsigned position, unsigned index) {
    std::vector<Player>& list = candidates[position];
    list.erase(list.begin() + static_cast<long>(index));
    countPossibleTeams();
}

unsigned BestTeamSearch::candidateCount(unsigned position) const {
    return static_cast<unsigned>(candidates[position].size());
}

double BestTeamSearch::countPossibleTeams() {
    std::vector<std::size_t> counts;
    for (const std::vector<Player>& list : candidates) {
        counts.push_back(list.size());
    }
    possibleTeams = possibleTeamCount(picksPerPosition, counts);
    return possibleTeams;
}

void BestTeamSearch::computeBestTeams(int searchWeek, double cap, int keep,
                                      const WeekWeights& searchWeights) {
    runSearch(searchWeek, cap, keep, searchWeights, false);
}

void BestTeamSearch::computeBestTeamsPlain(int searchWeek, double cap, int keep,
                                           const WeekWeights& searchWeights) {
    runSearch(searchWeek, cap, keep, searchWeights, true);
}

void BestTeamSearch::runSearch(int searchWeek, double cap, int keep,
                               const WeekWeights& searchWeights, bool plain) {
    salaryCap = cap;
    week = searchWeek;
    keepCount = std::max(keep, 1);
    weights = searchWeights;
    for (unsigned p = 0; p < positionCount; ++p) {
        candidateCosts[p].clear();
        candidatePoints[p].clear();
        for (const Player& player : candidates[p]) {
            candidateCosts[p].push_back(player.costInWeek(week));
            candidatePoints[p].push_back(player.weightedProjectedPoints(week, weights));
        }
    }
    const std::time_t start = std::time(nullptr);
    bestTeams.clear();
    countPossibleTeams();
    std::cout << std::fixed << std::setprecision(0) << possibleTeams
              << " team combinations will be tested.  Please wait... \n";

    const SearchProblem numbers = problem();
    const SearchOutcome outcome =
        plain ? runPlainSearch(numbers, std::cout) : runFastSearch(numbers, std::cout);
    for (const KeptTeam& kept : outcome.teams) {
        bestTeams.push_back(buildTeam(kept.selection));
    }

    const int elapsed = static_cast<int>(std::time(nullptr) - start);
    const double rate = outcome.tried / elapsed;
    std::cout << "Tried " << outcome.tried << " teams (" << outcome.valid << " valid) in "
              << elapsed << "s (" << rate << " teams/s)\n";
}

CandidateSelection BestTeamSearch::firstSelection() const {
    return firstSelectionFor(picksPerPosition);
}

bool BestTeamSearch::nextSelection(CandidateSelection& selection) const {
    return advanceSelection(
        picksPerPosition, [this](std::size_t p) { return candidates[p].size(); }, selection);
}

double BestTeamSearch::selectionCost(const CandidateSelection& selection) const {
    return sumOverSelection(candidateCosts, selection);
}

double BestTeamSearch::selectionPoints(const CandidateSelection& selection) const {
    return sumOverSelection(candidatePoints, selection);
}

TeamCombination BestTeamSearch::buildTeam(const CandidateSelection& selection) const {
    TeamCombination team;
    team.salaryCap = salaryCap;
    team.week = week;
    team.weights = weights;
    team.clearTeam();
    for (std::size_t p = 0; p < selection.size(); ++p) {
        for (const unsigned index : selection[p]) {
            team.addPlayer(candidates[p][index]);
        }
    }
    return team;
}

SearchProblem BestTeamSearch::problem() const {
    SearchProblem numbers;
    numbers.picks = picksPerPosition;
    numbers.costs = candidateCosts;
    numbers.points = candidatePoints;
    numbers.salaryCap = salaryCap;
    numbers.keepCount = keepCount;
    return numbers;
}

}  // namespace rostrix
