#include "search/counting/OffStepCount.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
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

// The candidates whose cost is off the residue most of their position's share, modulo the
// largest product of small prime powers that leaves at most `most` of them (salaries in steps
// of 25,000 = 2^3 5^5 with a few odd dollars: those few).
std::vector<bool> offCommonResidues(const std::vector<Candidate>& candidates, std::size_t most) {
    const auto outliers = [&](std::int64_t modulus, std::vector<bool>* off) {
        std::map<std::pair<std::size_t, std::int64_t>, std::size_t> byResidue;
        std::map<std::size_t, std::pair<std::int64_t, std::size_t>> common;  // by position
        for (const Candidate& candidate : candidates) {
            const std::int64_t residue = ((candidate.cost % modulus) + modulus) % modulus;
            const std::size_t n = ++byResidue[{candidate.position, residue}];
            auto& best = common[candidate.position];
            if (n > best.second) {
                best = {residue, n};
            }
        }
        std::size_t count = 0;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            const std::int64_t residue = ((candidates[c].cost % modulus) + modulus) % modulus;
            const bool isOff = residue != common[candidates[c].position].first;
            count += isOff ? 1 : 0;
            if (off != nullptr) {
                (*off)[c] = isOff;
            }
        }
        return count;
    };
    std::int64_t modulus = 1;
    for (const std::int64_t prime : {2, 3, 5, 7, 11, 13}) {
        while (modulus <= (std::int64_t{1} << 40) && outliers(modulus * prime, nullptr) <= most) {
            modulus *= prime;
        }
    }
    std::vector<bool> off(candidates.size(), false);
    outliers(modulus, &off);
    return off;
}

using CostTable = std::vector<ExactCount>;  // index: cost in steps; value: number of sets

// A way of taking some of the candidates set apart: how many at each position and their cost.
struct Take {
    std::vector<unsigned> taken;
    std::int64_t cost = 0;
};

// The candidates not set apart, each position's tabulated by cost in the common step above
// its cheapest for every number of picks, so that every way of taking the few set apart reads
// the rest of its teams from the same tables.
class RestTables {
public:
    RestTables(const SearchProblem& problem, const std::vector<Candidate>& candidates,
               const std::vector<bool>& setApart, std::int64_t commonStep)
        : step(commonStep == kAnyStep ? 1 : commonStep),
          picks(problem.picks),
          cheapest(problem.picks.size(), 0),
          costs(problem.picks.size()) {
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if (!setApart[c]) {
                costs[candidates[c].position].push_back(candidates[c].cost);
            }
        }
        for (std::size_t p = 0; p < costs.size(); ++p) {
            if (!costs[p].empty()) {
                cheapest[p] = *std::min_element(costs[p].begin(), costs[p].end());
            }
        }
    }

    // The largest cost in steps a take leaves its rest; negative when no rest is within.
    [[nodiscard]] __int128 roomOf(const Take& take, __int128 cap) const {
        __int128 room = cap - take.cost;
        for (std::size_t p = 0; p < picks.size(); ++p) {
            if (take.taken[p] > picks[p] || picks[p] - take.taken[p] > costs[p].size()) {
                return -1;
            }
            room -= static_cast<__int128>(picks[p] - take.taken[p]) * cheapest[p];
        }
        return room < 0 ? -1 : room / step;
    }

    // Tables of costs 0 to length - 1 in steps.
    bool tabulate(std::size_t length, const CancelFlag* cancel) {
        tableLength = length;
        bySize.assign(picks.size(), {});
        for (std::size_t p = 0; p < picks.size(); ++p) {
            std::vector<CostTable>& tables = bySize[p];
            tables.assign(picks[p] + 1, CostTable(length, 0));
            tables[0][0] = 1;
            std::size_t seen = 0;
            for (const std::int64_t cost : costs[p]) {
                if (isRequested(cancel)) {
                    return false;
                }
                ++seen;
                const auto shift = static_cast<std::size_t>((cost - cheapest[p]) / step);
                for (std::size_t j = std::min<std::size_t>(picks[p], seen); j >= 1; --j) {
                    for (std::size_t s = length; s-- > shift;) {
                        tables[j][s] += tables[j - 1][s - shift];
                    }
                }
            }
        }
        return true;
    }

    // The rest's sets by cost in steps over positions `from` to `to` (exclusive), each taking
    // its picks less `taken`; remembered for the next take that leaves those positions alike.
    const CostTable& combined(const std::vector<unsigned>& taken, std::size_t from,
                              std::size_t to) {
        std::vector<unsigned> key(taken.begin() + static_cast<std::ptrdiff_t>(from),
                                  taken.begin() + static_cast<std::ptrdiff_t>(to));
        key.push_back(static_cast<unsigned>(from));
        const auto known = memo.find(key);
        if (known != memo.end()) {
            return known->second;
        }
        CostTable result(tableLength, 0);
        result[0] = 1;
        for (std::size_t p = from; p < to; ++p) {
            const CostTable& sets = bySize[p][picks[p] - taken[p]];
            CostTable next(tableLength, 0);
            for (std::size_t i = 0; i < tableLength; ++i) {
                if (result[i] == 0) {
                    continue;
                }
                for (std::size_t j = 0; i + j < tableLength; ++j) {
                    next[i + j] += result[i] * sets[j];
                }
            }
            result = std::move(next);
        }
        return memo.emplace(std::move(key), std::move(result)).first->second;
    }

