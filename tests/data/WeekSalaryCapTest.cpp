/*
 * Checks salaryCapOfWeek against a table of cap kinds, cap lists and week numbers. An empty
 * optional means no cap can be given for that week, and None yields infinity whatever the list
 * holds.
 */
#include "data/WeekSalaryCap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rostrix {

namespace {

TEST(WeekSalaryCapTest, CapOfEachKindOfPoolAndWeek) {
    const std::vector<double> twoCaps{50000000, 45000000};
    // Infinity compares equal to itself, so EXPECT_EQ on the optional also works for the unbounded
    // case.
    const double noLimit = std::numeric_limits<double>::infinity();
    struct Case {
        std::string what;
        SalaryCapType type;
        std::vector<double> caps;
        unsigned week;
        std::optional<double> expected;
    };
    // Constant reuses the last listed cap past the end: week 7 of two lines gives 45000000. Weekly
    // gives nothing there, and with no lines both kinds give nothing.
    const Case cases[] = {
        {"weekly, listed", SalaryCapType::Weekly, twoCaps, 1, 45000000},
        {"constant, listed", SalaryCapType::Constant, twoCaps, 0, 50000000},
        {"constant past the last line", SalaryCapType::Constant, twoCaps, 7, 45000000},
        {"weekly past the last line", SalaryCapType::Weekly, twoCaps, 2, std::nullopt},
        {"weekly without lines", SalaryCapType::Weekly, {}, 0, std::nullopt},
        {"constant without lines", SalaryCapType::Constant, {}, 0, std::nullopt},
        {"no cap, lines ignored", SalaryCapType::None, twoCaps, 0, noLimit},
        {"no cap, no lines", SalaryCapType::None, {}, 3, noLimit},
        {"a cap of 0 is a cap", SalaryCapType::Weekly, {0}, 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(salaryCapOfWeek(c.type, c.caps, c.week), c.expected) << c.what;
    }
}

}  // namespace

}  // namespace rostrix
