#include "search/kept/KeptTeamFinder.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "search/engine/SharedPeople.h"
#include "search/kept/KeptTeamList.h"

namespace rostrix {

KeptTeamFinder::KeptTeamFinder(const SearchProblem& searchProblem, const CapTest& capTest,
                               const SumAccuracy& pointsAccuracy, std::size_t maxFrontierSize,
                               const CancelFlag* cancel)
    : problem(searchProblem),
      cap(capTest),
      // The threshold is a team total itself, so its magnitude is covered twice over.
      pointsMargin(pointsAccuracy.margin(pointsAccuracy.largestTeamMagnitude)),
      price(searchProblem.costs, searchProblem.points, searchProblem.picks,
            capTest.boundCap + capTest.margin),
      pricedTables(price.pointsFollowCost()),
      bestTeams(effectiveKeepCount(searchProblem)),
      layout(searchProblem.picks),
      emptyTeam(ParetoFrontier::single(0, 0)),
      elements(layout.teamSize()),
      shared(sharesPeople(searchProblem)),
      cancelFlag(cancel) {
    if (shared) {
        inTeam.assign(personCount(searchProblem), 0);
    }
    for (std::size_t p = problem.picks.size(); p-- > 0;) {
        if (problem.picks[p] == 0) {
            continue;
        }
        Level level;
        level.position = p;
        level.candidates = static_cast<unsigned>(problem.costs[p].size());
        level.picks = problem.picks[p];
        level.costs = problem.costs[p].data();
        level.points = problem.points[p].data();
        if (shared) {
            level.people = problem.people[p].data();
        }
        levels.push_back(std::move(level));
    }
    for (const std::vector<double>& values : problem.points) {
        std::vector<double> from(values.size() + 1, -std::numeric_limits<double>::infinity());
        for (std::size_t i = values.size(); i-- > 0;) {
            from[i] = std::max(from[i + 1], values[i]);
        }
        pointsFrom.push_back(std::move(from));
    }
    buildBounds(maxFrontierSize);
    buildPriceBounds();
}

// As the cost tables, from the fastest level to the slowest, with one priced total each.
void KeptTeamFinder::buildPriceBounds() {
    if (!price.active()) {
        return;
    }
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    double faster = 0;
    for (std::size_t l = levels.size(); l-- > 0;) {
        Level& level = levels[l];
        level.pricedFaster = faster;
        const unsigned n = level.candidates;
        const unsigned k = level.picks;
        level.pricedRest.assign(k + 1, std::vector<double>(n + 1, kNone));
        std::fill(level.pricedRest[0].begin(), level.pricedRest[0].end(), faster);
        for (unsigned r = 1; r <= k; ++r) {
            for (unsigned i = n - r + 1; i-- > 0;) {
                const double with =
                    price.priced(level.position, i) + level.pricedRest[r - 1][i + 1];
                level.pricedRest[r][i] = std::max(level.pricedRest[r][i + 1], with);
            }
        }
        faster = level.pricedRest[k][0];
    }
}

// From the fastest level to the slowest: the index sets of r more picks from candidate i on
// are those without i (r from i + 1 on) and those with i (r - 1 from i + 1 on).
void KeptTeamFinder::buildBounds(std::size_t maxFrontierSize) {
    fasterTeams.resize(levels.size());
    const ParetoFrontier* faster = &emptyTeam;
    for (std::size_t l = levels.size(); l-- > 0;) {
        Level& level = levels[l];
        level.faster = faster;
        const unsigned n = level.candidates;
        const unsigned k = level.picks;
        // The slowest level never needs the bound of its whole position.
        const unsigned deepest = l == 0 ? k - 1 : k;
        level.rest.assign(deepest + 1, std::vector<ParetoFrontier>(n + 1));
        for (unsigned r = 1; r <= deepest; ++r) {
            for (unsigned i = n - r + 1; i-- > 0;) {
                const ParetoFrontier& fewer = r == 1 ? *faster : level.rest[r - 1][i + 1];
                const double value =
                    pricedTables ? price.priced(level.position, i) : level.points[i];
                ParetoFrontier::uniteShifted(level.rest[r][i + 1], fewer, level.costs[i], value,
                                             level.rest[r][i]);
                level.rest[r][i].coarsen(maxFrontierSize);
            }
        }
        if (l > 0) {
            fasterTeams[l] = std::move(level.rest[k][0]);
            level.rest.pop_back();
            faster = &fasterTeams[l];
        }
    }
}

std::vector<KeptTeam> KeptTeamFinder::run() {
    if (levels.empty()) {
        return bestTeams.release();
    }
    if (std::optional<std::vector<KeptTeam>> clear = clearlyBestTeams()) {
        return std::move(*clear);
    }
    if (!stopped) {
        descend(0, levels[0].picks, 0, 0.0, 0.0);
    }
    return bestTeams.release();
}

bool KeptTeamFinder::checkCancel() {
    if (cancelFlag != nullptr && --untilCancelCheck == 0) {
        untilCancelCheck = std::uint64_t{1} << 12;
        stopped = stopped || cancelFlag->isRequested();
    }
    return stopped;
}

double KeptTeamFinder::childBound(const Level& level, unsigned remaining, unsigned a, double cost,
                                  double points) const {
    const bool lastPick = remaining == 1;
    const double nextCost = cost + level.costs[a];
    const ParetoFrontier& rest = lastPick ? *level.faster : level.rest[remaining - 1][a + 1];
    const double room = (cap.boundCap - nextCost) + cap.margin;
    double best = rest.bestWithin(room);
    if (pricedTables) {
        best += price.price() * room + price.margin();
    }
    if (price.active()) {
        const double priced =
            lastPick ? level.pricedFaster : level.pricedRest[remaining - 1][a + 1];
        best = std::min(best, priced + price.price() * room + price.margin());
    }
    return points + level.points[a] + best;
}

// The list's rule keeps every team above its final threshold and, of the teams at it, the one
// left after the last overflow; each overflow sorts the list, so with distinct totals it ends
// best first. When the keepCount + 1 best totals are distinct and the last kept one is above
// the next by more than the rounding of the bounds, those teams are the answer in that order.
// Sub-trees are dropped when their bound is within the rounding of the floor: a team they
// hide is at most four margins above the floor (two for the bound's own rounding, two for the
// bound's order of addition), so it cannot be one of the clearly best.
std::optional<std::vector<KeptTeam>> KeptTeamFinder::clearlyBestTeams() {
    const std::size_t keep = effectiveKeepCount(problem);
    // A negative cost can take the running cost of a team within the cap above it, and the
    // kept team then leaves a player's points out: the list no longer sorts by these sums.
    const auto negative = [](const std::vector<double>& costs) {
        return std::any_of(costs.begin(), costs.end(), [](double c) { return c < 0; });
    };
    if (shared || std::any_of(problem.costs.begin(), problem.costs.end(), negative)) {
        return std::nullopt;
    }
    TopTeams top(keep + 1, elements.size());
    childrenBySlot.resize(elements.size());
    buildLastTuples();
    buildKeyOrders();
    descendBestFirst(0, levels[0].picks, 0, 0.0, 0.0, top);
    if (stopped || !top.leadsClearly(keep, 4 * pointsMargin)) {
        return std::nullopt;
    }
    std::vector<KeptTeam> teams;
    for (std::size_t rank = 0; rank < keep; ++rank) {
        KeptTeam team = buildKeptTeam(problem, layout.selection(top.elements(rank)));
        // The list sorts by the totals a kept team carries; they must be the sums ranked here.
        if (team.totalPoints != top.total(rank)) {
            return std::nullopt;
        }
        teams.push_back(std::move(team));
    }
    return teams;
}

void KeptTeamFinder::descendBestFirst(std::size_t l, unsigned remaining, unsigned start,
                                      double cost, double points, TopTeams& top) {
    if (checkCancel()) {
        return;
    }
    const Level& level = levels[l];
    const std::size_t slot = layout.offset(level.position) + level.picks - remaining;
    const bool lastPick = remaining == 1;
    if (l + 1 == levels.size() && remaining == level.picks && !lastTuples.values.empty()) {
        scanLastTuples(slot, cost, points, top);
        return;
    }
    if (lastPick && l + 1 == levels.size()) {
        const double costLimit = cap.boundCap + cap.margin;
        for (unsigned a = start; a < level.candidates; ++a) {
            if (cost + level.costs[a] > costLimit ||
                !(points + level.points[a] + pointsMargin > top.floor())) {
                continue;
            }
            elements[slot] = a;
            if (layout.plainSum(problem.costs, elements.data()) <= cap.cap) {
                top.offer(layout.plainSum(problem.points, elements.data()), elements.data());
            }
        }
        return;
    }
    std::vector<std::pair<double, unsigned>>& children = childrenBySlot[slot];
    children.clear();
    const double room = (cap.boundCap - cost) + cap.margin;
    const double lift = price.active() ? price.price() * room + price.margin() : 0.0;
    for (const auto& [key, a] : level.byKey[remaining]) {
        if (!(points + lift + key - 2 * pointsMargin > top.floor())) {
            break;
        }
        if (a < start || a + remaining > level.candidates) {
            continue;
        }
        const double bound = childBound(level, remaining, a, cost, points);
        if (bound - pointsMargin > top.floor()) {
            children.emplace_back(bound, a);
        }
    }
    std::sort(children.begin(), children.end(),
              [](const auto& x, const auto& y) { return x.first > y.first; });
    for (const auto& [bound, a] : children) {
        if (!(bound - pointsMargin > top.floor())) {
            break;
        }
        elements[slot] = a;
        const double nextCost = cost + level.costs[a];
        const double nextPoints = points + level.points[a];
        if (lastPick) {
            descendBestFirst(l + 1, levels[l + 1].picks, 0, nextCost, nextPoints, top);
        } else {
            descendBestFirst(l, remaining - 1, a + 1, nextCost, nextPoints, top);
        }
    }
}

void KeptTeamFinder::descend(std::size_t l, unsigned remaining, unsigned start, double cost,
                             double points) {
    if (checkCancel()) {
        return;
    }
    const Level& level = levels[l];
    const std::size_t slot = layout.offset(level.position) + level.picks - remaining;
    const bool lastPick = remaining == 1;
    if (lastPick && l + 1 == levels.size()) {
        scanLastIndex(level, slot, start, cost, points);
        return;
    }
    for (unsigned a = start; a + remaining <= level.candidates; ++a) {
        const double nextCost = cost + level.costs[a];
        const double nextPoints = points + level.points[a];
        const double bound = childBound(level, remaining, a, cost, points);
        if (!(bound + pointsMargin > bestTeams.threshold())) {
            continue;
        }
        if (shared && inTeam[level.people[a]] > 0) {
            continue;
        }
        elements[slot] = a;
        // Within the rounding of the threshold (ties): the search's own order decides.
        if (pointsMargin > 0 && !(bound - pointsMargin > bestTeams.threshold()) &&
            !(plainOrderBound(level.position, slot, a + 1) > bestTeams.threshold())) {
            continue;
        }
        if (shared) {
            ++inTeam[level.people[a]];
        }
        if (lastPick) {
            descend(l + 1, levels[l + 1].picks, 0, nextCost, nextPoints);
        } else {
            descend(l, remaining - 1, a + 1, nextCost, nextPoints);
        }
        if (shared) {
            --inTeam[level.people[a]];
        }
    }
}

// The fastest digit of the enumeration: single teams, in order.
void KeptTeamFinder::scanLastIndex(const Level& level, std::size_t slot, unsigned start,
                                   double cost, double points) {
    const double costLimit = cap.boundCap + cap.margin;
    for (unsigned a = start; a < level.candidates; ++a) {
        if (cost + level.costs[a] > costLimit) {
            continue;
        }
        if (!(points + level.points[a] + pointsMargin > bestTeams.threshold())) {
            continue;
        }
        if (shared && inTeam[level.people[a]] > 0) {
            continue;
        }
        elements[slot] = a;
        offerCurrentTeam();
    }
}

// The points of the current team added in the search's own order, each slot not chosen yet
// taken at the most it can hold: the rest of this position's picks from candidate `next` on,
// the faster positions at their best. Rounding to nearest never lowers a sum when a term
// grows, so no team of the sub-tree adds up to more.
double KeptTeamFinder::plainOrderBound(std::size_t position, std::size_t slot,
                                       unsigned next) const {
    double sum = 0;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        const std::size_t first = layout.offset(p);
        for (std::size_t e = first + problem.picks[p]; e-- > first;) {
            if (p < position || (p == position && e > slot)) {
                sum += pointsFrom[p][p < position ? 0 : next];
            } else {
                sum += problem.points[p][elements[e]];
            }
        }
    }
    return sum;
}

