#pragma once

#include <ostream>
#include <string>

namespace CLI {
class App;
}

namespace rostrix {

struct CommandRun;

// Reads a pool as the window does and reports, without changing anything, what would make the
// window show wrong or missing figures: gaps and unequal lengths of the weekly series, roster
// players missing from a week, names no roster has, teams without a games line, values that are
// not numbers, season totals that shrink, costs above the cap, names listed twice. One line per
// finding on `out`; returns 0 only when there is none.
int runCheck(const std::string& poolName, std::ostream& out, std::ostream& err);

// Adds the "check" subcommand with its options to `app`; when it is the one given, it runs
// with `run`'s streams and leaves its exit status there.
void addCheckCommand(CLI::App& app, CommandRun& run);

}  // namespace rostrix
