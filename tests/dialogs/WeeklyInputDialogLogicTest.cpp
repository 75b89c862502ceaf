// The Weekly Input dialog's decisions on a small pool written into a temporary folder: which
// column each figure takes, which names it asks about, what it would write, and what it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "TestFiles.h"
#include "WorkDirectory.h"
#include "dialogs/WeeklyInputDialogLogic.h"

namespace rostrix {

namespace {

const std::string kDir = "./data/Mini";
const std::string kStutzle = "Tim St\xC3\xBCtzle";

// Centres (pick 1): Tim Stützle, Connor McDavid; goalies (pick 1): Carey Price; a weekly cap;
// `weeks` weeks of files.
class WeeklyInputLogicTest : public ::testing::Test {
protected:
    void writePool(unsigned weeks, const std::string& extraCentre = "") {
        writeFile("./data/pools.dat", "1\r\nMini\r\n");
        writeFile(kDir + "/settings.txt",
                  "#positions\r\n2\r\n#position names\r\ncentre\r\ncentres\r\ngoalie\r\ngoalies"
                  "\r\n#players per position\r\n1\r\n1\r\n#salary cap type\r\nweekly\r\n");
        std::string caps;
        for (unsigned week = 1; week <= weeks; ++week) {
            caps += "10000000\r\n";
            writeFile(kDir + "/games" + std::to_string(week) + ".txt", "OTT\r\n3\r\n");
            writeFile(kDir + "/pl-info" + std::to_string(week) + ".txt",
                      kStutzle + "\r\nOTT\r\n1\r\nConnor McDavid\r\nEDM\r\n2\r\n");
            writeFile(kDir + "/pl-stats" + std::to_string(week) + ".txt",
                      kStutzle + "\r\n1\r\n1\r\nConnor McDavid\r\n1\r\n1\r\n");
        }
        writeFile(kDir + "/salarycap.txt", caps);
        writeFile(kDir + "/pl-pos-centres.txt", kStutzle + "\r\nConnor McDavid\r\n" + extraCentre);
        writeFile(kDir + "/pl-pos-goalies.txt", "Carey Price\r\n");
        pool = std::make_unique<PlayerManager>(console);
        pool->loadPoolSeasonInfo(0);
        pool->loadChosenPool();
    }

