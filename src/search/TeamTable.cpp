/*
 * Turns kept teams into table rows, one per player, and the rows into separator-joined records
 * under a fixed header.
 */
#include "search/TeamTable.h"

#include "data/CsvText.h"
#include "data/NumberText.h"

namespace rostrix {

std::vector<TeamMember> teamMembers(const TeamCombination& team, const PlayerManager& pool) {
    std::vector<TeamMember> result;
    size_t next = 0;
    for (unsigned position = 0; position < pool.positionCount; ++position) {
        // Players are matched to positions in order, picksPerPosition at a time. A team with fewer
        // players than picks, as when addPlayer refused one, leaves the last positions short
        // instead of reading past the end.
        for (unsigned j = 0; j < pool.picksPerPosition[position] && next < team.players.size();
             ++j, ++next) {
            // The member points into team.players, so it holds only while the team lives and its
            // players are not changed.
            result.push_back(TeamMember{pool.singularNames[position], &team.players[next]});
        }
    }
    return result;
}

const std::vector<std::string>& teamTableHeader() {
    static const std::vector<std::string> header = {
        "Rank", "Team Points", "Team Cost", "Position", "Name", "Team", "Cost", "Projected Points"};
    return header;
}

std::vector<std::vector<std::string>> teamTableRows(const std::vector<TeamCombination>& teams,
                                                    const PlayerManager& pool, int week,
                                                    size_t firstRank) {
    std::vector<std::vector<std::string>> rows;
    for (size_t index = 0; index < teams.size(); ++index) {
        const TeamCombination& team = teams[index];
        for (const TeamMember& member : teamMembers(team, pool)) {
            const Player& player = *member.player;
            // The rank and the team's totals repeat on every row of that team.
            rows.push_back({std::to_string(firstRank + index), fileNumber(team.totalPoints),
                            fileNumber(team.totalCost), member.position, player.name,
                            player.teamInWeek(week).name, fileNumber(player.costInWeek(week)),
                            fileNumber(player.weightedProjectedPoints(week, team.weights))});
        }
    }
    return rows;
}

std::string teamTableText(const std::vector<std::vector<std::string>>& rows, char separator) {
    std::string text = csvRecord(teamTableHeader(), separator);
    for (const std::vector<std::string>& row : rows) {
        text += csvRecord(row, separator);
    }
    return text;
}

}  // namespace rostrix
