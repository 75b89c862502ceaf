// Exporting a week of the demo pool and importing the export gives back the same files.
#include <gtest/gtest.h>

#include "CliFixture.h"
#include "TestFiles.h"

namespace rostrix {

namespace {

class RoundTripTest : public CliFixture {
protected:
    void SetUp() override { copyDemoPool(); }
};

// Every week of the demo pool, also those where the files leave players out (call-ups, the
// injured centre, the gap in the statistics of week 10).
TEST_F(RoundTripTest, EveryWeekOfTheDemoPoolComesBackByteForByte) {
    for (int week = 1; week <= 14; ++week) {
        const std::string number = std::to_string(week);
        const std::string csv = "week" + number + ".csv";
        const std::vector<std::string> files = {"/pl-info" + number + ".txt",
                                                "/pl-stats" + number + ".txt",
                                                "/games" + number + ".txt"};
        std::vector<std::string> before;
        for (const std::string& file : files) {
            before.push_back(readFile(kDemoDir + file));
        }
        const CliRun exported =
            cli({"export", "--pool", "Demo_Pool", "--week", number, "--output", csv});
        ASSERT_EQ(exported.status, 0) << exported.err;
        for (const std::string& file : files) {
            writeFile(kDemoDir + file, "overwritten\r\n");
        }
        const CliRun imported = cli({"import", "--pool", "Demo_Pool", "--week", number, "--force",
                                     "--info", csv, "--stats", csv, "--games", csv});
        ASSERT_EQ(imported.status, 0) << "week " << week << ":\n" << imported.err;
        for (size_t i = 0; i < files.size(); ++i) {
            EXPECT_EQ(readFile(kDemoDir + files[i]), before[i]) << files[i];
        }
    }
}

TEST_F(RoundTripTest, ExportHoldsTheFilesValuesAndTheWindowsFigures) {
    const CliRun run = cli({"export", "--pool", "Demo_Pool", "--week", "10"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Week,Name,Position,Team,Cost,Points,Games,Points Per Game,Weighted "
                            "Points Per Game,Games This Week,Projected Points,Rating\r\n",
                            0),
              0u);
    EXPECT_NE(run.out.find("\r\n10,Arlen Kellfield,centre,BRK,1650000,25,35,0.7142857142857143,"
                           "0.7142857142857143,3,2.142857142857143,"),
              std::string::npos);
    // Missing from pl-stats10.txt: no points or games of its own, figures carried over.
    EXPECT_NE(run.out.find("\r\n10,Oskar Morkovic,defenceman,"), std::string::npos);
    EXPECT_NE(run.out.find(",,,"), std::string::npos);

    const CliRun all = cli({"export", "--pool", "Demo_Pool", "--all-weeks", "--weights",
                            "0,0,0,0,0,0,0,0,0,0,0,0,0,0"});
    ASSERT_EQ(all.status, 0) << all.err;
    size_t rows = 0;
    for (size_t at = all.out.find("\r\n"); at != std::string::npos;
         at = all.out.find("\r\n", at + 2)) {
        ++rows;
    }
    EXPECT_EQ(rows, 1u + 14u * 170u);

    const CliRun badWeek = cli({"export", "--pool", "Demo_Pool", "--week", "15"});
    EXPECT_EQ(badWeek.status, 1);
    EXPECT_NE(badWeek.err.find("--week 15: the pool has weeks 1 to 14"), std::string::npos);
    const CliRun badWeights = cli({"export", "--pool", "Demo_Pool", "--weights", "1,101"});
    EXPECT_EQ(badWeights.status, 2);  // a wrong command line, whatever the pool
    EXPECT_NE(badWeights.err.find("'101' (week 2) is not a whole number from 0 to 100"),
              std::string::npos);
}

}  // namespace

}  // namespace rostrix
