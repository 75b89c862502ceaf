// The decisions of the Select Players tab: grid texts, sort entries, selected rows, summary.
#include "gui/SelectPlayersPageLogic.h"

#include <gtest/gtest.h>

#include <sstream>

#include "SamplePlayers.h"

namespace rostrix {

namespace {

using Row = std::vector<std::string>;

// Team AAA plays 3, 4 and 2 games in weeks 1 to 3.
class PlayerGridTextTest : public ::testing::Test {
protected:
    PlayerGridTextTest() { aaa.gamesByWeek = {3, 4, 2}; }

    Team aaa{"AAA"};
    // 3, 2 and 4 points in weeks of one game each.
    Player zed = samplePlayer("Zed Able", &aaa, {3450000, 3450000, 3450000}, {3, 5, 9}, {1, 2, 3});
};

TEST_F(PlayerGridTextTest, ColumnsAreLabelledAndSizedForTheFigures) {
    std::vector<std::string> labels;
    std::vector<int> widths;
    // Labels and widths are read in grid column order.
    for (const PlayerGridColumn& column : playerGridColumns()) {
        labels.emplace_back(column.label);
        widths.push_back(column.width);
    }
    EXPECT_EQ(labels, (Row{"Name", "Team", "Cost", "Pts", "Gms", "Pts/Gm", "*Pts/Gm*", "Gms",
                           "*Proj Pts*", "*Rating*"}));
    EXPECT_EQ(widths, (std::vector<int>{130, 35, 35, 35, 35, 50, 65, 40, 65, 55}));
}

TEST_F(PlayerGridTextTest, RowShowsTheWeeksFiguresAsAStreamWritesThem) {
    // At week index 2 Zed has 9 points in 3 games to date, so 3 per game plain and weighted. AAA's
    // 2 games that week give 3 × 2 = 6 projected points. The rating is written with six
    // significant digits.
    EXPECT_EQ(playerGridRow(zed, 2, {1, 1, 1}),
              (Row{"Zed Able", "AAA", "3.45e+06", "9", "3", "3", "3", "2", "6", "0.0308969"}));
    // Week index 0 sees only week 1: 3 points in 1 game, and AAA's 3 games give 9 projected
    // points.
    EXPECT_EQ(playerGridRow(zed, 0, {1, 1, 1}),
              (Row{"Zed Able", "AAA", "3.45e+06", "3", "1", "3", "3", "3", "9", "0.0463453"}));
}

TEST_F(PlayerGridTextTest, WeightsChangeOnlyTheStarredColumns) {
    // Week 3 weighted 0: (3 + 2) points over 2 games.
    const Row row = playerGridRow(zed, 2, {1, 1, 0});
    // Plain points per game stays 9 / 3 = 3; the weighted figure drops week 3 to 5 / 2 = 2.5,
    // projected as 2.5 × 2 games = 5.
    EXPECT_EQ(row[5], "3");
    EXPECT_EQ(row[6], "2.5");
    EXPECT_EQ(row[8], "5");
}

TEST_F(PlayerGridTextTest, PlayerWithoutTeamOrCostShowsNoTeamAndZeroes) {
    const Player loner = samplePlayer("Ed Eddy", nullptr, {}, {2, 2}, {1, 1});
    // The team shows "---" and the cost 0. Week 2 holds 2 points in 1 game, and no team means 0
    // games this week, so projected points and rating are 0.
    EXPECT_EQ(playerGridRow(loner, 1, {1, 1}),
              (Row{"Ed Eddy", "---", "0", "2", "1", "2", "2", "0", "0", "0"}));
}

TEST_F(PlayerGridTextTest, WeekWithoutStatisticsShowsOnlyTheName) {
    const Player noStats = samplePlayer("New Guy", &aaa, {1000}, {}, {});
    const Row nameOnly{"New Guy", "", "", "", "", "", "", "", "", ""};
    // Both a week with no statistics and -1 give the name and nine empty texts.
    EXPECT_EQ(playerGridRow(noStats, 0, {}), nameOnly);
    EXPECT_EQ(playerGridRow(noStats, -1, {}), nameOnly);
    // Week index 3 is past Zed's three weeks, so the cost column is empty as well.
    EXPECT_EQ(playerGridRow(zed, 3, {1, 1, 1, 1})[0], "Zed Able");
    EXPECT_EQ(playerGridRow(zed, 3, {1, 1, 1, 1})[2], "");
}

}  // namespace

namespace {

TEST(LongestColumnTextsTest, KeepsTheFirstLongestTextOfEachColumn) {
    // "Bobby" and "Carla" tie at five letters and the first is kept; "0.5" is the longest of its
    // column.
    EXPECT_EQ(longestColumnTexts({{"Al", "3", "0.5"}, {"Bobby", "12", "1"}, {"Carla", "7", "25"}}),
              (std::vector<std::string>{"Bobby", "12", "0.5"}));
    EXPECT_EQ(longestColumnTexts({}), std::vector<std::string>{});
}

using Names = std::vector<std::string>;

// Player names in list order, for comparing orders.
Names namesOf(const std::vector<Player>& players) {
    Names names;
    for (const Player& player : players) {
        names.push_back(player.name);
    }
    return names;
}

// One position of three players on a team with a game each week. All three are both roster and
// candidates, in roster order Old Star, Cheap Hot, Mid Man.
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
    std::ostringstream console;
    // The pool writes its lines to console, so they stay out of the test output.
    PlayerManager pool{console};
    BestTeamSearch search{std::vector<unsigned>{1}};
};

TEST_F(PlayerSortChoiceTest, SortsRostersAndCandidatesForTheWeek) {
    // Cost sorts highest first. Week index 0 costs are Mid Man 300, Cheap Hot 200 and Old Star
    // 100; week index 1 gives Old Star 300, Mid Man 200 and Cheap Hot 100. The candidates take the
    // same order.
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

TEST(SortEntryTest, EntriesNameTheKeysInOrder) {
    const std::vector<std::string> expected{"Name",
                                            "Team",
                                            "Cost",
                                            "Points",
                                            "Games",
                                            "Points Per Game",
                                            "*Points Per Game*",
                                            "Games This Week",
                                            "*Projected Points*",
                                            "*Rating*"};
    // ASSERT stops the test here, because the loop below pairs each label with the key at the same
    // index.
    ASSERT_EQ(sortEntryLabels(), expected);
    const SortKey keys[] = {SortKey::ByName,
                            SortKey::ByTeam,
                            SortKey::ByCost,
                            SortKey::ByPoints,
                            SortKey::ByGames,
                            SortKey::ByPointsPerGame,
                            SortKey::ByWeightedPointsPerGame,
                            SortKey::ByGamesThisWeek,
                            SortKey::ByWeightedProjectedPoints,
                            SortKey::ByWeightedRating};
    for (size_t i = 0; i < expected.size(); ++i) {
        SortKey key = SortKey::ByName;
        // A true return writes the key matching the label.
        EXPECT_TRUE(sortKeyFromLabel(expected[i], key)) << expected[i];
        EXPECT_EQ(key, keys[i]) << expected[i];
    }
    // Near-miss labels return false and leave the key as it was, ByCost here.
    for (const std::string label : {"rating", "*Rating", "Rating", "name", " Name", ""}) {
        SortKey key = SortKey::ByCost;
        EXPECT_FALSE(sortKeyFromLabel(label, key)) << "[" << label << "]";
        EXPECT_EQ(key, SortKey::ByCost);
    }
}

using Rows = std::vector<int>;

TEST(SelectedRowsTest, BlocksGiveTheirRowsInBlockOrder) {
    // Each block is an inclusive first-to-last range. Rows are listed block by block in the
    // blocks' order, not sorted, and no blocks give no rows.
    EXPECT_EQ(rowsOfBlocks({{2, 4}, {7, 7}}), (Rows{2, 3, 4, 7}));
    EXPECT_EQ(rowsOfBlocks({{7, 7}, {0, 1}}), (Rows{7, 0, 1}));
    EXPECT_EQ(rowsOfBlocks({}), Rows{});
}

TEST(SelectedRowsTest, OverlappingBlocksListARowOnce) {
    // A row listed by an earlier block is skipped, so {1, 4} adds only 1 and 4.
    EXPECT_EQ(rowsOfBlocks({{2, 2}, {3, 3}, {1, 4}}), (Rows{2, 3, 1, 4}));
}

class SummaryTextTest : public ::testing::Test {
protected:
    std::vector<std::string> plural{"centres", "wingers"};
};

TEST_F(SummaryTextTest, SummaryCountsCandidatesAgainstPicksAndPossibleTeams) {
    BestTeamSearch search({2});
    addSampleCandidates(search, 0, 3);
    // 3 centres with 2 picks give C(3, 2) = 3 teams.
    EXPECT_EQ(candidateSummaryText({"centres"}, search), "centres: 3/2 - 3 possible teams");
}

TEST_F(SummaryTextTest, SummaryShowsZeroTeamsWhileAPositionIsShort) {
    BestTeamSearch search({2, 3});
    addSampleCandidates(search, 0, 4);
    // Wingers at 0 of 3 make the product 0, although centres are full.
    EXPECT_EQ(candidateSummaryText(plural, search),
              "centres: 4/2 - wingers: 0/3 - 0 possible teams");
}

TEST_F(SummaryTextTest, SummaryWritesAMillionTeamsInExponentForm) {
    // C(100, 3) = 161700 and C(20, 1) = 20: 3234000 teams.
    BestTeamSearch search({3, 1});
    addSampleCandidates(search, 0, 100);
    addSampleCandidates(search, 1, 20);
    // The count has seven digits, more than six significant digits hold, so it shows as 3.234e+06.
    EXPECT_EQ(candidateSummaryText(plural, search),
              "centres: 100/3 - wingers: 20/1 - 3.234e+06 possible teams");
}

TEST(WeekSelectorTest, ListsTheWeekNumbers) {
    // One item per week, numbered from 1; zero weeks give an empty list.
    EXPECT_EQ(weekSelectorItems(3), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(weekSelectorItems(0), std::vector<std::string>{});
    EXPECT_EQ(weekSelectorItems(12).back(), "12");
}

}  // namespace

}  // namespace rostrix

namespace rostrix {
namespace {

TEST(GridKeyActionTest, TabLeavesEnterOpensCtrlASelectsAndTheRestIsTheGrids) {
    struct Case {
        GridKey key;
        bool shift;
        bool control;
        bool alt;
        GridKeyAction expected;
    };
    // Tab moves focus forward, or back with Shift, and Control does not change that. Ctrl+A alone
    // selects all, but adding Shift or Alt passes it to the grid. Plain Enter opens the card,
    // while Shift+Enter goes to the grid. Any other key goes to the grid, even with Control.
    const Case cases[] = {
        {GridKey::Tab, false, false, false, GridKeyAction::FocusNext},
        {GridKey::Tab, true, false, false, GridKeyAction::FocusPrevious},
        {GridKey::Tab, false, true, false, GridKeyAction::FocusNext},
        {GridKey::Tab, true, true, false, GridKeyAction::FocusPrevious},
        {GridKey::LetterA, false, true, false, GridKeyAction::SelectAll},
        {GridKey::LetterA, false, false, false, GridKeyAction::GridDefault},
        {GridKey::LetterA, true, true, false, GridKeyAction::GridDefault},
        {GridKey::LetterA, false, false, true, GridKeyAction::GridDefault},
        {GridKey::Enter, false, false, false, GridKeyAction::OpenCard},
        {GridKey::Enter, true, false, false, GridKeyAction::GridDefault},
        {GridKey::Other, false, true, false, GridKeyAction::GridDefault},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gridKeyAction(c.key, c.shift, c.control, c.alt), c.expected)
            << static_cast<int>(c.key) << c.shift << c.control << c.alt;
    }
}

// Each column heading names the figure of the "Sort By:" entry at the same place.
TEST(SortEntryForColumnTest, ColumnsMapToTheEntriesOfTheSameFigure) {
    // Column indexes outside 0 to kPlayerGridColumnCount - 1 give -1.
    EXPECT_EQ(sortEntryForColumn(-1), -1);
    EXPECT_EQ(sortEntryForColumn(kPlayerGridColumnCount), -1);
    EXPECT_EQ(sortEntryLabels()[static_cast<size_t>(sortEntryForColumn(0))], "Name");
    EXPECT_EQ(sortEntryLabels()[static_cast<size_t>(sortEntryForColumn(3))], "Points");
    // Column 7, the second "Gms" heading, maps to "Games This Week", so the mapping follows the
    // figure, not the heading text.
    EXPECT_EQ(sortEntryLabels()[static_cast<size_t>(sortEntryForColumn(7))], "Games This Week");
    EXPECT_EQ(sortEntryLabels()[static_cast<size_t>(sortEntryForColumn(9))], "*Rating*");
}

}  // namespace
}  // namespace rostrix
