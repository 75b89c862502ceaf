#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "data/Player.h"
#include "data/Team.h"

namespace rostrix {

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

// prefix followed by the number; built by appending, since g++ 12 in Release warns falsely
// (-Wrestrict) about "text" + std::to_string(...).
inline std::string numberedName(std::string prefix, unsigned number) {
    prefix.append(std::to_string(number));
    return prefix;
}

inline std::vector<std::string> namesOf(const std::vector<Player>& players) {
    std::vector<std::string> names;
    for (const Player& player : players) {
        names.push_back(player.name);
    }
    return names;
}

}  // namespace rostrix
