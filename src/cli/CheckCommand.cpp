/*
 * Implements the check subcommand, which opens a pool and reports problems in its files without
 * changing them. PoolCheck reads the settings, the rosters and the three weekly series (games,
 * player info, statistics) straight from the pool directory and adds each problem as a line of
 * text to its findings. run fixes the order: the series counts and the teams of every games file
 * must be known before any week is checked. runCheck prints the findings, then notes on names
 * listed at several positions, and returns 1 when there is any finding; addCheckCommand registers
 * the command with CLI11.
 */
#include "cli/CheckCommand.h"

#include <CLI/CLI.hpp>
#include <cmath>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "cli/CommandOptions.h"
#include "cli/CommandRun.h"
#include "cli/PoolSession.h"
#include "cli/SearchSetup.h"
#include "data/NumberText.h"
#include "data/TextUtil.h"
#include "data/WeekFiles.h"
#include "import/NameMatcher.h"
#include "import/TextList.h"

namespace rostrix {

namespace {

// With no slash, npos + 1 wraps to 0 and the whole path is returned.
std::string fileName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

class PoolCheck {
public:
    explicit PoolCheck(PoolSession& session)
        : pool(session.pool()), directory(session.directory()), matcher(session.rosterNames()) {}

    std::vector<std::string> run() {
        checkSettings();
        checkRosters();
        checkSeries();
        collectTeams();
        // Every week that any series reaches is visited; checkInfo and checkStats return early for
        // weeks past their own series.
        const unsigned weeks = std::max({counts[0], counts[1], counts[2]});
        for (unsigned number = 1; number <= weeks; ++number) {
            const std::map<std::string, double> games = checkGames(number);
            checkInfo(number, games);
            checkStats(number);
        }
        return findings;
    }

private:
    void report(const std::string& text) { findings.push_back(text); }

    // The numbers to pick: the store reads "-1" or "two" as some other number without a word.
    void checkSettings() {
        std::ifstream in(directory + "/settings.txt", std::ios::binary);
        std::string line;
        const unsigned first = 5 + 2 * pool.positionCount;
        for (unsigned number = 1; readLine(in, line) && number < first + pool.positionCount;
             ++number) {
            if (number < first) {
                continue;
            }
            const std::string text = trimWhitespace(line);
            const std::optional<double> picks = parseFileNumber(text);
            // Rejects text that does not parse, values below 1 and fractions such as 2.5.
            if (!picks || *picks < 1 || *picks != std::floor(*picks)) {
                // number - first is the index of the position whose line this is.
                report("settings.txt line " + std::to_string(number) + ": the number of " +
                       pool.pluralNames[number - first] + " to pick, '" + text +
                       "', is not a whole number of 1 or more");
            }
        }
    }

    // Every team some games file lists, so that a week's file can be checked for the others.
    void collectTeams() {
        // Only the games files up to counts[0] are read, the weeks the series actually has.
        for (unsigned number = 1; number <= counts[0]; ++number) {
            std::vector<WeekFileEntry> entries;
            readWeekFile(weekFilePath(directory, kGamesSeries, number), kGamesSeries, entries);
            for (const WeekFileEntry& entry : entries) {
                allTeams.insert(entry.values[0]);
            }
        }
    }

    void checkRosters() {
        for (unsigned position = 0; position < pool.positionCount; ++position) {
            const std::string path = directory + "/pl-pos-" + pool.pluralNames[position] + ".txt";
            std::ifstream in(path, std::ios::binary);
            if (!in) {
                report(fileName(path) + " is missing: the " + pool.pluralNames[position] +
                       " have no players");
                continue;
            }
            std::map<std::string, unsigned> firstLine;
            std::string line;
            for (unsigned number = 1; readLine(in, line); ++number) {
                const std::string name = trimWhitespace(line);
                const std::string where = fileName(path) + " line " + std::to_string(number);
                if (name.empty()) {
                    report(where + ": an empty name");
                } else if (!firstLine.emplace(name, number).second) {
                    report(where + ": " + name + " is listed again (first on line " +
                           std::to_string(firstLine[name]) + ")");
                }
            }
        }
    }

