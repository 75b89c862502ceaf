/*
 * Renders a SearchResult as text, CSV or JSON, and finds report formats by name in kReportFormats.
 * Each renderer walks the kept teams through teamMembers and reads each player's team, cost and
 * weighted points for the result's week, which is weekNumber minus one. The JSON report holds
 * placeholder strings for the tried and valid counts, which are replaced with full decimal digits
 * after the dump. holdsInvalidUtf8 lets the caller warn when the JSON dump has replaced bad bytes.
 */
#include "cli/SearchReport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "data/CsvText.h"
#include "data/NumberText.h"
#include "data/TextUtil.h"
#include "search/TeamTable.h"

namespace rostrix {

namespace {

std::vector<TeamMember> members(const TeamCombination& team, const PlayerManager& pool) {
    return teamMembers(team, pool);
}

// Converts the 1-based week to an index: weekNumber 14 gives 13.
int week(const SearchResult& result) {
    return static_cast<int>(result.weekNumber) - 1;
}

// Strings no name can give (a name's control characters are escaped in the dump).
constexpr const char* kTriedMark = "\x01tried\x01";
constexpr const char* kValidMark = "\x01valid\x01";

// Dumping the mark gives the same quoted and escaped string that the report dump wrote. Replacing
// that whole string with digits turns the field into a bare JSON number. Only the first match is
// replaced, and the text is left unchanged when the mark is absent.
void replaceMark(std::string& text, const std::string& mark, const std::string& digits) {
    const std::string quoted = nlohmann::ordered_json(mark).dump();
    const size_t at = text.find(quoted);
    if (at != std::string::npos) {
        text.replace(at, quoted.size(), digits);
    }
}

// An infinite cap means no cap, so it is shown as "none"; the JSON report writes null instead.
std::string capText(double cap) {
    return std::isinf(cap) ? std::string("none") : fileNumber(cap);
}

}  // namespace

std::string searchReportText(const SearchResult& result, const PlayerManager& pool) {
    std::ostringstream text;
    text << "Pool " << result.pool << ", week " << result.weekNumber << ", salary cap "
         << capText(result.salaryCap) << ", " << fileNumber(result.possibleTeams)
         << " possible teams\n";
    // With no kept teams, only the header line and this message are written.
    if (result.teams.empty()) {
        text << "No teams satisfied the salary cap constraint.\n";
        return text.str();
    }
    // A first pass over every team finds the widest position, name and team, so that the columns
    // line up across all ranks.
    size_t positionWidth = 0;
    size_t nameWidth = 0;
    size_t teamWidth = 0;
    for (const TeamCombination& team : result.teams) {
        for (const TeamMember& member : members(team, pool)) {
            positionWidth = std::max(positionWidth, member.position.size());
            nameWidth = std::max(nameWidth, member.player->name.size());
            teamWidth = std::max(teamWidth, member.player->teamInWeek(week(result)).name.size());
        }
    }
    for (size_t rank = 0; rank < result.teams.size(); ++rank) {
        const TeamCombination& team = result.teams[rank];
        text << "\n"
             << rank + 1 << ". Points: " << formatDouble(team.totalPoints)
             << " - Cost: " << fileNumber(team.totalCost) << "\n";
        for (const TeamMember& member : members(team, pool)) {
            const Player& player = *member.player;
            // The position, name and team are left-aligned to the widths found above; the cost is
            // right-aligned in ten characters, and the points follow.
            text << "   " << std::left << std::setw(static_cast<int>(positionWidth))
                 << member.position << "  " << std::setw(static_cast<int>(nameWidth)) << player.name
                 << "  " << std::setw(static_cast<int>(teamWidth))
                 << player.teamInWeek(week(result)).name << "  " << std::right << std::setw(10)
                 << fileNumber(player.costInWeek(week(result))) << "  "
                 << formatDouble(player.weightedProjectedPoints(week(result), team.weights))
                 << "\n";
        }
    }
    return text.str();
}

std::string searchReportCsv(const SearchResult& result, const PlayerManager& pool) {
    // The team rows come first, then a separate header and row for the counts, written in full
    // decimal.
    std::string text = teamTableText(teamTableRows(result.teams, pool, week(result)), ',');
    // The counts after the teams, as a table of their own, so that the team rows stay as
    // they were.
    text += csvRecord({"Teams Tried", "Valid Teams"});
    text += csvRecord({decimalText(result.triedTeams), decimalText(result.validTeams)});
    return text;
}

std::string searchReportJson(const SearchResult& result, const PlayerManager& pool) {
    nlohmann::ordered_json report;
    report["pool"] = result.pool;
    report["week"] = result.weekNumber;
    report["salaryCap"] = std::isinf(result.salaryCap) ? nlohmann::ordered_json(nullptr)
                                                       : nlohmann::ordered_json(result.salaryCap);
    report["possibleTeams"] = result.possibleTeams;
    // Counts beyond 64 bits have no JSON number type here: marked, then written in full.
    report["triedTeams"] = kTriedMark;
    report["validTeams"] = kValidMark;
    report["teams"] = nlohmann::ordered_json::array();
    for (size_t rank = 0; rank < result.teams.size(); ++rank) {
        const TeamCombination& team = result.teams[rank];
        nlohmann::ordered_json players = nlohmann::ordered_json::array();
        for (const TeamMember& member : members(team, pool)) {
            const Player& player = *member.player;
            players.push_back(
                {{"position", member.position},
                 {"name", player.name},
                 {"team", player.teamInWeek(week(result)).name},
                 {"cost", player.costInWeek(week(result))},
                 {"projectedPoints", player.weightedProjectedPoints(week(result), team.weights)}});
        }
        report["teams"].push_back({{"rank", rank + 1},
                                   {"points", team.totalPoints},
                                   {"cost", team.totalCost},
                                   {"players", players}});
    }
    // A name that is not UTF-8 is written with replacement characters rather than stopping.
    std::string text =
        report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    replaceMark(text, kTriedMark, decimalText(result.triedTeams));
    replaceMark(text, kValidMark, decimalText(result.validTeams));
    return text;
}

// A dump without the replace handler throws type_error on invalid UTF-8, so the catch reports that
// the text is not valid UTF-8.
bool holdsInvalidUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return false;
    } catch (const nlohmann::json::type_error&) {
        return true;
    }
}

// Linear search over the format table; returns null for an unknown name, which runSearch reports
// as a usage error.
const ReportFormat* reportFormatNamed(const std::string& name) {
    for (const ReportFormat& format : kReportFormats) {
        if (name == format.name) {
            return &format;
        }
    }
    return nullptr;
}

// Lists the names in table order; the search command uses them for the --format help text and its
// check.
std::vector<std::string> reportFormatNames() {
    std::vector<std::string> names;
    for (const ReportFormat& format : kReportFormats) {
        names.emplace_back(format.name);
    }
    return names;
}

}  // namespace rostrix
