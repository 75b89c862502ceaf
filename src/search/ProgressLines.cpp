/*
 * Writes all the progress lines of a run in one pass. Each count is formatted by hand into a large
 * buffer that is flushed in chunks of 64 KiB. The total's text is formatted once by the stream and
 * repeated on every line.
 */
#include "ProgressLines.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <vector>

namespace rostrix {

namespace {

// Writes `value` in scientific notation with two decimals at `out`; returns the end.
char* writeScientific2(char* out, std::uint64_t value) {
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
        // Rounds the dropped digits half to even on the third digit. Example: 1225000 gives
        // leading 122 and rest 5000, equal to unit - rest; 122 is even, so the result is 1.22e+06.
        // 9995000 rounds 999 up to 1000, which becomes 1.00e+07.
        if (rest > unit - rest || (rest == unit - rest && leading % 2 == 1)) {
            ++leading;
        }
        if (leading == 1000) {
            leading = 100;
            ++exponent;
        }
    }
    *out++ = static_cast<char>('0' + leading / 100);
    *out++ = '.';
    *out++ = static_cast<char>('0' + leading / 10 % 10);
    *out++ = static_cast<char>('0' + leading % 10);
    *out++ = 'e';
    *out++ = '+';
    *out++ = static_cast<char>('0' + exponent / 10);  // below 20 for 64-bit values
    *out++ = static_cast<char>('0' + exponent % 10);
    return out;
}

}  // namespace

void appendScientific2(std::string& text, std::uint64_t value) {
    char buffer[16];
    text.append(buffer, writeScientific2(buffer, value));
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
    // The 16 spare bytes take a number's 8 characters, and the tail its own room, past the chunk
    // mark, because a flush only follows a write.
    std::vector<char> buffer(chunkSize + 16 + tail.size());
    char* end = buffer.data();
    for (std::uint64_t line = 1; line <= lines; ++line) {
        end = writeScientific2(end, line * progressInterval);
        end = std::copy(tail.begin(), tail.end(), end);
        if (static_cast<std::size_t>(end - buffer.data()) >= chunkSize) {
            out.write(buffer.data(), end - buffer.data());
            end = buffer.data();
        }
    }
    out.write(buffer.data(), end - buffer.data());
    // Sets the notation even though the lines were written by hand, so the stream ends as a
    // line-by-line writer would leave it.
    out << std::scientific << std::setprecision(2);
}

}  // namespace rostrix
