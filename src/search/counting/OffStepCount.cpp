#include "search/counting/OffStepCount.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include "search/counting/CostSteps.h"
#include "search/counting/StepTableCount.h"
#include "search/engine/SumAccuracy.h"

namespace rostrix {

namespace {

// All candidates of a position that are left cost the same: any step will do.
constexpr std::int64_t kAnyStep = std::numeric_limits<std::int64_t>::max();

struct Candidate {
    std::size_t position = 0;
    std::size_t index = 0;
    std::int64_t cost = 0;
};

// The greatest common divisor of the differences between the costs of each position's
// candidates that are not set apart.
std::int64_t stepWithout(const std::vector<Candidate>& candidates,
                         const std::vector<bool>& setApart) {
    std::int64_t step = 0;
    std::vector<std::int64_t> first;  // each position's first cost not set apart
    std::vector<bool> seen;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        if (setApart[c]) {
            continue;
        }
        const Candidate& candidate = candidates[c];
        if (candidate.position >= first.size()) {
            first.resize(candidate.position + 1, 0);
            seen.resize(candidate.position + 1, false);
        }
        if (!seen[candidate.position]) {
            seen[candidate.position] = true;
            first[candidate.position] = candidate.cost;
            continue;
        }
        step = std::gcd(step, candidate.cost - first[candidate.position]);
    }
    return step == 0 ? kAnyStep : step;
}

// The teams of the candidates not set apart, `taken[p]` fewer in position p, within `cap`.
std::optional<ExactCount> countRest(const SearchProblem& problem,
                                    const std::vector<Candidate>& candidates,
                                    const std::vector<bool>& setApart,
                                    const std::vector<unsigned>& taken, double cap,
                                    std::size_t maxEntries, const CancelFlag* cancel) {
    SearchProblem rest;
    rest.picks.assign(problem.picks.size(), 0);
    rest.costs.assign(problem.picks.size(), {});
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        if (!setApart[c]) {
            rest.costs[candidates[c].position].push_back(static_cast<double>(candidates[c].cost));
        }
    }
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        rest.picks[p] = problem.picks[p] - taken[p];
        if (rest.picks[p] > rest.costs[p].size()) {
            return ExactCount{0};
        }
    }
    rest.points = rest.costs;
    const CapTest restCap = makeCapTest(cap, analyseSums(rest.picks, rest.costs));
    switch (restCap.reach) {
        case CapReach::NoTeam:
            return ExactCount{0};
        case CapReach::EveryTeam:
            return countTeamsExactly(rest);
        case CapReach::SomeTeams:
            break;
    }
    return countByStepTables(rest, restCap, maxEntries, cancel);
}

}  // namespace

std::optional<ExactCount> countWithOffStepCandidates(const SearchProblem& problem,
                                                     const CapTest& cap, std::size_t maxEntries,
                                                     std::size_t mostOffStep,
                                                     const CancelFlag* cancel) {
    std::vector<Candidate> candidates;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        if (problem.picks[p] == 0) {
            continue;
        }
        for (std::size_t i = 0; i < problem.costs[p].size(); ++i) {
            candidates.push_back({p, i, static_cast<std::int64_t>(problem.costs[p][i])});
        }
    }
    // The tables hold the costs from the cheapest team up to the cap, in steps.
    const CostSteps measured = measureInCostSteps(problem, cap);
    const double room = static_cast<double>(measured.capSteps) * static_cast<double>(measured.step);
    const auto fits = [&](std::int64_t step) {
        return room / static_cast<double>(step) <= static_cast<double>(maxEntries) / 8;
    };
    std::vector<bool> setApart(candidates.size(), false);
    std::vector<std::size_t> apart;
    std::int64_t step = stepWithout(candidates, setApart);
    while (!fits(step)) {
        if (apart.size() == mostOffStep) {
            return std::nullopt;
        }
        // The candidate whose absence coarsens the step most.
        std::size_t best = candidates.size();
        std::int64_t bestStep = step;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if (setApart[c]) {
                continue;
            }
            setApart[c] = true;
            const std::int64_t without = stepWithout(candidates, setApart);
            setApart[c] = false;
            if (without > bestStep) {
                best = c;
                bestStep = without;
            }
        }
        if (best == candidates.size()) {
            return std::nullopt;
        }
        setApart[best] = true;
        apart.push_back(best);
        step = bestStep;
    }
    if (apart.empty()) {
        return std::nullopt;  // nothing set apart: the count by cost alone does as well
    }

    ExactCount total = 0;
    for (std::size_t mask = 0; mask < (std::size_t{1} << apart.size()); ++mask) {
        std::vector<unsigned> taken(problem.picks.size(), 0);
        double cost = 0;
        bool possible = true;
        for (std::size_t a = 0; a < apart.size(); ++a) {
            if (mask & (std::size_t{1} << a)) {
                const Candidate& candidate = candidates[apart[a]];
                possible =
                    possible && ++taken[candidate.position] <= problem.picks[candidate.position];
                cost += static_cast<double>(candidate.cost);
            }
        }
        if (!possible) {
            continue;
        }
        // Whole numbers below 2^52: the cap less their cost is exact.
        const std::optional<ExactCount> rest = countRest(problem, candidates, setApart, taken,
                                                         cap.boundCap - cost, maxEntries, cancel);
        if (!rest) {
            return std::nullopt;
        }
        total += *rest;
    }
    return total;
}

}  // namespace rostrix
