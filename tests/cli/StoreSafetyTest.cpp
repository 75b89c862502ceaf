// rostrix-cli against a pool folder that is shared, interrupted or hostile: nothing is lost and
// nothing is written where it should not be.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "CliFixture.h"
#include "TestFiles.h"
#include "cli/CommandLine.h"

namespace rostrix {

namespace fs = std::filesystem;

namespace {

// Every entry under a folder: a file's bytes, a link's target, a folder's mark.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        if (entry.is_symlink()) {
            entries[path] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            entries[path] = "folder";
        } else {
            entries[path] = readFile(path);
        }
    }
    return entries;
}

class StoreSafetyTest : public CliFixture {
protected:
    void SetUp() override { writeMiniPool(); }

    // Info and games CSVs whose costs and games carry `mark`, so a file tells its import.
    static void writeWeekCsvs(const std::string& stem, int mark) {
        const std::string cost = std::to_string(1000000 + mark);
        writeFile(stem + "-info.csv", "Name,Team,Cost\nTim St\xC3\xBCtzle,OTT," + cost +
                                          "\nConnor McDavid,EDM," + cost +
                                          "\nJean-Gabriel Pageau,NYI," + cost +
                                          "\nCarey Price,MTL," + cost + "\n");
        writeFile(stem + "-games.csv", "Team,Games\nOTT," + std::to_string(mark) + "\n");
        // The statistics too: the three series are written together, as they must line up.
        writeFile(stem + "-stats.csv", "Name,Points,Games\nTim St\xC3\xBCtzle,1," +
                                           std::to_string(mark) +
                                           "\nConnor McDavid,2,1\nJean-Gabriel Pageau,3,1"
                                           "\nCarey Price,0,1\n");
    }
};

// Two imports of "the next week" started together: each that says it wrote a week wrote it
// whole, and no week is written twice.
TEST_F(StoreSafetyTest, TwoImportsAtOnceNeverShareOrMixAWeek) {
    for (int round = 0; round < 4; ++round) {
        writeWeekCsvs("a", 1);
        writeWeekCsvs("b", 2);
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> children;
        for (const char* stem : {"a", "b"}) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(start[1]);
                char go = 0;
                (void)!::read(start[0], &go, 1);
                const CliRun run =
                    cli({"import", "--pool", "Mini", "--info", std::string(stem) + "-info.csv",
                         "--games", std::string(stem) + "-games.csv", "--stats",
                         std::string(stem) + "-stats.csv"});
                std::ofstream(std::string(stem) + ".out") << run.out << run.err;
                ::_exit(run.status);
            }
            children.push_back(child);
        }
        ::close(start[0]);
        ::close(start[1]);  // both start now
        int succeeded = 0;
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            succeeded += WEXITSTATUS(status) == 0 ? 1 : 0;
        }
        const std::string a = readFile("a.out");
        const std::string b = readFile("b.out");
        EXPECT_EQ(succeeded, 2) << a << b;
        // Each week holds one import's info and the same import's games.
        for (const char* week : {"1", "2"}) {
            const std::string info = readFile(kMiniDir + "/pl-info" + week + ".txt");
            const std::string games = readFile(kMiniDir + "/games" + week + ".txt");
            const bool fromA = info.find("1000001") != std::string::npos;
            EXPECT_EQ(games, fromA ? "OTT\r\n1\r\n" : "OTT\r\n2\r\n") << week << a << b;
        }
        EXPECT_NE(readFile(kMiniDir + "/pl-info1.txt"), readFile(kMiniDir + "/pl-info2.txt"));
        for (const char* week : {"1", "2"}) {
            fs::remove(kMiniDir + "/pl-info" + week + ".txt");
            fs::remove(kMiniDir + "/games" + week + ".txt");
            fs::remove(kMiniDir + "/pl-stats" + week + ".txt");
        }
        EXPECT_EQ(directoryEntries(kMiniDir),
                  (std::vector<std::string>{"pl-pos-centres.txt", "pl-pos-goalies.txt",
                                            "salarycap.txt", "settings.txt"}))
            << round;
    }
}

