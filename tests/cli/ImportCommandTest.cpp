// rostrix-cli import on a small pool: what it writes, and that it writes nothing when refused.
#include <gtest/gtest.h>

#include "CliFixture.h"
#include "TestFiles.h"

namespace rostrix {

namespace {

// The roster's spelling of this player, in UTF-8. The CSVs below also spell him without the accent
// and as "Stutzle, Tim" to test matching.
const std::string kStutzle = "Tim St\xC3\xBCtzle";

// Each test starts from the mini pool with no week files yet, so the first import of each series
// goes to week 1.
class ImportTest : public CliFixture {
protected:
    void SetUp() override { writeMiniPool(); }

    // The info table starts with a UTF-8 byte order mark and uses CRLF endings. It has a quoted
    // "last, first" name, a quoted salary with a dollar sign and commas, and an upper-case name.
    // All of these must still match roster names.
    static void writeGoodInfo() {
        writeFile("info.csv",
                  "\xEF\xBB\xBFPlayer,Team,Salary\r\n"
                  "\"Stutzle, Tim\",OTT,\"$8,350,000\"\r\n"
                  "Connor McDavid,EDM,12500000\r\n"
                  "JEAN-GABRIEL PAGEAU,NYI,5000000\r\n"
                  "Carey Price,MTL,10500000\r\n");
    }
};

// Info, stats and games are each imported into week 1, written in the store's own format.
TEST_F(ImportTest, WritesTheWeekInTheStoresFormatUnderRosterNames) {
    writeGoodInfo();
    // This table has ';' between fields, LF endings and a column order of its own, which is why
    // the stats import below passes --separator ";".
    writeFile("stats.csv",
              "Name;PTS;GP\nConnor McDavid;10;5\nTim St\xC3\xBCtzle;7;5\n"
              "Jean-Gabriel Pageau;2;4\nCarey Price;0;3\n");
    // NYI's games are a decimal, 2.5, and they are written out unchanged.
    writeFile("games.csv", "Team,Games\nOTT,3\nEDM,4\nNYI,2.5\nMTL,3\n");

    // Info and games in one command. Neither series has a week yet, so both go to week 1.
    const CliRun info = cli(
        {"import", "--pool", "Mini", "--info", "info.csv", "--games", "games.csv", "--verbose"});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("Wrote ./data/Mini/pl-info1.txt (week 1, 4 players)"),
              std::string::npos)
        << info.out;
    // Folded matches are told, so the user sees which roster name each row went to.
    EXPECT_NE(info.err.find("info.csv line 2: 'Stutzle, Tim' taken as '" + kStutzle + "'"),
              std::string::npos)
        << info.err;
    // A separate run for stats, which also goes to week 1, since each series counts its own weeks.
    const CliRun stats =
        cli({"import", "--pool", "Mini", "--stats", "stats.csv", "--separator", ";"});
    ASSERT_EQ(stats.status, 0) << stats.err;

    // Names come out in roster spelling: the upper-case Pageau and "Stutzle, Tim" are both mapped.
    // Costs are plain digits, so "$8,350,000" becomes 8350000.
    EXPECT_EQ(readFile(kMiniDir + "/pl-info1.txt"),
              "Connor McDavid\r\nEDM\r\n12500000\r\n"
              "Carey Price\r\nMTL\r\n10500000\r\n"
              "Jean-Gabriel Pageau\r\nNYI\r\n5000000\r\n" +
                  kStutzle + "\r\nOTT\r\n8350000\r\n");
    EXPECT_EQ(readFile(kMiniDir + "/pl-stats1.txt"),
              "Connor McDavid\r\n10\r\n5\r\n" + kStutzle +
                  "\r\n7\r\n5\r\nJean-Gabriel Pageau\r\n2\r\n4\r\nCarey Price\r\n0\r\n3\r\n");
    // The teams come out as EDM, MTL, NYI, OTT, not in the CSV's order of OTT, EDM, NYI, MTL.
    EXPECT_EQ(readFile(kMiniDir + "/games1.txt"),
              "EDM\r\n4\r\nMTL\r\n3\r\nNYI\r\n2.5\r\nOTT\r\n3\r\n");

