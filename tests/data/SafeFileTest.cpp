/*
 * These tests check writeFileReplacing and makeDirectory against real files under relative paths.
 * Each test builds files, makes one call, and then checks the content, the permission bits, the
 * error text and the folder's entries. Together they require that a replacement is a new file
 * renamed over the target, and that no temporary file remains whether the write succeeds or fails.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PoolDirTest.h"
#include "TestFiles.h"
#include "data/SafeFile.h"

namespace rostrix {

namespace fs = std::filesystem;

namespace {

using SafeFileTest = PoolDirTest;
using Names = std::vector<std::string>;

TEST_F(SafeFileTest, WritesTheContentByteForByte) {
    fs::create_directory("dir");
    std::string error;
    // The content mixes CRLF breaks, an empty line and no final break, so any line translation or
    // added newline would change the bytes read back.
    const std::string content = "2\r\nA\r\n\r\nlast without break";
    EXPECT_TRUE(writeFileReplacing("./dir/file.txt", content, error)) << error;
    EXPECT_EQ(readFile("./dir/file.txt"), content);
    // Only the target is listed, so the temporary file used for the write must be gone after
    // success.
    EXPECT_EQ(directoryEntries("dir"), Names{"file.txt"});
}

TEST_F(SafeFileTest, ReplacesAnExistingFileByRenamingANewOneOverIt) {
    fs::create_directory("dir");
    writeFile("./dir/file.txt", "a much longer old content\r\n");
    // A hard link gives the old file a second name, so an overwrite in place would change what
    // old.txt reads.
    makeHardLink("./dir/file.txt", "./dir/old.txt");
    std::string error;
    EXPECT_TRUE(writeFileReplacing("./dir/file.txt", "new\r\n", error)) << error;
    EXPECT_EQ(readFile("./dir/file.txt"), "new\r\n");
    // Rewriting in place would show through the second name of the old file.
    EXPECT_EQ(readFile("./dir/old.txt"), "a much longer old content\r\n");
    EXPECT_EQ(directoryEntries("dir"), (Names{"file.txt", "old.txt"}));
}

TEST_F(SafeFileTest, NewFilesGetTheUsualPermissionsNotThoseOfATemporaryFile) {
    // Under umask 022 a new file should come out as 0644. The mask is restored before the
    // assertion so an early return cannot leave it changed for later tests.
    const mode_t previousMask = umask(022);
    std::string error;
    const bool written = writeFileReplacing("./file.txt", "x\r\n", error);
    umask(previousMask);
    ASSERT_TRUE(written) << error;
    // Masking with perms::all drops everything but the nine permission bits before comparing.
    EXPECT_EQ(fs::status("./file.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST_F(SafeFileTest, FailsNamingTheFileWhenItsFolderIsMissing) {
    std::string error;
    EXPECT_FALSE(writeFileReplacing("./missing/file.txt", "x\r\n", error));
    EXPECT_NE(error.find("./missing/file.txt"), std::string::npos) << error;
    // The write must fail rather than create the missing parent folder.
    EXPECT_FALSE(fileExists("./missing"));
}

TEST_F(SafeFileTest, FailsWithoutLeftoversWhenTheTargetIsAFolder) {
    // create_directories makes file.txt itself a folder, so the rename over it must fail.
    fs::create_directories("dir/file.txt");
    std::string error;
    EXPECT_FALSE(writeFileReplacing("./dir/file.txt", "x\r\n", error));
    EXPECT_NE(error.find("./dir/file.txt"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory("dir/file.txt"));
    EXPECT_EQ(directoryEntries("dir"), Names{"file.txt"}) << "temporary file left behind";
}

TEST_F(SafeFileTest, MakeDirectoryReportsWhetherTheFolderExistsAfterwards) {
    EXPECT_TRUE(makeDirectory("./made"));
    EXPECT_TRUE(fs::is_directory("made"));
    // Asking again for an existing folder still reports success, because the result is whether the
    // folder exists afterwards.
    EXPECT_TRUE(makeDirectory("./made")) << "an existing folder is fine";

    writeFile("./plain", "not a folder");
    // A plain file at the path counts as failure and keeps its content.
    EXPECT_FALSE(makeDirectory("./plain"));
    EXPECT_EQ(readFile("./plain"), "not a folder");

    // Parent folders are not created, so a missing parent makes the call fail.
    EXPECT_FALSE(makeDirectory("./absent/child"));
    EXPECT_FALSE(fileExists("./absent"));
}

}  // namespace

}  // namespace rostrix
