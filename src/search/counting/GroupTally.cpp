/*
 * Builds sorted costs, prefix sums and run ends for each member, plus bounds on what the later
 * members can add. tally then chooses indices depth first, member after member, dropping any
 * partial choice whose cheapest completion reaches the end of the range or whose dearest falls
 * short of its start. tally passes the range, output and cancel flag to descend through fields, so
 * each object runs one tally at a time.
 */
#include "search/counting/GroupTally.h"

#include <algorithm>

namespace rostrix {

GroupTally::GroupTally(const std::vector<const CostSteps::Position*>& positions) {
    for (const CostSteps::Position* position : positions) {
        Member member;
        member.picks = position->picks;
        member.costs = position->steps;
        std::sort(member.costs.begin(), member.costs.end());
        member.prefix.assign(member.costs.size() + 1, 0);
        for (std::size_t i = 0; i < member.costs.size(); ++i) {
            member.prefix[i + 1] = member.prefix[i] + member.costs[i];
        }
        // dearer[i] ends the run of costs equal to costs[i]: for costs {1, 1, 3} it is {2, 2, 3}.
        member.dearer.assign(member.costs.size(), static_cast<std::uint32_t>(member.costs.size()));
        for (std::size_t i = member.costs.size() - 1; i-- > 0;) {
            member.dearer[i] = member.costs[i + 1] > member.costs[i]
                                   ? static_cast<std::uint32_t>(i + 1)
                                   : member.dearer[i + 1];
        }
        members.push_back(std::move(member));
    }
    std::int64_t cheapestAfter = 0;
    std::int64_t dearestAfter = 0;
    // Walking the members backwards, each member gets the sums of the members after it before its
    // own share is added, so the totals left at the end cover every member.
    for (std::size_t m = members.size(); m-- > 0;) {
        Member& member = members[m];
        member.cheapestAfter = cheapestAfter;
        member.dearestAfter = dearestAfter;
        const std::size_t n = member.costs.size();
        cheapestAfter += member.prefix[member.picks];
        dearestAfter += member.prefix[n] - member.prefix[n - member.picks];
    }
    lowest = cheapestAfter;
    highest = dearestAfter;
}

void GroupTally::tally(std::int64_t from, std::size_t length, std::uint32_t* counts,
                       const CancelFlag* cancel) {
    low = from;
    high = from + static_cast<std::int64_t>(length);
    out = counts;
    cancelFlag = cancel;
    untilCancelCheck = 1;
    stopped = false;
    // A group with no members has one set, of cost 0, counted only when 0 lies in the range.
    if (members.empty()) {
        if (low <= 0 && 0 < high) {
            ++counts[-low];
        }
        return;
    }
    descend(0, members[0].picks, 0, 0);
}

// Costs are ascending, so once the cheapest completion of an index reaches the end of the
// range, every later index does too.
void GroupTally::descend(std::size_t m, unsigned remaining, std::size_t start, std::int64_t sum) {
    const Member& member = members[m];
    const std::vector<std::int64_t>& costs = member.costs;
    const std::size_t n = costs.size();
    // With costs {1, 1, 3}, sum 5 and range [6, 9), lower_bound finds index 0, the run of two 1s
    // adds 2 at cost 6, and the 3 adds 1 at cost 8.
    if (remaining == 1 && m + 1 == members.size()) {
        // Candidates of equal cost are counted together.
        auto i = static_cast<std::size_t>(
            std::lower_bound(costs.begin() + static_cast<std::ptrdiff_t>(start), costs.end(),
                             low - sum) -
            costs.begin());
        while (i < n && sum + costs[i] < high) {
            const std::size_t next = member.dearer[i];
            out[sum + costs[i] - low] += static_cast<std::uint32_t>(next - i);
            i = next;
        }
        return;
    }
    // The counter starts at 1, so the first recursive call checks the flag at once; after that it
    // checks once in 2^14 calls.
    if (cancelFlag != nullptr && --untilCancelCheck == 0) {
        untilCancelCheck = std::uint32_t{1} << 14;
        stopped = cancelFlag->isRequested();
    }
    // The dearest completion of a partial set with index a: the remaining - 1 dearest.
    const std::int64_t dearestRest = member.prefix[n] - member.prefix[n - remaining + 1];
    for (std::size_t a = start; a + remaining <= n && !stopped; ++a) {
        // The remaining picks taken as a and the indices just after it form the cheapest
        // completion from a, and prefix gives their total.
        const std::int64_t cheapest =
            sum + member.prefix[a + remaining] - member.prefix[a] + member.cheapestAfter;
        if (cheapest >= high) {
            break;
        }
        const std::int64_t next = sum + costs[a];
        if (next + dearestRest + member.dearestAfter < low) {
            continue;
        }
        if (remaining > 1) {
            descend(m, remaining - 1, a + 1, next);
        } else {
            descend(m + 1, members[m + 1].picks, 0, next);
        }
    }
}

}  // namespace rostrix
