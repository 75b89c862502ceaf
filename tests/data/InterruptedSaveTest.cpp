#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "PoolDirTest.h"
#include "TestFiles.h"
#include "data/CompleteWeeks.h"
#include "data/FileSystemCalls.h"
#include "data/FolderLock.h"
#include "data/PlayerManager.h"
#include "data/SafeFile.h"

namespace rostrix {

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

int renamesBeforeKill = 0;

// The process is killed, as by kill -9, when it comes to the chosen rename.
int killingRename(const char* from, const char* to) {
    if (renamesBeforeKill-- == 0) {
        ::kill(::getpid(), SIGKILL);
    }
    return std::rename(from, to);
}

const std::vector<FileContent> kNewWeek = {{"./data/P/games15.txt", "new games\r\n"},
                                           {"./data/P/pl-info15.txt", "new info\r\n"},
                                           {"./data/P/pl-stats15.txt", "new stats\r\n"}};

class InterruptedSaveTest : public PoolDirTest {
protected:
    void SetUp() override {
        PoolDirTest::SetUp();
        makePoolDirectory("P");
        writeFile("./data/pools.dat", "1\r\nP\r\n");
        writeFile("./data/P/settings.txt", "#positions\r\n1\r\n#names\r\nC\r\nCs\r\n#p\r\n1\r\n");
        for (const FileContent& file : kNewWeek) {
            writeFile(file.path, "old\r\n");
        }
    }

    // Saves the week in a child process that is killed at its `nth` rename (the journal's is
    // the first); true when the child was indeed killed.
    static bool saveKilledAtRename(int nth) {
        const pid_t child = ::fork();
        if (child == 0) {
            renamesBeforeKill = nth;
            fileSystemCalls().rename = killingRename;
            std::string message;
            replaceFiles(kNewWeek, SaveContext{"./data/P", true}, std::cerr, message);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    static Names weekContents() {
        Names contents;
        for (const FileContent& file : kNewWeek) {
            contents.push_back(readFile(file.path));
        }
        return contents;
    }
};

// Killed after the journal was written, at any rename, the save is completed by the next load
// of the pool, which says so once; the week is never half old, half new.
TEST_F(InterruptedSaveTest, ALoadCompletesASaveKilledBetweenItsRenames) {
    for (int nth = 1; nth <= 3; ++nth) {
        for (const FileContent& file : kNewWeek) {
            writeFile(file.path, "old\r\n");
        }
        ASSERT_TRUE(saveKilledAtRename(nth)) << nth;
        EXPECT_TRUE(fs::exists("data/P/.rostrix-journal")) << nth;
        console.str("");
        PlayerManager manager(console);
        manager.loadPoolSeasonInfo(0);
        EXPECT_EQ(console.str(),
                  "Completed an interrupted save in ./data/P: games15.txt, pl-info15.txt, "
                  "pl-stats15.txt\n")
            << nth;
        EXPECT_EQ(weekContents(), (Names{"new games\r\n", "new info\r\n", "new stats\r\n"})) << nth;
        EXPECT_EQ(directoryEntries("data/P"),
                  (Names{"games15.txt", "pl-info15.txt", "pl-stats15.txt", "settings.txt"}))
            << nth;
    }
}

// Killed before its journal was in place, the save changed nothing; its temporary files are
// removed by the next save into the pool, whichever files that writes.
TEST_F(InterruptedSaveTest, ASaveKilledBeforeItsJournalChangesNothingAndLeavesNothing) {
    ASSERT_TRUE(saveKilledAtRename(0));
    EXPECT_EQ(weekContents(), (Names{"old\r\n", "old\r\n", "old\r\n"}));
    EXPECT_GT(directoryEntries("data/P").size(), 4u);
    std::string message;
    ASSERT_TRUE(replaceFiles({{"./data/P/pl-pos-Cs.txt", "Ann\r\n"}}, message)) << message;
    EXPECT_EQ(directoryEntries("data/P"), (Names{"games15.txt", "pl-info15.txt", "pl-pos-Cs.txt",
                                                 "pl-stats15.txt", "settings.txt"}));
}

// The next write completes an interrupted save before its own, and tells its console.
TEST_F(InterruptedSaveTest, AWriteCompletesAnInterruptedSaveFirst) {
    ASSERT_TRUE(saveKilledAtRename(2));
    std::ostringstream told;
    std::string message;
    ASSERT_TRUE(replaceFiles({{"./data/P/games16.txt", "g16\r\n"}}, SaveContext{"./data/P", true},
                             told, message))
        << message;
    EXPECT_EQ(told.str(),
              "Completed an interrupted save in ./data/P: games15.txt, pl-info15.txt, "
              "pl-stats15.txt\n");
    EXPECT_EQ(weekContents(), (Names{"new games\r\n", "new info\r\n", "new stats\r\n"}));
}

// Holds the pool's lock in a child process for `milliseconds`; returns once it is held.
pid_t holdLockInChild(int milliseconds) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        FolderLock lock("./data/P");
        std::string message;
        const char held = lock.acquire(message) ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        ::usleep(static_cast<useconds_t>(milliseconds) * 1000);
        ::_exit(0);
    }
    char held = 0;
    EXPECT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    ::close(ready[0]);
    ::close(ready[1]);
    return child;
}

// A second writer waits while another program writes the pool, and gives up with a clear
// message, writing nothing, when the other takes too long.
TEST_F(InterruptedSaveTest, ASecondWriterWaitsBrieflyThenFails) {
    std::string message;
    pid_t child = holdLockInChild(300);
    EXPECT_TRUE(replaceFiles(kNewWeek, SaveContext{"./data/P", true}, console, message)) << message;
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(weekContents(), (Names{"new games\r\n", "new info\r\n", "new stats\r\n"}));

    child = holdLockInChild(FolderLock::kWaitMilliseconds + 1500);
    EXPECT_FALSE(replaceFiles({{"./data/P/games15.txt", "third\r\n"}},
                              SaveContext{"./data/P", true}, console, message));
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(message,
              "./data/P is being written by another program; nothing was written. Try again "
              "when it has finished.");
    EXPECT_EQ(readFile("./data/P/games15.txt"), "new games\r\n");
}

// A week only some series hold, as an interrupted import leaves it, is not offered, and the
// load tells it in one line; weeks all three hold are.
TEST_F(InterruptedSaveTest, OnlyWeeksOfEverySeriesAreOffered) {
    for (const char* stem : {"games", "pl-info", "pl-stats"}) {
        for (int week = 1; week <= 14; ++week) {
            writeFile("./data/P/" + std::string(stem) + std::to_string(week) + ".txt", "");
        }
    }
    fs::remove("data/P/games15.txt");
    EXPECT_EQ(completeWeekCount("./data/P", 15, &console), 14u);
    EXPECT_EQ(console.str(),
              "Week 15 is not offered: games15.txt missing beside pl-info15.txt, "
              "pl-stats15.txt\n");
    console.str("");
    fs::remove("data/P/pl-stats15.txt");
    writeFile("./data/P/pl-info16.txt", "");
    EXPECT_EQ(completeWeekCount("./data/P", 14, &console), 14u);
    EXPECT_EQ(console.str(),
              "Week 15 is not offered: games15.txt, pl-stats15.txt missing beside "
              "pl-info15.txt\nWeek 16 is not offered: games16.txt, pl-stats16.txt missing beside "
              "pl-info16.txt\n");
    EXPECT_EQ(completeWeekCount("./data/P", 9), 9u);
}

}  // namespace

}  // namespace rostrix
