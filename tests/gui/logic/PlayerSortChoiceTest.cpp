/*
 * Checks sortPoolAndCandidates. It sorts each position's roster in the pool and the search's
 * candidates by the figure of a "Sort By:" label for one week and set of weights, and returns
 * whether it sorted. The fixture has one position of three players on a team with 1 game a week.
 * Each player is both on the roster and a candidate, so both lists can be checked after each sort.
 * The roster starts as Old Star, Cheap Hot, Mid Man, and the refusal tests check that this order
 * stays.
 */
#include "PlayerSortChoice.h"

#include <gtest/gtest.h>

#include "SamplePlayers.h"

namespace rostrix {

namespace {

using Names = std::vector<std::string>;

// Player names in list order, for comparing orders.
Names namesOf(const std::vector<Player>& players) {
    Names names;
    for (const Player& player : players) {
        names.push_back(player.name);
    }
    return names;
}

class PlayerSortChoiceTest : public ::testing::Test {
protected:
    PlayerSortChoiceTest() {
        aaa.gamesByWeek = {1, 1};
        // Cheap Hot scored all his points in week 2, Old Star all of his in week 1.
        const std::vector<Player> roster{
            samplePlayer("Old Star", &aaa, {100, 300}, {10, 10}, {1, 2}),
            samplePlayer("Cheap Hot", &aaa, {200, 100}, {0, 8}, {1, 2}),
            samplePlayer("Mid Man", &aaa, {300, 200}, {4, 8}, {1, 2}),
        };
        pool.positionCount = 1;
        pool.singularNames = {"centre"};
        pool.pluralNames = {"centres"};
        pool.picksPerPosition = {1};
        pool.positionPlayers = {roster};
        for (const Player& player : roster) {
            search.addCandidate(0, player);
        }
    }

    Team aaa{"AAA"};
    PlayerManager pool;
    BestTeamSearch search{std::vector<unsigned>{1}};
};

TEST_F(PlayerSortChoiceTest, SortsRostersAndCandidatesForTheWeek) {
    // Cost sorts highest first. At week index 0 the costs are Mid Man 300, Cheap Hot 200 and Old
    // Star 100; at index 1 they are Old Star 300, Mid Man 200 and Cheap Hot 100.
    EXPECT_TRUE(sortPoolAndCandidates(pool, search, "Cost", 0, {1, 1}));
    EXPECT_EQ(namesOf(pool.positionPlayers[0]), (Names{"Mid Man", "Cheap Hot", "Old Star"}));
    EXPECT_EQ(namesOf(search.candidates[0]), (Names{"Mid Man", "Cheap Hot", "Old Star"}));
    EXPECT_TRUE(sortPoolAndCandidates(pool, search, "Cost", 1, {1, 1}));
    EXPECT_EQ(namesOf(pool.positionPlayers[0]), (Names{"Old Star", "Mid Man", "Cheap Hot"}));
    EXPECT_EQ(namesOf(search.candidates[0]), (Names{"Old Star", "Mid Man", "Cheap Hot"}));
}

TEST_F(PlayerSortChoiceTest, StarredKeysUseTheWeights) {
    // Over both weeks Old Star averages 10 / 2 = 5 and Cheap Hot and Mid Man 8 / 2 = 4. Weighting
    // out week 1 leaves Cheap Hot 8, Mid Man 4 and Old Star 0.
    EXPECT_TRUE(sortPoolAndCandidates(pool, search, "*Points Per Game*", 1, {1, 1}));
    EXPECT_EQ(namesOf(pool.positionPlayers[0]), (Names{"Old Star", "Cheap Hot", "Mid Man"}));
    EXPECT_TRUE(sortPoolAndCandidates(pool, search, "*Points Per Game*", 1, {0, 1}));
    EXPECT_EQ(namesOf(pool.positionPlayers[0]), (Names{"Cheap Hot", "Mid Man", "Old Star"}));
    EXPECT_EQ(namesOf(search.candidates[0]), (Names{"Cheap Hot", "Mid Man", "Old Star"}));
}

TEST_F(PlayerSortChoiceTest, UnknownEntrySortsNothing) {
    // Labels match only exactly; a change of case, missing stars or a trailing space returns false
    // and leaves the order.
    for (const char* label : {"", "name", "Rating", "Points "}) {
        EXPECT_FALSE(sortPoolAndCandidates(pool, search, label, 1, {1, 1})) << label;
        EXPECT_EQ(namesOf(pool.positionPlayers[0]), (Names{"Old Star", "Cheap Hot", "Mid Man"}));
    }
}

TEST_F(PlayerSortChoiceTest, WithoutAWeekOnlyTheNameOrderApplies) {
    // Week -1, or index 2 past the two weeks of figures, refuses every key but Name, which sorts
    // alphabetically.
    EXPECT_FALSE(sortPoolAndCandidates(pool, search, "Cost", -1, {}));
    EXPECT_FALSE(sortPoolAndCandidates(pool, search, "*Rating*", 2, {1, 1}));
    EXPECT_EQ(namesOf(pool.positionPlayers[0]), (Names{"Old Star", "Cheap Hot", "Mid Man"}));
    EXPECT_TRUE(sortPoolAndCandidates(pool, search, "Name", -1, {}));
    EXPECT_EQ(namesOf(pool.positionPlayers[0]), (Names{"Cheap Hot", "Mid Man", "Old Star"}));
    EXPECT_EQ(namesOf(search.candidates[0]), (Names{"Cheap Hot", "Mid Man", "Old Star"}));
}

}  // namespace

}  // namespace rostrix
