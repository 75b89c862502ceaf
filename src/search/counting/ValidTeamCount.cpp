#include "search/counting/ValidTeamCount.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "search/counting/FrequencyCount.h"
#include "search/counting/OffStepCount.h"
#include "search/counting/PeopleClassCount.h"
#include "search/counting/SortedSumCounter.h"
#include "search/counting/StepTableCount.h"
#include "search/counting/TransformCount.h"
#include "search/engine/SharedPeople.h"

namespace rostrix {

namespace {

// A few costs off the others' steps, as one salary a dollar off, are set apart; every way of
// taking them reads the same tables, but the ways double with each.
constexpr std::size_t kMostOffStep = 16;

// Measured: a comparison of the sorted-sum walk takes about as long as eight butterflies of a
// transform.
constexpr double kButterfliesPerComparison = 8;

// Ways of taking people from the classes of the groups of positions that share people, each
// counted as a problem of its own: two positions picking 4 and 4 give 25.
constexpr std::size_t kMostClassTerms = 4096;

}  // namespace

ExactCount countValidTeams(const SearchProblem& problem, const CapTest& cap,
                           const SumAccuracy& costs, const FastSearchOptions& options,
                           const CancelFlag* cancel, WorkProgress* progress) {
    if (sharesPeople(problem)) {
        SortedSumCounter counter(problem, cap, options, cancel, progress);
        if (costs.exact || cap.reach == CapReach::EveryTeam) {
            if (const std::optional<ExactCount> valid = countByPeopleClasses(
                    problem, cap, options, kMostClassTerms,
                    counter.estimatedWork() * kButterfliesPerComparison, cancel)) {
                return *valid;
            }
        }
        if (isRequested(cancel)) {
            return 0;
        }
        return counter.count();
    }
    const bool tables = costs.exact && options.maxCostTableEntries > 0;
    if (tables) {
        if (const std::optional<ExactCount> valid =
                countByStepTables(problem, cap, options.maxCostTableEntries, cancel)) {
            return *valid;
        }
        if (const std::optional<ExactCount> valid = countWithOffStepCandidates(
                problem, cap, options.maxCostTableEntries, kMostOffStep, cancel)) {
            return *valid;
        }
    }
    SortedSumCounter counter(problem, cap, options, cancel, progress);
    // Whole costs too fine for the tables, such as whole dollars: by frequencies or by cost
    // with transforms, whichever takes less time, when that is less than walking one group
    // against the other.
    if (costs.exact) {
        const double walkWork = counter.estimatedWork() * kButterfliesPerComparison;
        const FrequencyCount byFrequencies(frequencyProblemOf(problem, cap));
        const double frequencyWork = byFrequencies.estimatedWork();
        if (const std::optional<ExactCount> valid =
                countByTransforms(problem, cap, options.transformBlockLength,
                                  std::min(walkWork, frequencyWork), cancel, progress)) {
            return *valid;
        }
        if (frequencyWork < walkWork) {
            if (const std::optional<ExactCount> valid = byFrequencies.count(cancel, progress)) {
                return *valid;
            }
        }
    }
    if (isRequested(cancel)) {
        return 0;
    }
    return counter.count();
}

}  // namespace rostrix
