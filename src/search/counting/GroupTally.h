#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/CancelFlag.h"
#include "search/counting/CostSteps.h"

namespace rostrix {

// The index sets of some positions taken together, by their total cost in steps: tallies how
// many of them cost each amount in a range, without visiting those outside it. The last pick
// of the last member is found by binary search among its cost-sorted candidates, so a tally
// visits C(n, k - 1) sets of that member instead of C(n, k). A group without members has one
// set, of cost 0.
class GroupTally {
public:
    GroupTally() = default;
    // `members` from CostSteps::positions; the last one is searched.
    explicit GroupTally(const std::vector<const CostSteps::Position*>& members);

    [[nodiscard]] std::int64_t cheapest() const { return lowest; }
    [[nodiscard]] std::int64_t dearest() const { return highest; }

    // counts[c - from] += the number of sets of cost c, for from <= c < from + length. Stops
    // soon after a cancel is requested, leaving the counts incomplete.
    void tally(std::int64_t from, std::size_t length, std::uint32_t* counts,
               const CancelFlag* cancel = nullptr);

private:
    struct Member {
        unsigned picks = 0;
        std::vector<std::int64_t> costs;    // ascending
        std::vector<std::int64_t> prefix;   // prefix[i]: the i cheapest together
        std::vector<std::uint32_t> dearer;  // dearer[i]: the first index costing more than i
        std::int64_t cheapestAfter = 0;     // the later members' cheapest sets together
        std::int64_t dearestAfter = 0;      // and their dearest
    };

    void descend(std::size_t member, unsigned remaining, std::size_t start, std::int64_t sum);

    std::vector<Member> members;
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    // The range of the running tally.
    std::int64_t low = 0;
    std::int64_t high = 0;  // exclusive
    std::uint32_t* out = nullptr;
    const CancelFlag* cancelFlag = nullptr;
    std::uint32_t untilCancelCheck = 0;
    bool stopped = false;
};

}  // namespace rostrix
