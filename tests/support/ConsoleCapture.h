#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace rostrix {

// Collects everything written to std::cout while it lives, then puts back the stream's buffer
// and its number format (the search leaves a notation in force).
class ConsoleCapture {
public:
    ConsoleCapture()
        : previousBuffer(std::cout.rdbuf(captured.rdbuf())),
          previousFlags(std::cout.flags()),
          previousPrecision(std::cout.precision()) {}
    ~ConsoleCapture() {
        std::cout.rdbuf(previousBuffer);
        std::cout.flags(previousFlags);
        std::cout.precision(previousPrecision);
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::string text() const { return captured.str(); }
    // Forgets what was written so far.
    void clear() { captured.str(std::string()); }

private:
    std::ostringstream captured;
    std::streambuf* previousBuffer;
    std::ios_base::fmtflags previousFlags;
    std::streamsize previousPrecision;
};

}  // namespace rostrix
