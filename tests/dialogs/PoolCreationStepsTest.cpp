/*
 * Tests the steps around creating a pool: which outcome follows from the player editor's result
 * and the roster write, when the pool recorded as created here need not be made again, and how a
 * new pool is loaded into a copy of the player store. Each test is a table of labelled rows, and
 * each row is traced through one function. The last test writes a small pools folder inside a
 * WorkDirectory and reads it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogResults.h"
#include "PoolCreationSteps.h"
#include "TestFiles.h"
#include "WorkDirectory.h"

namespace rostrix {

namespace {

using Rosters = std::vector<std::vector<std::string>>;

TEST(PoolCreationStepsTest, OnlyAFailedWriteOfCompleteRostersKeepsTheDialogOpen) {
    struct Case {
        const char* label;
        int editorResult;
        Rosters rosters;
        bool saved;
        CreationOutcome outcome;
    };
    // Only the row with every position holding players and a failed write gives RostersNotWritten.
    // An empty position, or no positions at all, still finishes with saved false. Any editor
    // result other than kEditorCancelled, even 0, counts as finished.
    const Case cases[] = {
        {"editor cancelled",
         dialogresult::kEditorCancelled,
         {},
         false,
         CreationOutcome::EditorCancelled},
        {"written", dialogresult::kEditorFinished, {{"A"}, {"B"}}, true, CreationOutcome::Finished},
        {"a position without players writes nothing",
         dialogresult::kEditorFinished,
         {{"A"}, {}},
         false,
         CreationOutcome::Finished},
        {"write failed",
         dialogresult::kEditorFinished,
         {{"A"}, {"B"}},
         false,
         CreationOutcome::RostersNotWritten},
        {"no positions", dialogresult::kEditorFinished, {}, false, CreationOutcome::Finished},
        {"any result but cancel finishes", 0, {{"A"}}, true, CreationOutcome::Finished},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(creationOutcome(c.editorResult, c.rosters, c.saved), c.outcome) << c.label;
    }
}

TEST(PoolCreationStepsTest, OnlyThePoolCreatedHereWithTheSameEntriesIsNotCreatedAgain) {
    const PoolDefinition made{"new", {"centre"}, {"centres"}, {2}, SalaryCapType::Weekly};
    // Copies the reference pool and applies one change, so each mismatch row differs from it in a
    // single field.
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
    // Each row changes exactly one of name, plural names, picks or cap type, and that one change
    // is enough for the pool to count as not yet created.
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
TEST(PoolCreationStepsTest, NewPoolIsLoadedIntoACopyThatHasReadNoSettings) {
    WorkDirectory work;
    // pools.dat lists two pools, so index 0 selects fresh, whose settings give one position with
    // names and picks unlike those the store holds.
    writeFile("./data/pools.dat", "2\r\nfresh\r\nold\r\n");
    writeFile("./data/fresh/settings.txt",
              "#positions\r\n1\r\n#position names\r\nwing\r\nwings\r\n#players per "
              "position\r\n3\r\n#salary cap type\r\nweekly\r\n");
    // The store is filled as if the old pool's settings and one player had already been read, so
    // any of it leaking into the copy would show.
    PlayerManager store;
    store.dataDirectory = "./data/old";
    store.positionCount = 1;
    store.singularNames = {"centre"};
    store.pluralNames = {"centres"};
    store.picksPerPosition = {2};
    store.positionPlayers.resize(1);
    store.positionPlayers[0].emplace_back();

    // Only the copy loads; the checks below compare it with the store, which must stay untouched.
    PlayerManager copy = storeForNewPool(store);
    copy.loadPoolSeasonInfo(0);

    EXPECT_EQ(copy.dataDirectory, "./data/fresh");
    EXPECT_EQ(copy.positionCount, 1u);
    EXPECT_EQ(copy.pluralNames, (std::vector<std::string>{"wings"}));
    EXPECT_EQ(copy.picksPerPosition, (std::vector<unsigned>{3}));
    ASSERT_EQ(copy.positionPlayers.size(), 1u);
    // The one position's player list is empty, although the store's first position held a player.
    EXPECT_TRUE(copy.positionPlayers[0].empty());
    EXPECT_EQ(copy.poolNames, store.poolNames);

    EXPECT_EQ(store.dataDirectory, "./data/old");
    EXPECT_EQ(store.pluralNames, (std::vector<std::string>{"centres"}));
    EXPECT_EQ(store.positionPlayers[0].size(), 1u);
}

}  // namespace

}  // namespace rostrix