    void checkSeries() {
        const WeekSeries* series[] = {&kGamesSeries, &kInfoSeries, &kStatsSeries};
        for (size_t i = 0; i < 3; ++i) {
            // Each series is counted up to its first missing file; numbered files after that gap
            // are reported as never read.
            counts[i] = weekFileCount(directory, *series[i]);
            for (unsigned number : unreadWeekNumbers(directory, *series[i])) {
                report(fileName(weekFilePath(directory, *series[i], number)) + " is never read: " +
                       fileName(weekFilePath(directory, *series[i], counts[i] + 1)) +
                       " is missing, and each series is read up to its first missing week");
            }
        }
        if (counts[2] == 0) {
            report("no pl-stats1.txt: the pool has no week to show or search");
        }
        if (counts[0] != counts[1] || counts[1] != counts[2]) {
            report("the weekly series differ in length: games " + std::to_string(counts[0]) +
                   ", pl-info " + std::to_string(counts[1]) + ", pl-stats " +
                   std::to_string(counts[2]) + " weeks (every week shown needs all three files)");
        }
        // Without a salary cap there is no cap file or weekly cap to check.
        if (pool.salaryCapType == SalaryCapType::None) {
            return;
        }
        checkCapLines();
        // searchCap is asked for every statistics week, 0-based, and any failure message it gives
        // becomes a finding.
        for (unsigned number = 1; number <= counts[2]; ++number) {
            double cap = 0;
            std::string message;
            if (!searchCap(static_cast<int>(number) - 1, pool.salaryCapType, pool.salaryCaps, cap,
                           message)) {
                report(message);
            }
        }
    }

    // A cap line that is not a number gives the week the cap of the line before.
    void checkCapLines() {
        std::ifstream in(directory + "/salarycap.txt", std::ios::binary);
        if (!in) {
            report("salarycap.txt is missing: the pool has a salary cap but no cap is listed");
            return;
        }
        std::string line;
        for (unsigned number = 1; readLine(in, line); ++number) {
            // Each line goes through value only for its report; the number itself is not kept.
            value("salarycap.txt line " + std::to_string(number), "cap", line, false);
        }
    }

    // Reads a weekly file; reports a last entry that lacks lines. Empty when the file is missing.
    std::vector<WeekFileEntry> entriesOf(const WeekSeries& series, unsigned number,
                                         const std::string& what) {
        std::vector<WeekFileEntry> entries;
        const std::string path = weekFilePath(directory, series, number);
        // A last entry with fewer values than linesPerEntry is reported and dropped, so the
        // callers can index every value of the entries they get.
        if (readWeekFile(path, series, entries) && !entries.empty() &&
            entries.back().values.size() < series.linesPerEntry) {
            report(fileName(path) + " line " + std::to_string(entries.back().line) +
                   ": the last entry is cut short (expected " + what + ")");
            entries.pop_back();
        }
        return entries;
    }

    // A value line that should hold a number of 0 or more (any number for points), whole for
    // season games.
    std::optional<double> value(const std::string& where, const std::string& what,
                                const std::string& text, bool whole, bool mayBeNegative = false) {
        const std::optional<double> read = parseFileNumber(text);
        // Whole means equal to its truncation to long long, so 3 passes and 3.5 fails; a negative
        // value fails unless mayBeNegative is set.
        const bool wrong = !read || (*read < 0 && !mayBeNegative) ||
                           (whole && *read != static_cast<double>(static_cast<long long>(*read)));
        if (wrong) {
            report(where + ": " + what + " '" + text + "' is not " +
                   (whole           ? "a whole number of 0 or more"
                    : mayBeNegative ? "a number"
                                    : "a number of 0 or more"));
            // No value tells the caller to skip the checks that need this number.
            return std::nullopt;
        }
        return read;
    }

