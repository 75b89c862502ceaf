#include "search/counting/PeopleClassCount.h"

#include <cstdint>
#include <vector>

#include "search/counting/FrequencyCount.h"
#include "search/counting/FrequencyProblem.h"
#include "search/counting/ValidTeamCount.h"
#include "search/engine/SharedPeople.h"
#include "search/engine/SumAccuracy.h"

namespace rostrix {

namespace {

// The people of a group of positions listed at exactly the positions of `mask` (bits by the
// group's own position order).
struct PeopleClass {
    unsigned mask = 0;
    std::vector<double> costs;
};

struct PositionGroup {
    std::vector<unsigned> picks;  // per position of the group
    std::vector<PeopleClass> classes;
};

// One way of taking people from every class of a group: how many from each, and the ways of
// placing them at the group's positions.
struct ClassTake {
    std::vector<unsigned> taken;  // per class
    ExactCount ways = 0;
};

ExactCount factorial(unsigned n) {
    ExactCount result = 1;
    for (unsigned i = 2; i <= n; ++i) {
        result *= i;
    }
    return result;
}

// The ways of placing the people taken from classes c onwards so that every position gets its
// remaining picks: per class, the multinomial of its people over its positions.
ExactCount placements(const PositionGroup& group, const std::vector<unsigned>& taken, std::size_t c,
                      std::vector<unsigned>& remaining) {
    if (c == group.classes.size()) {
        for (const unsigned r : remaining) {
            if (r != 0) {
                return 0;
            }
        }
        return 1;
    }
    const unsigned mask = group.classes[c].mask;
    ExactCount total = 0;
    // Distributes `left` of the class's people over its positions from `p` on; `divisor` is the
    // product of the factorials given out so far.
    const auto distribute = [&](auto& self, std::size_t p, unsigned left,
                                ExactCount divisor) -> void {
        if (p == remaining.size()) {
            if (left == 0) {
                total += factorial(taken[c]) / divisor * placements(group, taken, c + 1, remaining);
            }
            return;
        }
        if (!(mask & (1U << p))) {
            self(self, p + 1, left, divisor);
            return;
        }
        for (unsigned x = 0; x <= left && x <= remaining[p]; ++x) {
            remaining[p] -= x;
            self(self, p + 1, left - x, divisor * factorial(x));
            remaining[p] += x;
        }
    };
    distribute(distribute, 0, taken[c], 1);
    return total;
}

// Every way of taking people from the group's classes that can fill its positions.
std::vector<ClassTake> classTakes(const PositionGroup& group, std::size_t mostTerms,
                                  bool& tooMany) {
    unsigned teamSize = 0;
    for (const unsigned k : group.picks) {
        teamSize += k;
    }
    std::vector<ClassTake> takes;
    std::vector<unsigned> taken(group.classes.size(), 0);
    const auto choose = [&](auto& self, std::size_t c, unsigned left) -> void {
        if (tooMany) {
            return;
        }
        if (c == group.classes.size()) {
            if (left != 0) {
                return;
            }
            std::vector<unsigned> remaining = group.picks;
            const ExactCount ways = placements(group, taken, 0, remaining);
            if (ways > 0) {
                takes.push_back({taken, ways});
                tooMany = takes.size() > mostTerms;
            }
            return;
        }
        const std::size_t size = group.classes[c].costs.size();
        for (unsigned j = 0; j <= left && j <= size; ++j) {
            taken[c] = j;
            self(self, c + 1, left - j);
        }
        taken[c] = 0;
    };
    choose(choose, 0, teamSize);
    return takes;
}

// The group's classes; false when a person is listed twice at one position or, with costs
// that matter, costs differently at two.
bool sortIntoClasses(const SearchProblem& problem, const std::vector<std::size_t>& positions,
                     bool costsMatter, PositionGroup& group) {
    struct Listing {
        unsigned mask = 0;
        double cost = 0;
        std::size_t order = 0;  // of first appearance
    };
    std::vector<Listing> byPerson(personCount(problem));
    std::vector<std::uint32_t> order;
    for (std::size_t g = 0; g < positions.size(); ++g) {
        const std::size_t p = positions[g];
        group.picks.push_back(problem.picks[p]);
        for (std::size_t i = 0; i < problem.costs[p].size(); ++i) {
            const std::uint32_t person = personOf(problem, p, i);
            Listing& listing = byPerson[person];
            if (listing.mask & (1U << g)) {
                return false;
            }
            if (listing.mask == 0) {
                listing.cost = problem.costs[p][i];
                order.push_back(person);
            } else if (costsMatter && listing.cost != problem.costs[p][i]) {
                return false;
            }
            listing.mask |= 1U << g;
        }
    }
    std::vector<int> classOfMask(std::size_t{1} << positions.size(), -1);
    for (const std::uint32_t person : order) {
        const Listing& listing = byPerson[person];
        if (classOfMask[listing.mask] < 0) {
            classOfMask[listing.mask] = static_cast<int>(group.classes.size());
            group.classes.push_back({listing.mask, {}});
        }
        group.classes[static_cast<std::size_t>(classOfMask[listing.mask])].costs.push_back(
            listing.cost);
    }
    return true;
}

// With costs too fine for the tables (whole dollars), every way of taking from the classes at
// once by frequencies: a group's value at a root of unity is the sum over its takes of the
// ways times the classes' values, so the count costs about as much as one without shared
// people. nullopt when the tables suit the costs or the count does not apply.
std::optional<ExactCount> countAllTakesByFrequencies(
    const SearchProblem& single, const std::vector<PositionGroup>& groups,
    const std::vector<std::vector<ClassTake>>& takes, const CapTest& cap,
    const FastSearchOptions& options, double mostWork, const CancelFlag* cancel) {
    std::vector<CostGroup> costGroups;
    for (std::size_t p = 0; p < single.picks.size(); ++p) {
        costGroups.push_back({{single.costs[p]}, {{{single.picks[p]}, 1}}});
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        CostGroup costGroup;
        for (const PeopleClass& people : groups[g].classes) {
            costGroup.classes.push_back(people.costs);
        }
        for (const ClassTake& take : takes[g]) {
            costGroup.terms.push_back({take.taken, take.ways});
        }
        costGroups.push_back(std::move(costGroup));
    }
    FrequencyProblem measured = measureFrequencyProblem(costGroups, cap.boundCap);
    if (measured.cap < static_cast<std::int64_t>(options.maxCostTableEntries / 2)) {
        return std::nullopt;
    }
    const FrequencyCount byFrequencies(std::move(measured));
    if (!(byFrequencies.estimatedWork() <= mostWork)) {
        return std::nullopt;
    }
    return byFrequencies.count(cancel);
}

}  // namespace

std::optional<ExactCount> countByPeopleClasses(const SearchProblem& problem, const CapTest& cap,
                                               const FastSearchOptions& options,
                                               std::size_t mostTerms, double mostFrequencyWork,
                                               const CancelFlag* cancel) {
    const bool costsMatter = cap.reach == CapReach::SomeTeams;
    constexpr std::size_t kMostGroupPositions = 4;
    SearchProblem single;  // the positions that share no one
    std::vector<PositionGroup> groups;
    for (const std::vector<std::size_t>& positions : positionGroups(problem)) {
        if (positions.size() > kMostGroupPositions) {
            return std::nullopt;
        }
        PositionGroup group;
        if (!sortIntoClasses(problem, positions, costsMatter, group)) {
            return std::nullopt;
        }
        if (positions.size() == 1) {
            single.picks.push_back(problem.picks[positions[0]]);
            single.costs.push_back(problem.costs[positions[0]]);
        } else {
            groups.push_back(std::move(group));
        }
    }
    std::vector<std::vector<ClassTake>> takes;
    std::size_t terms = 1;
    for (const PositionGroup& group : groups) {
        bool tooMany = false;
        takes.push_back(classTakes(group, mostTerms, tooMany));
        terms *= takes.back().size();
        if (tooMany || terms > mostTerms) {
            return std::nullopt;
        }
    }

    if (costsMatter) {
        if (const std::optional<ExactCount> valid = countAllTakesByFrequencies(
                single, groups, takes, cap, options, mostFrequencyWork, cancel)) {
            return valid;
        }
        if (isRequested(cancel)) {
            return std::nullopt;
        }
    }
    // Every combination of one take per group, as a problem of its own.
    ExactCount total = 0;
    std::vector<std::size_t> choice(groups.size(), 0);
    for (std::size_t term = 0; term < terms; ++term) {
        SearchProblem counted = single;
        ExactCount ways = 1;
        std::size_t rest = term;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const ClassTake& take = takes[g][rest % takes[g].size()];
            rest /= takes[g].size();
            ways *= take.ways;
            for (std::size_t c = 0; c < take.taken.size(); ++c) {
                if (take.taken[c] > 0) {
                    counted.picks.push_back(take.taken[c]);
                    counted.costs.push_back(groups[g].classes[c].costs);
                }
            }
        }
        counted.points = counted.costs;
        counted.salaryCap = problem.salaryCap;
        ExactCount teams = 0;
        if (!costsMatter) {
            teams = cap.reach == CapReach::EveryTeam ? countTeamsExactly(counted) : 0;
        } else {
            const SumAccuracy sums = analyseSums(counted.picks, counted.costs);
            const CapTest countedCap = makeCapTest(problem.salaryCap, sums);
            if (countedCap.reach == CapReach::EveryTeam) {
                teams = countTeamsExactly(counted);
            } else if (countedCap.reach == CapReach::SomeTeams) {
                teams = countValidTeams(counted, countedCap, sums, options, cancel);
            }
        }
        if (isRequested(cancel)) {
            return std::nullopt;
        }
        total += ways * teams;
    }
    return total;
}

}  // namespace rostrix
