/*
 * Checks chooseSearchWeek. From the number of weeks with statistics, the chosen week index, the
 * pool's cap type and its caps, it decides whether a search may run, at which cap, and with which
 * message when it may not.
 */
#include "SearchWeekChoice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rostrix {

namespace {

const std::vector<double> twoCaps{50000000, 45000000};

TEST(SearchWeekChoiceTest, CapOfTheWeekWhenListed) {
    for (SalaryCapType type : {SalaryCapType::Weekly, SalaryCapType::Constant}) {
        // Week index 1 takes the second listed cap under both weekly and constant caps, with no
        // message.
        const SearchWeekChoice choice = chooseSearchWeek(3, 1, type, twoCaps);
        EXPECT_TRUE(choice.canSearch);
        EXPECT_EQ(choice.salaryCap, 45000000);
        EXPECT_EQ(choice.message, "");
    }
}

TEST(SearchWeekChoiceTest, NoCapTypeSearchesWithoutLimit) {
    for (const std::vector<double>& caps : {std::vector<double>{}, twoCaps}) {
        const SearchWeekChoice choice = chooseSearchWeek(3, 0, SalaryCapType::None, caps);
        // Cap type None ignores the list and gives positive infinity.
        EXPECT_TRUE(choice.canSearch);
        EXPECT_TRUE(std::isinf(choice.salaryCap) && choice.salaryCap > 0);
    }
}

TEST(SearchWeekChoiceTest, ConstantCapCarriesTheLastLineToLaterWeeks) {
    // Under a constant cap, week index 4 past both lines takes the last cap, 45000000.
    const SearchWeekChoice choice = chooseSearchWeek(5, 4, SalaryCapType::Constant, twoCaps);
    EXPECT_TRUE(choice.canSearch);
    EXPECT_EQ(choice.salaryCap, 45000000);
}

TEST(SearchWeekChoiceTest, MissingCapIsRefusedNamingTheWeekAndTheFile) {
    struct Case {
        SalaryCapType type;
        std::vector<double> caps;
    };
    for (const Case& c : {Case{SalaryCapType::Weekly, twoCaps}, Case{SalaryCapType::Weekly, {}},
                          Case{SalaryCapType::Constant, {}}}) {
        // With no cap for week index 2 the search is refused, and the message names the week
        // one-based, as week 3.
        const SearchWeekChoice choice = chooseSearchWeek(3, 2, c.type, c.caps);
        EXPECT_FALSE(choice.canSearch);
        EXPECT_EQ(choice.message,
                  "There is no salary cap for week 3.\nAdd the cap of week 3 to salarycap.txt "
                  "(one line per week) and load the pool again.");
    }
}

TEST(SearchWeekChoiceTest, PoolWithoutStatisticsHasNoWeekToSearch) {
    for (int week : {-1, 0}) {
        // With 0 weeks of statistics, neither week -1 nor week 0 can be searched.
        const SearchWeekChoice choice = chooseSearchWeek(0, week, SalaryCapType::None, twoCaps);
        EXPECT_FALSE(choice.canSearch);
        EXPECT_NE(choice.message.find("no weekly statistics yet"), std::string::npos)
            << choice.message;
    }
}

}  // namespace

}  // namespace rostrix
