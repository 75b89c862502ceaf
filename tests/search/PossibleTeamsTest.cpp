/*
 * Checks how the number of possible teams is counted. BestTeamSearch keeps a running count that
 * adding and removing candidates updates. The free functions give single binomials and their
 * product over positions, exactly in 64 or 128 bits where the value fits, or else as a double.
 * Each exact function reports whether the value fitted and leaves its output alone when it did
 * not.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "TestPlayers.h"
#include "search/BestTeamSearch.h"
#include "search/engine/PossibleTeamCount.h"

namespace rostrix {

namespace {

TEST(PossibleTeamsTest, ConstructionTakesThePicksAndStartsEmpty) {
    // Three positions with 2, 4 and 1 picks each get empty candidate, cost and points lists, and
    // no possible team yet.
    const BestTeamSearch search({2, 4, 1});
    EXPECT_EQ(search.positionCount, 3u);
    EXPECT_EQ(search.picksPerPosition, (std::vector<unsigned>{2, 4, 1}));
    EXPECT_EQ(search.candidates.size(), 3u);
    EXPECT_EQ(search.candidateCosts.size(), 3u);
    EXPECT_EQ(search.candidatePoints.size(), 3u);
    EXPECT_EQ(search.possibleTeams, 0);
    EXPECT_TRUE(search.bestTeams.empty());
    EXPECT_EQ(BestTeamSearch({}).positionCount, 0u);
}

TEST(PossibleTeamsTest, AddingAndRemovingCandidatesRecountsTheTeams) {
    BestTeamSearch search({2, 1});
    for (int i = 0; i < 4; ++i) {
        search.addCandidate(0, testPlayer(numberedName("c", static_cast<unsigned>(i)), 1, 1));
    }
    EXPECT_EQ(search.possibleTeams, 0);  // position 1 has no candidate yet
    search.addCandidate(1, testPlayer("g", 1, 1));
    // C(4, 2) x C(1, 1) = 6 x 1 = 6.
    EXPECT_EQ(search.possibleTeams, 6);
    // From n - 1 to n candidates with k picks multiplies the count by n / (n - k).
    search.addCandidate(0, testPlayer("c4", 1, 1));
    // Five candidates for two picks: 6 x 5 / 3 = 10 = C(5, 2).
    EXPECT_EQ(search.possibleTeams, 10);
    search.addCandidate(1, testPlayer("g2", 1, 1));
    // Position 1 now has C(2, 1) = 2 choices, so 10 x 2 = 20.
    EXPECT_EQ(search.possibleTeams, 20);
    EXPECT_EQ(search.candidateCount(0), 5u);
    EXPECT_EQ(search.candidateCount(1), 2u);

    // Removal is by index and keeps the remaining candidates in their order.
    search.removeCandidate(0, 1);
    EXPECT_EQ(namesOf(search.candidates[0]), (std::vector<std::string>{"c0", "c2", "c3", "c4"}));
    // C(4, 2) x C(2, 1) = 12, and after the next removal C(4, 2) x C(1, 1) = 6.
    EXPECT_EQ(search.possibleTeams, 12);
    search.removeCandidate(1, 0);
    EXPECT_EQ(search.possibleTeams, 6);
    // Position 1 held exactly its picks.
    search.removeCandidate(1, 0);
    EXPECT_EQ(search.possibleTeams, 0);
    // A recount from scratch agrees with the running count.
    EXPECT_EQ(search.countPossibleTeams(), 0);
}

TEST(PossibleTeamsTest, DuplicatesCountAsCandidatesAndZeroPicksContributeOne) {
    BestTeamSearch search({1, 0});
    const Player player = testPlayer("same", 1, 1);
    search.addCandidate(0, player);
    search.addCandidate(0, player);
    // The same player added twice counts as two candidates: C(2, 1) = 2.
    EXPECT_EQ(search.possibleTeams, 2);
    search.addCandidate(1, player);
    // A position with no picks has C(1, 0) = 1 choice and leaves the product unchanged.
    EXPECT_EQ(search.possibleTeams, 2);
    EXPECT_EQ(BestTeamSearch({}).candidates.size(), 0u);
    BestTeamSearch none({});
    // With no positions the product is empty, so it counts one team.
    EXPECT_EQ(none.countPossibleTeams(), 1);
}

TEST(PossibleTeamsTest, BinomialsAreExactWhereverTheyFit64Bits) {
    struct Case {
        std::size_t n;
        std::size_t k;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {0, 0, 1},
        {5, 0, 1},
        {5, 5, 1},
        {28, 4, 20475},
        {24, 2, 276},
        {62, 31, 465428353255261088ULL},    // above 2^53: a double would round it
        {67, 33, 14226520737620288370ULL},  // the largest central one that fits
        {3, 4, 0},
    };
    for (const Case& c : cases) {
        // Starting at 7 shows that the call wrote its result, including the 0 for k > n.
        std::uint64_t value = 7;
        EXPECT_TRUE(exactBinomial(c.n, c.k, value)) << c.n << " " << c.k;
        EXPECT_EQ(value, c.expected) << c.n << " " << c.k;
    }
    std::uint64_t untouched = 7;
    // C(68, 34) is past 2^64, so the call fails and the output keeps its 7.
    EXPECT_FALSE(exactBinomial(68, 34, untouched));
    EXPECT_EQ(untouched, 7u);
    EXPECT_NEAR(binomialAsDouble(68, 34), 2.8453041475240576e19, 1e5);
    EXPECT_EQ(binomialAsDouble(62, 31), static_cast<double>(465428353255261088ULL));
}

TEST(PossibleTeamsTest, WideBinomialsAreExactUpTo128Bits) {
    struct Case {
        std::size_t n;
        std::size_t k;
        const char* expected;
    };
    const Case cases[] = {
        {68, 34, "28453041475240576740"},  // just beyond 64 bits
        {900, 10, "91384076865438058347360"},
        {500, 20, "266719851283743829654740530950952475"},
        {131, 65, "188694833082770476622296176145946360850"},  // the last that fits
        {3, 4, "0"},
    };
    for (const Case& c : cases) {
        ExactCount value = 7;
        EXPECT_TRUE(exactWideBinomial(c.n, c.k, value)) << c.n << " " << c.k;
        EXPECT_EQ(decimalText(value), c.expected) << c.n << " " << c.k;
    }
    ExactCount untouched = 7;
    // C(132, 66) is past 128 bits, so the call fails and leaves the 7.
    EXPECT_FALSE(exactWideBinomial(132, 66, untouched));
    EXPECT_EQ(decimalText(untouched), "7");
}

TEST(PossibleTeamsTest, TeamCountIsTheProductInPositionOrder) {
    // Picks come first and candidate counts second: 276 x 20475 x 1540 x 12 = 104432328000.
    EXPECT_EQ(possibleTeamCount({2, 4, 3, 1}, {24, 28, 22, 12}), 104432328000.0);
    EXPECT_EQ(possibleTeamCount({}, {}), 1);
    // One candidate for two picks gives C(1, 2) = 0, which makes the whole product 0.
    EXPECT_EQ(possibleTeamCount({2, 1}, {1, 5}), 0);
    ExactCount exact = 0;
    EXPECT_TRUE(exactTeamCount({2, 4, 3, 1}, {24, 28, 22, 12}, exact));
    EXPECT_EQ(decimalText(exact), "104432328000");
    // C(60, 30) = 118264581564861424, squared: beyond 64 bits, within 128.
    EXPECT_TRUE(exactTeamCount({30, 30}, {60, 60}, exact));
    EXPECT_EQ(decimalText(exact), "13986511252711760583915116323307776");
    // A third factor of C(60, 30) takes the product past 128 bits.
    EXPECT_FALSE(exactTeamCount({30, 30, 30}, {60, 60, 60}, exact));
    // A zero product fits, so the exact form succeeds with 0.
    EXPECT_TRUE(exactTeamCount({2, 1}, {1, 5}, exact));
    EXPECT_EQ(decimalText(exact), "0");
}

}  // namespace

}  // namespace rostrix