    // The next import without --week goes to the next week of each series; the same figures
    // again take --force, as a week equal to the last one is usually the same import twice.
    const CliRun again = cli({"import", "--pool", "Mini", "--info", "info.csv"});
    // The same info.csv again would make week 2 identical to week 1, so it is refused with status
    // 1.
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("the files would equal last week's"), std::string::npos) << again.err;
    // With --force, the identical week is written as week 2.
    const CliRun next = cli({"import", "--pool", "Mini", "--info", "info.csv", "--force"});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_TRUE(fileExists(kMiniDir + "/pl-info2.txt"));
    // Only --info was given, so the stats series stays at week 1.
    EXPECT_FALSE(fileExists(kMiniDir + "/pl-stats2.txt"));
}

// Each bad input is reported with file, line and what was expected, and no file is written,
// not even the files of the other CSVs of the same command that were fine.
TEST_F(ImportTest, BadInputWritesNothing) {
    // Info and games are valid in every case, so any refusal comes from the stats table alone.
    writeGoodInfo();
    writeFile("games.csv", "Team,Games\nOTT,3\n");
    const struct {
        const char* what;
        std::string stats;
        std::string message;
    } cases[] = {
        {"points not a number", "Name,Points,Games\n" + kStutzle + ",n/a,5\n",
         "stats.csv line 2: points 'n/a' is not a number"},
        {"games not whole", "Name,Points,Games\n" + kStutzle + ",3,4.5\n",
         "stats.csv line 2: games '4.5' is not a whole number of games"},
        {"negative games", "Name,Points,Games\n" + kStutzle + ",3,-1\n",
         "stats.csv line 2: games '-1' is negative"},
        {"missing column", "Name,Points\n" + kStutzle + ",3\n",
         "stats.csv line 1: no column for the games"},
        {"duplicate rows that disagree",
         "Name,Points,Games\n" + kStutzle + ",3,5\nTim Stutzle,4,5\n",
         "stats.csv line 3: " + kStutzle + " is already on line 2 with other values"},
        {"half a row", "Name,Points,Games\n" + kStutzle + ",,5\n",
         "stats.csv line 2: points is empty"},
        {"quote left open", "Name,Points,Games\n\"" + kStutzle + ",3,5\n",
         "stats.csv line 2: a quoted field is not closed"},
    };
    // All three tables go in one command. --allow-unmatched keeps the roster players without a row
    // from stopping the import, so the reported error is the stats one.
    for (const auto& c : cases) {
        writeFile("stats.csv", c.stats);
        const CliRun run = cli({"import", "--pool", "Mini", "--info", "info.csv", "--stats",
                                "stats.csv", "--games", "games.csv", "--allow-unmatched"});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ":\n" << run.err;
        EXPECT_NE(run.err.find("Nothing written."), std::string::npos) << c.what;
        // Only the pool's four own files remain. Neither the valid info file nor the valid games
        // file was written.
        EXPECT_EQ(directoryEntries(kMiniDir).size(), 4u) << c.what;  // settings, cap, rosters
    }

    writeFile("bad-info.csv",
              "Name,Team,Cost\n" + std::string(13 - 1, '\n') + "Connor McDavid,EDM,n/a\n");
    const CliRun run = cli({"import", "--pool", "Mini", "--info", "bad-info.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("bad-info.csv line 14: cost 'n/a' is not a number"), std::string::npos)
        << run.err;

    // A quoted line break would split a line of the weekly file in two.
    writeFile("bad-games.csv", "Team,Games\n\"OT\nT\",3\n");
    const CliRun split = cli({"import", "--pool", "Mini", "--games", "bad-games.csv"});
    EXPECT_EQ(split.status, 1);
    EXPECT_NE(split.err.find("bad-games.csv line 2: team 'OT\nT' holds a line break"),
              std::string::npos)
        << split.err;
    // After all the refusals above, the folder still holds only its four files.
    EXPECT_EQ(directoryEntries(kMiniDir).size(), 4u);
}

// A table that names almost no one lists the first few players without a row and counts the
// rest; --verbose lists them all. Either way nothing is written.
using DemoPoolImportTest = CliFixture;

// The demo pool has many roster players, and one.csv names only one of them. Every other roster
// player is therefore "without a row": ten are listed and 159 are counted, for 169 in all.
TEST_F(DemoPoolImportTest, ManyPlayersWithoutARowAreCountedAfterTheFirstTen) {
    copyDemoPool();
    writeFile("one.csv", "Player,Team,Cost\nAldo Corvovic,LMR,3450000\n");
    // Counts the occurrences of part in text. Each search restarts one character after the last
    // hit, so overlapping hits would also count.
    const auto countOf = [](const std::string& text, const std::string& part) {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++count;
        }
        return count;
    };
    const CliRun brief = cli({"import", "--pool", "Demo_Pool", "--info", "one.csv"});
    EXPECT_EQ(brief.status, 1);
    EXPECT_EQ(countOf(brief.err, ": no row for "), 10u) << brief.err;
    // The summary is itself an error line, so it also starts with "error: ".
    EXPECT_NE(brief.err.find("error: and 159 more roster players without a row (--verbose lists "
                             "them all)\n"),
              std::string::npos)
        << brief.err;
    const CliRun all = cli({"import", "--pool", "Demo_Pool", "--info", "one.csv", "--verbose"});
    EXPECT_EQ(all.status, 1);
    // With --verbose every player is listed (10 + 159 = 169), and no summary line appears.
    EXPECT_EQ(countOf(all.err, ": no row for "), 169u);
    EXPECT_EQ(all.err.find(" more roster players"), std::string::npos);
    // Status 1 means nothing was written; this week file must not exist.
    EXPECT_FALSE(fileExists(kDemoDir + "/pl-info15.txt"));
}

// Unlike duplicates that disagree, which are refused, the same row twice is kept only once.
TEST_F(ImportTest, IdenticalDuplicateRowsAreTakenOnce) {
    writeFile("games.csv", "Team,Games\nOTT,3\nOTT,3\nEDM,4\n");
    const CliRun run = cli({"import", "--pool", "Mini", "--games", "games.csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    // OTT appears once, and the teams come out in alphabetical order.
    EXPECT_EQ(readFile(kMiniDir + "/games1.txt"), "EDM\r\n4\r\nOTT\r\n3\r\n");
}

TEST_F(ImportTest, UnmatchedNamesStopTheImportWithSuggestions) {
    // The rows hold a misspelt roster name, three exact names and a name close to no roster
    // player. Because of the misspelling, Connor McDavid himself has no row.
    writeFile("info.csv", "Name,Team,Cost\nConor McDavid,EDM,1\n" + kStutzle +
                              ",OTT,2\nCarey Price,MTL,3\nJean-Gabriel Pageau,NYI,4\n"
                              "Nobody At All,XXX,5\n");
    const CliRun refused = cli({"import", "--pool", "Mini", "--info", "info.csv"});
    EXPECT_EQ(refused.status, 1);
    // A row whose name is not on any roster is reported with the closest roster name.
    EXPECT_NE(refused.err.find("info.csv line 2: 'Conor McDavid' is on no roster (close: Connor "
                               "McDavid)"),
              std::string::npos)
        << refused.err;
    // The message ends at the newline right after "roster", which proves that no suggestion was
    // added for a name close to nothing.
    EXPECT_NE(refused.err.find("info.csv line 6: 'Nobody At All' is on no roster\n"),
              std::string::npos);
    // The reverse report: a roster player with no row, with the closest row name suggested.
    EXPECT_NE(refused.err.find("info.csv: no row for Connor McDavid (close: Conor McDavid)"),
              std::string::npos);
    // Unmatched names refuse the whole import, so no week is written.
    EXPECT_FALSE(fileExists(kMiniDir + "/pl-info1.txt"));

    // An alias file settles the name; the rest is left out on request.
    writeFile("names.csv", "Source,Roster\nConor McDavid,Connor McDavid\n");
    // The alias file maps the misspelt name to the roster name. --allow-unmatched lets the import
    // leave out "Nobody At All".
    const CliRun aliased = cli({"import", "--pool", "Mini", "--info", "info.csv", "--names",
                                "names.csv", "--allow-unmatched"});
    ASSERT_EQ(aliased.status, 0) << aliased.err;
    const std::string written = readFile(kMiniDir + "/pl-info1.txt");
    // McDavid's entry comes from the aliased row, with its cost of 1.
    EXPECT_NE(written.find("Connor McDavid\r\nEDM\r\n1\r\n"), std::string::npos);
    EXPECT_EQ(written.find("Nobody"), std::string::npos);

    writeFile("bad-names.csv", "Conor McDavid,Connor McDavidd\n");
    const CliRun badAlias =
        cli({"import", "--pool", "Mini", "--info", "info.csv", "--names", "bad-names.csv"});
    EXPECT_EQ(badAlias.status, 1);
    EXPECT_NE(badAlias.err.find("bad-names.csv line 1: 'Connor McDavidd' is on no roster"),
              std::string::npos)
        << badAlias.err;
}

TEST_F(ImportTest, ForceDryRunAndNoHole) {
    writeFile("games.csv", "Team,Games\nOTT,3\n");
    // An existing week 1 whose content must survive the refused runs below.
    writeFile(kMiniDir + "/games1.txt", "OLD\r\n1\r\n");

    // Writing an existing week without --force is refused, and the old content stays.
    const CliRun exists = cli({"import", "--pool", "Mini", "--week", "1", "--games", "games.csv"});
    EXPECT_EQ(exists.status, 1);
    EXPECT_NE(exists.err.find("./data/Mini/games1.txt exists already; add --force"),
              std::string::npos)
        << exists.err;
    EXPECT_EQ(readFile(kMiniDir + "/games1.txt"), "OLD\r\n1\r\n");

    // Week 2 does not exist, so writing week 3 would leave a gap and is refused.
    const CliRun hole = cli({"import", "--pool", "Mini", "--week", "3", "--games", "games.csv"});
    EXPECT_EQ(hole.status, 1);
    EXPECT_NE(hole.err.find("./data/Mini/games3.txt would leave a hole"), std::string::npos)
        << hole.err;
    EXPECT_FALSE(fileExists(kMiniDir + "/games3.txt"));

    // --dry-run with --force prints what would be written, with each value on its own line
    // indented two spaces, and changes nothing.
    const CliRun dry = cli({"import", "--pool", "Mini", "--week", "1", "--force", "--dry-run",
                            "--games", "games.csv"});
    ASSERT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(dry.out, "Would write ./data/Mini/games1.txt (week 1, 1 team):\n  OTT\n  3\n");
    EXPECT_EQ(readFile(kMiniDir + "/games1.txt"), "OLD\r\n1\r\n");
    // Five entries: the pool's four files plus games1.txt.
    EXPECT_EQ(directoryEntries(kMiniDir).size(), 5u);  // no temporary file left either

    const CliRun forced =
        cli({"import", "--pool", "Mini", "--week", "1", "--force", "--games", "games.csv"});
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(readFile(kMiniDir + "/games1.txt"), "OTT\r\n3\r\n");
    // The forced write replaces the file in place, still leaving five entries.
    EXPECT_EQ(directoryEntries(kMiniDir).size(), 5u);
}

TEST_F(ImportTest, UnknownPoolAndMissingFileAreTold) {
    writeFile("games.csv", "Team,Games\nOTT,3\n");
    const CliRun pool = cli({"import", "--pool", "Nope", "--games", "games.csv"});
    EXPECT_EQ(pool.status, 1);
    // The message for an unknown pool also lists the pools that exist.
    EXPECT_NE(pool.err.find("lists no pool named 'Nope' (pools: Mini)"), std::string::npos);
    // A file that cannot be read is a usage error (status 2), not refused input.
    const CliRun file = cli({"import", "--pool", "Mini", "--games", "missing.csv"});
    // This is status 2, in contrast with the unknown pool above, which is status 1.
    EXPECT_EQ(file.status, 2);
    EXPECT_NE(file.err.find("missing.csv: the file cannot be opened"), std::string::npos);
    const CliRun none = cli({"import", "--pool", "Mini"});
    EXPECT_EQ(none.status, 2);
    // The whole first line is checked from its start here; it also names --cap.
    EXPECT_EQ(none.err.rfind("error: import: give at least one of --info, --stats, --games and "
                             "--cap",
                             0),
              0u)
        << none.err;
}

}  // namespace

}  // namespace rostrix
