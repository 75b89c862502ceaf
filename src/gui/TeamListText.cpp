/*
 * Builds the text lines of the best-teams list: one totals line per team, a fixed pair of lines
 * when no team fits the cap, and one line per player of a chosen team.
 */
#include "TeamListText.h"

#include "TextUtil.h"

namespace rostrix {

std::string teamLineText(const TeamCombination& team) {
    return "Points: " + formatDouble(team.totalPoints) + " - " +
           "Cost: " + formatDouble(team.totalCost);
}

std::vector<std::string> noTeamLines() {
    return {"No teams satisfied the salary cap constraint.", "Pick some cheaper players."};
}

std::vector<std::string> teamPlayerLines(const TeamCombination& team,
                                         const std::vector<unsigned>& picksPerPosition, int week,
                                         const WeekWeights& weights) {
    std::vector<std::string> lines;
    // `next` walks team.players across all positions in turn; the size bound stops early when the
    // picks add up to more players than the team holds.
    size_t next = 0;
    for (unsigned picks : picksPerPosition) {
        for (unsigned j = 0; j < picks && next < team.players.size(); ++j, ++next) {
            const Player& player = team.players[next];
            lines.push_back(player.name + " - " + "Cost: " + formatDouble(player.costInWeek(week)) +
                            " - " +
                            "Pts: " + formatDouble(player.weightedProjectedPoints(week, weights)));
        }
    }
    return lines;
}

}  // namespace rostrix
