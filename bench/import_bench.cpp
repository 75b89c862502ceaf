// Reading a league-sized table against a pool's rosters: every row's name is matched, and rows
// on no roster are skipped without looking for close names.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "import/ColumnMapping.h"
#include "import/CsvTable.h"
#include "import/ImportedWeek.h"
#include "import/NameMatcher.h"

namespace rostrix {

namespace {

const char* const kFirst[] = {"Arlen", "Brisk", "Corwin", "Dax",    "Elbe",  "Fenn",   "Gault",
                              "Hale",  "Ivo",   "Jarek",  "Kellan", "Lorne", "Maddox", "Nils"};
const char* const kLast[] = {"Kellfield", "Marrow",   "Ostley", "Pellin", "Quarry",
                             "Rusk",      "Stannard", "Thorne", "Umber",  "Vance",
                             "Wexley",    "Yarrow",   "Zell"};

std::string playerName(size_t i) {
    return std::string(kFirst[i % 14]) + " " + kLast[(i / 14) % 13] + " " + std::to_string(i);
}

// A table of `rows` players, the first 170 of them on the rosters, in CSV text.
std::string leagueTable(size_t rows) {
    std::string text = "Player,Tm,Salary,PTS,GP\n";
    for (size_t i = 0; i < rows; ++i) {
        text += playerName(i) + ",T" + std::to_string(i % 32) + ",\"$1,650,000\"," +
                std::to_string(i % 90) + "," + std::to_string(i % 82) + "\n";
    }
    return text;
}

void importTable(benchmark::State& state) {
    const auto rows = static_cast<size_t>(state.range(0));
    std::vector<std::string> roster;
    for (size_t i = 0; i < 170; ++i) {
        roster.push_back(playerName(i));
    }
    const NameMatcher matcher(roster);
    const std::string text = leagueTable(rows);
    for (auto _ : state) {
        CsvTable table;
        ColumnChoice choice;
        std::string message;
        if (!readCsvBytes(text, "league.csv", CsvReadOptions{}, table, message) ||
            !chooseColumns(table, WeekFileKind::Info, {}, std::nullopt, choice, message)) {
            state.SkipWithError(message.c_str());
            break;
        }
        const ImportedWeek week = readImportedWeek(table, WeekFileKind::Info, choice, matcher, {});
        benchmark::DoNotOptimize(week.entries.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Close names for every roster player among a table's names on no roster.
void closeNamesForRoster(benchmark::State& state) {
    const auto rows = static_cast<size_t>(state.range(0));
    std::vector<std::string> tableNames;
    for (size_t i = 170; i < rows; ++i) {
        tableNames.push_back(playerName(i));
    }
    for (auto _ : state) {
        const CloseNameIndex index(tableNames);
        size_t found = 0;
        for (size_t i = 0; i < 170; ++i) {
            found += index.closeTo(playerName(i)).size();
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(closeNamesForRoster)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A full league table (20,000 rows) and a million rows, 170 of them on the rosters.
BENCHMARK(importTable)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace rostrix

BENCHMARK_MAIN();
