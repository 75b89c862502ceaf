// rostrix-cli search gives the teams of the window's search: the same candidates, order and
// engine, checked against the plain one-by-one enumeration.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <sstream>

#include "CliFixture.h"
#include "TestFiles.h"
#include "cli/CommandLine.h"
#include "data/PlayerManager.h"
#include "data/PlayerSorting.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

namespace {

struct Candidates {
    bool all = false;
};

class SearchTest : public CliFixture {
protected:
    void SetUp() override { copyDemoPool(); }

    // The window's way, written out: load, sort the lists, take the top 2k + 3 of each position
    // (or everyone), sort the candidates, then the reference enumeration (or, where that would
    // take years, the window's own engine).
    static std::vector<TeamCombination> reference(SortKey key, bool everyone, int week,
                                                  bool plain = true) {
        std::ostringstream console;
        PlayerManager pool(console);
        pool.loadPoolSeasonInfo(0);
        pool.loadChosenPool();
        const WeekWeights weights(pool.getWeekCount(), 1);
        const int sortWeek = key == SortKey::ByName ? 0 : week;
        pool.sortBy(key, sortWeek, weights);
        BestTeamSearch search(pool.picksPerPosition);
        for (unsigned p = 0; p < pool.positionCount; ++p) {
            const size_t take = everyone ? pool.positionPlayers[p].size()
                                         : std::min<size_t>(2 * pool.picksPerPosition[p] + 3,
                                                            pool.positionPlayers[p].size());
            for (size_t i = 0; i < take; ++i) {
                search.addCandidate(p, pool.positionPlayers[p][i]);
            }
        }
        search.sortBy(key, sortWeek, weights);
        const double cap = pool.salaryCaps[static_cast<size_t>(week)];
        if (plain) {
            search.computeBestTeamsPlain(week, cap, 25, weights, console);
        } else {
            search.computeBestTeams(week, cap, 25, weights, console);
        }
        return search.bestTeams;
    }

    static void expectSameTeams(const std::string& json,
                                const std::vector<TeamCombination>& teams) {
        const nlohmann::json report = nlohmann::json::parse(json);
        ASSERT_EQ(report["teams"].size(), teams.size());
        ASSERT_FALSE(teams.empty());
        for (size_t t = 0; t < teams.size(); ++t) {
            const nlohmann::json& team = report["teams"][t];
            EXPECT_EQ(team["rank"], t + 1);
            EXPECT_EQ(team["points"].get<double>(), teams[t].totalPoints) << "team " << t + 1;
            EXPECT_EQ(team["cost"].get<double>(), teams[t].totalCost) << "team " << t + 1;
            ASSERT_EQ(team["players"].size(), teams[t].players.size());
            for (size_t i = 0; i < teams[t].players.size(); ++i) {
                EXPECT_EQ(team["players"][i]["name"], teams[t].players[i].name);
            }
        }
    }

