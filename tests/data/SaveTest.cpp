#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PoolDirTest.h"
#include "TestFiles.h"
#include "data/PlayerManager.h"

namespace rostrix {

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

class SaveTest : public PoolDirTest {
protected:
    // A manager over the catalogue as it is on disk, printing on the test's console.
    PlayerManager quietManager() { return PlayerManager(console); }

    static bool createNewPool(PlayerManager& manager, std::string& message) {
        Names singular = {"centre"};
        Names plural = {"centres"};
        return manager.createPool("New", singular, plural, {2}, 1, message);
    }

    static mode_t modeOf(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }

    // A process id that belonged to a process that has ended.
    static pid_t endedProcess() {
        const pid_t child = ::fork();
        if (child == 0) {
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return child;
    }
};

const char kNewCatalogue[] = "2\r\nNew\r\nOld\r\n";

// A user who keeps the catalogue or a pool folder elsewhere and links it into ./data keeps the
// link: the file it points to receives the save. A link inside a pool folder to another file
// of that folder is written through as well.
TEST_F(SaveTest, SavesWriteThroughSymbolicLinksAndKeepThem) {
    fs::create_directories("elsewhere/New");
    fs::create_directories("data");
    writeFile("./elsewhere/pools.dat", "1\r\nOld\r\n");
    // A relative link to a relative link: each is resolved from its own folder.
    fs::create_symlink("../elsewhere/pools.dat", "data/pools-link.dat");
    fs::create_symlink("pools-link.dat", "data/pools.dat");
    fs::create_directory_symlink(fs::absolute("elsewhere/New"), "data/New");
    PlayerManager manager = quietManager();
    std::string message;
    ASSERT_TRUE(createNewPool(manager, message)) << message;
    manager.loadPoolSeasonInfo(0);
    // The roster file itself is a link to another file of the pool's folder.
    writeFile("./elsewhere/New/centres.txt", "old roster\r\n");
    fs::create_symlink("centres.txt", "elsewhere/New/pl-pos-centres.txt");
    ASSERT_TRUE(manager.savePositionPlayers({{"Ann", "Bo"}}, message)) << message;

    EXPECT_TRUE(fs::is_symlink("data/pools.dat"));
    EXPECT_TRUE(fs::is_symlink("data/pools-link.dat"));
    EXPECT_TRUE(fs::is_symlink("data/New"));
    EXPECT_TRUE(fs::is_symlink("elsewhere/New/pl-pos-centres.txt"));
    EXPECT_EQ(readFile("./elsewhere/pools.dat"), kNewCatalogue);
    EXPECT_TRUE(fs::is_regular_file("elsewhere/New/settings.txt"));
    EXPECT_EQ(readFile("./elsewhere/New/centres.txt"), "Ann\r\nBo\r\n");
    EXPECT_EQ(directoryEntries("elsewhere"), (Names{"New", "pools.dat"}));
    EXPECT_EQ(directoryEntries("elsewhere/New"),
              (Names{"centres.txt", "pl-pos-centres.txt", "settings.txt"}));
    EXPECT_EQ(directoryEntries("data"), (Names{"New", "pools-link.dat", "pools.dat"}));
}

// A save never widens (or narrows) who may read a file; new files get the user's umask.
TEST_F(SaveTest, ReplacedFilesKeepTheirPermissionBitsAndNewOnesFollowTheUmask) {
    for (const mode_t mode : {mode_t{0640}, mode_t{0600}, mode_t{0604}, mode_t{0664}}) {
        fs::remove_all("data");
        makePoolDirectory("Old");
        writeFile("./data/pools.dat", "1\r\nOld\r\n");
        ASSERT_EQ(::chmod("./data/pools.dat", mode), 0);
        const mode_t previousMask = ::umask(027);
        PlayerManager manager = quietManager();
        std::string message;
        const bool created = createNewPool(manager, message);
        ::umask(previousMask);
        ASSERT_TRUE(created) << message;
        EXPECT_EQ(readFile("./data/pools.dat"), kNewCatalogue);
        EXPECT_EQ(modeOf("./data/pools.dat"), mode) << std::oct << mode;
        EXPECT_EQ(modeOf("./data/New/settings.txt"), mode_t{0640}) << "new file under umask 027";
    }
}

// Temporary files left by a save that was killed, of any file, are removed by the next save
// into their folder; those of a save still running, and other files, stay.
TEST_F(SaveTest, StaleTemporaryFilesAreRemovedByTheNextSaveIntoTheirFolder) {
    makePoolDirectory("Old");
    writeFile("./data/pools.dat", "1\r\nOld\r\n");
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(::getppid());
    const Names stale = {"pools.dat.rostrix-tmp." + ended + ".77", "pools.dat.tmp-Ab12Cd",
                         "games15.txt.rostrix-tmp." + ended + ".5"};
    const Names kept = {"pools.dat.rostrix-tmp." + running + ".1", "pools.dat.tmp-sevenCh",
                        "pools.dat.tmp-Ab12Cd.bak", "other.dat.tmp-Ab12Cd"};
    for (const auto& names : {stale, kept}) {
        for (const std::string& name : names) {
            writeFile("./data/" + name, "leftover");
        }
    }
    PlayerManager manager = quietManager();
    std::string message;
    ASSERT_TRUE(createNewPool(manager, message)) << message;
    Names expected = kept;
    expected.insert(expected.end(), {"New", "Old", "pools.dat"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(directoryEntries("data"), expected);
    EXPECT_EQ(readFile("./data/pools.dat"), kNewCatalogue);
}

// A folder that cannot be made is reported with the system's reason.
TEST_F(SaveTest, AFolderThatCannotBeMadeIsReportedWithTheReason) {
    writeFile("./data", "not a folder");
    PlayerManager manager = quietManager();
    std::string message;
    EXPECT_FALSE(createNewPool(manager, message));
    EXPECT_EQ(message, "Couldn't create the folder ./data: Not a directory");
}

}  // namespace

}  // namespace rostrix
