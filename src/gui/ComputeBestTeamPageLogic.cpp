/*
 * Holds the Compute Best Team tab's decisions and texts, free of wx: whether a week can be
 * searched and at what cap, the lines for kept teams and their players, the record of what a
 * search ran on, and the timing texts. The page calls chooseSearchWeek before a search, and
 * searchBasis both after it and for the window's present choices, then compares the two through
 * staleTeamsNotice.
 */
#include "gui/ComputeBestTeamPageLogic.h"

#include <algorithm>
#include <cmath>

#include "data/TextUtil.h"
#include "data/WeekSalaryCap.h"

namespace rostrix {

namespace {

// A position past the end of the name list gives an empty name.
std::string nameAt(const std::vector<std::string>& names, unsigned position) {
    return position < names.size() ? names[position] : std::string();
}

// Every field but the message keeps SearchWeekChoice's defaults, so canSearch is set only on the
// accepting path.
SearchWeekChoice refuse(std::string message) {
    SearchWeekChoice choice;
    choice.message = std::move(message);
    return choice;
}

}  // namespace

std::string missingCandidatesText(const std::vector<std::string>& singularNames,
                                  const std::vector<std::string>& pluralNames,
                                  const BestTeamSearch& search) {
    std::string text =
        "You have not added chosen enough players to consider in the calculation of the best "
        "teams.\nYou need to add \n";
    bool anyShort = false;
    for (unsigned i = 0; i < search.positionCount; ++i) {
        const unsigned have = search.candidateCount(i);
        const unsigned need = search.picksPerPosition[i];
        if (have >= need) {
            continue;
        }
        anyShort = true;
        const unsigned missing = need - have;
        text += "  " + std::to_string(missing) + " more " +
                (missing == 1 ? nameAt(singularNames, i) : nameAt(pluralNames, i)) + "\n";
    }
    return anyShort ? text : std::string();
}

SearchWeekChoice chooseSearchWeek(unsigned weekCount, int week, SalaryCapType capType,
                                  const std::vector<double>& salaryCaps) {
    // The negative check comes before the cast, so a negative selection is never turned into a
    // huge unsigned week.
    if (weekCount == 0 || week < 0 || static_cast<unsigned>(week) >= weekCount) {
        return refuse(
            "This pool has no weekly statistics yet, so there is no week to compute the best "
            "teams for.\nAdd the pl-stats files (pl-stats1.txt, pl-stats2.txt, ...) to the "
            "pool's folder and load the pool again.");
    }
    // No value means the pool's cap settings give no cap for this 0-based week.
    const std::optional<double> cap =
        salaryCapOfWeek(capType, salaryCaps, static_cast<unsigned>(week));
    if (!cap) {
        // Messages count weeks from 1: week index 2 is written "week 3".
        const std::string weekNumber = std::to_string(week + 1);
        return refuse("There is no salary cap for week " + weekNumber + ".\nAdd the cap of week " +
                      weekNumber +
                      " to salarycap.txt (one line per week) and load the pool again.");
    }
    SearchWeekChoice choice;
    choice.canSearch = true;
    choice.salaryCap = *cap;
    return choice;
}

std::string teamLineText(const TeamCombination& team) {
    return "Points: " + formatDouble(team.totalPoints) + " - " +
           "Cost: " + formatDouble(team.totalCost);
}

std::vector<std::string> noTeamLines() {
    return {"No teams satisfied the salary cap constraint.", "Pick some cheaper players."};
}

std::vector<std::string> teamPlayerLines(const TeamCombination& team,
                                         const std::vector<unsigned>& picksPerPosition) {
    std::vector<std::string> lines;
    // next walks team.players across the positions in order; picks {2, 3} give players 0-1, then
    // 2-4, and the size check stops early if the team holds fewer players.
    size_t next = 0;
    for (unsigned picks : picksPerPosition) {
        for (unsigned j = 0; j < picks && next < team.players.size(); ++j, ++next) {
            const Player& player = team.players[next];
            lines.push_back(player.name + " - " + "Cost: " +
                            formatDouble(player.costInWeek(team.week)) + " - " + "Pts: " +
                            formatDouble(player.weightedProjectedPoints(team.week, team.weights)));
        }
    }
    return lines;
}

namespace {

// Whole numbers as digits; a cap or a cost is rarely anything else.
std::string amountText(double value) {
    // A finite whole value below 1e15 prints as an integer, e.g. 50000.0 gives "50000"; the bound
    // keeps the cast to long long in range and exact.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    return formatDouble(value);
}

}  // namespace

SearchBasis searchBasis(const BestTeamSearch& search, int week, const WeekWeights& weights,
                        double cap) {
    SearchBasis basis;
    basis.week = week;
    basis.weights = weights;
    basis.cap = cap;
    // One name list per position, in the search's order, each sorted so that the order in which
    // candidates were added does not make two bases differ.
    for (const std::vector<Player>& candidates : search.candidates) {
        std::vector<std::string>& names = basis.candidates.emplace_back();
        for (const Player& player : candidates) {
            names.push_back(player.name);
        }
        std::sort(names.begin(), names.end());
    }
    return basis;
}

std::string staleTeamsNotice(const SearchBasis& searched, const SearchBasis& now) {
    // The bases match only when SearchBasis's == finds the week, weights, cap and candidate names
    // all equal.
    if (searched == now) {
        return std::string();
    }
    return "These teams are from the earlier search of week " + std::to_string(searched.week + 1) +
           ": the week, weights, candidates or cap have changed since.  Compute Best Teams "
           "again for the current choices.";
}

std::string searchedCapText(const BestTeamSearch& search, int team) {
    const std::vector<TeamCombination>& teams = search.bestTeams;
    const std::string week = std::to_string(search.week + 1);
    // An infinite cap stands for a week without a cap, so no room is shown either.
    if (std::isinf(search.salaryCap)) {
        return "Week " + week + " has no salary cap";
    }
    std::string text = "Cap of week " + week + ": " + amountText(search.salaryCap);
    if (team >= 0 && static_cast<size_t>(team) < teams.size()) {
        const TeamCombination& selected = teams[static_cast<size_t>(team)];
        // The room is the team's cap less its cost, e.g. 50000 - 48250 gives "Room of team 1:
        // 1750" for the first team.
        text += "\nRoom of team " + std::to_string(team + 1) + ": " +
                amountText(selected.salaryCap - selected.totalCost);
    }
    return text;
}

std::string durationText(long ms) {
    constexpr long kMinute = 60000;
    if (ms < kMinute) {
        // Under a minute the time is cut to tenths: 12345 ms is 123 tenths, giving "12.3 s".
        const long tenths = ms / 100;
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
    }
    const long seconds = ms / 1000;
    const long secondsOfMinute = seconds % 60;
    // From a minute on: 83450 ms is 83 s, giving "1:23 min", with the seconds padded to two
    // digits.
    return std::to_string(seconds / 60) + ":" + (secondsOfMinute < 10 ? "0" : "") +
           std::to_string(secondsOfMinute) + " min";
}

std::string searchTimeText(long elapsedMs, bool running, std::optional<long> leftMs) {
    if (!running) {
        return "The last search took " + durationText(elapsedMs) + ".";
    }
    // While running, e.g. "Searching...  5.0 s so far, about 1:10 min left"; the last part is left
    // out when there is no estimate.
    std::string text = "Searching...  " + durationText(elapsedMs) + " so far";
    if (leftMs) {
        text += ", about " + durationText(*leftMs) + " left";
    }
    return text;
}

std::string unfinishedCountNote() {
    return "Its count of the valid teams was cancelled.";
}

}  // namespace rostrix