private:
    std::int64_t step;
    std::vector<unsigned> picks;
    std::vector<std::int64_t> cheapest;
    std::vector<std::vector<std::int64_t>> costs;
    std::size_t tableLength = 0;
    std::vector<std::vector<CostTable>> bySize;  // per position, per picks
    std::map<std::vector<unsigned>, CostTable> memo;
};

// Combining one take's two halves costs a table's length; beyond this many ways of taking
// the few, or this many distinct halves to tabulate, another method does better.
constexpr std::size_t kMostTakes = std::size_t{1} << 16;
constexpr double kMostTableWork = 4e8;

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
    const double capRoom =
        static_cast<double>(measured.capSteps) * static_cast<double>(measured.step);
    const auto fits = [&](std::int64_t step) {
        return capRoom / static_cast<double>(step) <= static_cast<double>(maxEntries) / 8;
    };
    std::vector<bool> setApart(candidates.size(), false);
    std::vector<std::size_t> apart;
    std::int64_t step = stepWithout(candidates, setApart);
    if (!fits(step)) {
        // Several costs off the step: no single one coarsens it, those off the common
        // residues do together.
        const std::vector<bool> offResidues = offCommonResidues(candidates, mostOffStep);
        const std::int64_t coarser = stepWithout(candidates, offResidues);
        if (fits(coarser)) {
            setApart = offResidues;
            for (std::size_t c = 0; c < candidates.size(); ++c) {
                if (setApart[c]) {
                    apart.push_back(c);
                }
            }
            step = coarser;
        }
    }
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

    if (apart.size() > 16 || cap.boundCap > 0x1p62 || countTeamsExactly(problem) == kLargestCount) {
        return std::nullopt;
    }
    const auto capWhole = static_cast<__int128>(std::floor(cap.boundCap));
    RestTables rest(problem, candidates, setApart, step);
    std::vector<Take> takes;
    __int128 mostRoom = -1;
    for (std::size_t mask = 0; mask < (std::size_t{1} << apart.size()); ++mask) {
        Take take{std::vector<unsigned>(problem.picks.size(), 0), 0};
        for (std::size_t a = 0; a < apart.size(); ++a) {
            if (mask & (std::size_t{1} << a)) {
                const Candidate& candidate = candidates[apart[a]];
                ++take.taken[candidate.position];
                take.cost += candidate.cost;
            }
        }
        const __int128 room = rest.roomOf(take, capWhole);
        if (room >= 0) {
            mostRoom = std::max(mostRoom, room);
            takes.push_back(std::move(take));
        }
    }
    if (takes.empty()) {
        return ExactCount{0};
    }
    if (takes.size() > kMostTakes || mostRoom >= static_cast<__int128>(maxEntries)) {
        return std::nullopt;
    }
    const auto length = static_cast<std::size_t>(mostRoom) + 1;
    const std::size_t half = (problem.picks.size() + 1) / 2;
    std::map<std::vector<unsigned>, int> halves;
    for (const Take& take : takes) {
        std::vector<unsigned> first(take.taken.begin(),
                                    take.taken.begin() + static_cast<std::ptrdiff_t>(half));
        std::vector<unsigned> second(take.taken.begin() + static_cast<std::ptrdiff_t>(half),
                                     take.taken.end());
        first.push_back(0);
        second.push_back(1);
        halves[first] = 0;
        halves[second] = 0;
    }
    const auto entries = static_cast<double>(length);
    const double tableWork =
        static_cast<double>(candidates.size()) * 4 * entries +
        static_cast<double>(halves.size() * problem.picks.size()) * entries * entries +
        static_cast<double>(takes.size()) * entries;
    if (tableWork > kMostTableWork || !rest.tabulate(length, cancel)) {
        return std::nullopt;
    }
    // The positions in two halves: each take meets the sets of the first half with those of
    // the second costing at most what is left.
    ExactCount total = 0;
    for (const Take& take : takes) {
        if (isRequested(cancel)) {
            return std::nullopt;
        }
        const auto room = static_cast<std::size_t>(rest.roomOf(take, capWhole));
        const CostTable& first = rest.combined(take.taken, 0, half);
        CostTable second = rest.combined(take.taken, half, problem.picks.size());
        for (std::size_t q = 1; q < length; ++q) {
            second[q] += second[q - 1];
        }
        for (std::size_t q = 0; q <= room && q < length; ++q) {
            total += first[q] * second[std::min(room - q, length - 1)];
        }
    }
    return total;
}

}  // namespace rostrix
