/*
 * Tests the plain helpers that turn the new-pool dialog's inputs into a pool definition: the check
 * on one position entry, the mapping from the cap-type radio choice to a SalaryCapType, and the
 * building of parallel name and pick lists from the table rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PoolDefinition.h"

namespace rostrix {

namespace {

TEST(PoolDefinitionTest, APositionEntryNeedsBothNamesAndANumber) {
    struct Case {
        const char* label;
        std::string singular;
        std::string plural;
        int picks;
        bool valid;
    };
    // Whitespace-only names pass this check. Only an empty string or zero picks fails it.
    const Case cases[] = {
        {"complete", "centre", "centres", 1, true},
        {"blank names are judged later", " ", " ", 2, true},
        {"no singular", "", "centres", 1, false},
        {"no plural", "centre", "", 1, false},
        {"zero to pick", "centre", "centres", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidPositionEntry(c.singular, c.plural, c.picks), c.valid) << c.label;
    }
}

TEST(PoolDefinitionTest, RadioChoicesMapToCapTypes) {
    EXPECT_EQ(salaryCapTypeForChoice(0), SalaryCapType::Constant);
    EXPECT_EQ(salaryCapTypeForChoice(1), SalaryCapType::Weekly);
    EXPECT_EQ(salaryCapTypeForChoice(2), SalaryCapType::None);
    // An index outside the three choices, here -1, falls back to Constant.
    EXPECT_EQ(salaryCapTypeForChoice(-1), SalaryCapType::Constant);
}

TEST(PoolDefinitionTest, RowsBecomeParallelListsInListOrder) {
    // Rows are kept as given: a repeated row stays, blanks around " wing " are not trimmed, and a
    // pick text that is not a number, such as "none", becomes 0.
    const std::vector<PositionRow> rows = {
        {"centre", "centres", "2"},
        {" wing ", "wings", "12"},
        {"centre", "centres", "2"},
        {"goalie", "goalies", "none"},
    };
    const PoolDefinition pool = poolDefinition("my_pool", rows, 1);
    EXPECT_EQ(pool.name, "my_pool");
    EXPECT_EQ(pool.singularNames,
              (std::vector<std::string>{"centre", " wing ", "centre", "goalie"}));
    EXPECT_EQ(pool.pluralNames,
              (std::vector<std::string>{"centres", "wings", "centres", "goalies"}));
    EXPECT_EQ(pool.picks, (std::vector<unsigned>{2, 12, 2, 0}));
    EXPECT_EQ(pool.capType, SalaryCapType::Weekly);

    const PoolDefinition empty = poolDefinition("", {}, 2);
    EXPECT_TRUE(empty.singularNames.empty());
    EXPECT_TRUE(empty.picks.empty());
    EXPECT_EQ(empty.capType, SalaryCapType::None);
}

}  // namespace

}  // namespace rostrix
