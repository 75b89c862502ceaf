#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "data/Player.h"
#include "data/SortOperations.h"
#include "data/WeekWeights.h"
#include "search/CancelFlag.h"
#include "search/ExactCount.h"
#include "search/TeamCombination.h"
#include "search/engine/SearchProblem.h"

namespace rostrix {

// How a search that may be cancelled ended.
enum class SearchEnd {
    Finished,
    // Cancelled while the valid teams were counted: the best teams are the new search's, and
    // triedTeams and validTeams are not known (both 0).
    CountUnfinished,
    // Cancelled before its teams were known: the previous search's results stay.
    Cancelled,
};

// The candidates chosen at every position and the best teams of the last search.
class BestTeamSearch : public SortOperations<BestTeamSearch> {
public:
    explicit BestTeamSearch(const std::vector<unsigned>& picks);

    void addCandidate(unsigned position, const Player& player);
    void removeCandidate(unsigned position, unsigned index);
    unsigned candidateCount(unsigned position) const;
    double countPossibleTeams();
    // The number of possible teams exactly (possibleTeams holds it as a double);
    // kLargestCount when it does not fit 128 bits.
    [[nodiscard]] ExactCount exactPossibleTeams() const;

    // Runs the search and prints its lines on `console` (leaving the number format of its last
    // line in force there); afterwards bestTeams holds the result. Needs as many candidates at
    // each position as it has picks (a position short of candidates tries no team). A keep
    // count below 1 keeps one team.
    void computeBestTeams(int searchWeek, double cap, int keep, const WeekWeights& searchWeights,
                          std::ostream& console);
    // The same, stopping soon once `cancel` is requested (from another thread): then the
    // results and caches of the previous search stay as they were, one console line says
    // so, and the result is false.
    bool computeBestTeams(int searchWeek, double cap, int keep, const WeekWeights& searchWeights,
                          std::ostream& console, const CancelFlag& cancel);
    // The same, calling `teamsKnown` as soon as bestTeams holds the final teams, while the
    // valid teams are still being counted (or at the end, when the search cannot tell sooner).
    void computeBestTeams(int searchWeek, double cap, int keep, const WeekWeights& searchWeights,
                          std::ostream& console, const std::function<void()>& teamsKnown);
    // The same, cancellable, calling `teamsKnown` (on the searching thread) as soon as
    // bestTeams holds the new teams; a cancel after that keeps them.
    SearchEnd computeBestTeams(int searchWeek, double cap, int keep,
                               const WeekWeights& searchWeights, std::ostream& console,
                               const CancelFlag& cancel, const std::function<void()>& teamsKnown);
    // The same through the plain odometer, team by team: the reference the fast engine is
    // checked against; the program itself does not use it.
    void computeBestTeamsPlain(int searchWeek, double cap, int keep,
                               const WeekWeights& searchWeights, std::ostream& console);

    CandidateSelection firstSelection() const;
    bool nextSelection(CandidateSelection& selection) const;
    double selectionCost(const CandidateSelection& selection) const;
    double selectionPoints(const CandidateSelection& selection) const;
    TeamCombination buildTeam(const CandidateSelection& selection) const;

    std::vector<std::vector<Player>>& sortableLists() { return candidates; }

    unsigned positionCount = 0;
    std::vector<unsigned> picksPerPosition;
    std::vector<std::vector<Player>> candidates;
    double salaryCap = 0;
    int week = 0;
    std::vector<std::vector<double>> candidateCosts;
    std::vector<std::vector<double>> candidatePoints;
    std::vector<TeamCombination> bestTeams;
    int keepCount = 25;
    double possibleTeams = 0;
    WeekWeights weights;
    // The exact counts of teams tried and within the cap of the last search.
    ExactCount triedTeams = 0;
    ExactCount validTeams = 0;

private:
    SearchEnd runSearch(int searchWeek, double cap, int keep, const WeekWeights& searchWeights,
                        bool plain, std::ostream& console, const CancelFlag* cancel,
                        const std::function<void()>& teamsKnown = {});
};

}  // namespace rostrix