    std::ostringstream console;
    std::unique_ptr<PlayerManager> pool;

private:
    WorkDirectory work;
};

std::string optionalText(const std::optional<size_t>& column) {
    return column ? std::to_string(*column) : "-";
}

// Each figure is preset as `rostrix-cli import` takes it; a figure the import would refuse
// gets no column and says why, in the window's words.
TEST_F(WeeklyInputLogicTest, ColumnsArePresetAsTheImportChoosesThem) {
    writePool(0);
    const struct {
        const char* what;
        std::string table;
        std::string columns;  // name team cost points games weekGames
        Figure refused;
        std::string refusal;
    } cases[] = {
        {"every figure named", "Player,Team,Salary,PTS,GP,Games This Week\nA,OTT,1,2,3,4\n",
         "0 1 2 3 4 5", Figure::Name, ""},
        {"two point columns", "Name,Team,Cost,Points,Pts,Games\nA,OTT,1,2,3,4\n", "0 1 2 - 5 5",
         Figure::SeasonPoints,
         "table.csv line 1: both 'Points' and 'Pts' could give the points; choose its column "
         "in the list"},
        {"a season count is no week's games", "Name,Tm,Cost,P,GP\nA,OTT,1,2,3\n", "0 1 2 3 4 -",
         Figure::WeekGames, "a season count such as GP is not the games of this week"},
        {"a title above the header", "Week 15 figures\n\nJoueur,\xC3\x89quipe,Salaire\nA,OTT,1\n",
         "0 1 2 - - -", Figure::Cost, ""},
    };
    for (const auto& c : cases) {
        WeeklyInputDialogLogic logic(*pool, 1);
        std::string error;
        ASSERT_TRUE(logic.setSourceBytes(c.table, "table.csv", error)) << c.what << error;
        std::string columns;
        for (Figure figure : kFigures) {
            columns += (columns.empty() ? "" : " ") + optionalText(logic.column(figure));
        }
        EXPECT_EQ(columns, c.columns) << c.what;
        if (c.refusal.empty()) {
            EXPECT_EQ(logic.refusal(c.refused), "") << c.what;
        } else {
            EXPECT_NE(logic.refusal(c.refused).find(c.refusal), std::string::npos)
                << c.what << ": " << logic.refusal(c.refused);
            // The refusal keeps the week from being written until a column is chosen.
            const std::vector<std::string> blockers = logic.blockers();
            EXPECT_NE(std::find(blockers.begin(), blockers.end(), logic.refusal(c.refused)),
                      blockers.end())
                << c.what;
        }
    }
}

// What would be written follows the files chosen, the columns and the names; the plan is the
// command line's, so the files are the store's format in its fixed order.
TEST_F(WeeklyInputLogicTest, PlansTheFilesOfTheWeekFromOneTable) {
    writePool(1);
    WeeklyInputDialogLogic logic(*pool, 2);
    // Week 2 lacks all three files: all three are preset.
    EXPECT_TRUE(logic.writes(WeekFileKind::Info));
    EXPECT_TRUE(logic.writes(WeekFileKind::Stats));
    EXPECT_TRUE(logic.writes(WeekFileKind::Games));
    EXPECT_TRUE(logic.takesCap());
    EXPECT_EQ(logic.capText(), "10000000");  // last week's cap until typed
    std::string error;
    ASSERT_TRUE(
        logic.setPastedText("Player\tTeam\tSalary\tPTS\tGP\tGames This Week\r\n"
                            "Connor McDavid\tEDM\t12,500,000\t10\t5\t4\r\n"
                            "Stutzle, Tim\tOTT\t8,350,000\t7\t5\t3\r\n"
                            "Carey Price\tMTL\t10,500,000\t0\t3\t2\r\n",
                            error))
        << error;
    EXPECT_EQ(logic.sourceName(), "pasted table");
    EXPECT_EQ(logic.headerTexts().size(), 6u);
    EXPECT_EQ(logic.previewRows(2).size(), 2u);
    EXPECT_TRUE(logic.canWrite()) << logic.blockers().front();

    const WeekImportPlan& plan = logic.plan();
    ASSERT_EQ(plan.files.size(), 4u);
    EXPECT_EQ(plan.summaries, (std::vector<std::string>{
                                  kDir + "/games2.txt (week 2, 3 teams)",
                                  kDir + "/pl-info2.txt (week 2, 3 players)",
                                  kDir + "/pl-stats2.txt (week 2, 3 players)",
                                  kDir + "/salarycap.txt (the cap of week 2)",
                              }));
    EXPECT_EQ(plan.files[3].content, "10000000\r\n10000000\r\n");
    EXPECT_EQ(plan.files[0].content, "EDM\r\n4\r\nMTL\r\n2\r\nOTT\r\n3\r\n");
    EXPECT_EQ(plan.files[1].content,
              "Connor McDavid\r\nEDM\r\n12500000\r\nCarey Price\r\nMTL\r\n"
              "10500000\r\n" +
                  kStutzle + "\r\nOTT\r\n8350000\r\n");

    // Only statistics, and a new cap: the cap line is planned with them.
    logic.setWrites(WeekFileKind::Info, false);
    logic.setWrites(WeekFileKind::Games, false);
    logic.setCapText("11000000");
    logic.setWrites(WeekFileKind::Stats, true);
    ASSERT_EQ(logic.plan().files.size(), 2u);
    EXPECT_EQ(logic.plan().files[1].path, kDir + "/salarycap.txt");
    EXPECT_EQ(logic.plan().files[1].content, "10000000\r\n11000000\r\n");

    // A figure the chosen files need and that has no column stops the week.
    logic.setColumn(Figure::SeasonGames, std::nullopt);
    EXPECT_EQ(logic.blockers(),
              (std::vector<std::string>{"Choose the column of the Season games."}));
    logic.setWrites(WeekFileKind::Stats, false);
    logic.setWrites(WeekFileKind::Info, true);
    EXPECT_TRUE(logic.canWrite());
}

// A name on no roster is skipped unless the user names its player; a name that fits two
// roster names must be settled; roster players without a row stop the week unless they carry
// last week. The names matched by hand are kept in the pool's alias file and match by
// themselves next week.
TEST_F(WeeklyInputLogicTest, NameDecisionsAndTheirMemory) {
    writePool(1, "Tim Stutzle\r\n");
    const std::string table =
        "Name,Team,Cost\nConor McDavid,EDM,1\nTIM STUTZLE,OTT,2\nCarey Price,MTL,3\n"
        "Nobody At All,XXX,4\n";
    WeeklyInputDialogLogic logic(*pool, 2);
    logic.setWrites(WeekFileKind::Stats, false);
    logic.setWrites(WeekFileKind::Games, false);
    std::string error;
    ASSERT_TRUE(logic.setSourceBytes(table, "week2.csv", error)) << error;

    struct Shown {
        std::string where;
        std::string name;
        bool ambiguous;
        std::string takenAs;  // "?" undecided, "" skipped
        std::string firstSuggestion;
    };
    const auto shown = [&] {
        std::vector<Shown> rows;
        for (const NameDecision& d : logic.nameDecisions()) {
            rows.push_back({d.where, d.sourceName, d.ambiguous, d.rosterName.value_or("?"),
                            d.suggestions.empty() ? "" : d.suggestions.front()});
        }
        return rows;
    };
    std::vector<Shown> rows = shown();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].where, "week2.csv line 3");
    EXPECT_TRUE(rows[0].ambiguous);
    EXPECT_EQ(rows[0].takenAs, "?");
    EXPECT_EQ(rows[1].name, "Conor McDavid");
    EXPECT_FALSE(rows[1].ambiguous);
    EXPECT_EQ(rows[1].takenAs, "");
    EXPECT_EQ(rows[1].firstSuggestion, "Connor McDavid");
    EXPECT_EQ(rows[2].name, "Nobody At All");
    EXPECT_EQ(logic.absentPlayers(),
              (std::vector<std::string>{kStutzle, "Connor McDavid", "Tim Stutzle"}));
    EXPECT_FALSE(logic.canWrite());

