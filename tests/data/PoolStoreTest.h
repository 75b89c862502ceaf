#pragma once

#include <memory>

#include "PoolDirTest.h"
#include "data/PlayerManager.h"

namespace rostrix {

// A store over a working directory with an empty pool folder ./data/P and no catalogue, for
// tests that point it at the folder and read the weekly files written there.
class PoolStoreTest : public PoolDirTest {
protected:
    void SetUp() override;

    std::unique_ptr<PlayerManager> manager;
};

}  // namespace rostrix
