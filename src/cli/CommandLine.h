#pragma once

#include <ostream>

namespace rostrix {

// Reads the subcommand and its options and runs it: results on `out`, messages on `err`.
// Returns the exit status: 0 done, 1 refused or problems found, 2 a wrong command line.
int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace rostrix
