#pragma once

#include <string>

namespace CLI {
class App;
}

namespace rostrix {

// The options that several commands share, worded alike.
void addPoolOption(CLI::App& command, std::string& pool);
void addWeightsOption(CLI::App& command, std::string& weights);

}  // namespace rostrix