    std::map<std::string, double> checkGames(unsigned number) {
        std::map<std::string, double> games;
        std::map<std::string, unsigned> firstLine;
        const std::string file = fileName(weekFilePath(directory, kGamesSeries, number));
        for (const WeekFileEntry& entry : entriesOf(kGamesSeries, number, "a team and its games")) {
            const std::string where = file + " line " + std::to_string(entry.line);
            const std::string& team = entry.values[0];
            // Only the first line of a team counts; a repeat is reported and its games are
            // ignored.
            if (!firstLine.emplace(team, entry.line).second) {
                report(where + ": " + team + " is listed again (first on line " +
                       std::to_string(firstLine[team]) + "); only the first counts");
                continue;
            }
            // A games value that fails is reported and taken as 0 games.
            games[team] = value(where, "games", entry.values[1], false).value_or(0);
        }
        // Only for weeks the games series has, every team listed by any games file is expected in
        // this one.
        if (number <= counts[0]) {
            for (const std::string& team : allTeams) {
                if (firstLine.count(team) == 0) {
                    report(file + " lists no line for " + team + ", so " + team +
                           " plays 0 games that week");
                }
            }
        }
        return games;
    }

    // Names no roster has and names listed twice; returns the names the file lists.
    std::set<std::string> checkNames(const std::string& file,
                                     const std::vector<WeekFileEntry>& entries) {
        std::map<std::string, unsigned> firstLine;
        for (const WeekFileEntry& entry : entries) {
            const std::string where = file + " line " + std::to_string(entry.line);
            const std::string& name = entry.values[0];
            if (!firstLine.emplace(name, entry.line).second) {
                report(where + ": " + name + " is listed again (first on line " +
                       std::to_string(firstLine[name]) + "); only the first counts");
            } else if (matcher.match(name).kind != MatchKind::Exact) {
                const std::vector<std::string> close = matcher.suggestions(name);
                report(where + ": " + name + " is on no roster" + closeNamesNote(close));
            }
        }
        std::set<std::string> names;
        // Taken from firstLine, so each name appears once even when the file repeats it.
        for (const auto& [name, line] : firstLine) {
            names.insert(name);
        }
        return names;
    }

    void checkMissingPlayers(const std::string& file, unsigned number,
                             const std::set<std::string>& names) {
        std::vector<std::string> missing;
        // Every roster name absent from the file is gathered into one finding instead of one per
        // name.
        for (const std::string& name : matcher.names()) {
            if (names.count(name) == 0) {
                missing.push_back(name);
            }
        }
        if (!missing.empty()) {
            report(file + " lists no line for " + commaList(missing) +
                   (number == 1 ? " (they start with no team, cost 0 and no points)"
                                : " (last week's values are carried over)"));
        }
    }

    void checkInfo(unsigned number, const std::map<std::string, double>& games) {
        if (number > counts[1]) {
            return;
        }
        const std::string file = fileName(weekFilePath(directory, kInfoSeries, number));
        const std::vector<WeekFileEntry> entries =
            entriesOf(kInfoSeries, number, "a name, a team and a cost");
        checkMissingPlayers(file, number, checkNames(file, entries));
        double cap = 0;
        std::string unused;
        // capped holds only with a cap type and a cap found for this 0-based week; the message is
        // dropped because checkSeries already reports it.
        const bool capped = pool.salaryCapType != SalaryCapType::None &&
                            searchCap(static_cast<int>(number) - 1, pool.salaryCapType,
                                      pool.salaryCaps, cap, unused);
        for (const WeekFileEntry& entry : entries) {
            const std::string where = file + " line " + std::to_string(entry.line);
            // Skipped when the games series is shorter, since there is then no games file for this
            // week to compare with.
            if (number <= counts[0] && games.count(entry.values[1]) == 0) {
                report(where + ": team '" + entry.values[1] + "' of " + entry.values[0] +
                       " has no line in games" + std::to_string(number) +
                       ".txt, so it plays no games");
            }
            // entry.line is the name line, so the cost on the third line of the entry is reported
            // at entry.line + 2.
            const std::optional<double> cost = value(
                file + " line " + std::to_string(entry.line + 2), "cost", entry.values[2], false);
            if (cost && capped && *cost > cap) {
                report(where + ": " + entry.values[0] + " costs " + fileNumber(*cost) +
                       ", above the week's salary cap of " + fileNumber(cap));
            }
        }
    }

