/*
 * Checks that KeptTeamList keeps the highest totals the way a stable sort, a reversal and a
 * removal of the last team would. Its threshold stays at minus infinity until the list first holds
 * more teams than asked for, then equals the lowest kept total. Because every overflow reverses
 * the whole list, teams with equal totals change places each time. The random test checks this
 * against a reference list built by that rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "search/kept/KeptTeamList.h"

namespace rostrix {

namespace {

// Each test team is known by a single id in selection[0][0], which idsOf reads back.
KeptTeam teamNumbered(unsigned id, double totalPoints) {
    KeptTeam team;
    team.selection = {{id}};
    team.totalPoints = totalPoints;
    return team;
}

std::vector<unsigned> idsOf(const std::vector<KeptTeam>& teams) {
    std::vector<unsigned> ids;
    for (const KeptTeam& team : teams) {
        ids.push_back(team.selection[0][0]);
    }
    return ids;
}

TEST(KeptTeamListTest, EqualTotalsSwapTheirOrderAtEveryOverflow) {
    KeptTeamList list(3);
    EXPECT_EQ(list.threshold(), -std::numeric_limits<double>::infinity());
    list.keep(teamNumbered(0, 5));
    list.keep(teamNumbered(1, 5));
    list.keep(teamNumbered(2, 5));
    EXPECT_EQ(list.threshold(), -std::numeric_limits<double>::infinity());
    list.keep(teamNumbered(3, 6));  // sorted 0 1 2 3, reversed 3 2 1 0, 0 dropped
    EXPECT_EQ(list.threshold(), 5);
    list.keep(teamNumbered(4, 7));  // sorted 2 1 3 4, reversed 4 3 1 2, 2 dropped
    EXPECT_EQ(list.threshold(), 5);
    // Team 1 outlives team 2 although both scored 5 and 2 came later, because each reversal flips
    // the order of the tied teams.
    EXPECT_EQ(idsOf(list.release()), (std::vector<unsigned>{4, 3, 1}));
}

// The rule as written: a stable sort of the whole list, a reversal and a removal.
TEST(KeptTeamListTest, MatchesStableSortReverseAndDropOnRandomTotalsWithTies) {
    std::mt19937_64 rng(5);
    for (const std::size_t keep : {std::size_t{1}, std::size_t{3}, std::size_t{25}}) {
        for (int round = 0; round < 40; ++round) {
            KeptTeamList list(keep);
            std::vector<KeptTeam> reference;
            double threshold = -std::numeric_limits<double>::infinity();
            std::uniform_int_distribution<int> total(0, 6);
            for (unsigned id = 0; id < 200; ++id) {
                const double points = total(rng);
                ASSERT_EQ(list.threshold(), threshold);
                // Only totals strictly above the current threshold are offered, to both the list
                // and the reference, so a tie with the lowest kept team is never kept.
                if (!(points > threshold)) {
                    continue;
                }
                list.keep(teamNumbered(id, points));
                reference.push_back(teamNumbered(id, points));
                if (reference.size() > keep) {
                    std::stable_sort(reference.begin(), reference.end(),
                                     [](const KeptTeam& a, const KeptTeam& b) {
                                         return a.totalPoints < b.totalPoints;
                                     });
                    std::reverse(reference.begin(), reference.end());
                    reference.pop_back();
                    // After the drop the back of the reversed list holds the lowest kept total,
                    // which must match list.threshold() before the next team.
                    threshold = reference.back().totalPoints;
                }
            }
            EXPECT_EQ(idsOf(list.release()), idsOf(reference));
        }
    }
}

}  // namespace

}  // namespace rostrix
