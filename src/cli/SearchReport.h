#pragma once

#include <string>
#include <vector>

#include "data/PlayerManager.h"
#include "search/ExactCount.h"
#include "search/TeamCombination.h"

namespace rostrix {

// What a search found, for printing.
struct SearchResult {
    std::string pool;
    unsigned weekNumber = 0;  // from 1
    double salaryCap = 0;     // +infinity when the pool has no cap
    double possibleTeams = 0;
    std::vector<TeamCombination> teams;
    // The exact counts of teams tried and of teams within the cap (each person once).
    ExactCount triedTeams = 0;
    ExactCount validTeams = 0;
};

// Each team: its rank, points and cost, then its players (position, name, team, cost,
// projected points) position by position. Text for reading, CSV (a row per player, then a
// two-line table of the counts of teams tried and valid) and JSON (the counts as integers of
// every digit).
std::string searchReportText(const SearchResult& result, const PlayerManager& pool);
std::string searchReportCsv(const SearchResult& result, const PlayerManager& pool);
std::string searchReportJson(const SearchResult& result, const PlayerManager& pool);

// The report formats by name, in the order help and messages list them.
struct ReportFormat {
    const char* name;
    std::string (*write)(const SearchResult& result, const PlayerManager& pool);
};
inline constexpr ReportFormat kReportFormats[] = {
    {"text", searchReportText},
    {"csv", searchReportCsv},
    {"json", searchReportJson},
};

// Whether `text` is not valid UTF-8 (JSON then shows its bad bytes as U+FFFD).
bool holdsInvalidUtf8(const std::string& text);

// The format of that name, or nullptr.
const ReportFormat* reportFormatNamed(const std::string& name);
// Every format's name.
std::vector<std::string> reportFormatNames();

}  // namespace rostrix
