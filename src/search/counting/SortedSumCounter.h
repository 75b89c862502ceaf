#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "search/CancelFlag.h"
#include "search/ExactCount.h"
#include "search/engine/CapTest.h"
#include "search/engine/SearchEngines.h"
#include "search/engine/SearchProblem.h"
#include "search/engine/TeamLayout.h"
#include "search/engine/WorkProgress.h"

namespace rostrix {

// Counts the teams whose cost, added in the search's own order, is within the cap, without
// visiting them one by one: the positions are split into two groups, the cost sums of one
// group are sorted, and every combination of the other group counts its partners there by
// binary search. Sums so near the cap that the order of addition could decide are settled
// team by team in the search's own order, or, when there are many, by following that order
// for all teams at once.
// When the other group is large, its last positions' sums are sorted too: each combination of
// its first positions then meets them in ascending order, and one sweep down the sorted group
// counts the partners of all of them, with no sort or search per combination.
class SortedSumCounter {
public:
    SortedSumCounter(const SearchProblem& problem, const CapTest& capTest,
                     const FastSearchOptions& options, const CancelFlag* cancel = nullptr,
                     WorkProgress* progress = nullptr);

    // The count; meaningless once a cancel was requested.
    [[nodiscard]] ExactCount count();
    // The work count() takes, in comparisons (about).
    [[nodiscard]] double estimatedWork() const { return work; }

private:
    struct Part {
        std::size_t position = 0;
        unsigned candidates = 0;
        unsigned picks = 0;
        ExactCount combinations = 0;
        std::size_t group = 0;  // of positions sharing people: never split
    };
    enum class Visit { Collect, CollectTrailing, Tally, Sweep };

    void chooseGroups(std::size_t maxGroupSize);
    void chooseTrailingParts(std::size_t maxGroupSize, double teams);
    void collectSortedGroup();
    void collectTrailingGroup();
    void sweepTrailing(double leadingSum);
    // Adds the clear partners of one walked sum to the count, and notes its unclear ones; the
    // bounds of the partners move down from where the previous, smaller sum left them.
    void countPartners(double partnerSum, std::uint64_t rank, std::size_t& within,
                       std::size_t& unclear);
    [[nodiscard]] double walkedSumOf(const std::vector<Part>& parts) const;
    void walk(const std::vector<Part>& parts, std::size_t part, unsigned remaining, unsigned start,
              double sum, Visit visit);
    void walkAll();
    void tally(double partnerSum);
    void countPendingPartners();
    void decodeEntry(const std::vector<Part>& parts, std::uint64_t id);
    [[nodiscard]] ExactCount walkedCombinations() const;
    void settleRecordedPartners();

    const SearchProblem& problem;
    CapTest cap;
    FastSearchOptions tuning;
    TeamLayout layout;
    std::vector<unsigned> elements;
    std::vector<Part> sortedParts;  // the group whose sums are sorted
    std::vector<Part> walkedParts;  // the group walked combination by combination
    // The walked group's last parts when their sums are sorted too (sweep), else empty; the
    // walk then goes over the leading parts only.
    std::vector<Part> leadingParts;
    std::vector<Part> trailingParts;
    std::uint64_t trailingCombinations = 1;
    std::vector<double> trailingSums;        // ascending
    std::vector<std::uint32_t> trailingIds;  // their combinations' numbers
    std::vector<double> sortedSums;
    std::vector<std::uint32_t> sortedIds;  // enumeration index of each sorted sum
    const CancelFlag* cancelFlag;
    WorkProgress* workProgress;
    double walkedTotal = 1;  // walked combinations, for the progress of the first walk
    std::uint64_t untilCancelCheck = 0;
    bool cancelled = false;
    double work = 0;
    // With people listed at several positions: how often each is in the combination being
    // walked, and how many are in it twice or more. Combinations holding one twice keep their
    // numbers but are never counted; the sorted group's sort to the end, after sortedClear.
    bool shared = false;
    std::vector<std::uint32_t> inTeam;
    unsigned repeats = 0;
    std::size_t sortedClear = 0;
    ExactCount validCount = 0;
    ExactCount unclearCount = 0;  // sums whose side of the cap the order of addition decides
    bool settling = false;        // second walk: decide the unclear sums one by one
    // Walked sums, with their combination's number, whose partners are not counted yet.
    std::vector<std::pair<double, std::uint64_t>> pendingPartners;
    std::size_t partnerBatchSize = 0;
    std::uint64_t walkedRank = 0;
    std::vector<std::uint64_t> unsettled;  // walked combinations with unclear partners
    bool unsettledComplete = true;         // every such combination is recorded
};

}  // namespace rostrix
