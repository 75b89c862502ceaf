// rostrix-cli import on tables in the shapes real sources export, and the column choices it
// refuses to make alone.
#include <gtest/gtest.h>

#include <map>

#include "CliFixture.h"
#include "TestFiles.h"

namespace rostrix {

namespace {

// The roster's UTF-8 spelling of the player whose name varies between sources.
const std::string kStutzle = "Tim St\xC3\xBCtzle";
// Week 1 info that every source shape must produce: roster names, teams, and costs as plain
// digits.
const std::string kExpectedInfo =
    "Connor McDavid\r\nEDM\r\n12500000\r\nCarey Price\r\nMTL\r\n10500000\r\n"
    "Jean-Gabriel Pageau\r\nNYI\r\n5000000\r\n" +
    kStutzle + "\r\nOTT\r\n8350000\r\n";
// Week 1 stats every shape must give. Points may be decimal, and 7.5 is written with a '.' even
// when the source had "7,5".
const std::string kExpectedStats = "Connor McDavid\r\n10\r\n5\r\n" + kStutzle +
                                   "\r\n7.5\r\n5\r\nJean-Gabriel Pageau\r\n2\r\n4\r\n"
                                   "Carey Price\r\n0\r\n3\r\n";

// Prepends the little-endian byte order mark, then writes each UTF-16 unit low byte first. For
// example, u'A' (0x41) gives the bytes 0x41 then 0x00.
std::string utf16LittleEndian(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Maps each entry name of the folder to its content, so comparing two maps checks the names and
// the bytes of every file together.
std::map<std::string, std::string> folderBytes(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : directoryEntries(folder)) {
        files[name] = readFile(folder + "/" + name);
    }
    return files;
}

// Each test starts from the mini pool with no week files yet.
class ImportShapesTest : public CliFixture {
protected:
    void SetUp() override { writeMiniPool(); }