// An import whose week files would be written through a link that leads nowhere or out of the
// pool is refused, and nothing changes anywhere.
TEST_F(StoreSafetyTest, ImportNeverWritesThroughALinkOutOfThePool) {
    writeWeekCsvs("a", 1);
    writeFile("outside/victim.txt", "keep me\r\n");
    fs::create_directories("outside2");
    const struct {
        const char* what;
        std::string linkTarget;
        std::vector<std::string> extra;
    } cases[] = {
        {"dangling", "../../outside2/created.txt", {}},
        {"out of the pool, forced", fs::absolute("outside/victim.txt").string(), {"--force"}},
    };
    for (const auto& c : cases) {
        fs::remove(kMiniDir + "/pl-info1.txt");
        fs::create_symlink(c.linkTarget, kMiniDir + "/pl-info1.txt");
        const auto before = snapshot("data");
        std::vector<std::string> arguments = {"import", "--pool", "Mini",      "--week",
                                              "1",      "--info", "a-info.csv"};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find("Couldn't write file ./data/Mini/pl-info1.txt: it is a symbolic "
                               "link"),
                  std::string::npos)
            << c.what << run.err;
        EXPECT_EQ(snapshot("data"), before) << c.what;
        EXPECT_EQ(readFile("outside/victim.txt"), "keep me\r\n");
        EXPECT_TRUE(directoryEntries("outside2").empty());
    }
}