    void checkStats(unsigned number) {
        if (number > counts[2]) {
            return;
        }
        const std::string file = fileName(weekFilePath(directory, kStatsSeries, number));
        const std::vector<WeekFileEntry> entries =
            entriesOf(kStatsSeries, number, "a name, season points and season games");
        checkMissingPlayers(file, number, checkNames(file, entries));
        std::set<std::string> seen;
        for (const WeekFileEntry& entry : entries) {
            const std::string& name = entry.values[0];
            const std::string where = file + " line " + std::to_string(entry.line);
            // Points, on line + 1, may be negative; games, on line + 2, must be whole.
            const std::optional<double> points =
                value(file + " line " + std::to_string(entry.line + 1), "points", entry.values[1],
                      false, true);
            const std::optional<double> games = value(
                file + " line " + std::to_string(entry.line + 2), "games", entry.values[2], true);
            // A repeated name or a total that failed to parse stays out of the running totals;
            // checkNames has already reported a repeat.
            if (!seen.insert(name).second || !points || !games) {
                continue;
            }
            const auto last = totals.find(name);
            // Season totals must not shrink from the last week listed: 30 points in 4 games
            // followed by 28 in 5 is reported.
            if (last != totals.end() &&
                (*points < last->second.first || *games < last->second.second)) {
                report(where + ": the season totals of " + name + " shrink from " +
                       fileNumber(last->second.first) + " points in " +
                       fileNumber(last->second.second) + " games to " + fileNumber(*points) +
                       " in " + fileNumber(*games));
            }
            // Kept for comparison with the next week that lists the player.
            totals[name] = {*points, *games};
        }
    }

    PlayerManager& pool;
    std::string directory;
    NameMatcher matcher;
    unsigned counts[3] = {0, 0, 0};                           // games, pl-info, pl-stats
    std::map<std::string, std::pair<double, double>> totals;  // last season totals listed
    std::vector<std::string> findings;
    std::set<std::string> allTeams;  // listed by any games file
};

// A name listed at more than one position is one person there: a search never puts him in a
// team twice. Worth knowing, not a fault.
std::vector<std::string> dualListingNotes(const PlayerManager& pool) {
    // order records first appearance across positions so notes come out in roster order.
    std::map<std::string, std::vector<std::string>> positionsOf;
    std::vector<std::string> order;
    for (unsigned position = 0; position < pool.positionCount; ++position) {
        std::set<std::string> here;
        for (const Player& player : pool.positionPlayers[position]) {
            // A name repeated within one position names that position once only.
            if (!here.insert(player.name).second) {
                continue;
            }
            std::vector<std::string>& positions = positionsOf[player.name];
            if (positions.empty()) {
                order.push_back(player.name);
            }
            positions.push_back(pool.pluralNames[position]);
        }
    }
    std::vector<std::string> notes;
    for (const std::string& name : order) {
        const std::vector<std::string>& positions = positionsOf[name];
        // Only a name held at two or more positions gets a note.
        if (positions.size() > 1) {
            notes.push_back("Note: " + name + " is listed at " + commaList(positions) +
                            "; a team takes him at one of them only");
        }
    }
    return notes;
}

}  // namespace

int runCheck(const std::string& poolName, std::ostream& out, std::ostream& err) {
    PoolSession session(err);
    // A nonzero status from opening the pool is returned as is, before any check runs.
    if (const int status = session.openFully(poolName, err); status != 0) {
        return status;
    }
    const std::vector<std::string> findings = PoolCheck(session).run();
    for (const std::string& finding : findings) {
        out << finding << "\n";
    }
    // Notes are printed but not counted, so notes alone never make the status 1.
    for (const std::string& note : dualListingNotes(session.pool())) {
        out << note << "\n";
    }
    if (findings.empty()) {
        out << "No problems found in " << poolName << ".\n";
        return 0;
    }
    out << findings.size() << (findings.size() == 1 ? " problem" : " problems") << " found in "
        << poolName << ".\n";
    return 1;
}

void addCheckCommand(CLI::App& app, CommandRun& run) {
    // Shared so that the option, filled during parsing, and the callback, run afterwards, see the
    // same string.
    auto pool = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand(
        "check",
        "Report what is missing or inconsistent in a pool's files; changes nothing. "
        "Exit status 0 only when nothing is found.");
    addPoolOption(*command, *pool);
    command->footer("Example:\n  rostrix-cli check --pool Demo_Pool");
    // run is captured by reference, so it must outlive parsing; the callback stores the command's
    // status in it.
    command->callback([pool, &run] { run.status = runCheck(*pool, run.out, run.err); });
}

}  // namespace rostrix
