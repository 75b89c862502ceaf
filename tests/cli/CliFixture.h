#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorkDirectory.h"

namespace rostrix {

// What one rostrix-cli command line gave.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs rostrix-cli in a fresh working folder, on a small pool written there or on a copy of
// the demo pool.
class CliFixture : public ::testing::Test {
protected:
    // "./data/Mini": centres (pick 1) Tim Stützle, Connor McDavid, Jean-Gabriel Pageau;
    // goalies (pick 1) Carey Price; a constant cap of 10000000; no weekly files yet.
    static void writeMiniPool();
    // A copy of the demo pool: ./data/Demo_Pool, fourteen weeks.
    static void copyDemoPool();

    static CliRun cli(const std::vector<std::string>& arguments);

    static const std::string kMiniDir;
    static const std::string kDemoDir;

private:
    WorkDirectory work;
};

}  // namespace rostrix