// export --output writes a regular file outside ./data/ only, an existing one only with
// --force, and - is standard output; a refusal leaves data/ and the target as they were.
TEST_F(StoreSafetyTest, ExportWritesOnlyRegularFilesOutsideThePools) {
    writeFile("taken.csv", "mine\n");
    fs::create_directories("folder.csv");
    ASSERT_EQ(::mkfifo("pipe.csv", 0600), 0);
    fs::create_symlink("nowhere/x.csv", "dangling.csv");
    const struct {
        const char* output;
        const char* fault;
    } refused[] = {
        {"data/pools.dat", "lies in the pools' folder ./data/"},
        {"./data/Mini/settings.txt", "lies in the pools' folder ./data/"},
        {"data/Mini/new.csv", "lies in the pools' folder ./data/"},
        {"folder.csv", "is not a regular file"},
        {"pipe.csv", "is not a regular file"},
        {"/dev/null", "is not a regular file"},
        {"dangling.csv", "is a symbolic link to a file that does not exist"},
        {"taken.csv", "exists already; add --force to replace it"},
    };
    const auto before = snapshot("data");
    for (const auto& c : refused) {
        const CliRun run = cli({"export", "--pool", "Mini", "--all-weeks", "--output", c.output});
        EXPECT_EQ(run.status, 1) << c.output;
        EXPECT_EQ(run.err, "error: --output " + std::string(c.output) + ": " + c.fault +
                               (std::string(c.fault).find("regular") != std::string::npos
                                    ? "; give a file name, or - for standard output"
                                : std::string(c.fault).find("./data/") != std::string::npos
                                    ? "; write the export elsewhere"
                                    : "") +
                               "\nNothing written.\n");
        EXPECT_EQ(snapshot("data"), before) << c.output;
    }
    EXPECT_EQ(readFile("taken.csv"), "mine\n");
    EXPECT_TRUE(fs::is_fifo("pipe.csv"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    const CliRun dash = cli({"export", "--pool", "Mini", "--all-weeks", "--output", "-"});
    EXPECT_EQ(dash.status, 0) << dash.err;
    EXPECT_EQ(dash.out.rfind("Week,Name", 0), 0u) << dash.out;
    EXPECT_FALSE(fileExists("-"));
    const CliRun forced =
        cli({"export", "--pool", "Mini", "--all-weeks", "--output", "taken.csv", "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(readFile("taken.csv").rfind("Week,Name", 0), 0u);
}

// A pools.dat entry that names a path is no pool, so no command reaches outside ./data/.
TEST_F(StoreSafetyTest, CataloguePathsAreNoPools) {
    writeFile("./data/pools.dat", "2\r\nMini\r\n../outside/evil\r\n");
    writeFile("outside/evil/settings.txt", "#p\r\n1\r\n#n\r\nc\r\ncs\r\n#p\r\n1\r\n");
    writeWeekCsvs("a", 1);
    const CliRun run = cli({"import", "--pool", "../outside/evil", "--games", "a-games.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("lists no pool named '../outside/evil' (pools: Mini)"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(directoryEntries("outside/evil"), std::vector<std::string>{"settings.txt"});
}

// Each value the weekly files cannot hold as given is refused with its file and line, and
// data/ stays byte for byte as it was.
TEST_F(StoreSafetyTest, ValuesTheFilesCannotHoldAreRefused) {
    const std::string ann = "Connor McDavid";
    const struct {
        const char* what;
        const char* file;
        std::string content;
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {"cost beyond 2^53",
         "info.csv",
         "Name,Team,Cost\n" + ann + ",EDM,9007199254740993\n",
         {"--info", "info.csv"},
         "info.csv line 2: cost '9007199254740993' is 2^53 (9007199254740992) or more, which "
         "the files cannot hold exactly"},
        {"points beyond 2^53",
         "stats.csv",
         "Name,Points,Games\n" + ann + ",1e300,3\n",
         {"--stats", "stats.csv"},
         "stats.csv line 2: points '1e300'"},
        {"season games beyond 2^32-1",
         "stats.csv",
         "Name,Points,Games\n" + ann + ",3,4294967296\n",
         {"--stats", "stats.csv"},
         "stats.csv line 2: games '4294967296' is beyond 4294967295, the most the files hold"},
        {"NUL in a team",
         "info.csv",
         "Name,Team,Cost\n" + ann + std::string(",ED\0M,5\n", 8),
         {"--info", "info.csv"},
         "info.csv line 2: team 'ED\\x00M' holds a control character"},
        {"control character in a games team",
         "games.csv",
         "Team,Games\nED\x01M,3\n",
         {"--games", "games.csv"},
         "games.csv line 2: team 'ED\\x01M' holds a control character"},
        {"conflicting --names rows",
         "names.csv",
         "Source,Roster\nMcD,Connor McDavid\nMcD,Carey Price\n",
         {"--names", "names.csv", "--games", "games-ok.csv"},
         "names.csv line 3: 'McD' is taken as 'Connor McDavid' on line 2 already"},
        {"conflicting folded --names rows",
         "names.csv",
         "Source,Roster\nC. Price,Carey Price\nc price,Connor McDavid\n",
         {"--names", "names.csv", "--games", "games-ok.csv"},
         "names.csv line 3: 'c price' is taken as 'Carey Price' on line 2 already"},
    };
    writeFile("games-ok.csv", "Team,Games\nEDM,3\n");
    for (const auto& c : cases) {
        writeFile(c.file, c.content);
        const auto before = snapshot("data");
        std::vector<std::string> arguments = {"import", "--pool", "Mini"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << "\n" << run.err;
        EXPECT_EQ(snapshot("data"), before) << c.what;
    }
}

// Week numbers are decimal wherever a command takes one: 010 is week 10, not octal 8.
TEST_F(StoreSafetyTest, WeekNumbersAreDecimal) {
    for (int week = 1; week <= 9; ++week) {
        writeFile(kMiniDir + "/games" + std::to_string(week) + ".txt", "EDM\r\n3\r\n");
        // The other series as long, so that week 10 of the games lines up with them.
        writeFile(kMiniDir + "/pl-info" + std::to_string(week) + ".txt",
                  "Connor McDavid\r\nEDM\r\n1000000\r\n");
        writeFile(kMiniDir + "/pl-stats" + std::to_string(week) + ".txt",
                  "Connor McDavid\r\n10\r\n5\r\n");
    }
    writeFile("games.csv", "Team,Games\nEDM,4\n");
    const CliRun run = cli({"import", "--pool", "Mini", "--week", "010", "--games", "games.csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readFile(kMiniDir + "/games10.txt"), "EDM\r\n4\r\n");
    EXPECT_EQ(readFile(kMiniDir + "/games8.txt"), "EDM\r\n3\r\n");
    const CliRun hex = cli({"import", "--pool", "Mini", "--week", "0x0A", "--games", "games.csv"});
    EXPECT_EQ(hex.status, 2);
    EXPECT_NE(hex.err.find("0x0A is not a decimal week number"), std::string::npos) << hex.err;
}

// check names each team a week's games file leaves out, and numbers to pick the store would
// misread.
TEST_F(StoreSafetyTest, CheckReportsMissingTeamsAndBadPicks) {
    writeFile(kMiniDir + "/settings.txt",
              "#positions\r\n2\r\n#position names\r\ncentre\r\ncentres\r\ngoalie\r\ngoalies\r\n"
              "#players per position\r\n-1\r\n1\r\n#salary cap type\r\nconstant\r\n");
    writeFile(kMiniDir + "/games1.txt", "EDM\r\n3\r\nOTT\r\n2\r\n");
    writeFile(kMiniDir + "/games2.txt", "OTT\r\n2\r\n");
    writeFile(kMiniDir + "/games3.txt", "EDM\r\n3\r\nOTT\r\n2\r\nNYI\r\n1\r\n");
    const CliRun run = cli({"check", "--pool", "Mini"});
    EXPECT_EQ(run.status, 1);
    for (const char* finding :
         {"settings.txt line 9: the number of centres to pick, '-1', is not a whole number of 1 "
          "or more\n",
          "games1.txt lists no line for NYI, so NYI plays 0 games that week\n",
          "games2.txt lists no line for EDM, so EDM plays 0 games that week\n",
          "games2.txt lists no line for NYI, so NYI plays 0 games that week\n"}) {
        EXPECT_NE(run.out.find(finding), std::string::npos) << finding << run.out;
    }
    EXPECT_EQ(run.out.find("games3.txt lists no line"), std::string::npos) << run.out;
}

// A disk that fills after a few bytes.
class FullDiskBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override {
        if (written >= 16 || traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::eof();
        }
        ++written;
        return c;
    }

private:
    int written = 0;
};

// A week with one player whose roster name is not UTF-8.
void writeLatinOneWeek() {
    writeFile("./data/Mini/pl-pos-centres.txt", "Ren\xE9 Lemieux\r\n");
    writeFile("./data/Mini/games1.txt", "MTL\r\n3\r\n");
    writeFile("./data/Mini/pl-info1.txt",
              "Ren\xE9 Lemieux\r\nMTL\r\n100\r\nCarey Price\r\nMTL\r\n200\r\n");
    writeFile("./data/Mini/pl-stats1.txt",
              "Ren\xE9 Lemieux\r\n4\r\n2\r\nCarey Price\r\n1\r\n2\r\n");
}

// Output never aborts the program or passes for whole when it is not: a name that is not
// UTF-8 comes out in JSON with a replacement character and a note, a full standard output
// gives status 1, and --keep is bounded.
TEST_F(StoreSafetyTest, OutputIsWholeOrTheStatusSaysSo) {
    writeLatinOneWeek();
    const CliRun json = cli({"search", "--pool", "Mini", "--week", "1", "--format", "json"});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"Ren\xEF\xBF\xBD Lemieux\""), std::string::npos) << json.out;
    EXPECT_NE(json.err.find("Note: names or teams that are not UTF-8 are written in the JSON "
                            "with replacement characters (U+FFFD) for their bad bytes.\n"),
              std::string::npos)
        << json.err;

    FullDiskBuffer full;
    std::ostream out(&full);
    std::ostringstream err;
    const char* const argv[] = {"rostrix-cli", "export", "--pool", "Mini", "--all-weeks"};
    EXPECT_EQ(runCommandLine(5, argv, out, err), 1);
    EXPECT_EQ(err.str(), "error: couldn't write to standard output; the output is incomplete\n");

    for (const char* keep : {"10000", "10001", "2147483647"}) {
        const CliRun run = cli({"search", "--pool", "Mini", "--week", "1", "--keep", keep});
        EXPECT_EQ(run.status, std::string(keep) == "10000" ? 0 : 2) << keep << run.err;
    }
}

}  // namespace

}  // namespace rostrix
