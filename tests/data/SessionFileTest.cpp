/*
 * These tests check that session text written by sessionFileText parses back equal through
 * parseSessionFileText, and that damaged text is refused line by line. They also check that
 * writeSessionFile and readSessionFile round trip through a pool folder. The expected text shows
 * the week and the candidate positions stored counting from zero but written counting from one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PoolDirTest.h"
#include "data/SessionFile.h"

namespace rostrix {

namespace {

// The sample fills every field, with blanks in names and an empty position between two filled
// ones.
SavedSession sampleSession() {
    SavedSession session;
    session.week = 2;
    session.sortEntry = "*Projected Points*";
    session.weights = {1, 0, 3, 100};
    // Names with blanks and a position with no candidates between two that have some.
    session.candidates = {{"Zed Last", "Al First", "Mo Middle"}, {}, {"Jo Van Der Berg"}};
    return session;
}

TEST(SessionFileText, WritesOneLinePerEntryAndReadsItBack) {
    const std::string text = sessionFileText(sampleSession());
    // Week 2 is written as "week 3", and candidates of positions 0 and 2 are written as 1 and 3.
    // The empty middle position writes no line at all.
    EXPECT_EQ(text,
              "Rostrix session 1\r\nweek 3\r\nsort *Projected Points*\r\nweights 1 0 3 100\r\n"
              "candidate 1 Zed Last\r\ncandidate 1 Al First\r\ncandidate 1 Mo Middle\r\n"
              "candidate 3 Jo Van Der Berg\r\n");

    SavedSession read;
    std::string problem;
    ASSERT_TRUE(parseSessionFileText(text, read, problem)) << problem;
    EXPECT_EQ(read, sampleSession());
}

TEST(SessionFileText, NoWeekAndNoWeightsRoundTrip) {
    SavedSession empty;
    // The target starts as the sample, so equality with the empty session proves that parsing
    // resets every field rather than only those present.
    SavedSession read = sampleSession();
    std::string problem;
    ASSERT_TRUE(parseSessionFileText(sessionFileText(empty), read, problem)) << problem;
    EXPECT_EQ(read, empty);
}

// Damaged texts are refused whole and leave the session as it was, naming the bad line.
TEST(SessionFileText, RefusesDamagedTexts) {
    struct Case {
        std::string text;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"", "line 1"},
        {"weights 1 2\n", "line 1"},
        {"Rostrix session 1\nweek three\n", "line 2"},
        {"Rostrix session 1\nweek -1\n", "line 2"},
        {"Rostrix session 1\nweek 2\nweights 1 x 3\n", "line 3"},
        {"Rostrix session 1\nweights 1 -2\n", "line 2"},
        {"Rostrix session 1\ncandidate 0 Al\n", "line 2"},
        {"Rostrix session 1\ncandidate 2\n", "line 2"},
        {"Rostrix session 1\ncandidate 99999999999 Al\n", "line 2"},
        {"Rostrix session 1\nweek 1\n\x01\x02garbage\n", "line 3"},
    };
    for (const Case& c : cases) {
        SavedSession session = sampleSession();
        std::string problem;
        EXPECT_FALSE(parseSessionFileText(c.text, session, problem)) << c.text;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << ": " << problem;
        // A refused text leaves the session exactly as it was, even when earlier lines of that
        // text were valid.
        EXPECT_EQ(session, sampleSession()) << c.text;
    }
}

class SessionFileTest : public PoolDirTest {};

TEST_F(SessionFileTest, WrittenFileReadsBackAndReplacesTheOldOne) {
    const std::string path = sessionFilePath(makePoolDirectory("Pool"));
    // The session file sits directly in the pool folder under the name session.txt.
    EXPECT_EQ(path, "./data/Pool/session.txt");
    std::string error;
    SavedSession first;
    // The first write holds different content, so reading back the sample proves that the second
    // write replaced it.
    first.week = 0;
    ASSERT_TRUE(writeSessionFile(path, first, error)) << error;
    ASSERT_TRUE(writeSessionFile(path, sampleSession(), error)) << error;

    SavedSession read;
    std::string problem;
    ASSERT_TRUE(readSessionFile(path, read, problem)) << problem;
    EXPECT_EQ(read, sampleSession());
    // Nothing but the file itself is left in the folder.
    unsigned entries = 0;
    // Counting entries catches a temporary file left beside session.txt.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("./data/Pool")) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

TEST_F(SessionFileTest, MissingFileIsAProblemAndChangesNothing) {
    makePoolDirectory("Pool");
    SavedSession session = sampleSession();
    std::string problem;
    EXPECT_FALSE(readSessionFile("./data/Pool/session.txt", session, problem));
    EXPECT_FALSE(problem.empty());
    // A failed read leaves the session as it was and sets a non-empty problem.
    EXPECT_EQ(session, sampleSession());
}

TEST_F(SessionFileTest, WriteIntoAMissingFolderFailsWithAMessage) {
    std::string error;
    EXPECT_FALSE(writeSessionFile("./data/NoSuchPool/session.txt", sampleSession(), error));
    // The error names the file that could not be written.
    EXPECT_NE(error.find("session.txt"), std::string::npos) << error;
}

}  // namespace

}  // namespace rostrix
