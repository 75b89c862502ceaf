#pragma once

#include <functional>

namespace rostrix {

// The end of the process after a successful pool creation. Tests put a recorder in place of
// the real exit so that they never end the test runner.

using ExitFunction = std::function<void(int status)>;

// Flushes the console, then ends the process with `status` through the current exit function.
void exitProcess(int status);

// Installs `function` as the exit function and returns the one it replaces.
ExitFunction setExitFunction(ExitFunction function);

}  // namespace rostrix
