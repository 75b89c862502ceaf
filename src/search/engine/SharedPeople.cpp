/*
 * Maps candidates to persons, either from the problem's people lists or by numbering all
 * candidates one after another, and uses those numbers to find repeated persons and, with a
 * union-find, to group positions linked by a shared person.
 */
#include "search/engine/SharedPeople.h"

#include <algorithm>
#include <numeric>

namespace rostrix {

std::uint32_t personOf(const SearchProblem& problem, std::size_t position, std::size_t index) {
    if (!problem.people.empty()) {
        return problem.people[position][index];
    }
    // Without people lists each candidate gets its place in the concatenation of all positions'
    // lists: with 3 and 4 candidates, index 2 at position 1 is person 5.
    std::size_t before = 0;
    for (std::size_t p = 0; p < position; ++p) {
        before += problem.costs[p].size();
    }
    return static_cast<std::uint32_t>(before + index);
}

std::uint32_t personCount(const SearchProblem& problem) {
    if (problem.people.empty()) {
        std::size_t all = 0;
        for (const std::vector<double>& costs : problem.costs) {
            all += costs.size();
        }
        return static_cast<std::uint32_t>(all);
    }
    std::uint32_t count = 0;
    for (const std::vector<std::uint32_t>& listed : problem.people) {
        for (const std::uint32_t person : listed) {
            // Person numbers need not be dense: the largest one sets the size, gaps included.
            count = std::max(count, person + 1);
        }
    }
    return count;
}

bool sharesPeople(const SearchProblem& problem) {
    if (problem.people.empty()) {
        return false;
    }
    // Positions without picks are skipped, so a person listed there and at another position is not
    // shared.
    std::vector<bool> seen(personCount(problem), false);
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        if (problem.picks[p] == 0) {
            continue;
        }
        for (const std::uint32_t person : problem.people[p]) {
            if (seen[person]) {
                return true;
            }
            seen[person] = true;
        }
    }
    return false;
}

std::vector<std::uint32_t> lineupOf(const SearchProblem& problem,
                                    const CandidateSelection& selection) {
    std::vector<std::uint32_t> lineup;
    if (problem.people.empty()) {
        return lineup;
    }
    for (std::size_t p = 0; p < selection.size(); ++p) {
        for (const unsigned index : selection[p]) {
            lineup.push_back(problem.people[p][index]);
        }
    }
    // Sorting puts equal persons next to each other, which repeatsPerson relies on.
    std::sort(lineup.begin(), lineup.end());
    return lineup;
}

bool repeatsPerson(const SearchProblem& problem, const CandidateSelection& selection) {
    const std::vector<std::uint32_t> lineup = lineupOf(problem, selection);
    return std::adjacent_find(lineup.begin(), lineup.end()) != lineup.end();
}

std::vector<std::vector<std::size_t>> positionGroups(const SearchProblem& problem) {
    const std::size_t n = problem.picks.size();
    std::vector<std::size_t> root(n);
    std::iota(root.begin(), root.end(), std::size_t{0});
    const auto find = [&](std::size_t p) {
        while (root[p] != p) {
            // Path halving: each step links p to its grandparent.
            p = root[p] = root[root[p]];
        }
        return p;
    };
    if (!problem.people.empty()) {
        // The first position with picks each person was met at.
        std::vector<std::size_t> first(personCount(problem), n);
        for (std::size_t p = 0; p < n; ++p) {
            if (problem.picks[p] == 0) {
                continue;
            }
            for (const std::uint32_t person : problem.people[p]) {
                // The value n marks a person not met yet; each later meeting merges that first
                // position's set with p's.
                if (first[person] == n) {
                    first[person] = p;
                } else {
                    const std::size_t a = find(first[person]);
                    const std::size_t b = find(p);
                    // Linking the larger root under the smaller keeps every root the smallest
                    // position of its set.
                    root[std::max(a, b)] = std::min(a, b);
                }
            }
        }
    }
    // Without people lists nothing was merged, and each position with picks forms a group of its
    // own.
    std::vector<std::vector<std::size_t>> groups;
    std::vector<std::size_t> groupOfRoot(n, n);
    for (std::size_t p = 0; p < n; ++p) {
        if (problem.picks[p] == 0) {
            continue;
        }
        const std::size_t r = find(p);
        // Positions are visited ascending, so a group is created at its smallest position and
        // groups come out ordered by it; n marks a root with no group yet.
        if (groupOfRoot[r] == n) {
            groupOfRoot[r] = groups.size();
            groups.emplace_back();
        }
        groups[groupOfRoot[r]].push_back(p);
    }
    return groups;
}

}  // namespace rostrix
