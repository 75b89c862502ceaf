/*
 * Turns command-line choices into a ready search: the salary cap of the chosen week, a sort key
 * from its short name, and the candidates named in a file. addListedCandidates matches each line
 * against every roster name of the pool and adds the matched players position by position.
 * shortPositions then tells whether each position has enough candidates for its picks.
 */
#include "cli/SearchSetup.h"

#include <fstream>
#include <optional>
#include <set>

#include "data/TextUtil.h"
#include "data/WeekSalaryCap.h"
#include "import/NameMatcher.h"
#include "import/TextList.h"

namespace rostrix {

bool searchCap(int week, SalaryCapType capType, const std::vector<double>& salaryCaps, double& cap,
               std::string& errorMessage) {
    // A negative week never reaches salaryCapOfWeek, so it takes the error path like a week with
    // no listed cap.
    const std::optional<double> weekCap =
        week < 0 ? std::nullopt : salaryCapOfWeek(capType, salaryCaps, static_cast<unsigned>(week));
    if (weekCap) {
        cap = *weekCap;
        return true;
    }
    errorMessage =
        "salarycap.txt has no cap for week " + std::to_string(week + 1) + " (one line per week)";
    return false;
}

bool sortKeyFromText(const std::string& text, SortKey& key) {
    // Table names are compared as written, so only lowercase entries in kSortNames can ever match;
    // `key` is left as it was when none does.
    const std::string lower = toLowerCase(text);
    for (const SortName& sort : kSortNames) {
        if (lower == sort.name) {
            key = sort.key;
            return true;
        }
    }
    return false;
}

std::string sortNameList() {
    std::vector<std::string> names;
    for (const SortName& sort : kSortNames) {
        names.emplace_back(sort.name);
    }
    return orList(names);
}

bool addListedCandidates(const std::string& path, const PlayerManager& pool, BestTeamSearch& search,
                         std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": the file cannot be opened");
        return false;
    }
    std::vector<std::string> rosterNames;
    // Names are gathered from every position's roster, so a player on two rosters appears twice in
    // what the matcher is given.
    for (const std::vector<Player>& roster : pool.positionPlayers) {
        for (const Player& player : roster) {
            rosterNames.push_back(player.name);
        }
    }
    const NameMatcher matcher(rosterNames);
    std::set<std::string> chosen;
    std::string line;
    for (unsigned number = 1; readLine(in, line); ++number) {
        // The three-byte prefix is dropped from the first line only; trimming happens before the #
        // test, so an indented # line is skipped too.
        const std::string name = trimWhitespace(
            number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0 ? line.substr(3) : line);
        if (name.empty() || name[0] == '#') {
            continue;
        }
        const NameMatch match = matcher.match(name);
        // Any other kind of match is reported with close suggestions, and reading goes on so that
        // each bad line gets its own message.
        if (match.kind == MatchKind::Exact || match.kind == MatchKind::Alias ||
            match.kind == MatchKind::Folded) {
            // A set, so a name listed twice, or two lines matching one roster name, adds that
            // player once per position.
            chosen.insert(match.rosterName);
            continue;
        }
        errors.push_back(path + " line " + std::to_string(number) + ": '" + name +
                         "' is on no roster" + closeNamesNote(matcher.suggestions(name)));
    }
    // Adding waits for the whole file and follows position and roster order rather than file
    // order; matched players are added even when other lines failed.
    for (unsigned position = 0; position < pool.positionCount; ++position) {
        for (const Player& player : pool.positionPlayers[position]) {
            if (chosen.count(player.name) != 0) {
                search.addCandidate(position, player);
            }
        }
    }
    return errors.empty();
}

std::vector<std::string> shortPositions(const PlayerManager& pool, const BestTeamSearch& search) {
    std::vector<std::string> lines;
    for (unsigned position = 0; position < pool.positionCount; ++position) {
        const unsigned count = search.candidateCount(position);
        if (count < pool.picksPerPosition[position]) {
            lines.push_back(pool.pluralNames[position] + ": " + std::to_string(count) + " of " +
                            std::to_string(pool.picksPerPosition[position]));
        }
    }
    return lines;
}

}  // namespace rostrix
