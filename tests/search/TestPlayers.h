#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Player.h"
#include "Team.h"

// A player whose figures for week 0 are the given cost and weighted projected points: one
// game played and one game this week with a team of its own.
inline Player testPlayer(const std::string& name, double cost, double projectedPoints) {
    static const Team team = [] {
        Team t("TST");
        t.gamesByWeek = {1};
        return t;
    }();
    Player player;
    player.setName(name);
    player.addCost(cost);
    player.teamByWeek.push_back(&team);
    player.setStatsCumulative(projectedPoints, 1);
    return player;
}

inline std::vector<std::string> namesOf(const std::vector<Player>& players) {
    std::vector<std::string> names;
    for (const Player& player : players) {
        names.push_back(player.name);
    }
    return names;
}

// Collects what is written to std::cout while it lives, and puts back the stream's buffer and
// number format afterwards.
class CoutCapture {
public:
    CoutCapture()
        : previousBuffer(std::cout.rdbuf(captured.rdbuf())),
          previousFlags(std::cout.flags()),
          previousPrecision(std::cout.precision()) {}
    ~CoutCapture() {
        std::cout.rdbuf(previousBuffer);
        std::cout.flags(previousFlags);
        std::cout.precision(previousPrecision);
    }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;

    std::string text() const { return captured.str(); }

private:
    std::ostringstream captured;
    std::streambuf* previousBuffer;
    std::ios_base::fmtflags previousFlags;
    std::streamsize previousPrecision;
};
