/*
 * Checks how a store reads the numbered weekly games files into its teams map, and the weekly
 * player-info files into each player's team and cost for each week. Both kinds of file are read
 * from week 1 upward until the first one that can't be opened, and that file is reported on the
 * console. Games files hold pairs of lines: a name, then a games count. Player-info files hold
 * triples: a name, a team and a cost. A player's teamByWeek holds pointers into the store's own
 * teams map or to the shared noTeam, so the tests compare addresses and require copies of a store
 * to repoint them. Most tests clear the console before a load and compare everything it printed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PoolStoreTest.h"
#include "TestFiles.h"
#include "data/PlayerManager.h"
#include "data/Team.h"

namespace rostrix {

namespace {

using Names = std::vector<std::string>;
using Values = std::vector<double>;

// A default Team is expected to carry the placeholder name "---" and no weeks. The shared noTeam
// object, used for players without a team, has the same name and reports 0 games.
TEST(TeamTest, UnnamedTeamsAndTheSharedNoTeamCountNoGames) {
    const Team unnamed;
    EXPECT_EQ(unnamed.name, "---");
    EXPECT_TRUE(unnamed.gamesByWeek.empty());
    EXPECT_EQ(noTeam.name, "---");
    EXPECT_EQ(noTeam.gamesInWeek(0), 0.0);

    // Even after weeks are filled in, a team with the default name reports 0 for them. An unnamed
    // entry is therefore expected never to contribute games.
    Team listedNoTeam;
    listedNoTeam.gamesByWeek = {3, 4};
    EXPECT_EQ(listedNoTeam.gamesInWeek(0), 0.0);
    EXPECT_EQ(listedNoTeam.gamesInWeek(1), 0.0);
}

TEST(TeamTest, NamedTeamGamesByWeekAndNoneOutsideTheLoadedWeeks) {
    Team team("Boston");
    EXPECT_EQ(team.name, "Boston");
    team.gamesByWeek = {3, 2.5};
    EXPECT_EQ(team.gamesInWeek(0), 3.0);
    EXPECT_EQ(team.gamesInWeek(1), 2.5);
    // Week indexes are 0-based, so index 2 is past the two loaded weeks. A far index and -1 both
    // give 0 rather than reading outside the list.
    EXPECT_EQ(team.gamesInWeek(2), 0.0);
    EXPECT_EQ(team.gamesInWeek(1000), 0.0);
    EXPECT_EQ(team.gamesInWeek(-1), 0.0);
}

class PlayerInfoTest : public PoolStoreTest {
protected:
    // Returns the address of this store's own map entry, so tests can check that players'
    // teamByWeek pointers lead into this store's teams. at() throws, failing the test, when the
    // team is absent.
    const Team* teamEntry(const std::string& name) const { return &manager->teams.at(name); }
};

TEST_F(PlayerInfoTest, LoadTeamsReadsTrimmedNamesAndGamesUntilTheFirstMissingWeek) {
    // Week 1 mixes CRLF endings, padding and a trailing tab around "Mtl" and " 2.5 ". The names
    // must come out trimmed and the number must read as 2.5.
    writeFile("./data/P/games1.txt", "Bos\r\n3\r\n  Mtl \t\r\n 2.5 \r\n");
    writeFile("./data/P/games2.txt", "Mtl\n4\nBos\n1");
    // Week 4 exists but week 3 does not, so reading stops at games3.txt. Bos gets {3, 1} and never
    // week 4's 9, and a single console line names the gap.
    writeFile("./data/P/games4.txt", "Bos\n9\n");
    manager->dataDirectory = "./data/P";
    // Clears what the store may have printed so far, so the comparison below sees only this load's
    // lines.
    console.str("");
    manager->loadTeams();
    EXPECT_EQ(console.str(), "loadTeams: Couldn't open ./data/P/games3.txt\n");
    ASSERT_EQ(manager->teams.size(), 2u);
    EXPECT_EQ(manager->teams.at("Bos").name, "Bos");
    EXPECT_EQ(manager->teams.at("Bos").gamesByWeek, (Values{3, 1}));
    EXPECT_EQ(manager->teams.at("Mtl").name, "Mtl");
    // Week order follows the file number, not the order of lines. Mtl is second in games1.txt and
    // first in games2.txt, yet it still gets {2.5, 4}.
    EXPECT_EQ(manager->teams.at("Mtl").gamesByWeek, (Values{2.5, 4}));
}

// One parameter set holds a label that becomes the test name, the text written as games1.txt, and
// the teams whose games lists are checked, given as (name, games per week) pairs.
struct GamesCase {
    const char* label;
    std::string content;
    std::vector<std::pair<std::string, Values>> teams;
};

class GamesReadTest : public PlayerInfoTest, public ::testing::WithParamInterface<GamesCase> {};

// Only games1.txt is written, so every case ends with the same console line about games2.txt, even
// the empty file.
TEST_P(GamesReadTest, ReadsPairsOfNameAndGames) {
    const GamesCase& c = GetParam();
    writeFile("./data/P/games1.txt", c.content);
    manager->dataDirectory = "./data/P";
    console.str("");
    manager->loadTeams();
    EXPECT_EQ(console.str(), "loadTeams: Couldn't open ./data/P/games2.txt\n");
    // Only listed teams are checked. A team left out of the list, such as the truncated B, may end
    // up with anything.
    for (const auto& [name, games] : c.teams) {
        ASSERT_EQ(manager->teams.count(name), 1u) << name;
        EXPECT_EQ(manager->teams.at(name).gamesByWeek, games) << name;
    }
}

// In "linesWithoutNumbers", A's "none" gives 0 because nothing came before it, B reads 3, and both
// C's empty line and D's "four" repeat that 3. "textAfterNumber" takes the leading 3 of "3 games".
// The empty file leaves no teams to check.
INSTANTIATE_TEST_SUITE_P(
    Files, GamesReadTest,
    ::testing::Values(
        // A games line without a number repeats the previous one; none before is 0.
        GamesCase{"linesWithoutNumbers",
                  "A\nnone\nB\n3\nC\n\nD\nfour\n",
                  {{"A", {0}}, {"B", {3}}, {"C", {3}}, {"D", {3}}}},
        // A second line of the same team in one week is not taken as the next week's.
        GamesCase{"teamListedTwiceKeepsItsFirstLine", "A\r\n1\r\nA\r\n2\r\n", {{"A", {1}}}},
        GamesCase{"textAfterNumber", "A\n3 games\n", {{"A", {3}}}},
        // The last team lacks its games line; what it gets is open, but the others are read.
        GamesCase{"truncatedPair", "A\n3\nB", {{"A", {3}}}}, GamesCase{"emptyFile", "", {}}),
    [](const ::testing::TestParamInfo<GamesCase>& caseInfo) {
        // The label becomes the case's name suffix, so each label must be unique and made only of
        // letters, digits or underscores, as gtest requires.
        return std::string(caseInfo.param.label);
    });

// Games are read by week number: a team missing from week 5 plays 0 games that week (one console
// line) and keeps its own figures in weeks 6 to 14; a team first listed in week 3 plays from
// week 3 on. Players of those teams see the same.
TEST_F(PlayerInfoTest, GamesBelongToTheWeekOfTheirFile) {
    Values bos;
    Values tor;
    Values sea;
    // Builds 14 weekly games and player-info files. The three Values lists collect, week by week,
    // what each team should end up with.
    for (unsigned week = 1; week <= 14; ++week) {
        // Tor plays week % 4 + 1 games, cycling 2, 3, 4, 1 from week 1. Consecutive weeks
        // therefore differ, and a week shifted by one place would show.
        std::string content = "Tor\r\n" + std::to_string(week % 4 + 1) + "\r\n";
        tor.push_back(week % 4 + 1);
        // Week 5 omits Bos, which should give 0 for that week. Weeks 6 to 14 must keep their own
        // numbers rather than shift one place down.
        if (week != 5) {
            content += "Bos\r\n" + std::to_string(week) + "\r\n";
        }
        bos.push_back(week == 5 ? 0 : week);
        // Sea first appears in week 3 with week + 20 games, so 23 in week 3. Weeks 1 and 2 are
        // expected to hold 0, so Sea's list still starts at week 1.
        if (week >= 3) {
            content += "Sea\r\n" + std::to_string(week + 20) + "\r\n";
        }
        sea.push_back(week >= 3 ? week + 20 : 0);
        writeFile("./data/P/games" + std::to_string(week) + ".txt", content);
        // Every week lists Ann on Bos at cost 100 and Cy on Sea at cost 200, so the players' games
        // below come only from their teams.
        writeFile("./data/P/pl-info" + std::to_string(week) + ".txt",
                  "Ann\r\nBos\r\n100\r\nCy\r\nSea\r\n200\r\n");
    }
    setPositions(*manager, "P", {"centres"});
    addPlayers(*manager, 0, {"Ann", "Cy"});
    console.str("");
    // Teams are loaded before player info. The test
    // PlayerInfoBeforeTheGamesFilesGivesTeamsWithoutGames shows that the reverse order leaves
    // teams without games.
    manager->loadTeams();
    manager->loadAllPlayerInfo();
    EXPECT_EQ(manager->teams.at("Bos").gamesByWeek, bos);
    EXPECT_EQ(manager->teams.at("Tor").gamesByWeek, tor);
    EXPECT_EQ(manager->teams.at("Sea").gamesByWeek, sea);
    // Bos's gap in week 5 is expected before Sea's gaps in weeks 1 and 2, so the gap lines do not
    // follow file order. Both kinds of read stop at week 15.
    EXPECT_EQ(console.str(),
              "loadTeams: ./data/P/games5.txt lists no line for Bos: 0 games that week\n"
              "loadTeams: ./data/P/games1.txt lists no line for Sea: 0 games that week\n"
              "loadTeams: ./data/P/games2.txt lists no line for Sea: 0 games that week\n"
              "loadTeams: Couldn't open ./data/P/games15.txt\n"
              "loadPlayerInfo: Couldn't open file ./data/P/pl-info15.txt\n");
    const Player& ann = manager->positionPlayers[0][0];
    const Player& cy = manager->positionPlayers[0][1];
    // Index w is week w + 1. Through the team pointer each week holds, Ann should see Bos's 0 at
    // index 4, and Cy should see Sea's 0 at indexes 0 and 1.
    for (int w = 0; w < 14; ++w) {
        EXPECT_EQ(ann.teamByWeek.at(static_cast<size_t>(w))->gamesInWeek(w),
                  bos[static_cast<size_t>(w)])
            << "week index " << w;
        EXPECT_EQ(cy.teamByWeek.at(static_cast<size_t>(w))->gamesInWeek(w),
                  sea[static_cast<size_t>(w)])
            << "week index " << w;
    }
}

// Without games1.txt, the store reports that one file and leaves the teams map empty.
TEST_F(PlayerInfoTest, NoGamesFilesLeaveNoTeams) {
    manager->dataDirectory = "./data/P";
    console.str("");
    manager->loadTeams();
    EXPECT_EQ(console.str(), "loadTeams: Couldn't open ./data/P/games1.txt\n");
    EXPECT_TRUE(manager->teams.empty());
}

TEST_F(PlayerInfoTest, PaddedTeamNamesInLaterWeeksAddToTheSameTeam) {
    writeFile("./data/P/games1.txt", "Bos\n3\n");
    // The tabs, spaces and CR around the name are trimmed, so week 2's line adds to the existing
    // Bos rather than making a second team.
    writeFile("./data/P/games2.txt", "\t Bos  \r\n2\r\n");
    manager->dataDirectory = "./data/P";
    console.str("");
    manager->loadTeams();
    ASSERT_EQ(manager->teams.size(), 1u);
    EXPECT_EQ(manager->teams.at("Bos").gamesByWeek, (Values{3, 2}));
}

TEST_F(PlayerInfoTest, PlayersKeepLastWeeksTeamAndCostOrStartWithNone) {
    writeFile("./data/P/games1.txt", "Bos\n3\nMtl\n2\n");
    writeFile("./data/P/games2.txt", "Bos\n4\nMtl\n1\n");
    // Week 1 mixes LF and CRLF lines. Week 2 ends without a final line break, and its last cost,
    // 30, must still be read.
    writeFile("./data/P/pl-info1.txt", "Ann\nBos\n10\nBo\r\nMtl\r\n20\r\n");
    writeFile("./data/P/pl-info2.txt", "Bo\nBos\n25\nCy\nMtl\n30");
    setPositions(*manager, "P", {"centres"});
    addPlayers(*manager, 0, {"Ann", "Bo", "Cy", "Dee"});
    console.str("");
    manager->loadTeams();
    // Discards loadTeams's line about games3.txt, so the check sees only the player-info gap.
    console.str("");
    manager->loadAllPlayerInfo();
    EXPECT_EQ(console.str(), "loadPlayerInfo: Couldn't open file ./data/P/pl-info3.txt\n");

    const auto& roster = manager->positionPlayers[0];
    // Ann is absent from week 2, so she keeps week 1's cost and team. Bo moves from Mtl to Bos
    // with a new cost.
    EXPECT_EQ(roster[0].costByWeek, (Values{10, 10})) << "absent in week 2: keeps week 1";
    EXPECT_EQ(roster[0].teamByWeek, (std::vector<const Team*>{teamEntry("Bos"), teamEntry("Bos")}));
    EXPECT_EQ(roster[1].costByWeek, (Values{20, 25}));
    EXPECT_EQ(roster[1].teamByWeek, (std::vector<const Team*>{teamEntry("Mtl"), teamEntry("Bos")}));
    // Cy first appears in week 2, so his week 1 holds cost 0 and points at the shared noTeam. Dee
    // never appears and gets that for both weeks.
    EXPECT_EQ(roster[2].costByWeek, (Values{0, 30})) << "absent in week 1: cost 0, no team";
    EXPECT_EQ(roster[2].teamByWeek, (std::vector<const Team*>{&noTeam, teamEntry("Mtl")}));
    EXPECT_EQ(roster[3].costByWeek, (Values{0, 0}));
    EXPECT_EQ(roster[3].teamByWeek, (std::vector<const Team*>{&noTeam, &noTeam}));
    // Player info that names only teams from the games files adds no entries.
    EXPECT_EQ(manager->teams.size(), 2u);
}

TEST_F(PlayerInfoTest, TheFirstTripleOfANameServesEveryPlayerOfThatName) {
    writeFile("./data/P/games1.txt", "Bos\n3\nMtl\n2\n");
    // The file has two "Ann" triples and one "ann" triple; only the first, Bos at 10, should
    // count.
    writeFile("./data/P/pl-info1.txt", "Ann\nBos\n10\nAnn\nMtl\n99\nann\nMtl\n5\n");
    setPositions(*manager, "P", {"centres", "wingers"});
    addPlayers(*manager, 0, {"Ann", "Ann"});
    // Players of the same name in another position take the same triple. "ANN" matches neither
    // "Ann" nor "ann".
    addPlayers(*manager, 1, {"Ann", "ANN"});
    console.str("");
    manager->loadTeams();
    manager->loadAllPlayerInfo();
    for (unsigned position = 0; position < 2; ++position) {
        EXPECT_EQ(manager->positionPlayers[position][0].costByWeek, Values{10});
        EXPECT_EQ(manager->positionPlayers[position][0].teamByWeek[0], teamEntry("Bos"));
    }
    EXPECT_EQ(manager->positionPlayers[0][1].costByWeek, Values{10});
    EXPECT_EQ(manager->positionPlayers[0][1].teamByWeek[0], teamEntry("Bos"));
    EXPECT_EQ(manager->positionPlayers[1][1].costByWeek, Values{0}) << "names are case-sensitive";
    EXPECT_EQ(manager->positionPlayers[1][1].teamByWeek[0], &noTeam);
}

TEST_F(PlayerInfoTest, ATeamMissingFromTheGamesFilesBecomesANoGamesEntry) {
    writeFile("./data/P/games1.txt", "Bos\n3\n");
    // No games file lists Nyr. Bo's team "  Bos " is padded and must trim to the existing Bos.
    writeFile("./data/P/pl-info1.txt", "Ann\nNyr\n10\nBo\n  Bos \n7\n");
    setPositions(*manager, "P", {"centres"});
    addPlayers(*manager, 0, {"Ann", "Bo"});
    console.str("");
    manager->loadTeams();
    manager->loadPlayerInfo(0);
    // The player-info load creates a Nyr entry in the teams map, carrying the placeholder name and
    // no weeks. Ann's pointer therefore leads to a real entry, and her games are 0.
    ASSERT_EQ(manager->teams.count("Nyr"), 1u);
    EXPECT_EQ(manager->teams.at("Nyr").name, "---");
    EXPECT_TRUE(manager->teams.at("Nyr").gamesByWeek.empty());
    const Player& ann = manager->positionPlayers[0][0];
    EXPECT_EQ(ann.teamByWeek, std::vector<const Team*>{teamEntry("Nyr")});
    EXPECT_EQ(ann.gamesThisWeek(0), 0.0);
    const Player& bo = manager->positionPlayers[0][1];
    EXPECT_EQ(bo.teamByWeek, std::vector<const Team*>{teamEntry("Bos")});
    EXPECT_EQ(bo.costByWeek, Values{7});
}

TEST_F(PlayerInfoTest, PlayerInfoBeforeTheGamesFilesGivesTeamsWithoutGames) {
    writeFile("./data/P/games1.txt", "Bos\n3\n");
    writeFile("./data/P/pl-info1.txt", "Ann\nBos\n10\n");
    setPositions(*manager, "P", {"centres"});
    addPlayers(*manager, 0, {"Ann"});
    console.str("");
    // Player info is read first, so the Bos entry it creates is expected to keep the placeholder
    // name. The later games load then gives Ann no games in week 1.
    manager->loadAllPlayerInfo();
    manager->loadTeams();
    EXPECT_EQ(manager->teams.at("Bos").name, "---");
    EXPECT_EQ(manager->positionPlayers[0][0].gamesThisWeek(0), 0.0);
}

// One parameter set for a single week's pl-info1.txt, read against players A, B and C.
struct InfoCase {
    const char* label;
    std::string content;
    Values costs;  // of players A, B, C, in roster order
};

class PlayerInfoReadTest : public PlayerInfoTest, public ::testing::WithParamInterface<InfoCase> {};

// Whatever the file's shape, each player must end with exactly one week of cost and a non-null
// team.
TEST_P(PlayerInfoReadTest, ReadsTriplesOfNameTeamAndCost) {
    const InfoCase& c = GetParam();
    writeFile("./data/P/pl-info1.txt", c.content);
    setPositions(*manager, "P", {"centres"});
    addPlayers(*manager, 0, {"A", "B", "C"});
    console.str("");
    manager->loadPlayerInfo(0);
    // Only week 1 is written, so each case reports pl-info2.txt once.
    EXPECT_EQ(console.str(), "loadPlayerInfo: Couldn't open file ./data/P/pl-info2.txt\n");
    const auto& roster = manager->positionPlayers[0];
    for (std::size_t i = 0; i < roster.size(); ++i) {
        ASSERT_EQ(roster[i].costByWeek.size(), 1u) << roster[i].name;
        ASSERT_EQ(roster[i].teamByWeek.size(), 1u) << roster[i].name;
        ASSERT_NE(roster[i].teamByWeek[0], nullptr) << roster[i].name;
        // The costs list may be shorter than the roster, as in the truncated cases, and later
        // players are then left unchecked.
        if (i < c.costs.size()) {
            EXPECT_EQ(roster[i].costByWeek[0], c.costs[i]) << roster[i].name;
        }
    }
}

// In "crlfAndPadding", " A " and " 12.5 " trim to A at 12.5, C's "3e2" reads as 300, and absent B
// gets 0. In "costsWithoutNumbers", A's "free" gives 0, B reads 8, and C's empty line repeats that
// 8.
INSTANTIATE_TEST_SUITE_P(
    Files, PlayerInfoReadTest,
    ::testing::Values(
        InfoCase{"crlfAndPadding", " A \r\n\tBos\r\n 12.5 \r\nC\r\nMtl\r\n3e2\r\n", {12.5, 0, 300}},
        InfoCase{"noFinalBreak", "B\nBos\n7", {0, 7, 0}},
        // A cost line without a number repeats the previous one; none before is 0.
        InfoCase{"costsWithoutNumbers", "A\nBos\nfree\nB\nBos\n8\nC\nBos\n\n", {0, 8, 8}},
        // A last triple missing lines: what its player gets is open, but nothing breaks.
        InfoCase{"truncatedAfterTeam", "A\nBos\n5\nB\nMtl", {5}},
        InfoCase{"truncatedAfterName", "A\nBos\n5\nB", {5}}, InfoCase{"emptyFile", "", {0, 0, 0}}),
    [](const ::testing::TestParamInfo<InfoCase>& caseInfo) {
        return std::string(caseInfo.param.label);
    });

// Four weeks of files exist for every position, so each position's read stops at pl-info5.txt.
TEST_F(PlayerInfoTest, EveryPositionReportsTheFirstMissingWeek) {
    for (int week = 1; week <= 4; ++week) {
        writeFile("./data/P/pl-info" + std::to_string(week) + ".txt", "A\nBos\n1\n");
    }
    setPositions(*manager, "P", {"centres", "wingers", "goalies"});
    addPlayers(*manager, 1, {"A"});
    console.str("");
    manager->loadAllPlayerInfo();
    const std::string line = "loadPlayerInfo: Couldn't open file ./data/P/pl-info5.txt\n";
    // Positions 0 and 2 have empty rosters, yet each still prints its own line, giving one line
    // per position.
    EXPECT_EQ(console.str(), line + line + line);
    // The one player gets a cost for each of the four weeks read.
    EXPECT_EQ(manager->positionPlayers[1][0].costByWeek.size(), 4u);
}

TEST_F(PlayerInfoTest, NoPlayerInfoFilesLeavePlayersWithoutCosts) {
    setPositions(*manager, "P", {"centres", "wingers"});
    addPlayers(*manager, 0, {"A"});
    console.str("");
    manager->loadAllPlayerInfo();
    const std::string line = "loadPlayerInfo: Couldn't open file ./data/P/pl-info1.txt\n";
    EXPECT_EQ(console.str(), line + line);
    // When no week can be read, the lists stay empty rather than holding a week of 0.
    EXPECT_TRUE(manager->positionPlayers[0][0].costByWeek.empty());
    EXPECT_TRUE(manager->positionPlayers[0][0].teamByWeek.empty());
}

TEST_F(PlayerInfoTest, ACopiedManagerRefersToItsOwnTeams) {
    writeFile("./data/P/games1.txt", "Bos\n3\n");
    writeFile("./data/P/pl-info1.txt", "A\nBos\n10\nB\nNyr\n5\n");
    setPositions(*manager, "P", {"centres"});
    addPlayers(*manager, 0, {"A", "B", "C"});
    console.str("");
    manager->loadTeams();
    manager->loadAllPlayerInfo();

    // Both a copy-constructed store and a copy-assigned store are checked.
    auto copy = std::make_unique<PlayerManager>(*manager);
    PlayerManager assigned(console);
    assigned = *manager;
    // The original is destroyed before the checks, so they pass only if each copy's pointers lead
    // into its own teams map.
    manager.reset();
    for (const PlayerManager* m : {copy.get(), &assigned}) {
        const auto& roster = m->positionPlayers.at(0);
        ASSERT_EQ(roster.size(), 3u);
        EXPECT_EQ(roster[0].teamByWeek[0], &m->teams.at("Bos"));
        EXPECT_EQ(roster[0].gamesThisWeek(0), 3.0);
        EXPECT_EQ(roster[1].teamByWeek[0], &m->teams.at("Nyr"));
        // C has no player-info entry, so in both copies it points at the shared noTeam rather than
        // at a copied entry.
        EXPECT_EQ(roster[2].teamByWeek[0], &noTeam);
        EXPECT_EQ(m->dataDirectory, "./data/P");
        EXPECT_EQ(m->pluralNames, Names{"centres"});
    }
}

}  // namespace

}  // namespace rostrix
