#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace rostrix {

// The options that several commands share, worded alike.
void addPoolOption(CLI::App& command, std::string& pool);
void addWeightsOption(CLI::App& command, std::string& weights);
// --week: a decimal week number; leading zeros are only zeros (015 is week 15, not octal).
CLI::Option* addWeekOption(CLI::App& command, std::optional<unsigned>& week,
                           const std::string& description);

}  // namespace rostrix