// Decides on the team exactly as the plain engine does, with its own sums.
void KeptTeamFinder::offerCurrentTeam() {
    if (!(layout.plainSum(problem.costs, elements.data()) <= cap.cap)) {
        return;
    }
    if (!(layout.plainSum(problem.points, elements.data()) > bestTeams.threshold())) {
        return;
    }
    bestTeams.keep(buildKeptTeam(problem, layout.selection(elements.data())));
}

namespace {

// Sets of the fastest level kept in a table: enough for a pair of a few hundred candidates.
constexpr std::size_t kMaxLastTuples = std::size_t{1} << 18;

}  // namespace

void KeptTeamFinder::buildLastTuples() {
    const Level& level = levels.back();
    const unsigned n = level.candidates;
    const unsigned k = level.picks;
    // C(n, k) step by step, stopping as soon as it is too many.
    double sets = 1;
    for (unsigned i = 0; i < k; ++i) {
        sets = sets * (n - i) / (i + 1);
        if (sets > static_cast<double>(kMaxLastTuples)) {
            return;
        }
    }
    const auto value = [&](unsigned i) {
        return price.active() ? price.priced(level.position, i) : level.points[i];
    };
    std::vector<unsigned> set(k);
    std::vector<unsigned> order;
    std::vector<double> values;
    std::vector<double> costs;
    std::vector<unsigned> indices;
    // Odometer over ascending index sets.
    for (unsigned i = 0; i < k; ++i) {
        set[i] = i;
    }
    while (true) {
        double v = 0;
        double c = 0;
        for (const unsigned i : set) {
            v += value(i);
            c += level.costs[i];
        }
        values.push_back(v);
        costs.push_back(c);
        indices.insert(indices.end(), set.begin(), set.end());
        std::size_t d = k;
        while (d > 0 && set[d - 1] == n - k + d - 1) {
            --d;
        }
        if (d == 0) {
            break;
        }
        ++set[d - 1];
        for (std::size_t j = d; j < k; ++j) {
            set[j] = set[j - 1] + 1;
        }
    }
    order.resize(values.size());
    std::iota(order.begin(), order.end(), 0U);
    std::stable_sort(order.begin(), order.end(),
                     [&](unsigned x, unsigned y) { return values[x] > values[y]; });
    lastTuples.values.reserve(order.size());
    lastTuples.costs.reserve(order.size());
    lastTuples.indices.reserve(indices.size());
    for (const unsigned t : order) {
        lastTuples.values.push_back(values[t]);
        lastTuples.costs.push_back(costs[t]);
        lastTuples.indices.insert(lastTuples.indices.end(), indices.begin() + t * k,
                                  indices.begin() + (t + 1) * k);
    }
}

