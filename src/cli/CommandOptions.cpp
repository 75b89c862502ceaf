#include "cli/CommandOptions.h"

#include <CLI/CLI.hpp>

namespace rostrix {

void addPoolOption(CLI::App& command, std::string& pool) {
    command.add_option("--pool", pool, "the pool's name in data/pools.dat")->required();
}

void addWeightsOption(CLI::App& command, std::string& weights) {
    command.add_option("--weights", weights,
                       "week weights 0 to 100 from week 1, such as 1,1,2,3 (default all 1)");
}

}  // namespace rostrix
