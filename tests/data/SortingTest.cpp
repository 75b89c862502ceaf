/*
 * Checks PlayerManager's sort operations against a reference order that the test builds itself
 * with std::stable_sort. makePlayer turns each PlayerSpec into a Player, and loadRosters puts the
 * rosters straight into the manager's positions. Each entry of operations() then applies one sort,
 * and expectedOrder rebuilds the same key through figureOf so the two orders can be compared by
 * name. comparePlayers and the sorts share the sortState object: the comparator tests set its key
 * and week by hand, and the last test reads what the sorts leave in it. The fixture's Team members
 * must outlive the players, because the players hold pointers to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "PoolDirTest.h"
#include "data/PlayerManager.h"
#include "data/PlayerSorting.h"

namespace rostrix {

namespace {

using Names = std::vector<std::string>;
using Roster = std::vector<Player>;

// Extreme figures used as test values: NaN must come after every number, and the two infinities
// are the ends of the real order.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// One entry per week in each vector: totals are cumulative (points, games) pairs, teams and costs
// are that week's team and cost.
struct PlayerSpec {
    std::string name;
    std::vector<std::pair<double, double>> totals;
    std::vector<const Team*> teams;
    std::vector<double> costs;
};

// Totals go through setStatsCumulative in week order, so the player's weekly figures are derived
// just as loading would derive them; costs are appended one week at a time.
Player makePlayer(const PlayerSpec& spec) {
    Player player;
    player.setName(spec.name);
    for (const auto& [points, games] : spec.totals) {
        player.setStatsCumulative(points, games);
    }
    player.teamByWeek = spec.teams;
    for (double cost : spec.costs) {
        player.addCost(cost);
    }
    return player;
}

// Orders are compared by name only, so two players with equal names can't be told apart here;
// EqualNamesKeepTheirOrder tells them apart by cost instead.
Names namesOf(const Roster& roster) {
    Names names;
    for (const Player& player : roster) {
        names.push_back(player.name);
    }
    return names;
}

// The figure a key compares, for a week the player holds.
double figureOf(const Player& p, SortKey key, int w, const WeekWeights& weights) {
    // Never called for ByName or ByTeam, because expectedOrder handles the text keys itself, so
    // the default branch is not reached by the tests.
    switch (key) {
        case SortKey::ByCost:
            return p.costByWeek[w];
        case SortKey::ByPoints:
            return p.cumulativePoints[w];
        case SortKey::ByGames:
            return p.cumulativeGames[w];
        case SortKey::ByPointsPerGame:
            return p.pointsPerGame(w);
        case SortKey::ByWeightedPointsPerGame:
            return p.weightedPointsPerGame(w, weights);
        case SortKey::ByGamesThisWeek:
            return p.gamesThisWeek(w);
        case SortKey::ByWeightedProjectedPoints:
            return p.weightedProjectedPoints(w, weights);
        case SortKey::ByWeightedRating:
            return p.weightedRating(w, weights);
        default:
            return 0;
    }
}

// What a stable sort must give: text keys ascending, number keys descending with figures that
// are not numbers last; equal players keep their order.
Names expectedOrder(Roster roster, SortKey key, int w, const WeekWeights& weights) {
    if (key == SortKey::ByName || key == SortKey::ByTeam) {
        auto text = [&](const Player& p) {
            // Text is compared with std::string's operator<, which compares chars as unsigned, so
            // a name starting with byte 0xC9 sorts after every ASCII letter.
            return key == SortKey::ByName ? p.name : p.teamByWeek[w]->name;
        };
        std::stable_sort(roster.begin(), roster.end(),
                         [&](const Player& a, const Player& b) { return text(a) < text(b); });
    } else {
        std::stable_sort(roster.begin(), roster.end(), [&](const Player& a, const Player& b) {
            const double x = figureOf(a, key, w, weights);
            const double y = figureOf(b, key, w, weights);
            // x comes first only if it is a number and y is NaN or smaller. NaNs are all
            // equivalent, and so are equal numbers, which keeps a strict weak order; stable_sort
            // then leaves equivalent players in their input order. For example, (1, NaN) gives
            // true, while (NaN, 1) and (NaN, NaN) give false.
            return !std::isnan(x) && (std::isnan(y) || x > y);
        });
    }
    return namesOf(roster);
}

// label only names the case in failure traces; key selects the reference order; apply calls the
// matching manager method, and the unweighted ones ignore the weights.
struct Operation {
    const char* label;
    SortKey key;
    std::function<void(PlayerManager&, int, const WeekWeights&)> apply;
};

const std::vector<Operation>& operations() {
    // Built once on first use and shared by every test that loops over the operations.
    static const std::vector<Operation> all = {
        {"Name", SortKey::ByName,
         [](PlayerManager& m, int, const WeekWeights&) { m.sortByName(); }},
        {"Team", SortKey::ByTeam,
         [](PlayerManager& m, int w, const WeekWeights&) { m.sortByTeam(w); }},
        {"Cost", SortKey::ByCost,
         [](PlayerManager& m, int w, const WeekWeights&) { m.sortByCost(w); }},
        {"Points", SortKey::ByPoints,
         [](PlayerManager& m, int w, const WeekWeights&) { m.sortByPoints(w); }},
        {"Games", SortKey::ByGames,
         [](PlayerManager& m, int w, const WeekWeights&) { m.sortByGames(w); }},
        {"Points Per Game", SortKey::ByPointsPerGame,
         [](PlayerManager& m, int w, const WeekWeights&) { m.sortByPointsPerGame(w); }},
        {"*Points Per Game*", SortKey::ByWeightedPointsPerGame,
         [](PlayerManager& m, int w, const WeekWeights& ws) {
             m.sortByWeightedPointsPerGame(w, ws);
         }},
        {"Games This Week", SortKey::ByGamesThisWeek,
         [](PlayerManager& m, int w, const WeekWeights&) { m.sortByGamesThisWeek(w); }},
        {"*Projected Points*", SortKey::ByWeightedProjectedPoints,
         [](PlayerManager& m, int w, const WeekWeights& ws) {
             m.sortByWeightedProjectedPoints(w, ws);
         }},
        {"*Rating*", SortKey::ByWeightedRating,
         [](PlayerManager& m, int w, const WeekWeights& ws) { m.sortByWeightedRating(w, ws); }},
    };
    return all;
}

// Weighted keys are exactly the three starred operations, and every key except Name and Team sorts
// in descending order.
TEST(SortKeyTest, WeightedAndDescendingKeys) {
    for (const Operation& op : operations()) {
        const bool weighted = op.key == SortKey::ByWeightedPointsPerGame ||
                              op.key == SortKey::ByWeightedProjectedPoints ||
                              op.key == SortKey::ByWeightedRating;
        EXPECT_EQ(isWeightedKey(op.key), weighted) << op.label;
        const bool descending = op.key != SortKey::ByName && op.key != SortKey::ByTeam;
        EXPECT_EQ(isDescendingKey(op.key), descending) << op.label;
    }
}

// values is listed in ascending order, so comparePlayers must return true exactly when i < j. That
// proves it is irreflexive (i == j gives false) and that NaN ranks below -infinity; the comparator
// itself is ascending.
TEST(ComparePlayersTest, AscendingStrictOrderWithNotANumberBelowEverything) {
    auto withPoints = [](double points) {
        Player player;
        player.setStatsCumulative(points, 1);
        return player;
    };
    // comparePlayers takes only the two players, so the key and week come from sortState, which
    // persists between tests and must be set here.
    sortState.key = SortKey::ByPoints;
    sortState.week = 0;
    const std::vector<double> values = {kNaN, -kInf, -1, 0, 2.5, kInf};
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < values.size(); ++j) {
            EXPECT_EQ(comparePlayers(withPoints(values[i]), withPoints(values[j])), i < j)
                << values[i] << " before " << values[j];
        }
    }
}

TEST(ComparePlayersTest, TextComparesByUnsignedBytes) {
    Player a;
    Player b;
    sortState.key = SortKey::ByName;
    // Each pair is in order: empty before anything, uppercase before lowercase, a prefix before
    // its extension, and byte 0xC9 after 'z'. That last pair only holds under unsigned byte
    // comparison.
    const std::vector<std::pair<std::string, std::string>> ordered = {
        {"", "A"}, {"Zed", "al"}, {"Al", "Al Jr"}, {"z", "\xC9mile"}, {"Bo", "Bob"}};
    for (const auto& [first, second] : ordered) {
        a.setName(first);
        b.setName(second);
        EXPECT_TRUE(comparePlayers(a, b)) << first << " before " << second;
        EXPECT_FALSE(comparePlayers(b, a)) << second << " not before " << first;
    }
    a.setName("Same");
    b.setName("Same");
    EXPECT_FALSE(comparePlayers(a, b));
}

class SortingTest : public PoolDirTest {
protected:
    // Game counts cover the same three weeks as every season() player. The manager is rebuilt for
    // each test and writes to the fixture's console.
    void SetUp() override {
        PoolDirTest::SetUp();
        bos.gamesByWeek = {3, 2, 4};
        mtl.gamesByWeek = {2, 2, 1};
        listedNoTeam.gamesByWeek = {9, 9, 9};
        manager = std::make_unique<PlayerManager>(console);
    }

    // Ties in every key, teams without games, a zero cost and negative costs (ratings that
    // are not numbers), names in no particular order.
    Roster season() const {
        // Every spec has three weeks, so weeks 0 to 2 are loaded and week 3 is not. Zed, amy, Al
        // Jr and Eve share the same totals.
        const std::vector<PlayerSpec> specs = {
            {"Zed", {{2, 1}, {4, 2}, {6, 3}}, {&bos, &bos, &bos}, {5, 5, 5}},
            {"amy", {{2, 1}, {4, 2}, {6, 3}}, {&mtl, &mtl, &mtl}, {5, 5, 5}},
            {"Bob", {{0, 0}, {0, 0}, {0, 0}}, {&bos, &bos, &bos}, {1, 1, 1}},
            {"cal", {{3, 1}, {3, 1}, {9, 2}}, {&noTeam, &bos, &mtl}, {0, 0, 2}},
            {"Al", {{1, 1}, {4, 2}, {6, 3}}, {&bos, &mtl, &bos}, {-3, -3, -3}},
            {"dee", {{5, 2}, {5, 2}, {8, 4}}, {&listedNoTeam, &mtl, &mtl}, {5, 5, 5}},
            {"Al Jr", {{2, 1}, {4, 2}, {6, 3}}, {&bos, &bos, &bos}, {-1, -1, -1}},
            {"Eve", {{2, 1}, {4, 2}, {6, 3}}, {&mtl, &mtl, &mtl}, {3, 3, 3}},
            {"\xC9mile", {{1, 1}, {2, 2}, {3, 3}}, {&bos, &bos, &bos}, {2, 2, 2}},
            {"Bo", {{4, 2}, {4, 2}, {9, 3}}, {&mtl, &listedNoTeam, &bos}, {3, 3, 3}},
        };
        Roster roster;
        for (const PlayerSpec& spec : specs) {
            roster.push_back(makePlayer(spec));
        }
        return roster;
    }

    // Bypasses file loading; positionCount is kept equal to the number of rosters, and an empty
    // roster stands for a position without players.
    void loadRosters(const std::vector<Roster>& rosters) {
        manager->positionCount = static_cast<unsigned>(rosters.size());
        manager->positionPlayers = rosters;
    }

    Team bos{"Bos"};
    Team mtl{"Mtl"};
    Team listedNoTeam;
    std::unique_ptr<PlayerManager> manager;
};

// Three positions are loaded each time: the season in spec order, an empty one that must stay
// empty, and the season reversed. Tied players meet in opposite orders in the first and last
// positions, so an unstable sort fails in at least one of them.
TEST_F(SortingTest, EveryOperationOrdersEveryPositionStably) {
    const WeekWeights weights = {1, 2, 3};
    Roster reversed = season();
    std::reverse(reversed.begin(), reversed.end());
    for (const Operation& op : operations()) {
        for (int week = 0; week < 3; ++week) {
            SCOPED_TRACE(std::string(op.label) + ", week " + std::to_string(week));
            loadRosters({season(), {}, reversed});
            op.apply(*manager, week, weights);
            EXPECT_EQ(namesOf(manager->positionPlayers[0]),
                      expectedOrder(season(), op.key, week, weights));
            EXPECT_TRUE(manager->positionPlayers[1].empty());
            EXPECT_EQ(namesOf(manager->positionPlayers[2]),
                      expectedOrder(reversed, op.key, week, weights));
        }
    }
}

TEST_F(SortingTest, HandPickedOrders) {
    // Each step sorts the order left by the step before, so ties show stability across different
    // keys.
    loadRosters({season()});
    manager->sortByName();
    EXPECT_EQ(namesOf(manager->positionPlayers[0]),
              (Names{"Al", "Al Jr", "Bo", "Bob", "Eve", "Zed", "amy", "cal", "dee", "\xC9mile"}));
    // Equal points stay in name order.
    manager->sortByPoints(1);
    // Week 1 totals: dee 5; Al, Al Jr, Bo, Eve, Zed and amy 4, kept in name order; then cal 3,
    // then 2, and Bob 0 last.
    EXPECT_EQ(namesOf(manager->positionPlayers[0]),
              (Names{"dee", "Al", "Al Jr", "Bo", "Eve", "Zed", "amy", "cal", "\xC9mile", "Bob"}));
    // Negative costs give ratings that are not numbers: last, in their previous order.
    manager->sortByWeightedRating(0, {1});
    EXPECT_EQ(namesOf(manager->positionPlayers[0]),
              (Names{"Zed", "Bo", "Eve", "\xC9mile", "amy", "dee", "cal", "Bob", "Al", "Al Jr"}));
    manager->sortByTeam(0);
    // Week 0 teams: dee's and cal's teams sort first. Then come the Bos players (Zed, \xC9mile,
    // Bob, Al, Al Jr), then the Mtl players (Bo, Eve, amy), each group in the order left by the
    // rating sort.
    EXPECT_EQ(namesOf(manager->positionPlayers[0]),
              (Names{"dee", "cal", "Zed", "\xC9mile", "Bob", "Al", "Al Jr", "Bo", "Eve", "amy"}));
}

// Sorting an order that is already sorted must return the same order for every key, shown here at
// week 2 with three weights.
TEST_F(SortingTest, SortingTwiceOrByAnAllEqualKeyChangesNothing) {
    const WeekWeights weights = {2, 1, 1};
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.label);
        loadRosters({season()});
        op.apply(*manager, 2, weights);
        const Names once = namesOf(manager->positionPlayers[0]);
        op.apply(*manager, 2, weights);
        EXPECT_EQ(namesOf(manager->positionPlayers[0]), once);
    }
    // Every player equal: a descending sort must not reverse them.
    Roster same;
    // Each player has one week with 1 point, 1 game, team Bos and cost 2, so every key except Name
    // ties all four players.
    for (const std::string name : {"c", "a", "b", "d"}) {
        same.push_back(makePlayer({name, {{1, 1}}, {&bos}, {2}}));
    }
    for (const Operation& op : operations()) {
        // Name is skipped because the four names differ and would legitimately reorder the
        // players.
        if (op.key == SortKey::ByName) {
            continue;
        }
        SCOPED_TRACE(op.label);
        loadRosters({same});
        op.apply(*manager, 0, {1});
        EXPECT_EQ(namesOf(manager->positionPlayers[0]), (Names{"c", "a", "b", "d"}));
    }
}

TEST_F(SortingTest, EqualNamesKeepTheirOrder) {
    // Costs 1 to 4 tag the two Sams and the two Als; after sorting by name the Als must come first
    // as 2, 4 and then the Sams as 1, 3.
    loadRosters({{makePlayer({"Sam", {}, {}, {1}}), makePlayer({"Al", {}, {}, {2}}),
                  makePlayer({"Sam", {}, {}, {3}}), makePlayer({"Al", {}, {}, {4}})}});
    manager->sortByName();
    std::vector<double> costs;
    for (const Player& player : manager->positionPlayers[0]) {
        costs.push_back(player.costByWeek[0]);
    }
    EXPECT_EQ(costs, (std::vector<double>{2, 4, 1, 3}));
}

TEST_F(SortingTest, NumbersDescendWithNotANumberLastInItsOrder) {
    // Costs in week 0: +infinity leads, then 1 and 0, then both -infinity players in input order,
    // then the three NaNs in input order.
    loadRosters({{makePlayer({"n1", {}, {}, {kNaN}}), makePlayer({"low", {}, {}, {-kInf}}),
                  makePlayer({"one", {}, {}, {1}}), makePlayer({"n2", {}, {}, {kNaN}}),
                  makePlayer({"low2", {}, {}, {-kInf}}), makePlayer({"big", {}, {}, {kInf}}),
                  makePlayer({"zero", {}, {}, {0}}), makePlayer({"n3", {}, {}, {kNaN}})}});
    manager->sortByCost(0);
    EXPECT_EQ(namesOf(manager->positionPlayers[0]),
              (Names{"big", "one", "zero", "low", "low2", "n1", "n2", "n3"}));
}

// Weeks 3 and 50 are past the three loaded weeks and -1 is below them, so every sort that takes a
// week must leave the spec order untouched; sortByName ignores the week and is skipped.
TEST_F(SortingTest, WeeksNotLoadedOrTooFewWeightsLeaveTheOrder) {
    const Names original = namesOf(season());
    for (const Operation& op : operations()) {
        if (op.key == SortKey::ByName) {
            continue;
        }
        for (int week : {3, 50, -1}) {
            SCOPED_TRACE(std::string(op.label) + ", week " + std::to_string(week));
            loadRosters({season()});
            op.apply(*manager, week, {1, 1, 1, 1, 1});
            EXPECT_EQ(namesOf(manager->positionPlayers[0]), original);
        }
    }
    // Week 2 needs a weight for each of weeks 0 to 2, so two weights are too few and the weighted
    // sorts must change nothing.
    for (const Operation& op : operations()) {
        if (!isWeightedKey(op.key)) {
            continue;
        }
        SCOPED_TRACE(op.label);
        loadRosters({season()});
        op.apply(*manager, 2, {1, 1});
        EXPECT_EQ(namesOf(manager->positionPlayers[0]), original);
    }
}

// sortState records the key and week of each sort. Only weighted sorts replace the weights, so
// sortByCost keeps {4, 5} and the next weighted sort replaces them with {7}.
TEST_F(SortingTest, TheStateKeepsTheLastKeyWeekAndWeights) {
    loadRosters({season()});
    manager->sortByWeightedRating(1, {4, 5});
    EXPECT_EQ(sortState.key, SortKey::ByWeightedRating);
    EXPECT_EQ(sortState.week, 1);
    EXPECT_EQ(sortState.weights, (WeekWeights{4, 5}));
    manager->sortByCost(2);
    EXPECT_EQ(sortState.key, SortKey::ByCost);
    EXPECT_EQ(sortState.week, 2);
    EXPECT_EQ(sortState.weights, (WeekWeights{4, 5})) << "only weighted sorts store weights";
    manager->sortByWeightedPointsPerGame(0, {7});
    EXPECT_EQ(sortState.weights, (WeekWeights{7}));
}

}  // namespace

}  // namespace rostrix
