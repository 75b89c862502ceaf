// Which week the Weekly Input tab offers to input and to advance to, from the files on disk.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "WorkDirectory.h"
#include "gui/WeeklyInputPageLogic.h"

namespace rostrix {

namespace {

TEST(WeeklyInputPageLogic, WeeksFollowTheFilesAllThreeSeriesHold) {
    const struct {
        const char* what;
        unsigned games, info, stats;  // files of each series, from week 1
        unsigned loaded;              // weeks the window shows
        unsigned input, advance;
    } cases[] = {
        {"a new pool", 0, 0, 0, 0, 1, 0},
        {"three weeks, all shown", 3, 3, 3, 3, 4, 0},
        {"week 4 written since the load", 4, 4, 4, 3, 5, 4},
        {"two weeks written elsewhere", 5, 5, 5, 3, 6, 5},
        {"week 4 only half written", 4, 4, 3, 3, 4, 0},
        {"statistics ahead of the rest", 3, 3, 5, 3, 4, 0},
    };
    for (const auto& c : cases) {
        WorkDirectory work;
        const std::pair<const char*, unsigned> series[] = {
            {"games", c.games}, {"pl-info", c.info}, {"pl-stats", c.stats}};
        for (const auto& [stem, count] : series) {
            for (unsigned week = 1; week <= count; ++week) {
                writeFile("pool/" + std::string(stem) + std::to_string(week) + ".txt", "x\r\n");
            }
        }
        writeFile("pool/settings.txt", "");
        EXPECT_EQ(weekToInput("pool"), c.input) << c.what;
        EXPECT_EQ(weekToAdvanceTo("pool", c.loaded), c.advance) << c.what;
    }
    EXPECT_EQ(inputButtonLabel(15), "Input Stats for Week 15");
    EXPECT_EQ(advanceButtonLabel(15), "Advance to Week 15");
}

}  // namespace

}  // namespace rostrix
