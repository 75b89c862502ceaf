/*
 * Holds the candidates chosen at each position and runs the search over them. Adding or removing a
 * candidate recounts possibleTeams. Every computeBestTeams overload, like computeBestTeamsPlain,
 * calls runSearch. runSearch turns the candidates into costs and weighted points for one week,
 * plus a table of people shared between positions. It then runs the fast or plain engine. Once the
 * teams are final, it copies the search's parameters, costs and teams into the members.
 * selectionCost and selectionPoints read those copied costs and points, so they reflect the last
 * adopted search rather than later candidate edits.
 */
#include "search/BestTeamSearch.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <map>
#include <string>
#include <utility>

#include "search/SearchSummary.h"
#include "search/engine/PossibleTeamCount.h"
#include "search/engine/SearchEngines.h"
#include "search/engine/SelectionSteps.h"

namespace rostrix {

// Every per-position vector is sized from picks. candidateCosts and candidatePoints stay empty per
// position until a search adopts its numbers.
BestTeamSearch::BestTeamSearch(const std::vector<unsigned>& picks)
    : positionCount(static_cast<unsigned>(picks.size())),
      picksPerPosition(picks),
      candidates(picks.size()),
      candidateCosts(picks.size()),
      candidatePoints(picks.size()) {}

void BestTeamSearch::addCandidate(unsigned position, const Player& player) {
    assert(position < positionCount);
    candidates[position].push_back(player);
    // Recounting here keeps possibleTeams current after every change to the lists.
    countPossibleTeams();
}

void BestTeamSearch::removeCandidate(unsigned position, unsigned index) {
    assert(position < positionCount && index < candidates[position].size());
    std::vector<Player>& list = candidates[position];
    // Later candidates move down one index.
    list.erase(list.begin() + static_cast<long>(index));
    countPossibleTeams();
}

// Unlike removeCandidate, this has no bounds check on position.
unsigned BestTeamSearch::candidateCount(unsigned position) const {
    return static_cast<unsigned>(candidates[position].size());
}

double BestTeamSearch::countPossibleTeams() {
    std::vector<std::size_t> counts;
    for (const std::vector<Player>& list : candidates) {
        counts.push_back(list.size());
    }
    // possibleTeams holds the count as a double; exactPossibleTeams gives it exactly.
    possibleTeams = possibleTeamCount(picksPerPosition, counts);
    return possibleTeams;
}

ExactCount BestTeamSearch::exactPossibleTeams() const {
    std::vector<std::size_t> counts;
    for (const std::vector<Player>& list : candidates) {
        counts.push_back(list.size());
    }
    ExactCount teams = 0;
    // When exactTeamCount reports that the count does not fit, the result is clamped to
    // kLargestCount.
    return exactTeamCount(picksPerPosition, counts, teams) ? teams : kLargestCount;
}

void BestTeamSearch::computeBestTeams(int searchWeek, double cap, int keep,
                                      const WeekWeights& searchWeights, std::ostream& console) {
    runSearch(searchWeek, cap, keep, searchWeights, false, console, nullptr);
}

bool BestTeamSearch::computeBestTeams(int searchWeek, double cap, int keep,
                                      const WeekWeights& searchWeights, std::ostream& console,
                                      const CancelFlag& cancel) {
    // CountUnfinished also yields false, although bestTeams then already holds the new teams.
    return runSearch(searchWeek, cap, keep, searchWeights, false, console, &cancel) ==
           SearchEnd::Finished;
}

void BestTeamSearch::computeBestTeams(int searchWeek, double cap, int keep,
                                      const WeekWeights& searchWeights, std::ostream& console,
                                      const std::function<void()>& teamsKnown) {
    runSearch(searchWeek, cap, keep, searchWeights, false, console, nullptr, teamsKnown);
}

SearchEnd BestTeamSearch::computeBestTeams(int searchWeek, double cap, int keep,
                                           const WeekWeights& searchWeights, std::ostream& console,
                                           const CancelFlag& cancel,
                                           const std::function<void()>& teamsKnown) {
    return runSearch(searchWeek, cap, keep, searchWeights, false, console, &cancel, teamsKnown);
}

void BestTeamSearch::computeBestTeamsPlain(int searchWeek, double cap, int keep,
                                           const WeekWeights& searchWeights,
                                           std::ostream& console) {
    runSearch(searchWeek, cap, keep, searchWeights, true, console, nullptr);
}

namespace {

// A person is a roster name, matched as the store matches weekly files: the n-th candidate of
// a name at one position is the same person as the n-th of that name at another. Empty when
// no one is a candidate at two positions.
std::vector<std::vector<std::uint32_t>> peopleOf(const std::vector<std::vector<Player>>& lists) {
    // Keys are a name and its rank among same-named candidates at one position. Numbers are handed
    // out in order of first appearance: numbers.size() is read before the insertion, giving 0, 1,
    // 2 and so on.
    std::map<std::pair<std::string, unsigned>, std::uint32_t> numbers;
    std::vector<std::vector<std::uint32_t>> people(lists.size());
    bool shared = false;
    for (std::size_t p = 0; p < lists.size(); ++p) {
        std::map<std::string, unsigned> seenHere;
        for (const Player& player : lists[p]) {
            // For example, position 0 lists "A", "A" and position 1 lists "A". Then position 0
            // gets (A,0)=0 and (A,1)=1. Position 1 finds (A,0) already present, so shared becomes
            // true and people is [[0,1],[0]].
            const unsigned rank = seenHere[player.name]++;
            const auto [at, added] = numbers.try_emplace(
                {player.name, rank}, static_cast<std::uint32_t>(numbers.size()));
            shared = shared || !added;
            people[p].push_back(at->second);
        }
    }
    // An empty table tells the engine that no person appears at two positions.
    return shared ? people : std::vector<std::vector<std::uint32_t>>{};
}

}  // namespace

SearchEnd BestTeamSearch::runSearch(int searchWeek, double cap, int keep,
                                    const WeekWeights& searchWeights, bool plain,
                                    std::ostream& console, const CancelFlag* cancel,
                                    const std::function<void()>& teamsKnown) {
    SearchProblem numbers;
    numbers.picks = picksPerPosition;
    numbers.costs.resize(positionCount);
    numbers.points.resize(positionCount);
    for (unsigned p = 0; p < positionCount; ++p) {
        for (const Player& player : candidates[p]) {
            numbers.costs[p].push_back(player.costInWeek(searchWeek));
            numbers.points[p].push_back(player.weightedProjectedPoints(searchWeek, searchWeights));
        }
    }
    numbers.people = peopleOf(candidates);
    numbers.salaryCap = cap;
    // A keep count below 1 keeps one team.
    numbers.keepCount = std::max(keep, 1);
    const std::time_t start = std::time(nullptr);
    const auto measureStart = std::chrono::steady_clock::now();
    // Refreshes possibleTeams before the count is printed.
    countPossibleTeams();
    const ExactCount teams = exactPossibleTeams();
    // The count in full: a double would show a rounded number beyond 2^53 teams.
    console << std::fixed << std::setprecision(0);
    writeCount(console, teams);
    console << " team combinations will be tested.  Please wait... \n";

    // A search cancelled before its teams are final leaves the previous one's results; one
    // whose caller wants its teams early hands them over as soon as they are final.
    bool adopted = false;
    // The members change only here. A search cancelled before this runs therefore leaves the
    // previous results, costs and weights untouched.
    const auto adopt = [&](const std::vector<KeptTeam>& found) {
        salaryCap = cap;
        week = searchWeek;
        keepCount = numbers.keepCount;
        weights = searchWeights;
        candidateCosts = numbers.costs;
        candidatePoints = numbers.points;
        bestTeams.clear();
        for (const KeptTeam& kept : found) {
            // Selections index the candidate lists as they stand now, so the lists must not change
            // during the search.
            bestTeams.push_back(buildTeam(kept.selection));
        }
        adopted = true;
    };
    KeptTeamsKnown early;
    if (teamsKnown) {
        // The engine calls this once its kept teams are final. The results are adopted before the
        // caller is told, so teamsKnown always sees bestTeams filled.
        early = [&](const std::vector<KeptTeam>& found) {
            adopt(found);
            teamsKnown();
        };
    }
    // Only the fast engine receives the early callback. With the plain engine, teamsKnown fires
    // after the search ends.
    const SearchOutcome outcome = plain ? runPlainSearch(numbers, console, cancel)
                                        : runFastSearch(numbers, console, {}, cancel, early);
    // A cancel after adoption keeps the new teams, but the counts are unknown, so both are zeroed.
    if (outcome.cancelled && adopted) {
        triedTeams = 0;
        validTeams = 0;
        console << "Search cancelled while counting the valid teams; the best teams found are "
                   "kept, the count was not finished.\n";
        return SearchEnd::CountUnfinished;
    }
    if (outcome.cancelled) {
        console << "Search cancelled; the best teams of the previous search are kept.\n";
        return SearchEnd::Cancelled;
    }
    // Adopts at the end when the early callback never ran, e.g. for the plain engine or when no
    // teamsKnown was given.
    if (!adopted) {
        adopt(outcome.teams);
        if (teamsKnown) {
            teamsKnown();
        }
    }
    triedTeams = outcome.tried;
    validTeams = outcome.valid;

    // Whole seconds come from the wall clock; the steady clock gives a fractional duration. Both
    // go to the summary.
    const int elapsed = static_cast<int>(std::time(nullptr) - start);
    const std::chrono::duration<double> measured = std::chrono::steady_clock::now() - measureStart;
    writeSearchSummary(console, outcome.tried, outcome.valid, elapsed, measured.count());
    return SearchEnd::Finished;
}

CandidateSelection BestTeamSearch::firstSelection() const {
    return firstSelectionFor(picksPerPosition);
}

bool BestTeamSearch::nextSelection(CandidateSelection& selection) const {
    // The lambda gives advanceSelection each position's current candidate count.
    return advanceSelection(
        picksPerPosition, [this](std::size_t p) { return candidates[p].size(); }, selection);
}

double BestTeamSearch::selectionCost(const CandidateSelection& selection) const {
    // Uses the costs cached by the last adopted search, not costs recomputed from candidates.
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
    // Cap, week and weights are set before the team is cleared and filled.
    team.clearTeam();
    for (std::size_t p = 0; p < selection.size(); ++p) {
        for (const unsigned index : selection[p]) {
            team.addPlayer(candidates[p][index]);
        }
    }
    return team;
}

}  // namespace rostrix
