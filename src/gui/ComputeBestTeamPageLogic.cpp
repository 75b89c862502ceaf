#include "gui/ComputeBestTeamPageLogic.h"

#include "data/TextUtil.h"
#include "data/WeekSalaryCap.h"

namespace rostrix {

namespace {

std::string nameAt(const std::vector<std::string>& names, unsigned position) {
    return position < names.size() ? names[position] : std::string();
}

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
    if (weekCount == 0 || week < 0 || static_cast<unsigned>(week) >= weekCount) {
        return refuse(
            "This pool has no weekly statistics yet, so there is no week to compute the best "
            "teams for.\nAdd the pl-stats files (pl-stats1.txt, pl-stats2.txt, ...) to the "
            "pool's folder and load the pool again.");
    }
    const std::optional<double> cap =
        salaryCapOfWeek(capType, salaryCaps, static_cast<unsigned>(week));
    if (!cap) {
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

}  // namespace rostrix
