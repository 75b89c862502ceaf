#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "search/CancelFlag.h"
#include "search/ExactCount.h"
#include "search/counting/FrequencyLayout.h"
#include "search/counting/FrequencyProblem.h"
#include "search/engine/CapTest.h"
#include "search/engine/SearchProblem.h"
#include "search/engine/WorkProgress.h"

namespace rostrix {

// Counts the teams within the cap by their generating polynomial's values at roots of unity
// (counting/FrequencyResidue.h) modulo two or three primes, put together in 128 bits: whole
// costs however fine the step, the time growing with the dearest team's cost in steps (not the
// number of teams) times the power sums (the picks of every position added up), the memory with
// neither (a few MiB). The count is below the number of teams; when that needs three primes, two
// suffice if the teams within the cap with costs rounded down and rounded up to a coarse step
// (counted the same way, at a small share of the work) differ by less than the product of two.
class FrequencyCount {
public:
    // The coarse counts of a bracket run on costs up to about 2^16 (a small share of the work
    // for costs in the millions); `coarseLargest` sets another size.
    static constexpr std::int64_t kCoarseLargest = std::int64_t{1} << 16;

    explicit FrequencyCount(FrequencyProblem problem, std::int64_t coarseLargest = kCoarseLargest);

    // In butterflies of a transform (or the like); infinite when the count does not apply (the
    // dearest team too dear for the primes' roots of unity, or too many teams).
    [[nodiscard]] double estimatedWork() const { return work; }

    // nullopt when it does not apply or a cancel was requested.
    [[nodiscard]] std::optional<ExactCount> count(const CancelFlag* cancel,
                                                  WorkProgress* progress = nullptr) const;

private:
    FrequencyProblem problem;
    std::int64_t coarseLargest;
    double work;
    // One per prime, chosen once for both the estimate and the count; empty when not needed.
    std::vector<FrequencyLayout> layouts;
};

// A problem of positions that share no one, one group and class each; for whole costs with
// exact sums and a cap some teams meet.
[[nodiscard]] FrequencyProblem frequencyProblemOf(const SearchProblem& problem, const CapTest& cap);

}  // namespace rostrix
