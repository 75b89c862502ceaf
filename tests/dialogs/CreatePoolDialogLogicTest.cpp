/*
 * Tests the non-GUI rules behind pool creation. These cover which position entries are accepted,
 * how the cap radio choice maps to a cap type, how list rows become a PoolDefinition, when the
 * roster editor's result finishes creation, and when a pool made earlier need not be made again.
 * The last test writes pool files into a WorkDirectory to check that storeForNewPool gives a
 * separate PlayerManager. That copy loads the new pool, while the original store keeps its own
 * state.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "WorkDirectory.h"
#include "dialogs/CreatePoolDialogLogic.h"
#include "dialogs/DialogResults.h"

namespace rostrix {

namespace {

TEST(CreatePoolTest, APositionEntryNeedsBothNamesAndANumber) {
    struct Case {
        const char* label;
        std::string singular;
        std::string plural;
        int picks;
        bool valid;
    };
    // Only emptiness and a zero count are refused here; names made of blanks pass and are left to
    // the checks at Create.
    const Case cases[] = {
        {"complete", "centre", "centres", 1, true},
        {"blank names are judged later", " ", " ", 2, true},
        {"no singular", "", "centres", 1, false},
        {"no plural", "centre", "", 1, false},
        {"zero to pick", "centre", "centres", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidPositionEntry(c.singular, c.plural, c.picks), c.valid) << c.label;
    }
}

TEST(CreatePoolTest, RadioChoicesMapToCapTypes) {
    EXPECT_EQ(salaryCapTypeForChoice(0), SalaryCapType::Constant);
    EXPECT_EQ(salaryCapTypeForChoice(1), SalaryCapType::Weekly);
    EXPECT_EQ(salaryCapTypeForChoice(2), SalaryCapType::None);
    // A choice outside 0 to 2, such as -1, falls back to Constant.
    EXPECT_EQ(salaryCapTypeForChoice(-1), SalaryCapType::Constant);
}

TEST(CreatePoolTest, RowsBecomeParallelListsInListOrder) {
    // Rows keep their order and duplicates, and names are taken untrimmed. A pick text that is no
    // number becomes 0.
    const std::vector<PositionRow> rows = {
        {"centre", "centres", "2"},
        {" wing ", "wings", "12"},
        {"centre", "centres", "2"},
        {"goalie", "goalies", "none"},
    };
    const PoolDefinition pool = poolDefinition("my_pool", rows, 1);
    EXPECT_EQ(pool.name, "my_pool");
    EXPECT_EQ(pool.singularNames,
              (std::vector<std::string>{"centre", " wing ", "centre", "goalie"}));
    EXPECT_EQ(pool.pluralNames,
              (std::vector<std::string>{"centres", "wings", "centres", "goalies"}));
    EXPECT_EQ(pool.picks, (std::vector<unsigned>{2, 12, 2, 0}));
    EXPECT_EQ(pool.capType, SalaryCapType::Weekly);

    // Choice 2 maps to None, and an empty row list gives empty parallel lists.
    const PoolDefinition empty = poolDefinition("", {}, 2);
    EXPECT_TRUE(empty.singularNames.empty());
    EXPECT_TRUE(empty.picks.empty());
    EXPECT_EQ(empty.capType, SalaryCapType::None);
}

TEST(CreatePoolTest, OnlyWrittenRostersFinishTheCreation) {
    struct Case {
        const char* label;
        int editorResult;
        bool saved;
        CreationOutcome outcome;
    };
    // Only kEditorCancelled counts as cancelling. Other results finish when the rosters were
    // saved; even result 0 does so. A finished editor without saved rosters gives
    // RostersNotWritten.
    const Case cases[] = {
        {"editor cancelled", dialogresult::kEditorCancelled, false,
         CreationOutcome::EditorCancelled},
        {"written", dialogresult::kEditorFinished, true, CreationOutcome::Finished},
        {"not written", dialogresult::kEditorFinished, false, CreationOutcome::RostersNotWritten},
        {"any result but cancel finishes", 0, true, CreationOutcome::Finished},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(creationOutcome(c.editorResult, c.saved), c.outcome) << c.label;
    }
}

TEST(CreatePoolTest, OnlyThePoolCreatedHereWithTheSameEntriesIsNotCreatedAgain) {
    // A made pool, and copies of it with one field changed; any single difference means the pool
    // has to be created again.
    const PoolDefinition made{"new", {"centre"}, {"centres"}, {2}, SalaryCapType::Weekly};
    auto changed = [&](auto change) {
        PoolDefinition pool = made;
        change(pool);
        return pool;
    };
    struct Case {
        const char* label;
        std::optional<PoolDefinition> createdHere;
        PoolDefinition wanted;
        bool alreadyCreated;
    };
    const Case cases[] = {
        {"nothing created yet", std::nullopt, made, false},
        {"the same entries", made, made, true},
        {"another name", made, changed([](auto& p) { p.name = "other"; }), false},
        {"another position", made, changed([](auto& p) { p.pluralNames = {"wings"}; }), false},
        {"other picks", made, changed([](auto& p) { p.picks = {3}; }), false},
        {"another cap type", made, changed([](auto& p) { p.capType = SalaryCapType::None; }),
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(poolAlreadyCreated(c.createdHere, c.wanted), c.alreadyCreated) << c.label;
    }
}

// The copy reads the new pool's settings even when the shared store already holds positions,
// and the shared store is left as it was.
TEST(CreatePoolTest, NewPoolIsLoadedIntoACopyThatHasReadNoSettings) {
    WorkDirectory work;
    // pools.dat holds a count, then one pool name per line, each ended by CR LF; index 0 is the
    // fresh pool.
    writeFile("./data/pools.dat", "2\r\nfresh\r\nold\r\n");
    writeFile("./data/fresh/settings.txt",
              "#positions\r\n1\r\n#position names\r\nwing\r\nwings\r\n#players per "
              "position\r\n3\r\n#salary cap type\r\nweekly\r\n");
    // The original store is filled as if another pool with one player were loaded, so the copy
    // must not inherit those positions.
    PlayerManager store{std::cout};
    store.dataDirectory = "./data/old";
    store.positionCount = 1;
    store.singularNames = {"centre"};
    store.pluralNames = {"centres"};
    store.picksPerPosition = {2};
    store.positionPlayers.resize(1);
    store.positionPlayers[0].emplace_back();

    PlayerManager copy = storeForNewPool(store);
    copy.loadPoolSeasonInfo(0);

    EXPECT_EQ(copy.dataDirectory, "./data/fresh");
    EXPECT_EQ(copy.positionCount, 1u);
    EXPECT_EQ(copy.pluralNames, (std::vector<std::string>{"wings"}));
    EXPECT_EQ(copy.picksPerPosition, (std::vector<unsigned>{3}));
    ASSERT_EQ(copy.positionPlayers.size(), 1u);
    EXPECT_TRUE(copy.positionPlayers[0].empty());
    // The copy shares the catalogue of pool names with the original, but none of its position
    // settings or players.
    EXPECT_EQ(copy.poolNames, store.poolNames);

    // Loading into the copy leaves the original's folder, names and players untouched.
    EXPECT_EQ(store.dataDirectory, "./data/old");
    EXPECT_EQ(store.pluralNames, (std::vector<std::string>{"centres"}));
    EXPECT_EQ(store.positionPlayers[0].size(), 1u);
}

}  // namespace

}  // namespace rostrix
