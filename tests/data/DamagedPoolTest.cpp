#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PoolDirTest.h"
#include "TestFiles.h"
#include "data/PlayerManager.h"

namespace rostrix {

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;
using DamagedPoolTest = PoolDirTest;

// A pool name that holds a NUL used to cut the paths short at the pool folder, which every
// weekly series then "opened" for every week number without end.
TEST_F(DamagedPoolTest, APoolNameWithANulIsSkippedAndTheCatalogueStillLoads) {
    makePoolDirectory("Demo_Pool");
    writeFile("./data/Demo_Pool/settings.txt",
              "#p\r\n1\r\n#n\r\nc\r\ncs\r\n#pp\r\n1\r\n#t\r\n"
              "none\r\n");
    writeFile("./data/pools.dat", std::string("2\r\nDemo_Pool\0x\r\nDemo_Pool\r\n", 27));
    console.str("");
    PlayerManager manager(console);
    EXPECT_EQ(manager.getPoolNames(), Names{"Demo_Pool"});
    manager.loadPoolSeasonInfo(0);
    manager.loadChosenPool();
    EXPECT_EQ(
        console.str(),
        "PlayerManager::getPools: Skipped pool 1 of pools.dat: its name holds a control "
        "character\n"
        "loadTeams: Couldn't open ./data/Demo_Pool/games1.txt\n"
        "loadPlayers: Couldn't open file ./data/Demo_Pool/pl-pos-cs.txt\n"
        "loadPlayerInfo: Couldn't open file ./data/Demo_Pool/pl-info1.txt\n"
        "PlayerManager::loadPlayerStats: Couldn't open file ./data/Demo_Pool/pl-stats1.txt\n");
}

struct SeriesEndCase {
    const char* label;
    // Puts something that is not a readable regular file where week 2's files would be.
    std::function<void()> arrange;
};

class WeeklySeriesEndTest : public PoolDirTest,
                            public ::testing::WithParamInterface<SeriesEndCase> {};

// Each weekly series ends at week 2, reading week 1 only, with the usual console lines.
TEST_P(WeeklySeriesEndTest, EveryWeeklySeriesEndsWhereNoRegularFileIs) {
    const std::string dir = makePoolDirectory("P");
    writeFile(dir + "/games1.txt", "Bos\r\n3\r\n");
    writeFile(dir + "/pl-info1.txt", "Ann\r\nBos\r\n5\r\n");
    writeFile(dir + "/pl-stats1.txt", "Ann\r\n2\r\n1\r\n");
    GetParam().arrange();
    console.str("");
    PlayerManager manager(console);
    setPositions(manager, "P", {"cs"});
    addPlayers(manager, 0, {"Ann"});
    console.str("");
    manager.loadTeams();
    manager.loadAllPlayerInfo();
    manager.loadAllPlayerStats();
    EXPECT_EQ(console.str(),
              "loadTeams: Couldn't open ./data/P/games2.txt\n"
              "loadPlayerInfo: Couldn't open file ./data/P/pl-info2.txt\n"
              "PlayerManager::loadPlayerStats: Couldn't open file "
              "./data/P/pl-stats2.txt\n");
    const Player& ann = manager.positionPlayers[0][0];
    EXPECT_EQ(ann.costByWeek, std::vector<double>{5});
    EXPECT_EQ(ann.weekCount, 1u);
    EXPECT_EQ(manager.teams.at("Bos").gamesByWeek, std::vector<double>{3});
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, WeeklySeriesEndTest,
    ::testing::Values(SeriesEndCase{"folders",
                                    [] {
                                        for (const char* stem : {"games", "pl-info", "pl-stats"}) {
                                            fs::create_directories(std::string("./data/P/") + stem +
                                                                   "2.txt");
                                        }
                                    }},
                      SeriesEndCase{"pipes",
                                    [] {
                                        // Reading a pipe nobody writes to would wait forever.
                                        for (const char* stem : {"games", "pl-info", "pl-stats"}) {
                                            const std::string path =
                                                std::string("./data/P/") + stem + "2.txt";
                                            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                                        }
                                    }},
                      SeriesEndCase{"linksToFolders",
                                    [] {
                                        for (const char* stem : {"games", "pl-info", "pl-stats"}) {
                                            fs::create_directory_symlink(
                                                ".", std::string("./data/P/") + stem + "2.txt");
                                        }
                                    }}),
    [](const ::testing::TestParamInfo<SeriesEndCase>& caseInfo) {
        return std::string(caseInfo.param.label);
    });

// The same folder reached through a path with a NUL in it, as the catalogue reader used to hand
// it over: the path names no file, so every series ends at once.
TEST_F(DamagedPoolTest, APathHoldingANulNamesNoWeeklyFile) {
    makePoolDirectory("P");
    writeFile("./data/P/x/games1.txt", "Bos\r\n3\r\n");
    console.str("");
    PlayerManager manager(console);
    setPositions(manager, "P", {"cs"});
    manager.dataDirectory = std::string("./data/P\0/x", 11);
    addPlayers(manager, 0, {"Ann"});
    console.str("");
    manager.loadTeams();
    manager.loadAllPlayerInfo();
    manager.loadAllPlayerStats();
    EXPECT_TRUE(manager.teams.empty());
    EXPECT_EQ(manager.getWeekCount(), 0u);
    const std::string text = console.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
}

// More files than any season has: the series stops at the bound with its own console line.
TEST_F(DamagedPoolTest, AWeeklySeriesStopsAfterAThousandFiles) {
    const std::string dir = makePoolDirectory("P");
    for (int number = 1; number <= 1001; ++number) {
        writeFile(dir + "/games" + std::to_string(number) + ".txt", "Bos\r\n1\r\n");
    }
    console.str("");
    PlayerManager manager(console);
    manager.dataDirectory = dir;
    console.str("");
    manager.loadTeams();
    EXPECT_EQ(console.str(),
              "loadTeams: Stopped before ./data/P/games1001.txt: a pool has at "
              "most 1000 weeks\n");
    EXPECT_EQ(manager.teams.at("Bos").gamesByWeek.size(), 1000u);
}

struct SettingsCountCase {
    const char* label;
    std::string content;
    unsigned positionCount;
    Names plural;
    std::string console;
};

class SettingsCountTest : public PoolDirTest,
                          public ::testing::WithParamInterface<SettingsCountCase> {};

// A count past the end of settings.txt used to create that many positions (100,000 positions
// took minutes to load); it is trusted only as far as the file has both name lines.
TEST_P(SettingsCountTest, PositionsAreThoseTheFileHasNamesFor) {
    const SettingsCountCase& c = GetParam();
    makePoolDirectory("P");
    writeFile("./data/pools.dat", "1\r\nP\r\n");
    writeFile("./data/P/settings.txt", c.content);
    console.str("");
    PlayerManager manager(console);
    manager.loadPoolSeasonInfo(0);
    manager.loadPlayers();
    EXPECT_EQ(manager.positionCount, c.positionCount);
    EXPECT_EQ(manager.pluralNames, c.plural);
    EXPECT_EQ(manager.singularNames.size(), c.positionCount);
    EXPECT_EQ(manager.picksPerPosition.size(), c.positionCount);
    EXPECT_EQ(manager.positionPlayers.size(), c.positionCount);
    EXPECT_EQ(console.str(), c.console);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsCountTest,
    ::testing::Values(
        SettingsCountCase{
            "onlyACount",
            "100000",
            0,
            {},
            "loadPoolSeasonInfo: settings.txt lists 100000 positions but holds names for "
            "only 0\n"},
        SettingsCountCase{
            "countPastTheNames",
            "#p\r\n3\r\n#n\r\nc\r\ncs\r\nw\r\n",
            1,
            {"cs"},
            "loadPoolSeasonInfo: settings.txt lists 3 positions but holds names for only "
            "1\n"
            "loadPlayers: Couldn't open file ./data/P/pl-pos-cs.txt\n"}),
    [](const ::testing::TestParamInfo<SettingsCountCase>& caseInfo) {
        return std::string(caseInfo.param.label);
    });

// A roster line of a mebibyte of blanks before the name: trimmed to the name (the time it takes
// is measured by the load benchmark).
TEST_F(DamagedPoolTest, ARosterNameAfterAMebibyteOfBlanksIsTrimmed) {
    const std::string dir = makePoolDirectory("P");
    writeFile(dir + "/pl-pos-cs.txt",
              std::string(1 << 20, ' ') + "Ann" + std::string(1000, '\t') + "\r\n");
    console.str("");
    PlayerManager manager(console);
    setPositions(manager, "P", {"cs"});
    console.str("");
    manager.loadPlayers();
    EXPECT_EQ(rosterNames(manager, 0), Names{"Ann"});
    EXPECT_EQ(console.str(), "Ann\n");
}

}  // namespace

}  // namespace rostrix
