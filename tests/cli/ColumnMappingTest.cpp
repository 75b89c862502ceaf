// Finding the columns of a CSV by their header names.
#include <gtest/gtest.h>

#include "import/ColumnMapping.h"

namespace rostrix {

namespace {

CsvTable headerOnly(std::vector<std::string> header) {
    CsvTable table;
    table.fileName = "players.csv";
    table.records.push_back(CsvRecord{1, std::move(header)});
    return table;
}

// Header names match in any case and through synonyms, and the indices count from 0. "PLAYER"
// gives the name at 1, "Tm" the team at 2, and "Salary ($)" the cost at 3.
TEST(ColumnMapping, SynonymsInAnyCase) {
    std::map<ColumnRole, size_t> columns;
    std::string message;
    ASSERT_TRUE(findColumns(headerOnly({"Rk", "PLAYER", "Tm", "Salary ($)"}), WeekFileKind::Info,
                            {}, columns, message))
        << message;
    EXPECT_EQ(columns[ColumnRole::Name], 1u);
    EXPECT_EQ(columns[ColumnRole::Team], 2u);
    EXPECT_EQ(columns[ColumnRole::Cost], 3u);

    ASSERT_TRUE(findColumns(headerOnly({"Player", "GP", "PTS"}), WeekFileKind::Stats, {}, columns,
                            message));
    EXPECT_EQ(columns[ColumnRole::Points], 2u);
    EXPECT_EQ(columns[ColumnRole::Games], 1u);
}

// The same header maps games differently depending on the file kind. A games file takes "Games
// This Week" (4), and a stats file takes the season "Games" (3).
TEST(ColumnMapping, GamesFileTakesTheWeeksGamesBeforeSeasonGames) {
    std::map<ColumnRole, size_t> columns;
    std::string message;
    const CsvTable exported = headerOnly({"Name", "Team", "Points", "Games", "Games This Week"});
    ASSERT_TRUE(findColumns(exported, WeekFileKind::Games, {}, columns, message));
    EXPECT_EQ(columns[ColumnRole::Games], 4u);
    ASSERT_TRUE(findColumns(exported, WeekFileKind::Stats, {}, columns, message));
    EXPECT_EQ(columns[ColumnRole::Games], 3u);
}

// An override with no kind applies to every file, and "stats.games" applies only to stats files.
// The override's header wins over a normal "Cost" column and matches in any case ("cap hit 2025"
// at 3).
TEST(ColumnMapping, OverridesForEveryFileOrForOneKind) {
    ColumnOverride all;
    ColumnOverride statsOnly;
    std::string message;
    ASSERT_TRUE(parseColumnOverride("cost=Cap Hit 2025", all, message));
    ASSERT_TRUE(parseColumnOverride("stats.games=Played", statsOnly, message));
    EXPECT_FALSE(all.kind.has_value());
    EXPECT_EQ(statsOnly.kind, WeekFileKind::Stats);

    std::map<ColumnRole, size_t> columns;
    ASSERT_TRUE(findColumns(headerOnly({"Name", "Team", "Cost", "cap hit 2025"}),
                            WeekFileKind::Info, {all}, columns, message));
    EXPECT_EQ(columns[ColumnRole::Cost], 3u);
    ASSERT_TRUE(findColumns(headerOnly({"Name", "Points", "Played", "Games"}), WeekFileKind::Stats,
                            {statsOnly}, columns, message));
    EXPECT_EQ(columns[ColumnRole::Games], 2u);

    // These are refused: no '=', a role that is not known, a role the kind lacks, a kind that is
    // not known, and a blank header. Each message points to --column.
    for (const char* wrong : {"cost", "salary=X", "info.nothing=X", "week.cost=X", "cost= "}) {
        EXPECT_FALSE(parseColumnOverride(wrong, all, message)) << wrong;
        EXPECT_NE(message.find("--column"), std::string::npos);
    }
}

// When the cost column is missing, the message starts with the file, the line and the role, and it
// hints at the override.
TEST(ColumnMapping, MissingColumnNamesTheFileLineAndRole) {
    std::map<ColumnRole, size_t> columns;
    std::string message;
    EXPECT_FALSE(findColumns(headerOnly({"Player", "Team", "Contract"}), WeekFileKind::Info, {},
                             columns, message));
    EXPECT_EQ(message.rfind("players.csv line 1: no column for the cost", 0), 0u) << message;
    EXPECT_NE(message.find("--column cost=HEADER"), std::string::npos);
}

}  // namespace

}  // namespace rostrix
