/*
 * These tests check how PlayerManager reads a pool's settings.txt and salarycap.txt after
 * loadPoolSeasonInfo picks a pool from ./data/pools.dat. Settings are read by line position, with
 * header lines skipped unread and names kept as written. The cap type word is matched in any
 * letter case, and anything else falls back to Constant. loadPoolSeasonInfo must run before
 * loadSalaryCapInfo, since it sets the folder and the cap type that decide whether caps are read
 * at all. Missing files are reported on the console.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PoolDirTest.h"
#include "TestFiles.h"
#include "data/PlayerManager.h"

namespace rostrix {

namespace {

using Names = std::vector<std::string>;
using Picks = std::vector<unsigned>;
using Caps = std::vector<double>;

class SettingsTest : public PoolDirTest {
protected:
    // A catalogue of the given pools, and a manager that has read it.
    std::unique_ptr<PlayerManager> managerWithPools(const Names& pools) {
        makePoolDirectory("");
        // The catalogue is a count line followed by one name per line, all with CRLF breaks.
        std::string catalogue = std::to_string(pools.size()) + "\r\n";
        for (const std::string& pool : pools) {
            makePoolDirectory(pool);
            catalogue += pool + "\r\n";
        }
        writeFile("./data/pools.dat", catalogue);
        // The manager is built only after the catalogue is written, because it reads the catalogue
        // when constructed.
        return std::make_unique<PlayerManager>(console);
    }

    // The type line is appended verbatim, so cases can test it with or without a final break.
    static std::string settingsWithType(const std::string& typeLine) {
        return "#positions\r\n1\r\n#position names\r\ncentre\r\ncentres\r\n"
               "#players per position\r\n2\r\n#salary cap type\r\n" +
               typeLine;
    }
};

TEST_F(SettingsTest, ReadsBackWhatPoolCreationWrote) {
    {
        console.str("");
        // The creator lives in its own scope, so the second manager reads only what creation left
        // on disk.
        PlayerManager creator(console);
        // Blanks around names are gone when read back. Because reading keeps blanks (see
        // namesKeepTheirBlanks), creation must be what trims them.
        Names singular = {" centre", "winger ", "defenceman"};
        Names plural = {"centres", "wingers", "defencemen"};
        std::string message;
        // The cap type argument 0 reads back as Weekly.
        ASSERT_TRUE(creator.createPool("Hockey", singular, plural, {2, 4, 3}, 0, message))
            << message;
    }
    console.str("");
    PlayerManager manager(console);
    manager.loadPoolSeasonInfo(0);
    EXPECT_EQ(console.str(), "");
    EXPECT_EQ(manager.dataDirectory, "./data/Hockey");
    EXPECT_EQ(manager.positionCount, 3u);
    EXPECT_EQ(manager.singularNames, (Names{"centre", "winger", "defenceman"}));
    EXPECT_EQ(manager.pluralNames, (Names{"centres", "wingers", "defencemen"}));
    EXPECT_EQ(manager.picksPerPosition, (Picks{2, 4, 3}));
    EXPECT_EQ(manager.salaryCapType, SalaryCapType::Weekly);
    ASSERT_EQ(manager.positionPlayers.size(), 3u);
    for (const auto& roster : manager.positionPlayers) {
        EXPECT_TRUE(roster.empty());
    }
    EXPECT_EQ(manager.getSingularName(1), "winger");
    EXPECT_EQ(manager.getPluralName(2), "defencemen");
    // Choosing a pool fills settings only; caps stay empty until loadSalaryCapInfo runs.
    EXPECT_TRUE(manager.salaryCaps.empty()) << "caps are read separately";
}

struct TypeCase {
    std::string typeLine;
    SalaryCapType type;
};

TEST_F(SettingsTest, ReadsTheCapTypeWordInAnyLetterCase) {
    // Only the exact words weekly and none in any case give those types. Extra words, other words
    // and an empty line all fall back to Constant, and a missing final break is accepted.
    const std::vector<TypeCase> cases = {
        {"weekly\r\n", SalaryCapType::Weekly},
        {"Weekly\r\n", SalaryCapType::Weekly},
        {"WEEKLY\n", SalaryCapType::Weekly},
        {"weekly", SalaryCapType::Weekly},
        {"none\r\n", SalaryCapType::None},
        {"None\r\n", SalaryCapType::None},
        {"NONE", SalaryCapType::None},
        {"constant\r\n", SalaryCapType::Constant},
        {"CONSTANT\r\n", SalaryCapType::Constant},
        {"monthly\r\n", SalaryCapType::Constant},
        {"weekly cap\r\n", SalaryCapType::Constant},
        {"", SalaryCapType::Constant},
    };
    for (const TypeCase& c : cases) {
        // A new manager is built for each case, because a second choice on the same manager would
        // not read the settings again.
        auto manager = managerWithPools({"P"});
        writeFile("./data/P/settings.txt", settingsWithType(c.typeLine));
        manager->loadPoolSeasonInfo(0);
        EXPECT_EQ(manager->salaryCapType, c.type) << "type line [" << c.typeLine << "]";
        EXPECT_EQ(manager->positionCount, 1u);
    }
}

TEST_F(SettingsTest, MissingSettingsAreReportedAndReadAgainByTheNextChoice) {
    auto manager = managerWithPools({"Empty", "Full"});
    writeFile("./data/Full/settings.txt", settingsWithType("none\r\n"));
    console.str("");
    // A missing settings file prints one console line, leaves zero positions and no rosters, and
    // keeps the cap type Constant.
    manager->loadPoolSeasonInfo(0);
    EXPECT_EQ(console.str(), "loadPoolSeasonInfo: Couldn't open file settings.txt\n");
    EXPECT_EQ(manager->dataDirectory, "./data/Empty");
    EXPECT_EQ(manager->positionCount, 0u);
    EXPECT_TRUE(manager->positionPlayers.empty());
    EXPECT_EQ(manager->salaryCapType, SalaryCapType::Constant);

    // After the failed read, choosing another pool reads that pool's settings normally.
    manager->loadPoolSeasonInfo(1);
    EXPECT_EQ(manager->dataDirectory, "./data/Full");
    EXPECT_EQ(manager->positionCount, 1u);
    EXPECT_EQ(manager->pluralNames, Names{"centres"});
    EXPECT_EQ(manager->salaryCapType, SalaryCapType::None);
}

TEST_F(SettingsTest, ASecondChoiceOnlyChangesTheDataDirectory) {
    auto manager = managerWithPools({"A", "B"});
    writeFile("./data/A/settings.txt", settingsWithType("weekly\r\n"));
    writeFile("./data/B/settings.txt",
              "#positions\r\n2\r\n#position names\r\nx\r\nxs\r\ny\r\nys\r\n"
              "#players per position\r\n5\r\n6\r\n#salary cap type\r\nnone\r\n");
    manager->loadPoolSeasonInfo(0);
    // After a successful read, the second choice only moves dataDirectory. Every other field keeps
    // pool A's values rather than B's two positions and None.
    manager->loadPoolSeasonInfo(1);
    EXPECT_EQ(manager->dataDirectory, "./data/B");
    EXPECT_EQ(manager->positionCount, 1u);
    EXPECT_EQ(manager->singularNames, Names{"centre"});
    EXPECT_EQ(manager->pluralNames, Names{"centres"});
    EXPECT_EQ(manager->picksPerPosition, Picks{2});
    EXPECT_EQ(manager->positionPlayers.size(), 1u);
    EXPECT_EQ(manager->salaryCapType, SalaryCapType::Weekly);
}

struct SettingsCase {
    const char* label;
    std::string content;
    unsigned positionCount;
    Names singular;
    Names plural;
    Picks picks;
    SalaryCapType type;
};

class SettingsReadTest : public SettingsTest, public ::testing::WithParamInterface<SettingsCase> {};

// The roster count follows the position count read from the file.
TEST_P(SettingsReadTest, ReadsLinesByPosition) {
    const SettingsCase& c = GetParam();
    auto manager = managerWithPools({"P"});
    writeFile("./data/P/settings.txt", c.content);
    manager->loadPoolSeasonInfo(0);
    EXPECT_EQ(manager->positionCount, c.positionCount);
    EXPECT_EQ(manager->singularNames, c.singular);
    EXPECT_EQ(manager->pluralNames, c.plural);
    EXPECT_EQ(manager->picksPerPosition, c.picks);
    EXPECT_EQ(manager->positionPlayers.size(), c.positionCount);
    EXPECT_EQ(manager->salaryCapType, c.type);
}

// Header lines are never checked. A count that is not a number means zero positions, so no name or
// pick lines are read. A picks line without a leading number repeats the previous pick, or gives 0
// when there is none; "2 players" reads as 2 and "-1" is not a number. A file ending after the
// names gives a pick of 0 and the type Constant.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsReadTest,
    ::testing::Values(
        SettingsCase{"headersAreNotChecked",
                     "anything\n2\nat all\na\nas\nb\nbs\nwhatever\n3\n1\nhere too\nnone\n",
                     2,
                     {"a", "b"},
                     {"as", "bs"},
                     {3, 1},
                     SalaryCapType::None},
        SettingsCase{"namesKeepTheirBlanks",
                     "#p\r\n1\r\n#n\r\n centre \r\n\tcentres\r\n#pp\r\n2\r\n#t\r\nweekly\r\n",
                     1,
                     {" centre "},
                     {"\tcentres"},
                     {2},
                     SalaryCapType::Weekly},
        // With no count the sixth line is taken as the type word.
        SettingsCase{"countNotANumber",
                     "#p\nnone\n#n\n#pp\n#t\nweekly\n",
                     0,
                     {},
                     {},
                     {},
                     SalaryCapType::Weekly},
        SettingsCase{"picksWithoutNumberKeepThePreviousOne",
                     "#p\n4\n#n\na\nas\nb\nbs\nc\ncs\nd\nds\n#pp\n3\n\nmany\n2 players\n#t\nnone\n",
                     4,
                     {"a", "b", "c", "d"},
                     {"as", "bs", "cs", "ds"},
                     {3, 3, 3, 2},
                     SalaryCapType::None},
        SettingsCase{"firstPickWithoutNumberIsZero",
                     "#p\n2\n#n\na\nas\nb\nbs\n#pp\nx\n5\n#t\nconstant\n",
                     2,
                     {"a", "b"},
                     {"as", "bs"},
                     {0, 5},
                     SalaryCapType::Constant},
        SettingsCase{"negativePickIsNotANumber",
                     "#p\n2\n#n\na\nas\nb\nbs\n#pp\n4\n-1\n#t\nweekly",
                     2,
                     {"a", "b"},
                     {"as", "bs"},
                     {4, 4},
                     SalaryCapType::Weekly},
        SettingsCase{"truncatedAfterNames",
                     "#p\n1\n#n\na\nas\n",
                     1,
                     {"a"},
                     {"as"},
                     {0},
                     SalaryCapType::Constant}),
    [](const ::testing::TestParamInfo<SettingsCase>& caseInfo) {
        return std::string(caseInfo.param.label);
    });

struct CapsCase {
    const char* label;
    std::string content;
    Caps caps;
};

class SalaryCapReadTest : public SettingsTest, public ::testing::WithParamInterface<CapsCase> {};

// The console is cleared after choosing the pool, so only output from reading caps is checked.
TEST_P(SalaryCapReadTest, AppendsOneCapPerLine) {
    const CapsCase& c = GetParam();
    auto manager = managerWithPools({"P"});
    writeFile("./data/P/settings.txt", settingsWithType("weekly\r\n"));
    writeFile("./data/P/salarycap.txt", c.content);
    manager->loadPoolSeasonInfo(0);
    console.str("");
    manager->loadSalaryCapInfo();
    EXPECT_EQ(console.str(), "");
    EXPECT_EQ(manager->salaryCaps, c.caps);
}

// Each line gives one cap from its leading number, with leading blanks and exponents accepted and
// trailing text ignored. A line without a number repeats the last cap, or gives 0 at the start. In
// "100\n\n" the empty line ends at the final break and so counts as a line, while a missing final
// break loses nothing.
INSTANTIATE_TEST_SUITE_P(
    Files, SalaryCapReadTest,
    ::testing::Values(
        CapsCase{"crlf", "100\r\n200\r\n", {100, 200}},
        CapsCase{"noFinalBreak", "100\n200", {100, 200}},
        CapsCase{"exponentsAndBlanks", " 1.5e6 \r\n-2.5\r\n", {1.5e6, -2.5}},
        CapsCase{"emptyFile", "", {}},
        // A line without a number repeats the previous cap; none before is 0.
        CapsCase{"linesWithoutNumbers", "abc\n100\n\nnone\n300\n", {0, 100, 100, 100, 300}},
        CapsCase{"emptyLastLine", "100\n\n", {100, 100}},
        CapsCase{"textAfterNumber", "75000 dollars\n", {75000}}),
    [](const ::testing::TestParamInfo<CapsCase>& caseInfo) {
        return std::string(caseInfo.param.label);
    });

// A missing caps file prints one console line and leaves the list empty.
TEST_F(SettingsTest, MissingCapsFileIsReportedAndLeavesNoCaps) {
    auto manager = managerWithPools({"P"});
    writeFile("./data/P/settings.txt", settingsWithType("constant\r\n"));
    manager->loadPoolSeasonInfo(0);
    console.str("");
    manager->loadSalaryCapInfo();
    EXPECT_EQ(console.str(), "loadSalaryCapInfo: Couldn't open file salarycap.txt\n");
    EXPECT_TRUE(manager->salaryCaps.empty());
}

TEST_F(SettingsTest, CapsAreAppendedToTheList) {
    auto manager = managerWithPools({"P"});
    writeFile("./data/P/settings.txt", settingsWithType("weekly\r\n"));
    writeFile("./data/P/salarycap.txt", "10\r\n20\r\n");
    manager->loadPoolSeasonInfo(0);
    manager->loadSalaryCapInfo();
    // A second call appends to the list instead of clearing it first, giving 10, 20, 10, 20.
    manager->loadSalaryCapInfo();
    EXPECT_EQ(manager->salaryCaps, (Caps{10, 20, 10, 20}));
}

TEST_F(SettingsTest, PoolsWithoutCapReadNoCapsFile) {
    auto manager = managerWithPools({"P"});
    writeFile("./data/P/settings.txt", settingsWithType("None\r\n"));
    writeFile("./data/P/salarycap.txt", "100\r\n200\r\n");
    manager->loadPoolSeasonInfo(0);
    ASSERT_EQ(manager->salaryCapType, SalaryCapType::None);
    console.str("");
    // With cap type None the caps file is not read even when it exists.
    manager->loadSalaryCapInfo();
    EXPECT_TRUE(manager->salaryCaps.empty());

    std::remove("./data/P/salarycap.txt");
    // With the file removed there is still no console message, which shows the file is never
    // opened for a pool without a cap.
    manager->loadSalaryCapInfo();
    EXPECT_EQ(console.str(), "") << "nothing is opened, so nothing is missing";
    EXPECT_TRUE(manager->salaryCaps.empty());
}

}  // namespace

}  // namespace rostrix
