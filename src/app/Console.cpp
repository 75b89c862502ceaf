#include "Console.h"

#include <cstdio>
#include <iostream>

void openDebugConsole() {
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    // Keep std::cout on stdio's buffer so both stay in order.
    std::ios::sync_with_stdio(true);
}