    logic.decideName("Conor McDavid", "Connor McDavid");
    logic.decideName("TIM STUTZLE", kStutzle);
    EXPECT_EQ(logic.absentPlayers(), (std::vector<std::string>{"Tim Stutzle"}));
    const std::vector<std::string> blockers = logic.blockers();
    ASSERT_EQ(blockers.size(), 1u);
    EXPECT_NE(blockers[0].find("1 roster player has no row"), std::string::npos) << blockers[0];
    logic.setCarryMissing(true);
    ASSERT_TRUE(logic.canWrite());

    std::ostringstream written;
    ASSERT_TRUE(logic.write(written, error)) << error;
    EXPECT_EQ(written.str(), "Wrote " + kDir + "/pl-info2.txt (week 2, 3 players)\nWrote " + kDir +
                                 "/salarycap.txt (the cap of week 2)\nWrote " + kDir +
                                 "/aliases.csv (2 names matched by hand)\n");
    EXPECT_EQ(readFile(kDir + "/aliases.csv"),
              "Source,Roster\r\n\"Conor McDavid\",\"Connor "
              "McDavid\"\r\n\"TIM STUTZLE\",\"" +
                  kStutzle + "\"\r\n");
    EXPECT_EQ(readFile(kDir + "/pl-info2.txt"),
              "Connor McDavid\r\nEDM\r\n1\r\nCarey Price\r\n"
              "MTL\r\n3\r\n" +
                  kStutzle + "\r\nOTT\r\n2\r\n");

    // Next week the same spellings match by themselves: only the stranger is listed.
    WeeklyInputDialogLogic next(*pool, 3);
    next.setWrites(WeekFileKind::Stats, false);
    next.setWrites(WeekFileKind::Games, false);
    ASSERT_TRUE(next.setSourceBytes(table, "week3.csv", error)) << error;
    ASSERT_EQ(next.nameDecisions().size(), 1u);
    EXPECT_EQ(next.nameDecisions()[0].sourceName, "Nobody At All");
}

// Wrong values stop the week with the source line, and nothing is written, not even the files
// that were fine.
TEST_F(WeeklyInputLogicTest, AnErrorWritesNothing) {
    writePool(1);
    WeeklyInputDialogLogic logic(*pool, 2);
    std::string error;
    ASSERT_TRUE(
        logic.setPastedText("Player\tTeam\tSalary\tPTS\tGP\tGames This Week\n"
                            "Connor McDavid\tEDM\t1\tn/a\t5\t4\n"
                            "Tim Stutzle\tOTT\t2\t7\t5\t3\n"
                            "Carey Price\tMTL\t3\t0\t3\t2\n",
                            error));
    const std::vector<std::string> blockers = logic.blockers();
    ASSERT_FALSE(blockers.empty());
    EXPECT_EQ(blockers[0], "pasted table line 2: points 'n/a' is not a number");
    const auto before = folderSnapshot("./data");
    std::ostringstream written;
    EXPECT_FALSE(logic.write(written, error));
    EXPECT_EQ(error, "pasted table line 2: points 'n/a' is not a number");
    EXPECT_EQ(written.str(), "");
    EXPECT_EQ(folderSnapshot("./data"), before);

    // An unreadable source is refused and leaves the earlier one.
    EXPECT_FALSE(logic.setSourceBytes("Name\n\"open,1\n", "bad.csv", error));
    EXPECT_NE(error.find("bad.csv line 2"), std::string::npos) << error;
    EXPECT_EQ(logic.sourceName(), "pasted table");
}

TEST(PastedTextSeparator, TabsWinOverCommasInNumbers) {
    EXPECT_EQ(pastedTextSeparator("Name\tCost\nA\t1,000,000\n"), '\t');
    EXPECT_EQ(pastedTextSeparator("Name,Cost\nA,1\n"), std::nullopt);
}

}  // namespace

}  // namespace rostrix
