#pragma once

#include <ostream>

namespace rostrix {

// Reads the subcommand and its options and runs it: results on `out`, messages on `err`, where
// errors come first, each on a line of its own beginning "error: ". Returns the exit status:
// 0 done, 1 problems found (check) or input refused, 2 a wrong command line or a file named on
// it (or ./data/ itself) that cannot be read.
int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace rostrix
