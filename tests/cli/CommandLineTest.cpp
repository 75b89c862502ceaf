// The command line itself: help, the version, and wrong options refused with status 2.
#include <gtest/gtest.h>

#include "CliFixture.h"
#include "cli/HelpText.h"

namespace rostrix {

namespace {

// The fixture gives every test a fresh working folder. No pool is written here.
class CommandLineTest : public CliFixture {};

// Top-level help names every command, and each command's own help mentions --pool. Both exit with
// status 0.
TEST_F(CommandLineTest, HelpForTheProgramAndEachCommand) {
    const CliRun top = cli({"--help"});
    EXPECT_EQ(top.status, 0);
    for (const char* command : {"import", "check", "export", "search"}) {
        EXPECT_NE(top.out.find(command), std::string::npos) << command;
        const CliRun help = cli({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_NE(help.out.find("--pool"), std::string::npos) << command;
    }
}

TEST_F(CommandLineTest, SearchHelpListsEveryFormatAndListOrder) {
    const CliRun help = cli({"search", "--help"});
    // Descriptions are wrapped at 80 columns: read them as running text.
    std::string text;
    // Joins wrapped lines into one: a newline becomes a space, and any space or newline after a
    // space is dropped. So "a\n    b" reads as "a b".
    for (char c : help.out) {
        if ((c == '\n' || c == ' ') && !text.empty() && text.back() == ' ') {
            continue;
        }
        text += c == '\n' ? ' ' : c;
    }
    EXPECT_NE(text.find("text, csv or json"), std::string::npos) << help.out;
    EXPECT_NE(text.find("list order: name, team, cost, points, games, ppg, wppg, gtw, "
                        "projected or rating (the window's *Rating*)"),
              std::string::npos)
        << help.out;
}

// The version goes only to out and comes from ROSTRIX_VERSION, and top-level help mentions
// --version.
TEST_F(CommandLineTest, VersionIsTheProjects) {
    const CliRun run = cli({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("rostrix-cli ") + ROSTRIX_VERSION + "\n");
    EXPECT_EQ(run.err, "");
    EXPECT_NE(cli({"--help"}).out.find("--version"), std::string::npos);
}

// Each of these is refused with status 2 and a message on err. That covers no command, an unknown
// command, a missing --pool, a bad format, --keep 0, --week together with --all-weeks, a bad
// separator, and a week that is not a number.
TEST_F(CommandLineTest, WrongCommandLinesAreRefused) {
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"fly"},
        {"check"},
        {"search", "--pool", "P", "--format", "xml"},
        {"search", "--pool", "P", "--keep", "0"},
        {"export", "--pool", "P", "--week", "2", "--all-weeks"},
        {"import", "--pool", "P", "--games", "g.csv", "--separator", "|"},
        {"import", "--pool", "P", "--week", "two"},
    };
    for (const auto& arguments : wrong) {
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(arguments) << run.err;
        EXPECT_FALSE(run.err.empty());
    }
    // The separator message gives the rejected value and lists the separators that are accepted.
    EXPECT_EQ(cli({"import", "--pool", "P", "--games", "g.csv", "--separator", "|"}).err,
              "error: --separator |: expected ',', ';' or tab\n");
}

// Help fits an 80-column terminal and shows each command once in use.
TEST_F(CommandLineTest, HelpLinesFitEightyColumnsWithAnExample) {
    for (const char* command : {"import", "check", "export", "search"}) {
        const CliRun help = cli({command, "--help"});
        EXPECT_NE(help.out.find("Example"), std::string::npos) << command;
        size_t start = 0;
        // Checks every line, the last one too. When there is no newline, find returns npos, substr
        // takes the rest of the text, and start then jumps to the end.
        while (start < help.out.size()) {
            const size_t end = help.out.find('\n', start);
            const std::string line = help.out.substr(start, end - start);
            EXPECT_LE(line.size(), 80u) << command << ": " << line;
            start = end == std::string::npos ? help.out.size() : end + 1;
        }
    }
    // At width 24, "  --name TEXT   first" is 21 characters, and adding " second" would make 28,
    // so the line breaks. Continuation lines are indented 16 spaces, to the column where the
    // description starts.
    EXPECT_EQ(wrapHelpText("  --name TEXT   first second third", 24),
              "  --name TEXT   first\n                second\n                third");
}

}  // namespace

}  // namespace rostrix
