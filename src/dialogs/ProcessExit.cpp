/*
 * Ends the process through a replaceable exit function, std::exit by default, after flushing both
 * std::cout and the C stdout stream so buffered console text reaches the output first.
 */
#include "dialogs/ProcessExit.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace rostrix {

namespace {

ExitFunction& currentExitFunction() {
    static ExitFunction function = [](int status) { std::exit(status); };
    return function;
}

}  // namespace

void exitProcess(int status) {
    std::cout.flush();
    std::fflush(stdout);
    currentExitFunction()(status);
}

ExitFunction setExitFunction(ExitFunction function) {
    return std::exchange(currentExitFunction(), std::move(function));
}

}  // namespace rostrix
