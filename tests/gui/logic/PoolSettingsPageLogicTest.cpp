// The decisions of the Pool Settings tab: the cap items, what a typed cap is, the read-only texts.
#include "gui/PoolSettingsPageLogic.h"

#include <gtest/gtest.h>

#include <sstream>

namespace rostrix {

namespace {

using Texts = std::vector<std::string>;

TEST(PoolSettingsLogicTest, ItemsListEveryWeeksCapAndOneToAdd) {
    // One item per listed cap, weeks numbered from 1, plus a last item for the next week;
    // 35000000.5 is written in full, not in exponent form.
    EXPECT_EQ(salaryCapItems({34500000, 35000000.5}),
              (Texts{"34500000 - Week 1", "35000000.5 - Week 2", "(new cap) - Week 3"}));
    EXPECT_EQ(salaryCapItems({}), (Texts{"(new cap) - Week 1"}));
}

TEST(PoolSettingsLogicTest, OnlyAWholeNumberForTheChosenWeekIsACap) {
    struct Case {
        std::string typed;
        int item;
        std::optional<double> cap;
    };
    // A cap is digits only, trimmed of spaces, with an optional " - Week N" suffix that must name
    // the chosen item's week (item 2 is week 3). Signs, decimals, exponents, stray letters, no
    // digits, the 23-digit number and item -1 are all refused.
    const std::vector<Case> cases = {
        {"34500000", 0, 34500000},
        {"  36000000 ", 2, 36000000},
        {"36000000 - Week 3", 2, 36000000},
        {"36000000 - Week 2", 2, std::nullopt},
        {"36000000", -1, std::nullopt},
        {"", 0, std::nullopt},
        {"-1", 0, std::nullopt},
        {"+1", 0, std::nullopt},
        {"3.5", 0, std::nullopt},
        {"1e6", 0, std::nullopt},
        {"12abc", 0, std::nullopt},
        {"99999999999999999999999", 0, std::nullopt},
        {" - Week 1", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(capEntry(c.typed, c.item), c.cap) << "'" << c.typed << "' item " << c.item;
    }
}

TEST(PoolSettingsLogicTest, AnEntrySetsItsWeekOrAddsTheNext) {
    // An index inside the list replaces that week's cap, an index equal to its size appends, and
    // -1 changes nothing.
    EXPECT_EQ(capsWithEntry({1, 2, 3}, 1, 9), (std::vector<double>{1, 9, 3}));
    EXPECT_EQ(capsWithEntry({1, 2}, 2, 9), (std::vector<double>{1, 2, 9}));
    EXPECT_EQ(capsWithEntry({}, 0, 9), (std::vector<double>{9}));
    EXPECT_EQ(capsWithEntry({1}, -1, 9), (std::vector<double>{1}));
}

TEST(PoolSettingsLogicTest, ReadOnlyTexts) {
    std::ostringstream console;
    PlayerManager pool(console);
    pool.positionCount = 2;
    pool.singularNames = {"centre", "goalie"};
    pool.pluralNames = {"centres", "goalies"};
    pool.picksPerPosition = {2, 1};
    // Positions are joined by newlines as plural (singular): picks.
    EXPECT_EQ(positionsText(pool), "centres (centre): 2 to pick\ngoalies (goalie): 1 to pick");
    EXPECT_EQ(capKindText(SalaryCapType::Weekly).rfind("Weekly", 0), 0u);
    EXPECT_EQ(capKindText(SalaryCapType::None).rfind("None", 0), 0u);
    EXPECT_EQ(capKindText(SalaryCapType::Constant).rfind("Constant", 0), 0u);
    // There is no cap under type None whatever the list holds, or under a constant type with no
    // lines; a weekly type with caps has one.
    EXPECT_TRUE(poolHasNoCap(SalaryCapType::None, {5}));
    EXPECT_TRUE(poolHasNoCap(SalaryCapType::Constant, {}));
    EXPECT_FALSE(poolHasNoCap(SalaryCapType::Weekly, {5}));
}

}  // namespace

}  // namespace rostrix
