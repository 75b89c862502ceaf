#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "PoolDirTest.h"
#include "TestFiles.h"
#include "data/FileSystemCalls.h"
#include "data/PlayerManager.h"
#include "data/SafeFile.h"

namespace rostrix {

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

enum class Call { Write, Fsync, Fchmod, Rename };

// Makes the n-th call of one kind fail with `failError`, as a full disk or a failing device
// would; the calls before it go through.
int callsBeforeFailure = 0;
int failError = 0;

bool failsNow() {
    return callsBeforeFailure-- == 0;
}

ssize_t failingWrite(int fd, const void* data, size_t size) {
    if (failsNow()) {
        errno = failError;
        return -1;
    }
    return ::write(fd, data, size);
}

int failingFsync(int fd) {
    if (failsNow()) {
        errno = failError;
        return -1;
    }
    return ::fsync(fd);
}

int failingFchmod(int fd, mode_t mode) {
    if (failsNow()) {
        errno = failError;
        return -1;
    }
    return ::fchmod(fd, mode);
}

int failingRename(const char* from, const char* to) {
    if (failsNow()) {
        errno = failError;
        return -1;
    }
    return std::rename(from, to);
}

// Open file descriptors of this process.
size_t openDescriptors() {
    return directoryEntries("/proc/self/fd").size();
}

class SaveFaultTest : public PoolDirTest {
protected:
    void SetUp() override {
        PoolDirTest::SetUp();
        saved = fileSystemCalls();
    }
    void TearDown() override {
        fileSystemCalls() = saved;
        PoolDirTest::TearDown();
    }

    // The `nth` call (0 for the first) of `call` fails with `error`.
    static void failCall(Call call, int nth, int error) {
        callsBeforeFailure = nth;
        failError = error;
        FileSystemCalls& calls = fileSystemCalls();
        switch (call) {
            case Call::Write:
                calls.write = failingWrite;
                break;
            case Call::Fsync:
                calls.fsync = failingFsync;
                break;
            case Call::Fchmod:
                calls.fchmod = failingFchmod;
                break;
            case Call::Rename:
                calls.rename = failingRename;
                break;
        }
    }

private:
    FileSystemCalls saved{};
};

struct FaultCase {
    const char* label;
    Call call;
    int nth;
    int error;
    std::string failedFile;
};

class ReplaceFilesFaultTest : public SaveFaultTest,
                              public ::testing::WithParamInterface<FaultCase> {};

// Either every file gets its new content or none does; nothing is left behind and no file
// descriptor stays open, whichever step fails.
TEST_P(ReplaceFilesFaultTest, AFailedStepLeavesEveryFileAsItWas) {
    const FaultCase& c = GetParam();
    fs::create_directories("dir");
    writeFile("./dir/a.txt", "old a\r\n");
    writeFile("./dir/b.txt", "old b\r\n");
    ASSERT_EQ(::chmod("./dir/b.txt", 0640), 0);
    const size_t descriptors = openDescriptors();
    failCall(c.call, c.nth, c.error);
    std::string message;
    EXPECT_FALSE(replaceFiles(
        {{"./dir/a.txt", "new a\r\n"}, {"./dir/b.txt", "new b\r\n"}, {"./dir/c.txt", "c\r\n"}},
        message));
    EXPECT_EQ(message, "Couldn't write file ./dir/" + c.failedFile + ": " + std::strerror(c.error));
    EXPECT_EQ(readFile("./dir/a.txt"), "old a\r\n");
    EXPECT_EQ(readFile("./dir/b.txt"), "old b\r\n");
    EXPECT_EQ(directoryEntries("dir"), (Names{"a.txt", "b.txt"}));
    EXPECT_EQ(openDescriptors(), descriptors);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ReplaceFilesFaultTest,
    ::testing::Values(FaultCase{"diskFullOnTheSecondFile", Call::Write, 1, ENOSPC, "b.txt"},
                      FaultCase{"flushFailsOnTheThirdFile", Call::Fsync, 2, EIO, "c.txt"},
                      // A mode that cannot be kept would leave the file wider (or narrower)
                      // than the user set it.
                      FaultCase{"modeCannotBeKept", Call::Fchmod, 1, EPERM, "b.txt"},
                      // The journal's own rename comes before the first file's.
                      FaultCase{"firstRenameFails", Call::Rename, 1, EACCES, "a.txt"}),
    [](const ::testing::TestParamInfo<FaultCase>& caseInfo) {
        return std::string(caseInfo.param.label);
    });

// With the disk full between two rosters, neither roster changes.
TEST_F(SaveFaultTest, RostersAreSavedAllOrNothing) {
    PlayerManager manager(console);
    setPositions(manager, "P", {"centres", "wingers"});
    writeFile("./data/P/pl-pos-centres.txt", "Old C\r\n");
    writeFile("./data/P/pl-pos-wingers.txt", "Old W\r\n");
    failCall(Call::Write, 1, ENOSPC);
    std::string message;
    EXPECT_FALSE(manager.savePositionPlayers({{"Ann"}, {"Bo"}}, message));
    EXPECT_EQ(message, "Couldn't write file ./data/P/pl-pos-wingers.txt: No space left on device");
    EXPECT_EQ(readFile("./data/P/pl-pos-centres.txt"), "Old C\r\n");
    EXPECT_EQ(readFile("./data/P/pl-pos-wingers.txt"), "Old W\r\n");
    EXPECT_EQ(directoryEntries("./data/P"), (Names{"pl-pos-centres.txt", "pl-pos-wingers.txt"}));
}

// A new pool whose catalogue cannot be written leaves no trace: no settings, no folder, the
// catalogue and the names in memory as they were.
TEST_F(SaveFaultTest, ANewPoolIsCreatedAllOrNothing) {
    makePoolDirectory("Old");
    writeFile("./data/pools.dat", "1\r\nOld\r\n");
    PlayerManager manager(console);
    failCall(Call::Write, 1, ENOSPC);
    Names singular = {"centre"};
    Names plural = {"centres"};
    std::string message;
    EXPECT_FALSE(manager.createPool("New", singular, plural, {2}, 1, message));
    EXPECT_EQ(message, "Couldn't write file ./data/pools.dat: No space left on device");
    EXPECT_EQ(readFile("./data/pools.dat"), "1\r\nOld\r\n");
    EXPECT_EQ(directoryEntries("./data"), (Names{"Old", "pools.dat"}));
    EXPECT_EQ(manager.poolNames, Names{"Old"});
    EXPECT_TRUE(manager.dataDirectory.empty());
}

}  // namespace

}  // namespace rostrix
