/*
 * Checks how a store writes one roster file per position, named pl-pos-<plural>.txt in its pool
 * folder, and reads those files back into players. Saving writes names as given with CRLF endings.
 * It refuses a wrong number of rosters, or an empty one, before writing anything, and it reports
 * files it cannot write. Loading trims each line, makes one player per line and echoes every name
 * on the console. It reports a missing file and goes on with the other positions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PoolDirTest.h"
#include "TestFiles.h"
#include "data/PlayerManager.h"

namespace rostrix {

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;
using Rosters = std::vector<Names>;

class RosterTest : public PoolDirTest {
protected:
    // Creating the pool folder is left to each test, since ReportsAMissingPoolFolder needs it
    // absent.
    void SetUp() override {
        PoolDirTest::SetUp();
        manager = std::make_unique<PlayerManager>(console);
    }

    std::unique_ptr<PlayerManager> manager;
};

TEST_F(RosterTest, SavesEachRosterByteForByte) {
    makePoolDirectory("P");
    setPositions(*manager, "P", {"centres", "wingers"});
    console.str("");
    // Uses the overload without an error string; a successful save prints nothing.
    EXPECT_TRUE(manager->savePositionPlayers({{"Ann Smith", " padded "}, {"Bo"}}));
    EXPECT_EQ(console.str(), "");
    // Names are written as given, padding included; trimming happens only on load.
    EXPECT_EQ(readFile("./data/P/pl-pos-centres.txt"), "Ann Smith\r\n padded \r\n");
    EXPECT_EQ(readFile("./data/P/pl-pos-wingers.txt"), "Bo\r\n");
    // No temporary or extra file is left in the folder.
    EXPECT_EQ(directoryEntries("./data/P"), (Names{"pl-pos-centres.txt", "pl-pos-wingers.txt"}));
}

TEST_F(RosterTest, SavingReplacesOldRostersByRenamingNewFilesOverThem) {
    makePoolDirectory("P");
    setPositions(*manager, "P", {"centres"});
    writeFile("./data/P/pl-pos-centres.txt", "Old One\r\nOld Two\r\nOld Three\r\n");
    // old.txt shares the roster file's data. Had the save rewritten the file in place, old.txt
    // would read "New" too.
    makeHardLink("./data/P/pl-pos-centres.txt", "./data/P/old.txt");
    std::string error;
    EXPECT_TRUE(manager->savePositionPlayers({{"New"}}, error)) << error;
    EXPECT_EQ(readFile("./data/P/pl-pos-centres.txt"), "New\r\n");
    // old.txt still holds the three old lines, so the new roster came from a separate file given
    // the roster's name.
    EXPECT_EQ(readFile("./data/P/old.txt"), "Old One\r\nOld Two\r\nOld Three\r\n");
    EXPECT_EQ(directoryEntries("./data/P"), (Names{"old.txt", "pl-pos-centres.txt"}));
}

TEST_F(RosterTest, RefusesMissingOrEmptyRostersWithoutWritingAnyFile) {
    makePoolDirectory("P");
    setPositions(*manager, "P", {"centres", "wingers", "defencemen"});
    // Three positions are set, so an empty list is refused, and so is each position being empty in
    // turn.
    const std::vector<Rosters> refused = {
        {},
        {{"A"}, {}, {"C"}},
        {{}, {"B"}, {"C"}},
        {{"A"}, {"B"}, {}},
    };
    for (const Rosters& rosters : refused) {
        EXPECT_FALSE(manager->savePositionPlayers(rosters)) << rosters.size() << " lists";
        std::string error;
        EXPECT_FALSE(manager->savePositionPlayers(rosters, error));
        // Neither overload leaves a file behind.
        EXPECT_TRUE(directoryEntries("./data/P").empty());
    }
}

TEST_F(RosterTest, ReportsARosterFileThatCannotBeWritten) {
    makePoolDirectory("P");
    setPositions(*manager, "P", {"centres", "wingers"});
    // A directory at the wingers file's path makes that file impossible to write.
    fs::create_directories("./data/P/pl-pos-wingers.txt");
    std::string error;
    EXPECT_FALSE(manager->savePositionPlayers({{"A"}, {"B"}}, error));
    EXPECT_NE(error.find("./data/P/pl-pos-wingers.txt"), std::string::npos) << error;
    EXPECT_FALSE(manager->savePositionPlayers({{"A"}, {"B"}}));
    // The blocking directory is left in place.
    EXPECT_TRUE(fs::is_directory("./data/P/pl-pos-wingers.txt"));
}

TEST_F(RosterTest, ReportsAMissingPoolFolder) {
    setPositions(*manager, "Gone", {"centres"});
    std::string error;
    EXPECT_FALSE(manager->savePositionPlayers({{"A"}}, error));
    EXPECT_NE(error.find("pl-pos-centres.txt"), std::string::npos) << error;
    EXPECT_FALSE(manager->savePositionPlayers({{"A"}}));
    // Saving does not create the missing pool folder.
    EXPECT_FALSE(fileExists("./data/Gone"));
}

TEST_F(RosterTest, SavedRostersLoadBackTrimmedAndInOrderWithTheirNamesEchoed) {
    makePoolDirectory("P");
    setPositions(*manager, "P", {"centres", "wingers"});
    // The saved names keep their padding. The loader is a separate store, so its rosters come only
    // from the files.
    ASSERT_TRUE(manager->savePositionPlayers({{"  Ann Smith\t", "Bo", "Ann Smith"}, {"Cy "}}));
    PlayerManager loader(console);
    setPositions(loader, "P", {"centres", "wingers"});
    console.str("");
    loader.loadPlayers();
    // Each name is echoed, trimmed, as it is read, duplicates included.
    EXPECT_EQ(console.str(), "Ann Smith\nBo\nAnn Smith\nCy\n");
    EXPECT_EQ(rosterNames(loader, 0), (Names{"Ann Smith", "Bo", "Ann Smith"}));
    EXPECT_EQ(rosterNames(loader, 1), Names{"Cy"});
    // A loaded player has only a name; its weekly lists stay empty until the other files are read.
    const Player player = loader.getPlayer(0, 1);
    EXPECT_EQ(player.name, "Bo");
    EXPECT_TRUE(player.teamByWeek.empty());
    EXPECT_TRUE(player.costByWeek.empty());
    EXPECT_TRUE(player.cumulativePoints.empty());
    EXPECT_TRUE(player.pointsByWeek.empty());
    EXPECT_TRUE(player.gamesByWeek.empty());
    EXPECT_TRUE(player.cumulativeGames.empty());
    EXPECT_EQ(player.weekCount, 0u);
}

// One case holds a label, the roster file's text, and the names expected, in order.
struct RosterCase {
    const char* label;
    std::string content;
    Names names;
};

class RosterReadTest : public RosterTest, public ::testing::WithParamInterface<RosterCase> {};

// The console must echo exactly the expected names, one per line, and nothing else.
TEST_P(RosterReadTest, MakesOnePlayerPerLine) {
    const RosterCase& c = GetParam();
    makePoolDirectory("P");
    setPositions(*manager, "P", {"centres"});
    writeFile("./data/P/pl-pos-centres.txt", c.content);
    console.str("");
    manager->loadPlayers();
    EXPECT_EQ(rosterNames(*manager, 0), c.names);
    std::string echo;
    for (const std::string& name : c.names) {
        echo += name + "\n";
    }
    EXPECT_EQ(console.str(), echo);
}

// Blank or whitespace-only lines still make players with empty names, while the empty file makes
// none. A last line without a break is still read. Only the ends of a name are trimmed, so "Jean
// Luc" keeps its two spaces.
INSTANTIATE_TEST_SUITE_P(Files, RosterReadTest,
                         ::testing::Values(RosterCase{"crlf", "A\r\nB\r\n", {"A", "B"}},
                                           RosterCase{"lfNoFinalBreak", "A\nB", {"A", "B"}},
                                           RosterCase{"blankLinesGiveNamelessPlayers",
                                                      "  A \t\r\n\r\n   \nA\n",
                                                      {"A", "", "", "A"}},
                                           RosterCase{
                                               "innerBlanksStay", "Jean  Luc\r\n", {"Jean  Luc"}},
                                           RosterCase{"emptyFile", "", {}}),
                         [](const ::testing::TestParamInfo<RosterCase>& caseInfo) {
                             return std::string(caseInfo.param.label);
                         });

// Only the wingers file exists.
TEST_F(RosterTest, MissingRosterIsReportedAndTheOtherPositionsAreStillRead) {
    makePoolDirectory("P");
    setPositions(*manager, "P", {"centres", "wingers", "goalies"});
    writeFile("./data/P/pl-pos-wingers.txt", "W1\r\nW2\r\n");
    console.str("");
    manager->loadPlayers();
    // The gaps and names print in position order, which shows that reading carries on past the
    // missing centres file.
    EXPECT_EQ(console.str(),
              "loadPlayers: Couldn't open file ./data/P/pl-pos-centres.txt\n"
              "W1\nW2\n"
              "loadPlayers: Couldn't open file ./data/P/pl-pos-goalies.txt\n");
    EXPECT_TRUE(manager->positionPlayers[0].empty());
    EXPECT_EQ(rosterNames(*manager, 1), (Names{"W1", "W2"}));
    EXPECT_TRUE(manager->positionPlayers[2].empty());
}

}  // namespace

}  // namespace rostrix
