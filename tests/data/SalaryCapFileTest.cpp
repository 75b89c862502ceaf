/*
 * These tests check that salaryCapFileText prints one cap per CRLF line in the shortest decimal
 * form. They also check that a file written by writeSalaryCapFile is read back unchanged by
 * PlayerManager::loadSalaryCapInfo.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PoolDirTest.h"
#include "TestFiles.h"
#include "data/SalaryCapFile.h"

namespace rostrix {

namespace {

TEST(SalaryCapFileText, CapsInTheShortestDecimalFormThatReadsBack) {
    // Whole numbers print no fraction, while 36000000.5 keeps its ".5". An empty list gives empty
    // text, with no lone break.
    EXPECT_EQ(salaryCapFileText({34500000, 36000000.5, 0}), "34500000\r\n36000000.5\r\n0\r\n");
    EXPECT_EQ(salaryCapFileText({}), "");
}

class SalaryCapFileTest : public PoolDirTest {};

// Written caps are read back by the store as they were written.
TEST_F(SalaryCapFileTest, WrittenCapsAreReadBackByTheStore) {
    const std::string folder = makePoolDirectory("Pool");
    std::string error;
    ASSERT_TRUE(writeSalaryCapFile(folder, {34500000, 35000000}, error)) << error;
    PlayerManager manager(console);
    // The folder is set directly instead of being chosen through the catalogue.
    manager.dataDirectory = folder;
    manager.loadSalaryCapInfo();
    EXPECT_EQ(manager.salaryCaps, (std::vector<double>{34500000, 35000000}));
}

}  // namespace

}  // namespace rostrix
