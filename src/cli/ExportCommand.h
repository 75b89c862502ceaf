#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace CLI {
class App;
}

namespace rostrix {

struct CommandRun;

struct ExportOptions {
    std::string pool;
    std::optional<unsigned> week;  // default: the last week of statistics
    bool allWeeks = false;
    std::string weights;  // "1,2,3"; weeks not given weigh 1
    std::string output;   // a file, or standard output when empty or "-"
    bool force = false;   // replace an existing output file
};

// Writes a week of a pool (or every week) as CSV, one row per roster entry: Week, Name,
// Position, Team, Cost, Points, Games as the week's files list them (empty where a file does
// not list the player), then the figures the window shows for that week. Importing the rows of
// one week gives back the same weekly files. Returns the exit status.
int runExport(const ExportOptions& options, std::ostream& out, std::ostream& err);

// Adds the "export" subcommand with its options to `app`; when it is the one given, it runs
// with `run`'s streams and leaves its exit status there.
void addExportCommand(CLI::App& app, CommandRun& run);

}  // namespace rostrix
