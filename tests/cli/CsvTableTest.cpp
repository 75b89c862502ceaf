// CSV as spreadsheets and statistics sites write it.
#include <gtest/gtest.h>

#include "data/CsvText.h"
#include "import/CsvTable.h"

namespace rostrix {

namespace {

using Fields = std::vector<std::string>;

// One case is a label, the input, the separator, the expected fields of each kept record, and the
// 1-based line each record starts on.
struct CsvCase {
    const char* what;
    std::string text;
    char separator;
    std::vector<Fields> records;
    std::vector<unsigned> lines;
};

class CsvCases : public ::testing::TestWithParam<CsvCase> {};

// A record's line is where the record begins, so a quoted line break moves the line numbers of
// later records.
TEST_P(CsvCases, GiveTheRecordsAndTheLinesTheyBeginOn) {
    const CsvCase& c = GetParam();
    CsvTable table;
    std::string message;
    ASSERT_TRUE(parseCsvText(c.text, "in.csv", c.separator, table, message)) << message;
    std::vector<Fields> records;
    std::vector<unsigned> lines;
    for (const CsvRecord& record : table.records) {
        records.push_back(record.fields);
        lines.push_back(record.line);
    }
    EXPECT_EQ(records, c.records);
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvCases,
    ::testing::Values(
        CsvCase{"plain LF",
                "Name,Cost\nA,1\nB,2\n",
                ',',
                {{"Name", "Cost"}, {"A", "1"}, {"B", "2"}},
                {1, 2, 3}},
        CsvCase{"CR LF, no final line break",
                "Name,Cost\r\nA,1\r\nB,2",
                ',',
                {{"Name", "Cost"}, {"A", "1"}, {"B", "2"}},
                {1, 2, 3}},
        CsvCase{"byte order mark",
                "\xEF\xBB\xBFName,Cost\r\nA,1\r\n",
                ',',
                {{"Name", "Cost"}, {"A", "1"}},
                {1, 2}},
        CsvCase{"quoted comma and doubled quote",
                "Name,Team\n\"Smith, John\",\"The \"\"B\"\"s\"\n",
                ',',
                {{"Name", "Team"}, {"Smith, John", "The \"B\"s"}},
                {1, 2}},
        CsvCase{"line break inside quotes moves the next record's line",
                "Name,Note\r\n\"A\",\"two\r\nlines\"\r\nB,x\r\n",
                ',',
                {{"Name", "Note"}, {"A", "two\r\nlines"}, {"B", "x"}},
                {1, 2, 4}},
        CsvCase{"blank and empty rows dropped, lines still counted",
                "Name\n\n,\nA\n , \nB\n",
                ',',
                {{"Name"}, {"A"}, {"B"}},
                {1, 4, 6}},
        CsvCase{"semicolon", "Name;Cost\nA;1,5\n", ';', {{"Name", "Cost"}, {"A", "1,5"}}, {1, 2}},
        CsvCase{"tab keeps empty cells",
                "Name\tTeam\tCost\nA\t\t3\n",
                '\t',
                {{"Name", "Team", "Cost"}, {"A", "", "3"}},
                {1, 2}},
        CsvCase{"accented UTF-8",
                "Name\nTim St\xC3\xBCtzle\n",
                ',',
                {{"Name"}, {"Tim St\xC3\xBCtzle"}},
                {1, 2}},
        CsvCase{"old Mac line ends", "Name\rA\rB\r", ',', {{"Name"}, {"A"}, {"B"}}, {1, 2, 3}}),
    [](const auto& param) { return std::to_string(param.index); });

// Each message must start with the file and the line. Text after a closing quote is reported the
// same way as an open quote. A 0xFF byte is never valid UTF-8.
TEST(CsvErrors, NameTheFileAndTheLine) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"Name\nA\n\"open\nstill open\n", "in.csv line 3: a quoted field is not closed"},
        {"Name\nA\n\"x\"y\n", "in.csv line 3: a quoted field is not closed"},
        {"Name\nA\nB\xFF\n", "in.csv line 3: the text is not UTF-8"},
    };
    for (const auto& c : cases) {
        CsvTable table;
        std::string message;
        EXPECT_FALSE(parseCsvText(c.text, "in.csv", ',', table, message)) << c.text;
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    }
}

// Only fields holding a comma, a quote, a line break or a leading space get quoted, with any quote
// inside doubled. An empty field is written bare, and the record ends with CR LF.
TEST(CsvWriting, QuotesOnlyWhatNeedsIt_AndReadsBack) {
    const Fields fields = {"plain", "a,b", "say \"hi\"", "two\r\nlines", " padded", ""};
    const std::string line = csvRecord(fields);
    EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",\" padded\",\r\n");
    CsvTable table;
    std::string message;
    // A six-field line goes in front, so the written record is the second one read back, and it
    // must match the fields it was made from.
    ASSERT_TRUE(parseCsvText("x,x,x,x,x,x\r\n" + line, "in.csv", ',', table, message));
    ASSERT_EQ(table.records.size(), 2u);
    EXPECT_EQ(table.records[1].fields, fields);
}

}  // namespace

}  // namespace rostrix
