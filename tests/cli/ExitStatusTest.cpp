// The exit status and the error lines of every command: 0 done, 1 problems found (check) or
// the input refused, 2 a wrong command line or a file that cannot be read; an error's line comes
// first on standard error and begins "error: ".
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "CliFixture.h"
#include "TestFiles.h"

namespace rostrix {

namespace {

// Fixture for the exit-status table. The test calls SetUp again before every case, so each case
// starts from the same files even after an earlier case deleted some of them.
class ExitStatusTest : public CliFixture {
protected:
    // The small pool with two clean weeks, so that every command can succeed on it.
    void SetUp() override {
        // The two weeks of files below are added to the pool that writeMiniPool lays down, so
        // every command has complete data to work on.
        writeMiniPool();
        // There are exactly two weeks, "1" and "2". This is why --week 1 and two weights are
        // valid, while --week 9, --week 3 and three weights are refused. The suffix n also serves
        // as the stats values, so the two weeks' stats differ.
        for (const std::string n : {"1", "2"}) {
            // Store files hold one value a line with CRLF endings; here that is a team, then its
            // games.
            writeFile(kMiniDir + "/games" + n + ".txt", "OTT\r\n3\r\nEDM\r\n4\r\nMTL\r\n2\r\n");
            // Each info entry is three lines: roster name, team, cost. The four entries cover the
            // four roster players.
            writeFile(kMiniDir + "/pl-info" + n + ".txt",
                      "Tim St\xC3\xBCtzle\r\nOTT\r\n8000000\r\nConnor McDavid\r\nEDM\r\n"
                      "9000000\r\nJean-Gabriel Pageau\r\nOTT\r\n5000000\r\nCarey Price\r\nMTL\r\n"
                      "7000000\r\n");
            // Each stats entry is a name, then the points, then the games. Carey Price has 0
            // points in both weeks and n games.
            writeFile(kMiniDir + "/pl-stats" + n + ".txt",
                      "Tim St\xC3\xBCtzle\r\n" + n + "\r\n" + n + "\r\nConnor McDavid\r\n" + n +
                          "\r\n" + n + "\r\nJean-Gabriel Pageau\r\n" + n + "\r\n" + n +
                          "\r\nCarey Price\r\n0\r\n" + n + "\r\n");
        }
        // Candidates file for search: two exact roster names, one a line, with plain LF endings.
        writeFile("picks.txt", "Connor McDavid\nCarey Price\n");
        // A misspelt name, so search --candidates reports it with the close roster name.
        writeFile("typo.txt", "Conor McDavit\n");
        // The file exists already, so export --output taken.csv is refused unless --force is
        // given.
        writeFile("taken.csv", "already here\r\n");
    }
};

// Returns the text up to its first '\n'. With no newline, find gives npos and substr returns the
// whole text.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Without the data folder, pools.dat cannot be read, which gives status 2 rather than 1.
void removeData() {
    std::filesystem::remove_all("data");
}

// pools.dat still lists Mini, but the pool's own files are gone, so settings.txt is the file that
// cannot be read.
void removePoolFolder() {
    std::filesystem::remove_all("data/Mini");
}

// Lists the same goalie twice, a problem that check reports on standard output with status 1, as
// the last test shows.
void duplicateRosterName() {
    writeFile("data/Mini/pl-pos-goalies.txt", "Carey Price\r\nCarey Price\r\n");
}

// One command line and what it must give: status, first error line, and an optional step that
// breaks the pool first.
struct ExitCase {
    std::vector<std::string> arguments;
    int status;
    // For a failure: what the first line of standard error holds after "error: ". Empty for a
    // success, and for check's findings, which are its result on standard output.
    std::string error;
    // Runs after SetUp and before the command. nullptr means the pool is used as SetUp left it.
    std::function<void()> prepare = nullptr;
};

TEST_F(ExitStatusTest, EveryCommandGivesItsStatusAndMarksItsErrorsFirst) {
    const std::vector<std::string> pool = {"--pool", "Mini"};
    // Puts --pool Mini right after the command, then the other options. For example,
    // with("export", {"--week", "1"}) gives export --pool Mini --week 1.
    auto with = [&pool](const std::string& command, std::vector<std::string> rest) {
        std::vector<std::string> arguments = {command};
        arguments.insert(arguments.end(), pool.begin(), pool.end());
        arguments.insert(arguments.end(), rest.begin(), rest.end());
        return arguments;
    };
    // Throughout the table, an unknown pool name is refused input (1), but an unreadable pools.dat
    // is status 2. Expected errors are matched as substrings, so some entries give only the start
    // of the message, such as "lies in".
    const ExitCase cases[] = {
        // check
        {with("check", {}), 0, ""},
        {with("check", {}), 1, "", duplicateRosterName},
        {{"check", "--pool", "Nope"}, 1, "./data/pools.dat lists no pool named 'Nope'"},
        {with("check", {}), 2, "./data/pools.dat cannot be read", removeData},
        {with("check", {}), 2, "./data/Mini/settings.txt cannot be read", removePoolFolder},
        {{"check"}, 2, "--pool is required"},
        {with("check", {"--week", "1"}), 2, "The following arguments were not expected: 1 --week"},
        // export
        {with("export", {"--week", "1"}), 0, ""},
        {with("export", {"--output", "out.csv"}), 0, ""},
        {with("export", {"--week", "9"}), 1, "--week 9: the pool has weeks 1 to 2"},
        {with("export", {"--weights", "1,1,1"}), 1,
         "--weights: 3 weights given, but the pool has 2 weeks"},
        {with("export", {"--output", "taken.csv"}), 1,
         "--output taken.csv: exists already; add --force to replace it"},
        {with("export", {"--output", "data/Mini/x.csv"}), 1, "--output data/Mini/x.csv: lies in"},
        {{"export", "--pool", "Nope"}, 1, "./data/pools.dat lists no pool named 'Nope'"},
        {with("export", {"--weights", "1,101"}), 2,
         "--weights: '101' (week 2) is not a whole number from 0 to 100"},
        {with("export", {"--weights", "1,x"}), 2,
         "--weights: 'x' (week 2) is not a whole number from 0 to 100"},
        {with("export", {"--week", "two"}), 2, "--week: two is not a decimal week number"},
        {with("export", {}), 2, "./data/pools.dat cannot be read", removeData},
        // search
        {with("search", {}), 0, ""},
        {with("search", {"--candidates", "picks.txt", "--format", "csv"}), 0, ""},
        {with("search", {"--candidates", "typo.txt"}), 1,
         "typo.txt line 1: 'Conor McDavit' is on no roster (close: Connor McDavid)"},
        {with("search", {"--week", "3"}), 1, "--week 3: the pool has weeks 1 to 2"},
        {with("search", {"--weights", "1,1,1"}), 1,
         "--weights: 3 weights given, but the pool has 2 weeks"},
        {{"search", "--pool", "Nope"}, 1, "./data/pools.dat lists no pool named 'Nope'"},
        {with("search", {"--candidates", "absent.txt"}), 2,
         "--candidates absent.txt: the file cannot be opened"},
        {with("search", {"--sort", "height"}), 2, "--sort: expected name, team, cost"},
        {with("search", {"--format", "xml"}), 2, "--format: xml not in {text,csv,json}"},
        {with("search", {"--weights", "-1"}), 2, "--weights: '-1' (week 1) is not a whole"},
        {with("search", {"--keep", "0"}), 2, "--keep: Value 0 not in range 1 to 10000"},
        {with("search", {}), 2, "./data/Mini/settings.txt cannot be read", removePoolFolder},
        // import, whose own refusals are tested with it: the command line and unreadable files
        {with("import", {"--games", "absent.csv"}), 2, "absent.csv"},
        {with("import", {"--games"}), 2, "--games: 1 required TEXT missing"},
        {with("import", {}), 2, "import: give at least one of --info, --stats, --games"},
        {with("import", {"--games", "g.csv", "--separator", "|"}), 2, "--separator |: expected"},
        {with("import", {"--games", "g.csv", "--decimal", ";"}), 2, "--decimal ;: expected"},
        {{"import", "--pool", "Nope", "--games", "g.csv"},
         1,
         "./data/pools.dat lists no pool named 'Nope'"},
        {with("import", {"--games", "g.csv"}), 2, "./data/Mini/settings.txt cannot be read",
         removePoolFolder},
        // the program
        {{}, 2, "A subcommand is required"},
        {{"fly"}, 2, "A subcommand is required"},
    };
    for (const ExitCase& c : cases) {
        // Rewrites every file of the fixture, undoing what the previous case's prepare step
        // deleted or changed.
        SetUp();
        if (c.prepare) {
            c.prepare();
        }
        // Runs the program with these arguments and captures its status, standard output and
        // standard error.
        const CliRun run = cli(c.arguments);
        // Printed with any failed expectation, so a failure names its case and shows what the
        // program reported.
        const std::string where = ::testing::PrintToString(c.arguments) + "\n" + run.err;
        EXPECT_EQ(run.status, c.status) << where;
        if (c.error.empty()) {
            // A success may still print notes on standard error, but none of them may be an error
            // line.
            EXPECT_EQ(run.err.find("error:"), std::string::npos) << where;
        } else {
            // rfind with position 0 gives 0 only when the first line starts with "error: ".
            EXPECT_EQ(firstLine(run.err).rfind("error: ", 0), 0u) << where;
            EXPECT_NE(firstLine(run.err).find(c.error), std::string::npos) << where;
        }
        // A success must leave a result: either output on standard output or the out.csv file an
        // export wrote.
        if (c.status == 0) {
            EXPECT_FALSE(run.out.empty() && !std::filesystem::exists("out.csv")) << where;
        }
        // Removed after every case, so a later success cannot pass on an earlier case's file.
        // Removing an absent file is not an error.
        std::filesystem::remove("out.csv");
    }
}

// check's findings are its result: on standard output, one a line, counted, with status 1.
TEST_F(ExitStatusTest, CheckFindingsGoToStandardOutput) {
    // With the duplicate goalie, the pool has exactly one problem.
    duplicateRosterName();
    const CliRun run = cli({"check", "--pool", "Mini"});
    EXPECT_EQ(run.status, 1);
    // Findings are not errors, so nothing at all goes to standard error.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "pl-pos-goalies.txt line 2: Carey Price is listed again (first on line 1)\n"
              "1 problem found in Mini.\n");
}

}  // namespace

}  // namespace rostrix
