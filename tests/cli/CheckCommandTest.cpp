// rostrix-cli check: every kind of finding on a small pool, and a clean pool.
#include <gtest/gtest.h>

#include "CliFixture.h"
#include "TestFiles.h"

namespace rostrix {

namespace {

const std::string kStutzle = "Tim St\xC3\xBCtzle";

// SetUp writes the mini pool plus two weeks that are consistent with each other: every team has a
// games line, every cost is under the 10000000 cap, and each week's totals are n points in n games
// (Carey Price 0 points). Tests then overwrite single files to bring in one finding each.
class CheckTest : public CliFixture {
protected:
    void SetUp() override {
        writeMiniPool();
        for (int week = 1; week <= 2; ++week) {
            const std::string n = std::to_string(week);
            writeFile(kMiniDir + "/games" + n + ".txt",
                      "OTT\r\n3\r\nEDM\r\n4\r\nNYI\r\n3\r\n"
                      "MTL\r\n2\r\n");
            writeFile(kMiniDir + "/pl-info" + n + ".txt",
                      kStutzle +
                          "\r\nOTT\r\n8000000\r\nConnor McDavid\r\nEDM\r\n9000000\r\n"
                          "Jean-Gabriel Pageau\r\nNYI\r\n5000000\r\nCarey Price\r\nMTL\r\n"
                          "7000000\r\n");
            writeFile(kMiniDir + "/pl-stats" + n + ".txt",
                      kStutzle + "\r\n" + n + "\r\n" + n + "\r\nConnor McDavid\r\n" + n + "\r\n" +
                          n + "\r\nJean-Gabriel Pageau\r\n" + n + "\r\n" + n +
                          "\r\nCarey Price\r\n0\r\n" + n + "\r\n");
        }
    }
};

// On a clean pool, check prints one line and exits with status 0.
TEST_F(CheckTest, ACleanPoolGivesStatusZero) {
    const CliRun run = cli({"check", "--pool", "Mini"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "No problems found in Mini.\n");
}

// A name at two positions is one person: a note, and still no problem.
TEST_F(CheckTest, NotesANameListedAtTwoPositions) {
    // Listing a name at two positions only produces a note, so the status stays 0.
    writeFile(kMiniDir + "/pl-pos-goalies.txt", "Carey Price\r\nConnor McDavid\r\n");
    const CliRun run = cli({"check", "--pool", "Mini"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out,
              "Note: Connor McDavid is listed at centres, goalies; a team takes him at one of "
              "them only\nNo problems found in Mini.\n");
}

TEST_F(CheckTest, ReportsEachKindOfProblemWithoutChangingAFile) {
    writeFile(kMiniDir + "/pl-pos-goalies.txt", "Carey Price\r\nCarey Price\r\n");
    writeFile(kMiniDir + "/games2.txt", "OTT\r\n3\r\nEDM\r\nfour\r\nOTT\r\n3\r\n");
    writeFile(kMiniDir + "/pl-info2.txt",
              "Connor McDavid\r\nEDM\r\n12000000\r\nCarey Price\r\nMTL\r\n7000000\r\n"
              "Conor McDavid\r\nEDM\r\n1\r\nCarey Price\r\nMTL\r\n1\r\n" +
                  kStutzle + "\r\nOTT\r\n");
    writeFile(kMiniDir + "/pl-stats2.txt", kStutzle +
                                               "\r\n0\r\n2\r\nConnor McDavid\r\n5\r\n"
                                               "2.5\r\nCarey Price\r\n0\r\n2\r\n"
                                               "Jean-Gabriel Pageau\r\n2\r\n2\r\n");
    writeFile(kMiniDir + "/pl-info4.txt", "");
    writeFile(kMiniDir + "/games3.txt", "OTT\r\n3\r\n");
    writeFile(kMiniDir + "/salarycap.txt", "10000000\r\nten million\r\n");
    // Takes a snapshot of the folder so the test can show that check wrote, renamed or deleted
    // nothing.
    const std::vector<std::string> before = directoryEntries(kMiniDir);

    const CliRun run = cli({"check", "--pool", "Mini"});
    // Status 1 means problems were found.
    EXPECT_EQ(run.status, 1);
    const std::string expected[] = {
        "pl-pos-goalies.txt line 2: Carey Price is listed again (first on line 1)",
        "pl-info4.txt is never read: pl-info3.txt is missing",
        "the weekly series differ in length: games 3, pl-info 2, pl-stats 2 weeks",
        "games2.txt line 3: games 'four' is not a number of 0 or more",
        "games2.txt line 5: OTT is listed again (first on line 1); only the first counts",
        "pl-info2.txt line 13: the last entry is cut short (expected a name, a team and a cost)",
        "pl-info2.txt line 10: Carey Price is listed again (first on line 4); only the first "
        "counts",
        "pl-info2.txt line 7: Conor McDavid is on no roster (close: Connor McDavid)",
        "pl-info2.txt lists no line for " + kStutzle +
            ", Jean-Gabriel Pageau (last week's "
            "values are carried over)",
        "pl-info2.txt line 4: team 'MTL' of Carey Price has no line in games2.txt",
        "pl-info2.txt line 1: Connor McDavid costs 12000000, above the week's salary cap of "
        "10000000",
        "pl-stats2.txt line 6: games '2.5' is not a whole number of 0 or more",
        "pl-stats2.txt line 1: the season totals of " + kStutzle +
            " shrink from 1 points in 1 games to 0 in 2",
        "salarycap.txt line 2: cap 'ten million' is not a number of 0 or more",
        " problems found in Mini.",
    };
    // Each finding is only searched for as a substring, so the order of the lines is not checked.
    // The count is left out of the last line.
    for (const std::string& line : expected) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\nin:\n" << run.out;
    }
    EXPECT_EQ(directoryEntries(kMiniDir), before);
}

// With a weekly cap type, salarycap.txt needs a line for each week, and its single line covers
// only week 1. The exact output shows the singular "1 problem".
TEST_F(CheckTest, WeeklyCapMustCoverEveryWeek) {
    writeFile(kMiniDir + "/settings.txt",
              "#positions\r\n2\r\n#position names\r\ncentre\r\ncentres\r\ngoalie\r\ngoalies\r\n"
              "#players per position\r\n1\r\n1\r\n#salary cap type\r\nweekly\r\n");
    const CliRun run = cli({"check", "--pool", "Mini"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "salarycap.txt has no cap for week 2 (one line per week)\n"
              "1 problem found in Mini.\n");
}

}  // namespace

}  // namespace rostrix
