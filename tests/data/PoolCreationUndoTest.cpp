/*
 * Checks that undoing a pool creation puts the data folder and the pool catalogue back as they
 * were. For each starting state of ./data, the test snapshots the folder and builds an undo record
 * for the pool name. It then creates the pool, saves a roster through a copy of the store, undoes
 * through the original store, and compares the folder and catalogue with what they were before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PoolDirTest.h"
#include "TestFiles.h"
#include "data/PlayerManager.h"
#include "data/PoolCreationUndo.h"

namespace rostrix {

namespace {

using PoolCreationUndoTest = PoolDirTest;

// Whatever the data folder held before, a pool created (with its rosters) and then undone
// leaves the folder byte for byte as it was, and the store's catalogue too.
TEST_F(PoolCreationUndoTest, UndoLeavesTheDataFolderAsItWas) {
    // Each case prepares ./data in its own way before the snapshot is taken.
    struct Case {
        const char* label;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"no data folder", [] {}},
        {"an empty data folder", [] { makePoolDirectory(""); }},
        {"another pool",
         [] {
             writeFile("./data/pools.dat", "1\r\nold\r\n");
             writeFile("./data/old/settings.txt", "#positions\r\n0\r\n");
         }},
        {"a stray folder of the new name",
         [] {
             // The stray folder already holds a notes file and a settings file under the new
             // pool's name, and both must come back byte for byte.
             writeFile("./data/pools.dat", "0\r\n");
             writeFile("./data/fresh/notes.txt", "kept\n");
             writeFile("./data/fresh/settings.txt", "an older settings file\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears ./data so that no case sees what the previous one left.
        std::filesystem::remove_all("./data");
        c.before();
        const auto before = folderSnapshot("./data");
        PlayerManager store(console);
        const std::vector<std::string> namesBefore = store.getPoolNames();

        // The undo record is made before the pool exists.
        PoolCreationUndo undo(store, "fresh");
        std::vector<std::string> singular{"centre"};
        std::vector<std::string> plural{"centres"};
        std::string message;
        ASSERT_TRUE(store.createPool("fresh", singular, plural, {1}, 0, message)) << message;
        // Rosters are saved through a copy, so the store later handed to undo stays as createPool
        // left it.
        PlayerManager created = store;
        created.loadPoolSeasonInfo(0);
        ASSERT_TRUE(created.savePositionPlayers({{"Aleksi Varnholm"}}, message)) << message;
        // Confirms that creation changed something, so the equality after undo shows a real
        // restore.
        ASSERT_NE(folderSnapshot("./data"), before);

        EXPECT_TRUE(undo.undo(store, message)) << message;
        EXPECT_EQ(folderSnapshot("./data"), before);
        EXPECT_EQ(store.getPoolNames(), namesBefore);
        // A new store reads the catalogue from disk, so the catalogue file must be restored too,
        // not only the store's memory.
        EXPECT_EQ(PlayerManager(console).getPoolNames(), namesBefore);
    }
}

}  // namespace

}  // namespace rostrix
