/*
 * Checks the Auto Add rule. autoAddCount sets how many players a position takes. addNewCandidate
 * and addAutoCandidates append only players not yet among the search's candidates, and isCandidate
 * decides whether a player matches one already there. Candidates added by hand stay first, and
 * Auto Add fills in after them from the top of the position's order, skipping any player already
 * present.
 */
#include "search/AutoAddRule.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TestPlayers.h"
#include "WorkDirectory.h"
#include "data/PlayerManager.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

namespace {

// The count is twice the picks plus three, cut to the players available. Two picks of 30 players
// give 7, two picks of 4 players give 4, and no players give 0.
TEST(AutoAddRuleTest, TakesTwicePicksPlusThreeOrWhatThereIs) {
    struct Case {
        unsigned picks;
        size_t players;
        size_t expected;
    };
    for (const Case& c : {Case{2, 30, 7}, Case{1, 30, 5}, Case{0, 30, 3}, Case{2, 7, 7},
                          Case{2, 4, 4}, Case{3, 0, 0}}) {
        EXPECT_EQ(autoAddCount(c.picks, c.players), c.expected)
            << c.picks << " picks, " << c.players << " players";
    }
}

// One position of two picks and players A to H, in that order.
PlayerManager poolOfEight(std::ostream& console) {
    PlayerManager pool(console);
    pool.positionCount = 1;
    pool.singularNames = {"centre"};
    pool.pluralNames = {"centres"};
    pool.picksPerPosition = {2};
    // resize gives the single position an empty roster before players are pushed into it.
    pool.positionPlayers.resize(1);
    for (char name = 'A'; name <= 'H'; ++name) {
        pool.positionPlayers[0].push_back(testPlayer(std::string(1, name), 100, name - 'A'));
    }
    return pool;
}

TEST(AutoAddRuleTest, SkipsPlayersAlreadyAmongTheCandidates) {
    WorkDirectory work;
    std::ostringstream console;
    const PlayerManager pool = poolOfEight(console);
    BestTeamSearch search(pool.picksPerPosition);
    // Added by hand first: C and F; Auto Add then takes the other five of the top seven.
    EXPECT_TRUE(addNewCandidate(search, 0, pool.getPlayer(0, 2)));
    EXPECT_TRUE(addNewCandidate(search, 0, pool.getPlayer(0, 5)));
    EXPECT_FALSE(addNewCandidate(search, 0, pool.getPlayer(0, 2)));
    // The top seven of A to H are A to G. C and F are already there, so A, B, D, E and G are
    // appended after them and H is left out.
    addAutoCandidates(search, pool);
    EXPECT_EQ(namesOf(search.candidates[0]),
              (std::vector<std::string>{"C", "F", "A", "B", "D", "E", "G"}));
    // Seven candidates with two picks give 7 choose 2, which is 21 possible teams.
    EXPECT_EQ(search.possibleTeams, 21);
    // A second Auto Add finds every one of them there already.
    addAutoCandidates(search, pool);
    EXPECT_EQ(search.candidateCount(0), 7u);
    EXPECT_EQ(search.possibleTeams, 21);
}

TEST(AutoAddRuleTest, TheSameRosterEntryIsOneCandidateAndANamesakeAnother) {
    // One position with one pick.
    BestTeamSearch search({1});
    const Player first = testPlayer("Sam Same", 100, 4);
    search.addCandidate(0, first);
    struct Case {
        std::string what;
        Player player;
        bool candidate;
    };
    // Copies of the candidate with one figure changed. A different cost or different points make
    // the player another candidate, even under the same name.
    Player otherCost = first;
    otherCost.costByWeek[0] = 200;
    Player otherPoints = first;
    otherPoints.cumulativePoints[0] = 5;
    const Case cases[] = {
        {"a copy", first, true},
        {"another name", testPlayer("Sam Other", 100, 4), false},
        {"same name, another cost", otherCost, false},
        {"same name, other points", otherPoints, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isCandidate(search, 0, c.player), c.candidate) << c.what;
    }
    // An index past the search's positions gives false.
    EXPECT_FALSE(isCandidate(search, 3, first)) << "a position that does not exist";
}

}  // namespace

}  // namespace rostrix
