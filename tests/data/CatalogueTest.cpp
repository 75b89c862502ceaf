/*
 * These tests cover how PlayerManager reads and writes the pool catalogue. The constructor reads
 * ./data/pools.dat: a count line, then up to that many names, with problems reported on the
 * fixture's console stream. createPool checks a pool name and its position lists, writes the pool
 * folder's settings.txt, and rewrites pools.dat with the new name first. Parameterized suites list
 * catalogue contents, rejected inputs and write failures. Each rejection must leave the files and
 * the manager's lists as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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
using Picks = std::vector<unsigned>;

// These three messages are compared verbatim with what createPool returns. kBadFormat is for
// position lists of unequal length, and kInvalidPositions is for empty, blank or zero entries.
const std::string kInvalidName = "An invalid name was entered.";
const std::string kInvalidPositions =
    "Position information is invalid.  No empty, zero, or negative entries are allowed.";
const std::string kBadFormat =
    "The position information was improperly formatted.\nMake sure there are equal numbers of "
    "[singular names], [plural names], and [numbers of players to pick].";

class CatalogueTest : public PoolDirTest {
protected:
    // Builds a manager, leaving the console empty of what reading the catalogue printed.
    std::unique_ptr<PlayerManager> makeManager() {
        // The constructor already reads the catalogue and may print, so the console is cleared to
        // leave only what later calls print.
        auto manager = std::make_unique<PlayerManager>(console);
        console.str("");
        return manager;
    }
};

// With no pools.dat there is one console line, and every count and list stays at its empty or zero
// default, with the cap type left at Constant.
TEST_F(CatalogueTest, MissingCatalogueIsReportedAndLeavesNoPools) {
    console.str("");
    PlayerManager manager(console);
    EXPECT_EQ(console.str(), "PlayerManager::getPools: Couldn't open file pools.dat\n");
    EXPECT_EQ(manager.poolCount, 0u);
    EXPECT_EQ(manager.getPoolCount(), 0u);
    EXPECT_TRUE(manager.poolNames.empty());
    EXPECT_TRUE(manager.dataDirectory.empty());
    EXPECT_EQ(manager.positionCount, 0u);
    EXPECT_EQ(manager.salaryCapType, SalaryCapType::Constant);
    EXPECT_EQ(manager.getWeekCount(), 0u);
}

// `count` is the raw number from the first line, while `names` holds only the lines kept, so the
// two can differ.
struct CatalogueCase {
    const char* label;
    std::string content;
    unsigned count;
    Names names;
    std::string console = "";
};

// This is the warning for a catalogue whose count is 3 but which holds only two names.
const char kCountPastTheEnd[] =
    "PlayerManager::getPools: pools.dat lists 3 pools but holds only 2 names\n";

class CatalogueReadTest : public PoolDirTest,
                          public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(CatalogueReadTest, ReadsCountThenThatManyLines) {
    const CatalogueCase& c = GetParam();
    makePoolDirectory("");
    writeFile("./data/pools.dat", c.content);
    console.str("");
    PlayerManager manager(console);
    EXPECT_EQ(console.str(), c.console);
    EXPECT_EQ(manager.poolCount, c.count);
    EXPECT_EQ(manager.poolNames, c.names);
    EXPECT_EQ(manager.getPoolNames(), c.names);
    // getPoolCount follows the names kept, not the count read. In hugeCount, poolCount is 100000
    // while getPoolCount is 1.
    EXPECT_EQ(manager.getPoolCount(), c.names.size());
}

// The rows show how the count is read. A leading number counts even with text after it ("2 pools"
// gives 2), no number gives 0, lines past the count are ignored and names keep their blanks.
INSTANTIATE_TEST_SUITE_P(
    Files, CatalogueReadTest,
    ::testing::Values(
        CatalogueCase{"crlf", "2\r\nA\r\nB\r\n", 2, {"A", "B"}},
        CatalogueCase{"lfNoFinalBreak", "2\nA\nB", 2, {"A", "B"}},
        CatalogueCase{"extraLinesIgnored", "1\r\nA\r\nB\r\n", 1, {"A"}},
        CatalogueCase{"countNotANumber", "pools\r\nA\r\nB\r\n", 0, {}},
        CatalogueCase{"countWithText", "2 pools\r\nA\r\nB\r\n", 2, {"A", "B"}},
        CatalogueCase{"zero", "0\r\nA\r\n", 0, {}}, CatalogueCase{"emptyFile", "", 0, {}},
        CatalogueCase{"namesNotTrimmed", "1\r\n  Spaced\t \r\n", 1, {"  Spaced\t "}},
        // A count past the end of the file is trusted only as far as the file has
        // lines: the names present, and one line on the console.
        CatalogueCase{"missingAfterBreak", "3\r\nA\r\nB\r\n", 3, {"A", "B"}, kCountPastTheEnd},
        CatalogueCase{"missingAfterUnterminated", "3\nA\nB", 3, {"A", "B"}, kCountPastTheEnd},
        CatalogueCase{"hugeCount",
                      "100000\r\nA\r\n",
                      100000,
                      {"A"},
                      "PlayerManager::getPools: pools.dat lists 100000 pools but "
                      "holds only 1 names\n"},
        // A name with a NUL or another control character would name another
        // folder than the one shown (a NUL ends the path early): it is skipped.
        CatalogueCase{"controlCharactersSkipped",
                      std::string("4\r\nDemo_Pool\0x\r\nA\r\nB\x01\r\nC\x7f\r\n", 27),
                      4,
                      {"A"},
                      "PlayerManager::getPools: Skipped pool 1 of pools.dat: its name "
                      "holds a control character\nPlayerManager::getPools: Skipped "
                      "pool 3 of pools.dat: its name holds a control "
                      "character\nPlayerManager::getPools: Skipped pool 4 of "
                      "pools.dat: its name holds a control character\n"},
        // A name that climbs out of ./data/ or names a folder elsewhere is no pool.
        CatalogueCase{"pathsSkipped",
                      "6\r\n..\r\n../outside/evil\r\n/tmp\r\nA\r\na\\b\r\n.\r\n",
                      6,
                      {"A"},
                      "PlayerManager::getPools: Skipped pool 1 of pools.dat: its name is not a "
                      "plain folder name\nPlayerManager::getPools: Skipped pool 2 of pools.dat: "
                      "its name is not a plain folder name\nPlayerManager::getPools: Skipped "
                      "pool 3 of pools.dat: its name is not a plain folder "
                      "name\nPlayerManager::getPools: Skipped pool 5 of pools.dat: its name is "
                      "not a plain folder name\nPlayerManager::getPools: Skipped pool 6 of "
                      "pools.dat: its name is not a plain folder name\n"}),
    [](const ::testing::TestParamInfo<CatalogueCase>& caseInfo) {
        // Each label becomes the test's name, so labels must be unique and use only letters,
        // digits and underscores.
        return std::string(caseInfo.param.label);
    });

// Called directly, getPools replaces the names it is given. It also replaces the count, but only
// when the first line is a number.
TEST_F(CatalogueTest, GetPoolsEmptiesTheNamesAndKeepsTheCountWithoutANumber) {
    makePoolDirectory("");
    writeFile("./data/pools.dat", "1\r\nA\r\n");
    auto manager = makeManager();
    Names names = {"stale"};
    unsigned count = 9;
    manager->getPools(names, count);
    EXPECT_EQ(names, Names{"A"});
    EXPECT_EQ(count, 1u);

    // The kept count still says how many lines to read, as far as the file has them.
    writeFile("./data/pools.dat", "none\r\nA\r\n");
    // "none" is no number, so the count stays at the 3 passed in. Only "A" follows, which gives
    // the short-catalogue warning for 3 pools and 1 name.
    names = {"stale"};
    count = 3;
    console.str("");
    manager->getPools(names, count);
    EXPECT_EQ(names, Names{"A"});
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(console.str(),
              "PlayerManager::getPools: pools.dat lists 3 pools but holds only 1 names\n");
}

// Each row holds one set of createPool arguments that must be refused.
struct RejectCase {
    const char* label;
    std::string name;
    Names singular;
    Names plural;
    Picks picks;
    // Empty when any explaining text will do.
    std::string message;
};

class CreatePoolRejectTest : public PoolDirTest,
                             public ::testing::WithParamInterface<RejectCase> {};

// A refusal must write nothing. pools.dat keeps its bytes, ./data gains no folder, the manager
// keeps its names and count, and no pool is selected.
TEST_P(CreatePoolRejectTest, ReturnsTheMessageAndWritesNothing) {
    RejectCase c = GetParam();
    makePoolDirectory("");
    const std::string catalogue = "1\r\nExisting\r\n";
    writeFile("./data/pools.dat", catalogue);
    console.str("");
    PlayerManager manager(console);
    std::string message;
    EXPECT_FALSE(manager.createPool(c.name, c.singular, c.plural, c.picks, 0, message));
    // Rows whose wording is not fixed only require some explanation.
    if (c.message.empty()) {
        EXPECT_FALSE(message.empty());
    } else {
        EXPECT_EQ(message, c.message);
    }
    EXPECT_EQ(readFile("./data/pools.dat"), catalogue);
    EXPECT_EQ(directoryEntries("./data"), Names{"pools.dat"});
    EXPECT_EQ(manager.poolNames, Names{"Existing"});
    EXPECT_EQ(manager.poolCount, 1u);
    EXPECT_TRUE(manager.dataDirectory.empty());
}

// Name checks come before position checks, which the rows with empty position lists show. A name
// is refused for a blank, hyphen, slash, backslash, non-ASCII byte or "..". The exact-match rule
// also applies, while names differing only in case are accepted elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CreatePoolRejectTest,
    ::testing::Values(
        RejectCase{"emptyName", "", {"centre"}, {"centres"}, {2}, kInvalidName},
        RejectCase{"takenName",
                   "Existing",
                   {"centre"},
                   {"centres"},
                   {2},
                   "Another pool is already named Existing"},
        RejectCase{"blankInName", "My Pool", {"centre"}, {"centres"}, {2}, kInvalidName},
        RejectCase{"hyphenInName", "my-pool", {"centre"}, {"centres"}, {2}, kInvalidName},
        RejectCase{"nonAsciiName", "Caf\xC3\xA9", {"centre"}, {"centres"}, {2}, kInvalidName},
        RejectCase{"slashInName", "a/b", {"centre"}, {"centres"}, {2}, kInvalidName},
        RejectCase{"backslashInName", "a\\b", {"centre"}, {"centres"}, {2}, kInvalidName},
        RejectCase{"dotsName", "..", {"centre"}, {"centres"}, {2}, kInvalidName},
        RejectCase{"nameCheckedBeforePositions", "", {}, {}, {}, kInvalidName},
        RejectCase{"takenCheckedBeforePositions",
                   "Existing",
                   {},
                   {},
                   {},
                   "Another pool is already named Existing"},
        RejectCase{"badCharsCheckedBeforePositions", "a b", {}, {}, {}, kInvalidName},
        RejectCase{"noPositions", "P", {}, {}, {}, kInvalidPositions},
        RejectCase{"picksShort", "P", {"c", "w", "d"}, {"cs", "ws", "ds"}, {1, 2}, kBadFormat},
        RejectCase{
            "pluralsShortWithEmptyNames", "P", {"c", "", "d"}, {"cs", ""}, {0, 1, 2}, kBadFormat},
        RejectCase{"picksLong", "P", {"c"}, {"cs"}, {1, 2}, kBadFormat},
        RejectCase{"blankSingular", "P", {"   "}, {"centres"}, {2}, kInvalidPositions},
        RejectCase{"blankPlural", "P", {"centre"}, {" \t\r\n"}, {2}, kInvalidPositions},
        RejectCase{"zeroPicks", "P", {"centre"}, {"centres"}, {0}, kInvalidPositions},
        RejectCase{"secondPositionBad", "P", {"c", "w"}, {"cs", ""}, {1, 1}, kInvalidPositions},
        RejectCase{"slashInSingular", "P", {"cen/tre"}, {"centres"}, {2}, ""},
        RejectCase{"backslashInSingular", "P", {"cen\\tre"}, {"centres"}, {2}, ""},
        RejectCase{"slashInPlural", "P", {"centre"}, {"cen/tres"}, {2}, ""},
        RejectCase{
            "backslashInLaterPlural", "P", {"centre", "wing"}, {"centres", "wi\\ngs"}, {2, 3}, ""},
        RejectCase{"parentPathInPlural", "P", {"centre"}, {"../../escape"}, {2}, ""},
        RejectCase{"samePluralTwice",
                   "P",
                   {"centre", "center"},
                   {"centres", " centres"},
                   {2, 1},
                   "Two positions are named centres. Each position needs its own plural name."}),
    [](const ::testing::TestParamInfo<RejectCase>& caseInfo) {
        // The labels again name the generated tests.
        return std::string(caseInfo.param.label);
    });

// Positions are trimmed in place one index at a time, and checking stops at the first bad one.
// Index 1's plural trims to empty, so index 0 ends trimmed, index 1's singular is trimmed, and
// index 2 stays as given.
TEST_F(CatalogueTest, RejectedPositionsKeepTheTrimmingOfThoseExaminedBeforeTheFailure) {
    auto manager = makeManager();
    Names singular = {"  centre ", " wing\t", " defence "};
    Names plural = {"\tcentres ", "  ", " defencemen "};
    std::string message;
    EXPECT_FALSE(manager->createPool("P", singular, plural, {1, 1, 1}, 0, message));
    EXPECT_EQ(message, kInvalidPositions);
    EXPECT_EQ(singular[0], "centre");
    EXPECT_EQ(plural[0], "centres");
    EXPECT_EQ(singular[1], "wing");
    EXPECT_EQ(singular[2], " defence ") << "positions after the failing one are not examined";
    EXPECT_EQ(plural[2], " defencemen ");
}

// Pool names are matched exactly, so "existing" does not collide with "Existing". Each new pool
// goes to the front of the list and becomes the selected dataDirectory.
TEST_F(CatalogueTest, AcceptsNamesDifferingOnlyInLetterCaseAndDigitsAndUnderscores) {
    makePoolDirectory("");
    writeFile("./data/pools.dat", "1\r\nExisting\r\n");
    auto manager = makeManager();
    for (const std::string name : {"existing", "Pool_2024", "_"}) {
        Names singular = {"centre"};
        Names plural = {"centres"};
        std::string message;
        EXPECT_TRUE(manager->createPool(name, singular, plural, {2}, 1, message))
            << name << ": " << message;
        EXPECT_EQ(manager->dataDirectory, "./data/" + name);
        EXPECT_TRUE(fs::is_regular_file("./data/" + name + "/settings.txt")) << name;
    }
    // The last name created, "_", comes first because each creation inserts at the front.
    EXPECT_EQ(manager->poolNames, (Names{"_", "Pool_2024", "existing", "Existing"}));
    EXPECT_EQ(readFile("./data/pools.dat"), "4\r\n_\r\nPool_2024\r\nexisting\r\nExisting\r\n");
}

// The LF catalogue is rewritten with CRLF and the new name first. Position names are trimmed,
// including a leading line break, before settings.txt is written, and cap type 0 ends the file
// with "weekly".
TEST_F(CatalogueTest, CreatePoolPutsTheNewPoolFirstAndWritesBothFilesByteForByte) {
    makePoolDirectory("");
    writeFile("./data/pools.dat", "2\nA\nB\n");
    auto manager = makeManager();
    Names singular = {" centre ", "wing\t"};
    Names plural = {"centres", "\r\n wings"};
    std::string message;
    console.str("");
    ASSERT_TRUE(manager->createPool("C", singular, plural, {2, 4}, 0, message)) << message;
    EXPECT_EQ(console.str(), "");
    EXPECT_EQ(readFile("./data/pools.dat"), "3\r\nC\r\nA\r\nB\r\n");
    EXPECT_EQ(readFile("./data/C/settings.txt"),
              "#positions\r\n2\r\n#position names\r\ncentre\r\ncentres\r\nwing\r\nwings\r\n"
              "#players per position\r\n2\r\n4\r\n#salary cap type\r\nweekly\r\n");
    EXPECT_EQ(singular, (Names{"centre", "wing"})) << "names are trimmed in place";
    EXPECT_EQ(plural, (Names{"centres", "wings"}));
    EXPECT_EQ(manager->poolNames, (Names{"C", "A", "B"}));
    // poolCount keeps the 2 read from the file, while getPoolCount counts the three names now
    // held.
    EXPECT_EQ(manager->poolCount, 2u) << "creation does not change the count read";
    EXPECT_EQ(manager->getPoolCount(), 3u);
    EXPECT_EQ(manager->dataDirectory, "./data/C");
    EXPECT_EQ(manager->positionCount, 0u) << "positions are read later from settings.txt";
    EXPECT_EQ(directoryEntries("./data"), (Names{"C", "pools.dat"})) << "no temporary files";
    EXPECT_EQ(directoryEntries("./data/C"), Names{"settings.txt"});
}

// Cap types map 0, 1 and 2 to "weekly", "constant" and "none". Any other value, here 3 and -1,
// leaves the header line with no word after it.
TEST_F(CatalogueTest, SettingsEndWithTheCapTypeWordOrWithoutOneForUnknownTypes) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "#salary cap type\r\nweekly\r\n"}, {1, "#salary cap type\r\nconstant\r\n"},
        {2, "#salary cap type\r\nnone\r\n"},   {3, "#salary cap type\r\n"},
        {-1, "#salary cap type\r\n"},
    };
    auto manager = makeManager();
    int index = 0;
    for (const auto& [capType, ending] : cases) {
        const std::string name = "P" + std::to_string(index++);
        Names singular = {"goalie"};
        Names plural = {"goalies"};
        std::string message;
        ASSERT_TRUE(manager->createPool(name, singular, plural, {1}, capType, message)) << message;
        EXPECT_EQ(readFile("./data/" + name + "/settings.txt"),
                  "#positions\r\n1\r\n#position names\r\ngoalie\r\ngoalies\r\n"
                  "#players per position\r\n1\r\n" +
                      ending)
            << "cap type " << capType;
    }
}

// With no ./data at all, createPool makes the folder and a catalogue holding only the new name.
TEST_F(CatalogueTest, CreatePoolMakesTheDataFolderWhenMissing) {
    auto manager = makeManager();
    Names singular = {"centre"};
    Names plural = {"centres"};
    std::string message;
    ASSERT_TRUE(manager->createPool("New", singular, plural, {2}, 1, message)) << message;
    EXPECT_EQ(readFile("./data/pools.dat"), "1\r\nNew\r\n");
    EXPECT_TRUE(fs::is_regular_file("./data/New/settings.txt"));
}

// An existing but empty ./data gets a fresh pools.dat listing just the new pool.
TEST_F(CatalogueTest, CreatePoolWritesACatalogueWhenOnlyTheFolderExists) {
    makePoolDirectory("");
    auto manager = makeManager();
    Names singular = {"centre"};
    Names plural = {"centres"};
    std::string message;
    ASSERT_TRUE(manager->createPool("New", singular, plural, {2}, 1, message)) << message;
    EXPECT_EQ(readFile("./data/pools.dat"), "1\r\nNew\r\n");
}

// Each file has a hard link to its old contents. After creation the links still hold the old bytes
// while the names hold the new ones, so each file was replaced by renaming a new file over it, not
// rewritten in place.
TEST_F(CatalogueTest, CreatePoolReplacesExistingFilesByRenamingNewOnesOverThem) {
    makePoolDirectory("Old");
    writeFile("./data/pools.dat", "1\r\nOld\r\n");
    makeHardLink("./data/pools.dat", "./data/pools.link");
    // A folder left over from an earlier pool of the same name is reused.
    makePoolDirectory("New");
    writeFile("./data/New/settings.txt", "stale settings that are longer\r\n");
    makeHardLink("./data/New/settings.txt", "./data/New/settings.link");
    auto manager = makeManager();
    Names singular = {"centre"};
    Names plural = {"centres"};
    std::string message;
    ASSERT_TRUE(manager->createPool("New", singular, plural, {2}, 2, message)) << message;
    EXPECT_EQ(readFile("./data/pools.dat"), "2\r\nNew\r\nOld\r\n");
    EXPECT_EQ(readFile("./data/pools.link"), "1\r\nOld\r\n");
    EXPECT_EQ(readFile("./data/New/settings.txt"),
              "#positions\r\n1\r\n#position names\r\ncentre\r\ncentres\r\n"
              "#players per position\r\n2\r\n#salary cap type\r\nnone\r\n");
    EXPECT_EQ(readFile("./data/New/settings.link"), "stale settings that are longer\r\n");
    // The only entries left are the old and new files, so no temporary file from the renames
    // remains.
    EXPECT_EQ(directoryEntries("./data"), (Names{"New", "Old", "pools.dat", "pools.link"}));
    EXPECT_EQ(directoryEntries("./data/New"), (Names{"settings.link", "settings.txt"}));
}

// `namedInMessage` only has to appear somewhere in the returned message.
struct WriteFailureCase {
    const char* label;
    // Prepares a situation that defeats writing even for the super-user.
    std::function<void()> arrange;
    std::string namedInMessage;
};

class CreatePoolWriteFailureTest : public PoolDirTest,
                                   public ::testing::WithParamInterface<WriteFailureCase> {};

// Each arranged obstacle must make createPool fail with a message naming the blocked path. A
// catalogue present beforehand keeps its bytes, and the manager gains no name.
TEST_P(CreatePoolWriteFailureTest, ReturnsFalseNamingTheFileAndKeepsTheCatalogue) {
    const WriteFailureCase& c = GetParam();
    c.arrange();
    const bool hadCatalogue = fs::is_regular_file("./data/pools.dat");
    const std::string catalogue = hadCatalogue ? readFile("./data/pools.dat") : "";
    console.str("");
    PlayerManager manager(console);
    const Names namesBefore = manager.poolNames;
    Names singular = {"centre"};
    Names plural = {"centres"};
    std::string message;
    EXPECT_FALSE(manager.createPool("New", singular, plural, {2}, 0, message));
    EXPECT_NE(message.find(c.namedInMessage), std::string::npos) << message;
    if (hadCatalogue) {
        EXPECT_EQ(readFile("./data/pools.dat"), catalogue);
    }
    EXPECT_EQ(manager.poolNames, namesBefore) << "the failed pool must not enter the catalogue";
}

// In turn, ./data, the pool folder, pools.dat and settings.txt are each made the wrong kind of
// entry, so the write meant for that path cannot happen.
INSTANTIATE_TEST_SUITE_P(
    Situations, CreatePoolWriteFailureTest,
    ::testing::Values(
        WriteFailureCase{"dataIsAFile", [] { writeFile("./data", "not a folder"); }, "data"},
        WriteFailureCase{"poolFolderIsAFile",
                         [] {
                             PoolDirTest::makePoolDirectory("Old");
                             writeFile("./data/pools.dat", "1\r\nOld\r\n");
                             writeFile("./data/New", "not a folder");
                         },
                         "data/New"},
        WriteFailureCase{"catalogueIsAFolder", [] { fs::create_directories("./data/pools.dat"); },
                         "pools.dat"},
        WriteFailureCase{"settingsIsAFolder",
                         [] {
                             PoolDirTest::makePoolDirectory("Old");
                             writeFile("./data/pools.dat", "1\r\nOld\r\n");
                             fs::create_directories("./data/New/settings.txt");
                         },
                         "settings.txt"}),
    [](const ::testing::TestParamInfo<WriteFailureCase>& caseInfo) {
        return std::string(caseInfo.param.label);
    });

// The failed attempt leaves no "New" in the manager's names. Once the file in the way is removed,
// a retry therefore lists "New" once, ahead of "Old".
TEST_F(CatalogueTest, CreatePoolSucceedsOnRetryAfterAFailedWrite) {
    makePoolDirectory("Old");
    writeFile("./data/pools.dat", "1\r\nOld\r\n");
    writeFile("./data/New", "in the way");
    auto manager = makeManager();
    Names singular = {"centre"};
    Names plural = {"centres"};
    std::string message;
    ASSERT_FALSE(manager->createPool("New", singular, plural, {2}, 0, message));
    fs::remove("./data/New");
    message.clear();
    EXPECT_TRUE(manager->createPool("New", singular, plural, {2}, 0, message)) << message;
    EXPECT_EQ(readFile("./data/pools.dat"), "2\r\nNew\r\nOld\r\n");
    EXPECT_EQ(manager->poolNames, (Names{"New", "Old"}));
}

}  // namespace

}  // namespace rostrix
