// Exporting a week of the demo pool and importing the export gives back the same files.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CliFixture.h"
#include "TestFiles.h"
#include "data/NumberText.h"

namespace rostrix {

namespace {

class RoundTripTest : public CliFixture {
protected:
    // copyDemoPool runs before every test, which matters because the tests overwrite the pool's
    // files.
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
            // The files are first overwritten with junk, so the comparison after the import shows
            // that the import wrote every byte back.
            writeFile(kDemoDir + file, "overwritten\r\n");
        }
        // One CSV serves as all three inputs, since the export holds the info, statistics and
        // games columns together.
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
    // rfind from position 0 can only match at the start, so this checks that the output begins
    // with the header.
    EXPECT_EQ(run.out.rfind("Week,Name,Position,Team,Cost,Points,Games,Points Per Game,Weighted "
                            "Points Per Game,Games This Week,Projected Points,Rating\r\n",
                            0),
              0u);
    // 25 points over 35 games is 0.7142857142857143, and three games this week make
    // 2.142857142857143 projected points.
    EXPECT_NE(run.out.find("\r\n10,Arlen Kellfield,centre,BRK,1650000,25,35,0.7142857142857143,"
                           "0.7142857142857143,3,2.142857142857143,"),
              std::string::npos);
    // Missing from pl-stats10.txt: no points or games of its own, figures carried over.
    EXPECT_NE(run.out.find("\r\n10,Oskar Morkovic,defenceman,"), std::string::npos);
    // Empty fields side by side come from the player missing from the statistics file.
    EXPECT_NE(run.out.find(",,,"), std::string::npos);

    const CliRun all = cli({"export", "--pool", "Demo_Pool", "--all-weeks", "--weights",
                            "0,0,0,0,0,0,0,0,0,0,0,0,0,0"});
    ASSERT_EQ(all.status, 0) << all.err;
    // Each row ends in one CRLF, so the count is the header plus 14 weeks of 170 players.
    size_t rows = 0;
    for (size_t at = all.out.find("\r\n"); at != std::string::npos;
         at = all.out.find("\r\n", at + 2)) {
        ++rows;
    }
    EXPECT_EQ(rows, 1u + 14u * 170u);

    const CliRun badWeek = cli({"export", "--pool", "Demo_Pool", "--week", "15"});
    // An out-of-range week is a pool error with status 1, unlike the bad weights with status 2.
    EXPECT_EQ(badWeek.status, 1);
    EXPECT_NE(badWeek.err.find("--week 15: the pool has weeks 1 to 14"), std::string::npos);
    const CliRun badWeights = cli({"export", "--pool", "Demo_Pool", "--weights", "1,101"});
    EXPECT_EQ(badWeights.status, 2);  // a wrong command line, whatever the pool
    EXPECT_NE(badWeights.err.find("'101' (week 2) is not a whole number from 0 to 100"),
              std::string::npos);
}

// The export writes each figure as the shortest text that reads back to the same double: the
// values typed in the files come back as typed, and computed figures carry no spare digits.
class ExportNumbersTest : public CliFixture {
protected:
    // The typed values include short decimals such as 0.3 and 1.14, so the test can see them come
    // back exactly as typed.
    void SetUp() override {
        writeMiniPool();
        writeFile(kMiniDir + "/games1.txt", "OTT\r\n3\r\nEDM\r\n4\r\nMTL\r\n2\r\n");
        writeFile(kMiniDir + "/pl-info1.txt",
                  "Tim St\xC3\xBCtzle\r\nOTT\r\n1.14\r\nConnor McDavid\r\nEDM\r\n0.3\r\n"
                  "Jean-Gabriel Pageau\r\nOTT\r\n2.675\r\nCarey Price\r\nMTL\r\n1650000.5\r\n");
        writeFile(kMiniDir + "/pl-stats1.txt",
                  "Tim St\xC3\xBCtzle\r\n1.14\r\n1\r\nConnor McDavid\r\n0.3\r\n3\r\n"
                  "Jean-Gabriel Pageau\r\n7\r\n3\r\nCarey Price\r\n0.1\r\n1\r\n");
    }
};

std::vector<std::string> csvFields(const std::string& row) {
    std::vector<std::string> fields;
    size_t start = 0;
    // The row is split on every comma with no quoting. When no comma is left, npos minus start
    // takes the rest of the row, so an empty row gives one empty field.
    for (size_t comma = row.find(',');; comma = row.find(',', start)) {
        fields.push_back(row.substr(start, comma - start));
        if (comma == std::string::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

TEST_F(ExportNumbersTest, FiguresAreTheShortestTextOfTheirValue) {
    const CliRun run = cli({"export", "--pool", "Mini"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, std::vector<std::string>> rows;  // by name
    // Parsing starts past the header's CRLF and assumes each row ends in CRLF.
    for (size_t start = run.out.find("\r\n") + 2; start < run.out.size();) {
        const size_t end = run.out.find("\r\n", start);
        const std::vector<std::string> fields = csvFields(run.out.substr(start, end - start));
        // Rows are keyed by column 1, the Name column of the header.
        rows[fields.at(1)] = fields;
        start = end + 2;
    }
    ASSERT_EQ(rows.size(), 4u) << run.out;
    const struct {
        const char* name;
        std::vector<std::string> costPointsGamesPpg;
    } typed[] = {
        {"Tim St\xC3\xBCtzle", {"1.14", "1.14", "1", "1.14"}},
        {"Connor McDavid", {"0.3", "0.3", "3", "0.09999999999999999"}},  // 0.3 / 3 in doubles
        {"Jean-Gabriel Pageau", {"2.675", "7", "3", "2.3333333333333335"}},
        {"Carey Price", {"1650000.5", "0.1", "1", "0.1"}},
    };
    for (const auto& player : typed) {
        const std::vector<std::string>& fields = rows[player.name];
        ASSERT_EQ(fields.size(), 12u) << player.name;
        // Columns 4 to 7 are Cost, Points, Games and Points Per Game in the header's order.
        EXPECT_EQ(std::vector<std::string>(fields.begin() + 4, fields.begin() + 8),
                  player.costPointsGamesPpg)
            << player.name;
        // Every figure, computed ones too: no shorter text reads back to the same double.
        for (size_t column = 4; column < fields.size(); ++column) {
            const std::optional<double> value = parseFileNumber(fields[column]);
            ASSERT_TRUE(value.has_value()) << fields[column];
            char shortest[64];
            // std::to_chars with no format writes the shortest text that reads back to the same
            // double, but it may choose an exponent form.
            const auto written = std::to_chars(shortest, shortest + sizeof shortest, *value);
            const std::string general(shortest, written.ptr);
            // Exponent forms are skipped, since the export writes plain decimals.
            if (general.find('e') == std::string::npos) {
                EXPECT_EQ(fields[column], general) << player.name << " column " << column;
            }
        }
    }
}

}  // namespace

}  // namespace rostrix