// With a price, the bound of taking candidate a with r picks left is the points so far, its
// priced points and the best priced points after it, and the price times the room before it:
// only the last depends on the team so far. Without one, its points and the most the picks
// after it can add.
void KeptTeamFinder::buildKeyOrders() {
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    for (Level& level : levels) {
        level.byKey.assign(level.picks + 1, {});
        for (unsigned r = 1; r <= level.picks; ++r) {
            const bool lastPick = r == 1;
            std::vector<std::pair<double, unsigned>>& order = level.byKey[r];
            for (unsigned a = 0; a + r <= level.candidates; ++a) {
                double key = kNone;
                if (price.active()) {
                    key = price.priced(level.position, a) +
                          (lastPick ? level.pricedFaster : level.pricedRest[r - 1][a + 1]);
                } else {
                    const ParetoFrontier& rest =
                        lastPick ? *level.faster : level.rest[r - 1][a + 1];
                    if (rest.size() > 0) {
                        key = level.points[a] + rest.points.back();
                    }
                }
                order.emplace_back(key, a);
            }
            std::stable_sort(order.begin(), order.end(),
                             [](const auto& x, const auto& y) { return x.first > y.first; });
        }
    }
}

// A set's points are its priced points plus the price times its cost, at most the price
// times the room: past the first set whose priced points leave the team below the floor, none
// can enter.
void KeptTeamFinder::scanLastTuples(std::size_t slot, double cost, double points, TopTeams& top) {
    const Level& level = levels.back();
    const unsigned k = level.picks;
    const double costLimit = cap.boundCap + cap.margin;
    const double room = costLimit - cost;
    const double lift = price.active() ? price.price() * room + price.margin() : 0.0;
    for (std::size_t t = 0; t < lastTuples.values.size(); ++t) {
        if (!(points + lastTuples.values[t] + lift - pointsMargin > top.floor())) {
            break;
        }
        if (cost + lastTuples.costs[t] > costLimit) {
            continue;
        }
        std::copy_n(&lastTuples.indices[t * k], k, &elements[slot]);
        if (layout.plainSum(problem.costs, elements.data()) <= cap.cap) {
            top.offer(layout.plainSum(problem.points, elements.data()), elements.data());
        }
    }
}

}  // namespace rostrix
