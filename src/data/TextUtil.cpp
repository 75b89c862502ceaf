/*
 * Text helpers for the data files: line reading with CR removal, trimming, control-character
 * checks, ASCII lowercasing, lenient unsigned and decimal parsing, number formatting and CRLF line
 * endings. Both parsers skip leading blanks and ignore whatever follows the number.
 */
#include "data/TextUtil.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace rostrix {

bool readLine(std::istream& in, std::string& line) {
    // The CR is stripped even when getline fails. A CRLF file therefore reads like an LF one.
    const bool ok = static_cast<bool>(std::getline(in, line));
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return ok;
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

size_t skipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    return i;
}

}  // namespace

std::string trimWhitespace(const std::string& text) {
    return std::string(trimmedView(text));
}

std::string_view trimmedView(std::string_view text) {
    // Stripping the four characters pass after pass until nothing changes leaves exactly the
    // text between the first and the last character that is none of them.
    static constexpr std::string_view kTrimmed = " \t\r\n";
    // Only space, tab, CR and LF are trimmed; a vertical tab or form feed stays, unlike with
    // skipBlanks.
    const size_t first = text.find_first_not_of(kTrimmed);
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(kTrimmed);
    return text.substr(first, last - first + 1);
}

bool holdsControlCharacter(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Tab is allowed. Bytes from 128 up are not counted, so UTF-8 text passes.
        if ((byte < 32 && c != '\t') || byte == 127) {
            return true;
        }
    }
    return false;
}

std::string toLowerCase(const std::string& text) {
    std::string result = text;
    for (char& c : result) {
        // Converts ASCII letters only; every other byte is copied unchanged.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

bool readUnsigned(std::string_view text, unsigned& value) {
    // No sign is accepted. Digits after leading blanks are read up to the first non-digit, and the
    // rest is ignored, so "  42kg" gives 42.
    size_t i = skipBlanks(text);
    if (i >= text.size() || !isDigit(text[i])) {
        return false;
    }
    unsigned long long result = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        result = result * 10 + static_cast<unsigned>(text[i] - '0');
        // Capping after each digit keeps result from growing further. For example, "99999999999"
        // gives 4294967295 with a 32-bit unsigned.
        if (result > UINT_MAX) {
            result = UINT_MAX;  // saturate rather than wrap
        }
    }
    value = static_cast<unsigned>(result);
    return true;
}

bool readDouble(std::string_view text, double& value) {
    const size_t start = skipBlanks(text);
    size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // At least one digit is needed, in the whole part or the fraction. So "." and "-" fail, while
    // ".5" and "5." pass.
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            ++e;
        }
        // The exponent is taken only when a digit follows it: "2e5" gives 200000, and "2e" reads
        // as 2.
        if (e < text.size() && isDigit(text[e])) {
            while (e < text.size() && isDigit(text[e])) {
                ++e;
            }
            i = e;
        }
    }
    // Only plain decimal text reaches strtod, so it cannot take hex, inf or nan.
    const std::string number(text.substr(start, i - start));
    value = std::strtod(number.c_str(), nullptr);
    return true;
}

std::string formatDouble(double value) {
    std::ostringstream out;
    // Uses the default stream precision of six significant digits, so 34500000 gives "3.45e+07".
    out << value;
    return out.str();
}

std::string fileLine(const std::string& text) {
    // Every written line ends in CRLF, and readLine and TextLines strip the CR again.
    return text + "\r\n";
}

}  // namespace rostrix
