#include "ProgressLines.h"

#include <iomanip>
#include <sstream>

void appendScientific2(std::string& text, std::uint64_t value) {
    int digits = 1;
    std::uint64_t scale = 1;  // 10^(digits - 1)
    while (value / scale >= 10) {
        scale *= 10;
        ++digits;
    }
    std::uint64_t leading = 0;  // the three significant digits
    int exponent = digits - 1;
    if (digits <= 3) {
        leading = value;
        for (int d = digits; d < 3; ++d) {
            leading *= 10;
        }
    } else {
        const std::uint64_t unit = scale / 100;
        leading = value / unit;
        const std::uint64_t rest = value % unit;
        if (rest > unit - rest || (rest == unit - rest && leading % 2 == 1)) {
            ++leading;
        }
        if (leading == 1000) {
            leading = 100;
            ++exponent;
        }
    }
    text += static_cast<char>('0' + leading / 100);
    text += '.';
    text += static_cast<char>('0' + leading / 10 % 10);
    text += static_cast<char>('0' + leading % 10);
    text += "e+";
    if (exponent < 10) {
        text += '0';
    }
    text += std::to_string(exponent);
}

void writeProgressLines(std::ostream& out, std::uint64_t tried, double possibleTeams) {
    const std::uint64_t lines = tried / progressInterval;
    if (lines == 0) {
        return;
    }
    std::ostringstream possibleText;
    possibleText << std::scientific << std::setprecision(2) << possibleTeams;
    std::string tail = "/";
    tail += possibleText.str();
    tail += '\n';

    constexpr std::size_t chunkSize = std::size_t{1} << 16;
    std::string buffer;
    buffer.reserve(chunkSize + 64);
    for (std::uint64_t line = 1; line <= lines; ++line) {
        appendScientific2(buffer, line * progressInterval);
        buffer += tail;
        if (buffer.size() >= chunkSize) {
            out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
        }
    }
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    out << std::scientific << std::setprecision(2);
}
