#include "app/DebugConsole.h"

#include <cstdio>

namespace rostrix {

DebugConsole::DebugConsole() {
    // Line buffering must be chosen before anything is written to standard output.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    terminal = std::cout.rdbuf(&discard);
}

DebugConsole::~DebugConsole() {
    open();
}

void DebugConsole::open() {
    if (terminal == nullptr) {
        return;
    }
    std::cout.rdbuf(terminal);
    std::cout.clear();
    terminal = nullptr;
}

}  // namespace rostrix
