#pragma once

#include <string>
#include <vector>

namespace rostrix {

// The three weekly file series of a pool as they lie on disk, read line by line the way the
// loaders read them, for whoever needs to see which names a file lists (the loaders carry an
// absent player's last week over, so the loaded pool does not show it).
struct WeekSeries {
    const char* stem;        // "pl-info", "pl-stats", "games"
    unsigned linesPerEntry;  // 3, 3, 2
};

inline constexpr WeekSeries kInfoSeries{"pl-info", 3};
inline constexpr WeekSeries kStatsSeries{"pl-stats", 3};
inline constexpr WeekSeries kGamesSeries{"games", 2};

// "<directory>/<stem><number>.txt".
std::string weekFilePath(const std::string& directory, const WeekSeries& series, unsigned number);

// How many files of the series the store reads: numbers 1, 2, ... up to the first that is not a
// readable regular file, and never more than a series holds.
unsigned weekFileCount(const std::string& directory, const WeekSeries& series);

// Numbers of files of the series that exist beyond the first missing number, which the store
// never reads.
std::vector<unsigned> unreadWeekNumbers(const std::string& directory, const WeekSeries& series);

// One entry of a weekly file: its trimmed lines (name, then values) and the line of its first.
struct WeekFileEntry {
    unsigned line = 0;
    std::vector<std::string> values;
};

// The entries of one file, in file order; the last one may hold fewer lines than an entry
// should. False when the file cannot be opened.
bool readWeekFile(const std::string& path, const WeekSeries& series,
                  std::vector<WeekFileEntry>& entries);

}  // namespace rostrix
