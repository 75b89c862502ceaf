/*
 * Finds and reads the weekly files of one series the way the store sees them. Paths come from
 * poolfiles::weekly, and the number of files the store reads comes from a scan by a fresh
 * WeeklyFileSeries. unreadWeekNumbers lists the files on disk numbered beyond that count.
 * readWeekFile groups a file's trimmed lines into entries of the series' linesPerEntry lines each.
 */
#include "data/WeekFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/PoolFiles.h"
#include "data/TextUtil.h"
#include "data/WeeklyFileSeries.h"

namespace rostrix {

std::string weekFilePath(const std::string& directory, const WeekSeries& series, unsigned number) {
    return poolfiles::weekly(directory, series.stem, number);
}

// A fresh series has read nothing, so filesAhead counts from file 1 up to the first missing one,
// capped at WeeklyFileSeries::kMaxWeeklyFiles.
unsigned weekFileCount(const std::string& directory, const WeekSeries& series) {
    return WeeklyFileSeries(directory, series.stem).filesAhead();
}

std::vector<unsigned> unreadWeekNumbers(const std::string& directory, const WeekSeries& series) {
    const unsigned read = weekFileCount(directory, series);
    const std::string stem = series.stem;
    std::vector<unsigned> numbers;
    std::error_code error;
    // The error_code overload makes a directory that cannot be listed yield no entries and an
    // empty result instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        // At least one character must lie between the stem and ".txt". For example, stem "games"
        // needs a name longer than 9, and "games12.txt" has 11.
        if (name.size() <= stem.size() + 4 || name.rfind(stem, 0) != 0 ||
            name.substr(name.size() - 4) != ".txt") {
            continue;
        }
        // The part between stem and suffix: "games12.txt" gives "12".
        const std::string digits = name.substr(stem.size(), name.size() - stem.size() - 4);
        unsigned number = 0;
        // Rejects a number written with a leading zero, such as "games07.txt", and any name whose
        // middle holds a non-digit.
        const bool plainNumber =
            digits[0] != '0' &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        // Under 9 digits keeps the value below 100000000, inside unsigned. Only numbers past the
        // read count are kept: with files 1, 2 and 4, read is 2 and only 4 is listed.
        if (plainNumber && digits.size() < 9 && readUnsigned(digits, number) && number > read) {
            numbers.push_back(number);
        }
    }
    // Directory iteration order is unspecified, so the numbers are sorted.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool readWeekFile(const std::string& path, const WeekSeries& series,
                  std::vector<WeekFileEntry>& entries) {
    // Cleared first, so a file that fails to open leaves no stale entries.
    entries.clear();
    std::ifstream in;
    if (!poolfiles::openRegularFile(path, in)) {
        return false;
    }
    std::string line;
    for (unsigned number = 1; readLine(in, line); ++number) {
        if ((number - 1) % series.linesPerEntry == 0) {
            entries.push_back(WeekFileEntry{number, {}});
        }
        entries.back().values.push_back(trimWhitespace(line));
    }
    return true;
}

}  // namespace rostrix
