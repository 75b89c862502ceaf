#include "search/ExactCount.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace rostrix {

namespace {

// Up to 2^53 a double holds every count exactly, so the stream's own text is the exact text.
constexpr ExactCount kLargestExactDouble = ExactCount{1} << 53;

// Writes the decimal digits of `value` ending at `end`; returns where they begin. 128-bit
// division is slow, so it is used only to split off 19-digit blocks.
char* writeDigitsBackwards(char* end, ExactCount value) {
    constexpr std::uint64_t kBlock = 10000000000000000000ULL;  // 10^19
    while (value > ExactCount{UINT64_MAX}) {
        std::uint64_t low = static_cast<std::uint64_t>(value % kBlock);
        value /= kBlock;
        for (int d = 0; d < 19; ++d) {
            *--end = static_cast<char>('0' + low % 10);
            low /= 10;
        }
    }
    std::uint64_t rest = static_cast<std::uint64_t>(value);
    do {
        *--end = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    return end;
}

}  // namespace

std::string decimalText(ExactCount value) {
    char buffer[48];
    char* const end = buffer + sizeof buffer;
    return std::string(writeDigitsBackwards(end, value), end);
}

void appendScientific(std::string& text, ExactCount value, int precision) {
    assert(precision >= 0 && precision < 38);
    char buffer[48];
    char* const end = buffer + sizeof buffer;
    const char* const digits = writeDigitsBackwards(end, value);
    const std::size_t digitCount = static_cast<std::size_t>(end - digits);
    const std::size_t significant = static_cast<std::size_t>(precision) + 1;
    int exponent = static_cast<int>(digitCount) - 1;
    char leading[48];
    const std::size_t taken = std::min(significant, digitCount);
    std::copy(digits, digits + taken, leading);
    std::fill(leading + taken, leading + significant, '0');
    if (digitCount > significant) {
        // Round half to even on the exact value.
        const char next = digits[significant];
        const bool restNonZero =
            std::find_if(digits + significant + 1, digits + digitCount,
                         [](char c) { return c != '0'; }) != digits + digitCount;
        const bool odd = (leading[significant - 1] - '0') % 2 == 1;
        if (next > '5' || (next == '5' && (restNonZero || odd))) {
            std::size_t i = significant;
            while (i > 0 && leading[i - 1] == '9') {
                leading[--i] = '0';
            }
            if (i == 0) {
                leading[0] = '1';  // 9.99 rounds to 1.00 of the next power of ten
                ++exponent;
            } else {
                ++leading[i - 1];
            }
        }
    }
    char out[64];
    char* at = out;
    *at++ = leading[0];
    if (precision > 0) {
        *at++ = '.';
        at = std::copy(leading + 1, leading + significant, at);
    }
    *at++ = 'e';
    *at++ = '+';
    *at++ = static_cast<char>('0' + exponent / 10);
    *at++ = static_cast<char>('0' + exponent % 10);
    text.append(out, at);
}

void writeCount(std::ostream& out, ExactCount value) {
    if (value <= kLargestExactDouble) {
        out << static_cast<double>(static_cast<std::uint64_t>(value));
        return;
    }
    const std::ios_base::fmtflags notation = out.flags() & std::ios_base::floatfield;
    const int precision = static_cast<int>(std::clamp<std::streamsize>(out.precision(), 0, 30));
    std::string text;
    if (notation == std::ios_base::fixed) {
        text = decimalText(value);
        if (precision > 0) {
            text += '.';
            text.append(static_cast<std::size_t>(precision), '0');
        }
    } else if (notation == std::ios_base::scientific) {
        appendScientific(text, value, precision);
    } else {
        // General notation shows only a few digits: the double's text is as good.
        out << static_cast<double>(value);
        return;
    }
    out << text;
}

}  // namespace rostrix
