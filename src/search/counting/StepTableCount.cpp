/*
 * Counts the teams within the cap exactly by tabulating, for each position, how many index sets of
 * its picks reach each cost in steps, then convolving those tables position by position up to the
 * cap and summing the result. Before building anything it bounds every table's length by the
 * lesser of the position's dearest picks and the cap, and gives up when the tables or the
 * combining work would pass their limits, when partial counts might overflow, or on a cancel.
 */
#include "search/counting/StepTableCount.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

#include "search/counting/CostSteps.h"

namespace rostrix {

namespace {

using Wide = __int128;
using CostTable = std::vector<ExactCount>;  // index: cost in steps; value: number of sets

// Combining two tables costs the product of their lengths; beyond this the count by cost is
// slower than the other methods.
constexpr double kMostCombineWork = 4e8;

// The number of index sets of the position's picks at every total in steps below `length`.
CostTable tabulatePosition(const CostSteps::Position& position, std::size_t length,
                           const CancelFlag* cancel) {
    // bySize[j][s] counts the sets of j steps, among those seen so far, that total s; the empty
    // set alone costs 0.
    std::vector<CostTable> bySize(position.picks + 1, CostTable(length, 0));
    bySize[0][0] = 1;
    std::size_t seen = 0;
    for (const std::int64_t w : position.steps) {
        if (isRequested(cancel)) {
            return {};
        }
        ++seen;
        const std::size_t shift = static_cast<std::size_t>(w);
        // j runs downward so that each step joins a set at most once, because bySize[j - 1] is
        // read before this step updates it. For example, with picks 2 and steps {1, 2},
        // bySize[2][3] ends at 1.
        for (std::size_t j = std::min<std::size_t>(position.picks, seen); j >= 1; --j) {
            const CostTable& fewer = bySize[j - 1];
            CostTable& more = bySize[j];
            // Totals at or past `length` are dropped, and s stays at or above shift, so s - shift
            // never underflows.
            for (std::size_t s = length; s-- > shift;) {
                more[s] += fewer[s - shift];
            }
        }
    }
    return std::move(bySize[position.picks]);
}

// (a * b)[s] for s below `length`.
CostTable combine(const CostTable& a, const CostTable& b, std::size_t length) {
    CostTable result(length, 0);
    for (std::size_t i = 0; i < a.size() && i < length; ++i) {
        if (a[i] == 0) {
            continue;
        }
        // Clipping b here keeps i + j below length, so costs past the cap are never formed.
        const std::size_t last = std::min(b.size(), length - i);
        for (std::size_t j = 0; j < last; ++j) {
            result[i + j] += a[i] * b[j];
        }
    }
    return result;
}

}  // namespace

std::optional<ExactCount> countByStepTables(const SearchProblem& problem, const CapTest& cap,
                                            std::size_t maxEntries, const CancelFlag* cancel) {
    assert(cap.reach == CapReach::SomeTeams && cap.margin == 0);
    if (countTeamsExactly(problem) == kLargestCount) {
        return std::nullopt;  // partial counts might not fit
    }
    const CostSteps measured = measureInCostSteps(problem, cap);
    // A negative cap in steps means even the cheapest team is over the cap.
    if (measured.capSteps < 0) {
        return ExactCount{0};
    }
    const Wide capSteps = measured.capSteps;
    std::size_t entries = 0;
    double work = 0;
    Wide combinedLength = 1;
    // Table lengths: costs 0 to length - 1 of a position are within the cap.
    std::vector<std::size_t> lengths;
    for (const CostSteps::Position& position : measured.positions) {
        std::vector<std::int64_t> dearest = position.steps;
        std::partial_sort(dearest.begin(), dearest.begin() + position.picks, dearest.end(),
                          std::greater<std::int64_t>());
        const Wide most =
            std::accumulate(dearest.begin(), dearest.begin() + position.picks, Wide{0});
        // For example, with picks 2, steps {0, 3, 5} and a cap of 6 steps, the dearest pair sums
        // to 8, so the length is 7.
        const Wide length = std::min(most, capSteps) + 1;
        if (length > static_cast<Wide>(maxEntries)) {
            return std::nullopt;
        }
        lengths.push_back(static_cast<std::size_t>(length));
        entries += (position.picks + 1) * lengths.back();
        // The running product's length grows by length - 1 per position but never past capSteps +
        // 1; the work adds this position's tabulation to its combine.
        combinedLength = std::min(combinedLength + length - 1, capSteps + 1);
        work += static_cast<double>(position.steps.size()) * position.picks *
                    static_cast<double>(length) +
                static_cast<double>(combinedLength) * static_cast<double>(length);
    }
    // Two tables of the combined length are alive at once during a combine: the running product
    // and its result.
    if (entries + 2 * static_cast<std::size_t>(combinedLength) > maxEntries ||
        work > kMostCombineWork) {
        return std::nullopt;
    }

    CostTable teams = {1};
    for (std::size_t p = 0; p < measured.positions.size(); ++p) {
        const CostTable sets = tabulatePosition(measured.positions[p], lengths[p], cancel);
        if (sets.empty()) {
            return std::nullopt;
        }
        const std::size_t length = std::min<std::size_t>(teams.size() + sets.size() - 1,
                                                         static_cast<std::size_t>(capSteps + 1));
        teams = combine(teams, sets, length);
    }
    // Every entry left is a team cost within the cap, so their sum is the count.
    return std::accumulate(teams.begin(), teams.end(), ExactCount{0});
}

}  // namespace rostrix
