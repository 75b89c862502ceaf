/*
 * Adds to the base setup an empty ./data/P and a store printing to console.
 */
#include "PoolStoreTest.h"

namespace rostrix {

void PoolStoreTest::SetUp() {
    PoolDirTest::SetUp();
    makePoolDirectory("P");
    manager = std::make_unique<PlayerManager>(console);
}

}  // namespace rostrix
