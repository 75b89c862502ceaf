/*
 * Writes the files of a pool named "testpool" under data/ in the current directory from in-memory
 * descriptions of positions, players and teams, and supplies a small sample pool. write lays down
 * pools.dat, settings.txt, an optional salarycap.txt and one roster per position, then, for each
 * week, a games file and player info and stats files numbered from 1. Every file holds one value
 * per line with CRLF endings through writeLines, and numeric values pass through number.
 */
#include "TestPool.h"

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "TestFiles.h"

namespace rostrix {

namespace {

// Each line, the last included, ends in "\r\n"; an empty list gives an empty file.
void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
        content += line + "\r\n";
    }
    writeFile(path, content);
}

// Ten significant digits in default notation: 3450000 stays "3450000" and 2.5 stays "2.5", while
// longer values round or switch to exponent form.
std::string number(double value) {
    std::ostringstream text;
    text.precision(10);
    text << value;
    return text.str();
}

}  // namespace

void TestPoolFolder::write(const std::vector<TestPoolPosition>& positions,
                           const std::vector<TestPoolTeam>& teams, unsigned weekCount,
                           const std::string& capTypeWord,
                           const std::vector<std::string>& capLines) {
    const std::string pool = "data/testpool";
    // Also makes data/ itself and does nothing when the folder already exists, so repeated writes
    // reuse it.
    std::filesystem::create_directories(pool);
    // A pool count of 1, then the single pool's name.
    writeLines("data/pools.dat", {"1", "testpool"});

    // Header lines starting with '#' alternate with their values: position count, singular and
    // plural name pairs, picks per position, then the cap type word.
    std::vector<std::string> settings{"#positions", std::to_string(positions.size()),
                                      "#position names"};
    for (const TestPoolPosition& position : positions) {
        settings.push_back(position.singular);
        settings.push_back(position.plural);
    }
    settings.push_back("#players per position");
    for (const TestPoolPosition& position : positions) {
        settings.push_back(std::to_string(position.picks));
    }
    settings.push_back("#salary cap type");
    settings.push_back(capTypeWord);
    writeLines(pool + "/settings.txt", settings);
    if (!capLines.empty()) {
        writeLines(pool + "/salarycap.txt", capLines);
    }

    for (const TestPoolPosition& position : positions) {
        std::vector<std::string> names;
        for (const TestPoolPlayer& player : position.players) {
            names.push_back(player.name);
        }
        // Rosters are named by the plural, e.g. pl-pos-centres.txt.
        writeLines(pool + "/pl-pos-" + position.plural + ".txt", names);
    }

    // Weeks index each vector from 0 but number files from 1; at() throws std::out_of_range when a
    // team or player has fewer entries than weekCount, so the sample pool (three weeks of player
    // totals) allows at most 3 weeks.
    for (unsigned week = 0; week < weekCount; ++week) {
        const std::string fileNumber = std::to_string(week + 1);
        std::vector<std::string> games;
        for (const TestPoolTeam& team : teams) {
            games.push_back(team.name);
            games.push_back(number(team.gamesByWeek.at(week)));
        }
        writeLines(pool + "/games" + fileNumber + ".txt", games);

        std::vector<std::string> info;
        std::vector<std::string> stats;
        for (const TestPoolPosition& position : positions) {
            for (const TestPoolPlayer& player : position.players) {
                // Every player of every position goes in one info and one stats file, three lines
                // each, in position then roster order.
                info.insert(info.end(), {player.name, player.team, number(player.cost)});
                stats.insert(stats.end(), {player.name, number(player.cumulativePoints.at(week)),
                                           std::to_string(player.cumulativeGames.at(week))});
            }
        }
        writeLines(pool + "/pl-info" + fileNumber + ".txt", info);
        writeLines(pool + "/pl-stats" + fileNumber + ".txt", stats);
    }
}

std::vector<TestPoolPosition> samplePositions() {
    return {
        {"centre",
         "centres",
         2,
         {
             {"Zed Able", "AAA", 3450000, {3, 5, 9}, {1, 2, 3}},
             {"amy Baker", "BBB", 999999, {1, 2, 3}, {1, 2, 3}},
             {"Carl Cole", "AAA", 1000000, {0, 4, 4}, {1, 2, 2}},
             {"Dan Drew", "BBB", 2000000, {6, 6, 10}, {2, 3, 4}},
             {"Ed Eddy", "XXX", 500000, {2, 2, 2}, {1, 1, 1}},
         }},
        {"winger",
         "wingers",
         3,
         {
             {"Wes One", "AAA", 1000000, {2, 4, 6}, {1, 2, 3}},
             {"Will Two", "BBB", 1500000, {1, 1, 5}, {1, 2, 3}},
             {"Walt Three", "AAA", 500000, {0, 0, 0}, {1, 2, 3}},
             {"Wyatt Four", "BBB", 750000, {3, 6, 9}, {1, 2, 3}},
             {"Wade Five", "AAA", 250000, {1, 2, 3}, {1, 2, 3}},
             {"Wren Six", "BBB", 2500000, {4, 8, 12}, {2, 4, 6}},
         }},
    };
}

std::vector<TestPoolTeam> sampleTeams() {
    // Games for five weeks, though the sample players carry totals for only three; XXX has no
    // entry here.
    return {{"AAA", {3, 4, 2, 3, 3}}, {"BBB", {2, 3, 4, 2, 2}}};
}

}  // namespace rostrix
