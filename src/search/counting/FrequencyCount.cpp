#include "search/counting/FrequencyCount.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include "search/counting/FrequencyLayout.h"
#include "search/counting/FrequencyResidue.h"
#include "search/counting/ModularTransform.h"

namespace rostrix {

namespace {

// Blocks of 2^12 roots: a transform of them and the arrays of a block stay in the core's own
// caches, and the costs' share of a block (a few per candidate) stays small beside it.
constexpr unsigned kLogBlock = 9;

constexpr double kInfinite = std::numeric_limits<double>::infinity();

// Measured on the season pool in whole dollars: a step counted below (a butterfly of the short
// transforms, all in the core's caches, or a product of a pointwise pass) takes about a fifth
// of the time of a butterfly of the long block transforms (counting/TransformCount.h), the
// unit the methods are compared in.
constexpr double kBlockButterfliesPerStep = 0.2;

ExactCount productOfPrimes(const std::vector<FrequencyLayout>& layouts, std::size_t primes) {
    ExactCount product = 1;
    for (std::size_t r = 0; r < primes; ++r) {
        product *= layouts[r].p;
    }
    return product;
}

// Three layouts, each modulo a prime of its own: primes that fit the costs' length closely,
// or the fixed ones when there are not three such; empty when neither has them.
std::vector<FrequencyLayout> layoutsFor(std::int64_t largestCost) {
    const auto largest = static_cast<std::uint64_t>(largestCost);
    std::vector<FrequencyLayout> layouts =
        chooseFrequencyLayouts(largest, kLogBlock, ModularTransform::kPrimeCount);
    if (layouts.size() == ModularTransform::kPrimeCount) {
        return layouts;
    }
    layouts.clear();
    for (std::size_t r = 0; r < ModularTransform::kPrimeCount; ++r) {
        const std::optional<FrequencyLayout> layout = chooseFrequencyLayout(r, largest, kLogBlock);
        if (!layout) {
            return {};
        }
        layouts.push_back(*layout);
    }
    return layouts;
}

unsigned workersAvailable() {
    return std::thread::hardware_concurrency() >= 2 ? 2 : 1;
}

// The fewest primes whose product passes every possible count; 0 when three do not.
std::size_t primesFor(const std::vector<FrequencyLayout>& layouts, ExactCount teams) {
    for (std::size_t primes = 1; primes <= layouts.size(); ++primes) {
        if (teams < productOfPrimes(layouts, primes)) {
            return primes;
        }
    }
    return 0;
}

// The work of one prime: per root, each power sum's share of a transform and the pointwise
// products; per block, each candidate's powers.
double residueWork(const FrequencyProblem& problem, const FrequencyLayout& layout) {
    std::vector<unsigned> most(problem.classes.size(), 0);
    for (const FrequencyProblem::Group& group : problem.groups) {
        for (const FrequencyProblem::Term& term : group.terms) {
            for (std::size_t c = 0; c < group.classes.size(); ++c) {
                most[group.classes[c]] = std::max(most[group.classes[c]], term.taken[c]);
            }
        }
    }
    double sums = 0;
    double products = 10;  // the cap's sum and the total
    double candidatePowers = 0;
    for (std::size_t c = 0; c < most.size(); ++c) {
        sums += most[c];
        products += most[c] * (most[c] + 1) / 2.0;
        candidatePowers += 2.0 * most[c] * static_cast<double>(problem.classes[c].size());
    }
    for (const FrequencyProblem::Group& group : problem.groups) {
        products += static_cast<double>(group.terms.size() * (group.classes.size() + 1));
    }
    const auto roots = static_cast<double>(layout.length);
    return kBlockButterfliesPerStep * (roots * (sums * layout.logBlock / 2.0 + products) +
                                       static_cast<double>(layout.blocks) * candidatePowers);
}

}  // namespace

FrequencyCount::FrequencyCount(FrequencyProblem counted, std::int64_t coarse)
    : problem(std::move(counted)), coarseLargest(coarse) {
    work = 0;
    if (problem.cap < 0 || problem.cap >= problem.largest || problem.teams == 0) {
        return;
    }
    if (problem.teams == kLargestCount) {
        work = kInfinite;
        return;
    }
    layouts = layoutsFor(problem.largest);
    if (layouts.empty()) {
        work = kInfinite;
        return;
    }
    std::size_t primes = primesFor(layouts, problem.teams);
    if (primes == 0 || primes == 3) {
        // Two primes and a bracket from coarse counts.
        if (problem.largest > 2 * coarseLargest) {
            const std::int64_t quantum = problem.largest / coarseLargest;
            work +=
                FrequencyCount(coarsened(problem, quantum, false), coarseLargest).estimatedWork();
            work +=
                FrequencyCount(coarsened(problem, quantum, true), coarseLargest).estimatedWork();
            primes = 2;
        } else if (primes == 0) {
            work = kInfinite;
            return;
        }
    }
    for (std::size_t r = 0; r < primes; ++r) {
        work += residueWork(problem, layouts[r]);
    }
}

std::optional<ExactCount> FrequencyCount::count(const CancelFlag* cancel,
                                                WorkProgress* progress) const {
    if (problem.cap < 0 || problem.teams == 0) {
        return ExactCount{0};
    }
    if (problem.cap >= problem.largest) {
        return problem.teams == kLargestCount ? std::nullopt : std::optional(problem.teams);
    }
    if (!(work < kInfinite)) {
        return std::nullopt;
    }
    std::size_t primes = primesFor(layouts, problem.teams);
    ExactCount lower = 0;
    bool bracketed = false;
    if ((primes == 0 || primes == 3) && problem.largest > 2 * coarseLargest) {
        // The count lies between these two; when they are nearer than the product of two
        // primes, its remainders modulo those two settle it.
        const std::int64_t quantum = problem.largest / coarseLargest;
        const std::optional<ExactCount> least =
            FrequencyCount(coarsened(problem, quantum, true), coarseLargest).count(cancel);
        const std::optional<ExactCount> most =
            FrequencyCount(coarsened(problem, quantum, false), coarseLargest).count(cancel);
        if (!least || !most || *most < *least) {
            return std::nullopt;
        }
        if (*most - *least < productOfPrimes(layouts, 2)) {
            primes = 2;
            lower = *least;
            bracketed = true;
        }
    }
    if (primes == 0) {
        return std::nullopt;
    }
    std::uint32_t remainders[ModularTransform::kPrimeCount] = {};
    std::uint32_t moduli[ModularTransform::kPrimeCount] = {};
    for (std::size_t r = 0; r < primes; ++r) {
        const FrequencyLayout* layout = &layouts[r];
        moduli[r] = layout->p;
        const auto report = [&](double share) {
            reachProgress(progress, (static_cast<double>(r) + share) / static_cast<double>(primes));
        };
        const std::optional<std::uint32_t> remainder =
            frequencyResidue(problem, *layout, workersAvailable(), cancel, report);
        if (!remainder) {
            return std::nullopt;
        }
        remainders[r] = *remainder;
    }
    const ExactCount residue = combineRemainders(remainders, moduli, primes);
    if (!bracketed) {
        return residue;
    }
    const ExactCount modulus = productOfPrimes(layouts, primes);
    return lower + (residue + modulus - lower % modulus) % modulus;
}

FrequencyProblem frequencyProblemOf(const SearchProblem& problem, const CapTest& cap) {
    std::vector<CostGroup> groups;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        if (problem.picks[p] > 0) {
            groups.push_back({{problem.costs[p]}, {{{problem.picks[p]}, 1}}});
        }
    }
    return measureFrequencyProblem(groups, cap.boundCap);
}

}  // namespace rostrix
