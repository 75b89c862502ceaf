#pragma once

#include <string>
#include <vector>

#include "WorkDirectory.h"

namespace rostrix {

// One player of a test pool: the same team and cost every week, season-to-date totals.
struct TestPoolPlayer {
    std::string name;
    std::string team;
    double cost;
    std::vector<double> cumulativePoints;
    std::vector<unsigned> cumulativeGames;
};

struct TestPoolPosition {
    std::string singular;
    std::string plural;
    unsigned picks;
    std::vector<TestPoolPlayer> players;
};

struct TestPoolTeam {
    std::string name;
    std::vector<double> gamesByWeek;
};

// The pool files of one pool named "testpool", written into a fresh temporary folder that is
// the working directory while the object lives.
class TestPoolFolder {
public:
    // Writes pools.dat, settings.txt with the salary-cap type word, salarycap.txt (unless
    // `capLines` is empty), the rosters, and `weekCount` weeks of games, player info and
    // statistics files.
    void write(const std::vector<TestPoolPosition>& positions,
               const std::vector<TestPoolTeam>& teams, unsigned weekCount,
               const std::string& capTypeWord, const std::vector<std::string>& capLines);

private:
    WorkDirectory workDirectory;
};

// Centres (2 picks): Zed Able, amy Baker, Carl Cole, Dan Drew, Ed Eddy;
// wingers (3 picks): Wes One, Will Two, Walt Three, Wyatt Four, Wade Five, Wren Six;
// teams AAA and BBB with games for up to five weeks. Ed Eddy's team XXX plays in no games file.
std::vector<TestPoolPosition> samplePositions();
std::vector<TestPoolTeam> sampleTeams();

}  // namespace rostrix
