// Files that belong together are replaced all or not at all.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "WorkDirectory.h"
#include "data/SafeFile.h"

namespace rostrix {

namespace {

// replaceFiles takes path and content pairs and reports a failure through message. The third
// target's folder does not exist, so that file cannot be written, and the two writable targets
// must not change either.
TEST(ImportFilesTogether, AFileThatCannotBeWrittenLeavesEveryTargetAsItWas) {
    WorkDirectory work;
    writeFile("pool/games2.txt", "old games\r\n");
    writeFile("pool/pl-info2.txt", "old info\r\n");
    std::string message;
    EXPECT_FALSE(replaceFiles({{"pool/games2.txt", "new games\r\n"},
                               {"pool/pl-info2.txt", "new info\r\n"},
                               {"pool/no-such-folder/pl-stats2.txt", "new stats\r\n"}},
                              message));
    // The message names the target that failed.
    EXPECT_NE(message.find("pool/no-such-folder/pl-stats2.txt"), std::string::npos) << message;
    EXPECT_EQ(readFile("pool/games2.txt"), "old games\r\n");
    EXPECT_EQ(readFile("pool/pl-info2.txt"), "old info\r\n");
    // No staged copy is left behind either.
    EXPECT_EQ(directoryEntries("pool"), (std::vector<std::string>{"games2.txt", "pl-info2.txt"}));

    // The same two targets without the bad one are both replaced. message is reused from the
    // failed call.
    EXPECT_TRUE(replaceFiles(
        {{"pool/games2.txt", "new games\r\n"}, {"pool/pl-info2.txt", "new info\r\n"}}, message));
    EXPECT_EQ(readFile("pool/games2.txt"), "new games\r\n");
    EXPECT_EQ(readFile("pool/pl-info2.txt"), "new info\r\n");
    // Still exactly the two targets, so no staged copy remains after a success.
    EXPECT_EQ(directoryEntries("pool"), (std::vector<std::string>{"games2.txt", "pl-info2.txt"}));
}

}  // namespace

}  // namespace rostrix
