#pragma once

#include <ostream>

namespace rostrix {

// The exit status of a command line that cannot be understood.
inline constexpr int kUsageError = 2;

// What the command given on the command line writes to, and the exit status it leaves.
struct CommandRun {
    std::ostream& out;
    std::ostream& err;
    int status = 0;
};

}  // namespace rostrix
