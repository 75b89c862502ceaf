/*
 * Checks the two candidate texts built from a BestTeamSearch. One is the one-line summary of
 * candidates against picks, with the count of possible teams. The other is the message that lists
 * positions still short of candidates. Each test builds a search from its picks per position,
 * fills positions with players that have no figures, and compares the whole returned string.
 * Singular and plural position names come as separate lists, in the same position order as the
 * search.
 */
#include "CandidateText.h"

#include <gtest/gtest.h>

#include "SamplePlayers.h"

namespace rostrix {

namespace {

class CandidateTextTest : public ::testing::Test {
protected:
    // Adds count players named P0, P1, ... with no team, cost or statistics, so only the number of
    // candidates affects the texts.
    void addCandidates(BestTeamSearch& search, unsigned position, unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            search.addCandidate(position,
                                samplePlayer("P" + std::to_string(i), nullptr, {}, {}, {}));
        }
    }

    std::vector<std::string> singular{"centre", "winger"};
    std::vector<std::string> plural{"centres", "wingers"};
};

TEST_F(CandidateTextTest, SummaryCountsCandidatesAgainstPicksAndPossibleTeams) {
    BestTeamSearch search({2});
    addCandidates(search, 0, 3);
    // With 2 picks from 3 centres there are C(3, 2) = 3 possible teams.
    EXPECT_EQ(candidateSummaryText({"centres"}, search), "centres: 3/2 - 3 possible teams");
}

TEST_F(CandidateTextTest, SummaryShowsZeroTeamsWhileAPositionIsShort) {
    BestTeamSearch search({2, 3});
    addCandidates(search, 0, 4);
    // Wingers have 0 candidates against 3 picks, so that factor is 0 and so is the product,
    // although centres are full.
    EXPECT_EQ(candidateSummaryText(plural, search),
              "centres: 4/2 - wingers: 0/3 - 0 possible teams");
}

TEST_F(CandidateTextTest, SummaryWritesAMillionTeamsInExponentForm) {
    // C(100, 3) = 161700 and C(20, 1) = 20: 3234000 teams.
    BestTeamSearch search({3, 1});
    addCandidates(search, 0, 100);
    addCandidates(search, 1, 20);
    EXPECT_EQ(candidateSummaryText(plural, search),
              "centres: 100/3 - wingers: 20/1 - 3.234e+06 possible teams");
}

TEST_F(CandidateTextTest, MissingCandidatesNamesOneMissingPlayerInTheSingular) {
    BestTeamSearch search({2, 3});
    addCandidates(search, 0, 1);
    // Centres need 2 - 1 = 1 more, written with the singular name; wingers need all 3, written
    // with the plural.
    EXPECT_EQ(missingCandidatesText(singular, plural, search),
              "You have not added chosen enough players to consider in the calculation of the "
              "best teams.\nYou need to add \n  1 more centre\n  3 more wingers\n");
}

TEST_F(CandidateTextTest, MissingCandidatesListsOnlyShortPositions) {
    BestTeamSearch search({2, 3});
    addCandidates(search, 0, 2);
    addCandidates(search, 1, 1);
    // Centres are full at 2 of 2 and are left out of the list; wingers need 3 - 1 = 2 more.
    EXPECT_EQ(missingCandidatesText(singular, plural, search),
              "You have not added chosen enough players to consider in the calculation of the "
              "best teams.\nYou need to add \n  2 more wingers\n");
}

TEST_F(CandidateTextTest, NoMessageWhenEveryPositionIsFilled) {
    BestTeamSearch search({2, 3});
    addCandidates(search, 0, 2);
    addCandidates(search, 1, 5);
    // Five wingers against 3 picks counts as filled, so the message is the empty string.
    EXPECT_EQ(missingCandidatesText(singular, plural, search), "");
}

}  // namespace

}  // namespace rostrix