    // Shortens every roster of the demo pool to its first `keep` names.
    static void shortenRosters(size_t keep) {
        for (const char* plural : {"centres", "wingers", "defencemen", "goalies"}) {
            const std::string path = kDemoDir + "/pl-pos-" + plural + ".txt";
            const std::string text = readFile(path);
            size_t end = 0;
            for (size_t i = 0; i < keep; ++i) {
                end = text.find("\r\n", end) + 2;
            }
            writeFile(path, text.substr(0, end));
        }
    }
};

TEST_F(SearchTest, AutoCandidatesByRatingGiveTheWindowsTeams) {
    const CliRun run = cli({"search", "--pool", "Demo_Pool", "--week", "14", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    expectSameTeams(run.out, reference(SortKey::ByWeightedRating, false, 13));
    // The window's first line on this pool after Auto Add by "*Rating*".
    EXPECT_EQ(nlohmann::json::parse(run.out)["possibleTeams"], 2910600.0);
    // The search's console lines go to standard error, not among the teams.
    EXPECT_NE(run.err.find("2910600 team combinations will be tested."), std::string::npos);
    EXPECT_EQ(run.out.find("team combinations"), std::string::npos);
}

TEST_F(SearchTest, AutoCandidatesByNameAsTheWindowOpens) {
    const CliRun run = cli(
        {"search", "--pool", "Demo_Pool", "--week", "12", "--sort", "Name", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    expectSameTeams(run.out, reference(SortKey::ByName, false, 11));
}

// Every player of the demo pool would be about 1.1e14 teams; the test shortens the rosters to
// six players each (15 x 15 x 20 x 6 = 27,000 teams) so that the plain search can check it.
TEST_F(SearchTest, AllCandidatesOnAShortenedDemoPool) {
    shortenRosters(6);
    const CliRun run = cli({"search", "--pool", "Demo_Pool", "--candidates", "all", "--sort",
                            "points", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    expectSameTeams(run.out, reference(SortKey::ByPoints, true, 13));
}

// Every player of the demo pool: about 1.1e14 teams, as the window searches them after selecting
// every row and pressing Add.
TEST_F(SearchTest, AllCandidatesOnTheWholeDemoPoolGiveTheWindowsTeams) {
    const CliRun run =
        cli({"search", "--pool", "Demo_Pool", "--candidates", "all", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    expectSameTeams(run.out, reference(SortKey::ByWeightedRating, true, 13, false));
    EXPECT_NE(run.err.find("113826696984000 team combinations will be tested."), std::string::npos);
}

// Three centres also listed as wingers are one person each: no team holds one twice, the teams
// are the plain enumeration's, and the counts come in full.
TEST_F(SearchTest, CentresAlsoListedAsWingersAreNeverTwiceInATeam) {
    shortenRosters(8);
    const std::string centres = readFile(kDemoDir + "/pl-pos-centres.txt");
    writeFile(kDemoDir + "/pl-pos-wingers.txt",
              readFile(kDemoDir + "/pl-pos-wingers.txt") +
                  centres.substr(0, centres.find("\r\n", centres.find("\r\n") + 2) + 2) +
                  centres.substr(centres.rfind("\r\n", centres.size() - 3) + 2));
    const CliRun run = cli({"search", "--pool", "Demo_Pool", "--candidates", "all", "--sort",
                            "points", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    expectSameTeams(run.out, reference(SortKey::ByPoints, true, 13));
    const nlohmann::json report = nlohmann::json::parse(run.out);
    // 28 x C(11, 4) x 56 x 8 teams tried, those holding a centre twice among them.
    EXPECT_EQ(report["triedTeams"], 28ULL * 330 * 56 * 8);
    ASSERT_TRUE(report["validTeams"].is_number_unsigned());
    EXPECT_LT(report["validTeams"].get<unsigned long long>(), 28ULL * 330 * 56 * 8);
    EXPECT_EQ(report["teams"].size(), 25U);
    for (const nlohmann::json& team : report["teams"]) {
        std::set<std::string> names;
        for (const nlohmann::json& player : team["players"]) {
            EXPECT_TRUE(names.insert(player["name"].get<std::string>()).second)
                << player["name"] << " twice in team " << team["rank"];
        }
    }
}

// The JSON counts are integers of every digit, however large (beyond 2^53 here).
TEST_F(SearchTest, CountsAreWrittenAsIntegersOfEveryDigit) {
    const CliRun run =
        cli({"search", "--pool", "Demo_Pool", "--candidates", "all", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"triedTeams\": 113826696984000,\n"), std::string::npos) << run.out;
}

TEST_F(SearchTest, CandidatesFromAFileAndTheOtherFormats) {
    writeFile("mine.txt",
              "# my picks\nArlen Kellfield\nMILO LUNDTON\nPellwick, Pavel\n\nEero Bralholt\n");
    const CliRun shortRun = cli({"search", "--pool", "Demo_Pool", "--candidates", "mine.txt"});
    EXPECT_EQ(shortRun.status, 1);
    EXPECT_NE(shortRun.err.find("not enough candidates for wingers: 0 of 4"), std::string::npos)
        << shortRun.err;

    writeFile("typo.txt", "Arlen Kelfield\n");
    const CliRun typo = cli({"search", "--pool", "Demo_Pool", "--candidates", "typo.txt"});
    EXPECT_EQ(typo.status, 1);
    EXPECT_NE(typo.err.find("typo.txt line 1: 'Arlen Kelfield' is on no roster (close: Arlen "
                            "Kellfield)"),
              std::string::npos)
        << typo.err;

    const CliRun text = cli({"search", "--pool", "Demo_Pool", "--keep", "2"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.rfind("Pool Demo_Pool, week 14, salary cap 20000000, 2910600 possible "
                             "teams\n\n1. Points: 33.1795 - Cost: 20000000\n",
                             0),
              0u)
        << text.out;
    EXPECT_NE(text.out.find("\n2. Points: "), std::string::npos);
    EXPECT_EQ(text.out.find("\n3. Points: "), std::string::npos);

    const CliRun csv = cli({"search", "--pool", "Demo_Pool", "--keep", "1", "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind("Rank,Team Points,Team Cost,Position,Name,Team,Cost,Projected "
                            "Points\r\n1,",
                            0),
              0u);
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 13);
    EXPECT_NE(csv.out.find("\r\nTeams Tried,Valid Teams\r\n2910600,"), std::string::npos)
        << csv.out;
}

TEST_F(SearchTest, NoTeamWithinTheCap) {
    writeFile(kDemoDir + "/salarycap.txt", "1\r\n");
    writeFile(kDemoDir + "/settings.txt",
              readFile(kDemoDir + "/settings.txt")
                  .replace(readFile(kDemoDir + "/settings.txt").find("weekly"), 6, "constant"));
    const CliRun run = cli({"search", "--pool", "Demo_Pool"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("No teams satisfied the salary cap constraint."), std::string::npos);
}

// Text shows the teams as soon as they are known: on one stream for both outputs, as a terminal
// shows them, the teams come after the header and before the count's progress lines and summary.
TEST_F(SearchTest, TextListsTheTeamsBeforeTheCountGoesOn) {
    const std::vector<const char*> argv = {"rostrix-cli", "search",       "--pool",
                                           "Demo_Pool",   "--candidates", "all"};
    std::ostringstream both;
    ASSERT_EQ(runCommandLine(static_cast<int>(argv.size()), argv.data(), both, both), 0);
    const CliRun apart = cli({"search", "--pool", "Demo_Pool", "--candidates", "all"});
    ASSERT_EQ(apart.status, 0) << apart.err;
    ASSERT_FALSE(apart.out.empty());

    const std::string text = both.str();
    const std::size_t header = text.find("team combinations will be tested.");
    const std::size_t teams = text.find(apart.out);
    const std::size_t firstProgress = text.find("5.00e+09/1.14e+14\n");
    const std::size_t summary = text.find("Tried ");
    ASSERT_NE(header, std::string::npos) << text.substr(0, 300);
    ASSERT_NE(teams, std::string::npos) << text.substr(0, 300);
    ASSERT_NE(firstProgress, std::string::npos);
    ASSERT_NE(summary, std::string::npos);
    EXPECT_LT(header, teams);
    EXPECT_LT(teams + apart.out.size(), firstProgress + 1);
    EXPECT_LT(firstProgress, summary);
}

}  // namespace

}  // namespace rostrix
