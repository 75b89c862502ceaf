/*
 * Adds the --pool, --weights and --week options that several subcommands share; bad weights or a
 * bad week number are parse errors with exit status 2.
 */
#include "cli/CommandOptions.h"

#include <CLI/CLI.hpp>

#include "cli/WeekChoice.h"

namespace rostrix {

void addPoolOption(CLI::App& command, std::string& pool) {
    command.add_option("--pool", pool, "the pool's name in data/pools.dat")->required();
}

void addWeightsOption(CLI::App& command, std::string& weights) {
    command
        .add_option("--weights", weights,
                    "week weights 0 to 100 from week 1, such as 1,1,2,3 (default all 1)")
        ->check(CLI::Validator([](const std::string& text) { return weekWeightsFault(text); }, "",
                               "weights"));
}

CLI::Option* addWeekOption(CLI::App& command, std::optional<unsigned>& week,
                           const std::string& description) {
    return command.add_option("--week", week, description)
        ->transform(
            [](std::string text) {
                // Only digits are accepted: a sign, a blank or an empty value is refused.
                if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
                    throw CLI::ValidationError("--week", text + " is not a decimal week number");
                }
                // "015" becomes "15" and "000" becomes "0" before CLI11 converts the value.
                const size_t first = text.find_first_not_of('0');
                return first == std::string::npos ? std::string("0") : text.substr(first);
            },
            "", "");
}

}  // namespace rostrix
