/*
 * Checks how BestTeamSearch enumerates selections: firstSelection, then nextSelection until it
 * returns false. Each position holds a strictly decreasing list of candidate indices, and
 * positions advance like odometer digits with position 0 fastest. The number of selections visited
 * must equal possibleTeams and countPossibleTeams, and selectionCost and selectionPoints must add
 * the cached figures of the chosen candidates.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestPlayers.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

namespace {

// Every candidate costs 1 and scores 1, named by position and index, for example "p0c" followed by
// the index.
BestTeamSearch searchWithCandidates(const std::vector<unsigned>& picks,
                                    const std::vector<unsigned>& counts) {
    BestTeamSearch search(picks);
    for (unsigned p = 0; p < counts.size(); ++p) {
        for (unsigned i = 0; i < counts[p]; ++i) {
            search.addCandidate(p, testPlayer(numberedName(numberedName("p", p) + "c", i), 1, 1));
        }
    }
    return search;
}

std::vector<CandidateSelection> allSelections(const BestTeamSearch& search) {
    std::vector<CandidateSelection> visited;
    CandidateSelection selection = search.firstSelection();
    // The do-while records the first selection before any advance, so even a search without
    // positions yields one selection.
    do {
        visited.push_back(selection);
    } while (search.nextSelection(selection));
    return visited;
}

TEST(SelectionStepsTest, OnePositionGoesThroughIndexPairsInLexicographicOrder) {
    const BestTeamSearch search = searchWithCandidates({2}, {4});
    // C(4, 2) = 6 pairs. Read from the last index to the first, they ascend lexicographically:
    // (0,1), (0,2), (0,3), (1,2) and so on.
    const std::vector<CandidateSelection> expected = {{{1, 0}}, {{2, 0}}, {{3, 0}},
                                                      {{2, 1}}, {{3, 1}}, {{3, 2}}};
    EXPECT_EQ(allSelections(search), expected);
    EXPECT_EQ(search.possibleTeams, 6);
}

TEST(SelectionStepsTest, PositionZeroIsTheFastestDigit) {
    // Position 0 runs through its 3 pairs before position 1 moves from candidate 0 to candidate 1,
    // giving 3 x 2 = 6.
    const BestTeamSearch search = searchWithCandidates({2, 1}, {3, 2});
    const std::vector<CandidateSelection> expected = {
        {{1, 0}, {0}}, {{2, 0}, {0}}, {{2, 1}, {0}}, {{1, 0}, {1}}, {{2, 0}, {1}}, {{2, 1}, {1}},
    };
    EXPECT_EQ(allSelections(search), expected);
}

TEST(SelectionStepsTest, PositionWithoutPicksHasAnEmptyListAndNeverAdvances) {
    // Positions with 0 picks contribute empty lists, including the one without candidates; C(2, 1)
    // = 2 selections.
    const BestTeamSearch search = searchWithCandidates({0, 1, 0}, {3, 2, 0});
    const std::vector<CandidateSelection> expected = {{{}, {0}, {}}, {{}, {1}, {}}};
    EXPECT_EQ(allSelections(search), expected);
    EXPECT_EQ(search.possibleTeams, 2);
}

TEST(SelectionStepsTest, EverySelectionComesExactlyOnceAndTheirNumberIsPossibleTeams) {
    struct Case {
        std::vector<unsigned> picks;
        std::vector<unsigned> counts;
    };
    const Case cases[] = {
        {{3}, {7}}, {{1, 2, 3}, {3, 5, 6}}, {{4, 0, 4}, {4, 2, 6}}, {{}, {}}, {{2, 2}, {5, 2}},
    };
    for (const Case& c : cases) {
        const BestTeamSearch search = searchWithCandidates(c.picks, c.counts);
        const std::vector<CandidateSelection> visited = allSelections(search);
        // countPossibleTeams is called on a copy, leaving the const search as it was enumerated.
        BestTeamSearch counted = search;
        EXPECT_EQ(static_cast<double>(visited.size()), counted.countPossibleTeams());
        // A set as large as the list shows that no selection repeats.
        std::set<CandidateSelection> distinct(visited.begin(), visited.end());
        EXPECT_EQ(distinct.size(), visited.size());
        for (const CandidateSelection& selection : visited) {
            for (std::size_t p = 0; p < selection.size(); ++p) {
                ASSERT_EQ(selection[p].size(), c.picks[p]);
                for (std::size_t e = 1; e < selection[p].size(); ++e) {
                    EXPECT_GT(selection[p][e - 1], selection[p][e]);
                }
            }
        }
    }
}

TEST(SelectionStepsTest, CostAndPointsAddTheCachedFiguresOfTheSelection) {
    BestTeamSearch search({2, 1});
    search.addCandidate(0, testPlayer("a", 100, 1.5));
    search.addCandidate(0, testPlayer("b", 200, 2.25));
    search.addCandidate(0, testPlayer("c", 400, 4));
    search.addCandidate(1, testPlayer("d", 800, 8));
    {
        std::ostringstream console;
        // A search is run first, at a cap of 1e9, before the selection figures are read.
        search.computeBestTeams(0, 1e9, 25, {1}, console);
    }
    // Candidates c and a plus d: 400 + 100 + 800 = 1300, and 4 + 1.5 + 8 = 13.5 points.
    EXPECT_EQ(search.selectionCost({{2, 0}, {0}}), 1300);
    EXPECT_EQ(search.selectionPoints({{2, 0}, {0}}), 13.5);
    // c and b plus d: 4 + 2.25 + 8 = 14.25.
    EXPECT_EQ(search.selectionPoints({{2, 1}, {0}}), 14.25);
}

}  // namespace

}  // namespace rostrix
