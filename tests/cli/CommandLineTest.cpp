// The command line itself: help, the version, and wrong options refused with status 2.
#include <gtest/gtest.h>

#include "CliFixture.h"

namespace rostrix {

namespace {

class CommandLineTest : public CliFixture {};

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
    EXPECT_NE(help.out.find("text, csv or json"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("list order: name, team, cost, points, games, ppg, wppg, gtw, "
                            "projected or rating (the window's *Rating*)"),
              std::string::npos)
        << help.out;
}

TEST_F(CommandLineTest, VersionIsTheProjects) {
    const CliRun run = cli({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("rostrix-cli ") + ROSTRIX_VERSION + "\n");
    EXPECT_EQ(run.err, "");
    EXPECT_NE(cli({"--help"}).out.find("--version"), std::string::npos);
}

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
    EXPECT_EQ(cli({"import", "--pool", "P", "--games", "g.csv", "--separator", "|"}).err,
              "--separator |: expected ',', ';' or tab\n");
}

}  // namespace

}  // namespace rostrix