    // Imports `file` as both info and stats and compares the two week files written.
    static void expectWeek(const std::string& file, std::vector<std::string> extra = {}) {
        // The same file is given for both info and stats; each import takes its own columns from
        // it.
        std::vector<std::string> arguments = {"import", "--pool",  "Mini", "--info",
                                              file,     "--stats", file};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const CliRun run = cli(arguments);
        // A failed ASSERT here returns from this helper only, and the calling test goes on.
        ASSERT_EQ(run.status, 0) << file << ":\n" << run.err;
        EXPECT_EQ(readFile(kMiniDir + "/pl-info1.txt"), kExpectedInfo) << file;
        EXPECT_EQ(readFile(kMiniDir + "/pl-stats1.txt"), kExpectedStats) << file;
    }
};

// A spreadsheet's "Unicode text": UTF-16 with a byte order mark, fields between tabs.
TEST_F(ImportShapesTest, UnicodeTextExport) {
    // Tab-separated fields with both info and stats columns in one table, encoded by
    // utf16LittleEndian.
    writeFile("week.txt", utf16LittleEndian(u"Player\tTeam\tSalary\tPTS\tGP\r\n"
                                            u"Connor McDavid\tEDM\t12500000\t10\t5\r\n"
                                            u"Tim St\u00fctzle\tOTT\t8350000\t7.5\t5\r\n"
                                            u"Jean-Gabriel Pageau\tNYI\t5000000\t2\t4\r\n"
                                            u"Carey Price\tMTL\t10500000\t0\t3\r\n"));
    expectWeek("week.txt");
}

// A French-Canadian sheet: ';' between fields, decimal comma, costs with no-break spaces and a
// trailing dollar sign, French headers; saved as Windows-1252 or as UTF-8 with narrow spaces.
TEST_F(ImportShapesTest, FrenchCanadianSheetInBothEncodings) {
    // A single-byte text. \xA0 separates the digit groups and comes before the dollar sign, and
    // the points use a decimal comma, as in "7,5".
    const std::string windows1252 =
        "Joueur;\xC9quipe;Salaire;Points;Matchs\r\n"
        "Connor McDavid;EDM;12\xA0"
        "500\xA0"
        "000\xA0$;10;5\r\n"
        "Tim St\xFCtzle;OTT;8\xA0"
        "350\xA0"
        "000\xA0$;7,5;5\r\n"
        "Jean-Gabriel Pageau;NYI;5\xA0"
        "000\xA0"
        "000\xA0$;2;4\r\n"
        "Carey Price;MTL;10\xA0"
        "500\xA0"
        "000\xA0$;0;3\r\n";
    writeFile("semaine.csv", windows1252);
    // The first import, into week 1.
    expectWeek("semaine.csv", {"--week", "1"});
    // Imports only the info as a dry run, to read the notes on standard error without writing
    // anything.
    const CliRun noted = cli({"import", "--pool", "Mini", "--info", "semaine.csv", "--dry-run"});
    EXPECT_NE(noted.err.find("semaine.csv: the text is not UTF-8; read as Windows-1252"),
              std::string::npos)
        << noted.err;
    // The team header is reported in UTF-8, after the text was read as Windows-1252.
    EXPECT_NE(noted.err.find("semaine.csv: info name from 'Joueur', team from '\xC3\x89quipe', "
                             "cost from 'Salaire'"),
              std::string::npos)
        << noted.err;

    // Builds the UTF-8 copy byte by byte. \xA0 becomes the sequence used for the narrow spaces,
    // \xC9 and \xFC become their two-byte UTF-8 forms, and every other byte is kept.
    std::string utf8;
    for (char c : windows1252) {
        const auto byte = static_cast<unsigned char>(c);
        utf8 += byte == 0xA0   ? std::string("\xE2\x80\xAF")
                : byte == 0xC9 ? std::string("\xC3\x89")
                : byte == 0xFC ? std::string("\xC3\xBC")
                               : std::string(1, c);
    }
    writeFile("semaine-utf8.csv", utf8);
    // Week 1 exists from the first import, so this one needs --force.
    expectWeek("semaine-utf8.csv", {"--week", "1", "--force"});
}

// A statistics site's table: a heading above the header, the header repeated, a traded player
// as a total row then one row per team, a league average; a league export's `TOR, MTL`.
TEST_F(ImportShapesTest, StatisticsSiteTable) {
    // The first stats row for the traded player is his total (TOT): 7.5 points in 5 games, which
    // equals his NYI and OTT rows added. That total matches kExpectedStats. The repeated header
    // and the league-average row give no entries.
    writeFile("site.csv",
              "Regular Season,,,,\n"
              "Rk,Player,Tm,PTS,GP\n"
              "1,Connor McDavid,EDM,10,5\n"
              "2,Tim St\xC3\xBCtzle,TOT,7.5,5\n"
              "2,Tim St\xC3\xBCtzle,NYI,3,2\n"
              "2,Tim St\xC3\xBCtzle,OTT,4.5,3\n"
              "Rk,Player,Tm,PTS,GP\n"
              "3,Jean-Gabriel Pageau,NYI,2,4\n"
              "4,Carey Price,MTL,0,3\n"
              ",League Average,,3,4\n");
    // The quoted "NYI, OTT" must give OTT, the last team, as in kExpectedInfo.
    writeFile("league.csv",
              "Name,Team,Cap Hit\n"
              "Connor McDavid,EDM,12500000\n"
              "Tim St\xC3\xBCtzle,\"NYI, OTT\",8350000\n"
              "Jean-Gabriel Pageau,NYI,5000000\n"
              "Carey Price,MTL,10500000\n");
    const CliRun run =
        cli({"import", "--pool", "Mini", "--info", "league.csv", "--stats", "site.csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The heading above the header is skipped with a note on standard error, not refused.
    EXPECT_NE(run.err.find("site.csv: line 1 above the header skipped"), std::string::npos)
        << run.err;
    EXPECT_EQ(readFile(kMiniDir + "/pl-info1.txt"), kExpectedInfo);
    EXPECT_EQ(readFile(kMiniDir + "/pl-stats1.txt"), kExpectedStats);

    // The same site's player table gives the traded player's last team.
    writeFile("site-info.csv",
              "Player,Tm,Salary\nTim St\xC3\xBCtzle,TOT,8350000\n"
              "Tim St\xC3\xBCtzle,NYI,8350000\nTim St\xC3\xBCtzle,OTT,8350000\n");
    // Only the traded player has rows here. --missing carry keeps the three players without a row
    // from refusing the import, and --dry-run shows the result on standard output.
    const CliRun traded = cli({"import", "--pool", "Mini", "--info", "site-info.csv", "--week", "1",
                               "--force", "--missing", "carry", "--dry-run"});
    ASSERT_EQ(traded.status, 0) << traded.err;
    // OTT is taken, the last per-team row, not TOT or NYI.
    EXPECT_NE(traded.out.find("  " + kStutzle + "\n  OTT\n  8350000\n"), std::string::npos)
        << traded.out;
}

// Every choice the import must not make alone stops it with what settles it, and leaves the
// pool's folder byte for byte as it was.
TEST_F(ImportShapesTest, RefusalsNameTheFixAndWriteNothing) {
    // Each case runs one import option on in.csv and must be refused with a message that names
    // what settles it.
    const struct {
        const char* what;
        std::string option;
        std::string csv;
        std::string message;
    } cases[] = {
        {"two cost columns", "--info", "Player,Team,Cap Hit,Salary\nCarey Price,MTL,1,2\n",
         "in.csv line 1: both 'Cap Hit' and 'Salary' could give the cost; choose with --column "
         "info.cost=\"Cap Hit\" or --column info.cost=\"Salary\""},
        {"two points columns", "--stats", "Player,PTS,FP,GP\nCarey Price,1,2,3\n",
         "both 'PTS' and 'FP' could give the points"},
        {"two season games columns", "--stats", "Player,PTS,GP,Games\nCarey Price,1,2,3\n",
         "both 'GP' and 'Games' could give the games"},
        {"standings as games", "--games", "Team,GP,W,L\nMTL,50,30,20\n",
         "in.csv line 1: no column for the games (looked for Games This Week"},
        {"a season count under a plain header", "--games", "Team,Games\nMTL,50\n",
         "in.csv line 2: games this week '50' is more than 7"},
        {"more fields than the header", "--info",
         "Player,Team,Salary\nCarey Price,MTL,$1,650,000\n",
         "in.csv line 2: 5 fields, but the header has 3"},
        {"a cost read two ways", "--info", "Joueur;\xC3\x89quipe;Salaire\nCarey Price;MTL;1,650\n",
         "in.csv line 2: cost '1,650' could be 1.65 or 1650; name the decimal separator with "
         "--decimal"},
        {"the same games again", "--games", "Team,Games\nMTL,3\n",
         "the files would equal last week's"},
        {"a lopsided week", "--games", "Team,Games\nMTL,2\n",
         "./data/Mini/games2.txt: pl-info ends at week 0, so the weeks would no longer line up; "
         "first run rostrix-cli import --pool Mini --week 1 --info FILE"},
        {"a roster player without a row", "--info", "Player,Team,Salary\nCarey Price,MTL,1\n",
         "in.csv: no row for Connor McDavid"},
    };
    // Week 1 of games is written first. Then "MTL,3" equals last week, and a games week 2 would
    // run ahead of pl-info, which has no week.
    writeFile(kMiniDir + "/games1.txt", "MTL\r\n3\r\n");
    // A snapshot of every file's bytes, compared after each refusal.
    const auto before = folderBytes(kMiniDir);
    for (const auto& c : cases) {
        writeFile("in.csv", c.csv);
        const CliRun run = cli({"import", "--pool", "Mini", c.option, "in.csv"});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ":\n" << run.err;
        EXPECT_EQ(folderBytes(kMiniDir), before) << c.what;
    }

    // What settles each: a named column, a named decimal separator, --force.
    writeFile("in.csv", "Player,Team,Cap Hit,Salary\nCarey Price,MTL,1,2\n");
    // Naming the column settles the choice: the cost comes from Salary, so Carey Price costs 2.
    const CliRun named = cli({"import", "--pool", "Mini", "--info", "in.csv", "--column",
                              "cost=Salary", "--missing", "carry", "--dry-run"});
    EXPECT_NE(named.out.find("  Carey Price\n  MTL\n  2\n"), std::string::npos) << named.err;
    writeFile("in.csv", "Joueur;\xC3\x89quipe;Salaire\nCarey Price;MTL;1,650\n");
    // With '.' named as the decimal separator, the comma in 1,650 is taken as a group separator,
    // giving 1650.
    const CliRun decimal = cli({"import", "--pool", "Mini", "--info", "in.csv", "--decimal", ".",
                                "--missing", "carry", "--dry-run"});
    EXPECT_NE(decimal.out.find("  1650\n"), std::string::npos) << decimal.err;
    // The exact header wins over the plain one; the season count is never taken.
    writeFile("in.csv", "Team,GP,Games,Games This Week\nMTL,50,50,2\n");
    const CliRun exact =
        cli({"import", "--pool", "Mini", "--games", "in.csv", "--week", "1", "--force"});
    ASSERT_EQ(exact.status, 0) << exact.err;
    EXPECT_EQ(readFile(kMiniDir + "/games1.txt"), "MTL\r\n2\r\n");
}

// --cap writes the week's line of a weekly cap in the same save; a constant cap is only
// confirmed.
TEST_F(ImportShapesTest, CapLineOfTheWeek) {
    // A cap equal to the pool's constant cap, even when written with commas, is confirmed with
    // status 0.
    const CliRun same = cli({"import", "--pool", "Mini", "--cap", "10,000,000"});
    EXPECT_EQ(same.status, 0) << same.err;
    // A different value for a constant cap is refused.
    const CliRun constant = cli({"import", "--pool", "Mini", "--cap", "9000000"});
    EXPECT_EQ(constant.status, 1);
    EXPECT_NE(constant.err.find("--cap 9000000: the pool's cap is constant at 10000000"),
              std::string::npos)
        << constant.err;

    // The pool now has a weekly cap. salarycap.txt already holds the first week's line, 10000000,
    // as the file read later shows.
    writeFile(kMiniDir + "/settings.txt",
              "#positions\r\n2\r\n#position names\r\ncentre\r\ncentres\r\ngoalie\r\n"
              "goalies\r\n#players per position\r\n1\r\n1\r\n#salary cap type\r\nweekly\r\n");
    const auto before = folderBytes(kMiniDir);
    // Three refused cases: week 1 exists and there is no --force; week 3 would skip week 2; and
    // "lots" is not a number. Each gives status 1 and leaves the folder byte for byte as it was.
    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"--cap", "20000000", "--week", "1"},
          std::vector<std::string>{"--cap", "20000000", "--week", "3"},
          std::vector<std::string>{"--cap", "lots"}}) {
        std::vector<std::string> arguments = {"import", "--pool", "Mini"};
        arguments.insert(arguments.end(), refused.begin(), refused.end());
        // The message streams the option's value and the argument count, to tell the three cases
        // apart.
        EXPECT_EQ(cli(arguments).status, 1) << refused[1] << refused.size();
        EXPECT_EQ(folderBytes(kMiniDir), before);
    }
    // Without --week, the cap goes to the next line, week 2.
    const CliRun next = cli({"import", "--pool", "Mini", "--cap", "20000000"});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.out, "Wrote ./data/Mini/salarycap.txt (the cap of week 2)\n");
    EXPECT_EQ(readFile(kMiniDir + "/salarycap.txt"), "10000000\r\n20000000\r\n");
    const CliRun replaced =
        cli({"import", "--pool", "Mini", "--cap", "15000000", "--week", "1", "--force"});
    ASSERT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(readFile(kMiniDir + "/salarycap.txt"), "15000000\r\n20000000\r\n");
}

}  // namespace

}  // namespace rostrix
