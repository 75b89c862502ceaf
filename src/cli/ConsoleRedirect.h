#pragma once

#include <iostream>
#include <sstream>

namespace rostrix {

// While it lives, what the data store and the search print on std::cout goes to `target`
// instead, so that standard output carries only the command's own result. Afterwards std::cout
// gets back its buffer and its number format (the search leaves a notation in force).
class ConsoleRedirect {
public:
    explicit ConsoleRedirect(std::streambuf* target)
        : previousBuffer(std::cout.rdbuf(target)),
          previousFlags(std::cout.flags()),
          previousPrecision(std::cout.precision()) {}
    ~ConsoleRedirect() {
        std::cout.flush();
        std::cout.rdbuf(previousBuffer);
        std::cout.flags(previousFlags);
        std::cout.precision(previousPrecision);
    }
    ConsoleRedirect(const ConsoleRedirect&) = delete;
    ConsoleRedirect& operator=(const ConsoleRedirect&) = delete;

private:
    std::streambuf* previousBuffer;
    std::ios_base::fmtflags previousFlags;
    std::streamsize previousPrecision;
};

}  // namespace rostrix
