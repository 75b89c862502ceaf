#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace CLI {
class App;
}

namespace rostrix {

struct CommandRun;

struct SearchOptions {
    std::string pool;
    std::optional<unsigned> week;     // default: the last week, as the window selects
    std::string weights;              // "1,2,3"; weeks not given weigh 1
    std::string candidates = "auto";  // auto, all, or a file of names, one per line
    std::string sort = "rating";      // the list order Auto Add takes its players from
    int keep = 25;
    std::string format = "text";  // text, csv or json
};

// Runs the window's search headlessly: the same candidates rule, the same engine and the same
// kept teams. The teams go to `out`; the search's own console lines go to standard error.
int runSearch(const SearchOptions& options, std::ostream& out, std::ostream& err);

// Adds the "search" subcommand with its options to `app`; when it is the one given, it runs
// with `run`'s streams and leaves its exit status there.
void addSearchCommand(CLI::App& app, CommandRun& run);

}  // namespace rostrix
