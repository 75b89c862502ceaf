#pragma once

#include <functional>
#include <string>
#include <vector>

#include "import/ColumnMapping.h"
#include "import/ImportedWeek.h"

namespace rostrix {

// The text of a weekly file in the store's format (one value per line, each ended by CR LF).
// Entries are laid out in a fixed order, whatever the CSV's order, so that the same week
// always gives the same bytes: player info team by team, then position by position
// (`positionOf` a roster name), then by name; statistics by season points, most first, then by
// name; games by team. Names and teams compare byte by byte.
std::string weekFileText(WeekFileKind kind, std::vector<ImportedEntry> entries,
                         const std::function<unsigned(const std::string&)>& positionOf);

}  // namespace rostrix
