/*
 * Reads numbers from table cells and from weekly file lines, and writes numbers for files. A cell
 * may carry one of the listed currency signs, before or after a minus, and commas grouping the
 * integer digits by three; both are stripped before a strict character check and from_chars. File
 * lines are read more strictly, refusing any text with a comma, a dollar sign or either listed
 * byte, and fileNumber writes values in fixed notation.
 */
#include "import/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "data/TextUtil.h"

namespace rostrix {

namespace {

const char* const kCurrencySigns[] = {"$", "\xE2\x82\xAC", "\xC2\xA3"};

void dropCurrencySign(std::string& text) {
    for (const char* sign : kCurrencySigns) {
        const std::string prefix(sign);
        // Only one sign is removed, at the start ("$12") or just after a leading minus ("-$12"
        // becomes "-12").
        if (text.rfind(prefix, 0) == 0) {
            text.erase(0, prefix.size());
            return;
        }
        const size_t afterSign = text.empty() || text[0] != '-' ? std::string::npos : 1;
        if (afterSign == 1 && text.compare(1, prefix.size(), prefix) == 0) {
            text.erase(1, prefix.size());
            return;
        }
    }
}

// Removes commas that group the digits before the decimal point by three; false when a comma
// stands anywhere else, since "1,5" may be a decimal comma and must not become 15.
bool dropThousandsCommas(std::string& text) {
    const size_t firstComma = text.find(',');
    if (firstComma == std::string::npos) {
        return true;
    }
    // The integer part ends at the decimal point or the exponent; commas are checked only there.
    size_t integerEnd = text.find_first_of(".eE");
    if (integerEnd == std::string::npos) {
        integerEnd = text.size();
    }
    size_t digitsStart = text[0] == '-' || text[0] == '+' ? 1 : 0;
    std::string result = text.substr(0, digitsStart);
    const std::string integerPart = text.substr(digitsStart, integerEnd - digitsStart);
    // Every group after the first comma holds exactly three digits.
    size_t groupStart = integerPart.find(',');
    // The first comma must follow one to three digits: "1,234" passes, ",234" and "12345,678" do
    // not.
    if (groupStart == 0 || groupStart > 3) {
        return false;
    }
    for (size_t comma = groupStart; comma != std::string::npos;) {
        const size_t next = integerPart.find(',', comma + 1);
        const size_t groupEnd = next == std::string::npos ? integerPart.size() : next;
        // Each group after a comma must have exactly three digits, so "1,5" and "1,2345" are
        // refused.
        if (groupEnd - comma - 1 != 3) {
            return false;
        }
        comma = next;
    }
    for (char c : integerPart) {
        if (c != ',') {
            result += c;
        }
    }
    // A comma in the fraction or exponent is refused; text is left unchanged on any refusal, since
    // it is assigned only at the end.
    if (text.find(',', integerEnd) != std::string::npos) {
        return false;
    }
    text = result + text.substr(integerEnd);
    return true;
}

}  // namespace

std::optional<double> parseCellNumber(const std::string& cell) {
    std::string text = trimWhitespace(cell);
    dropCurrencySign(text);
    // The empty check comes first, so dropThousandsCommas never reads text[0] of an empty string.
    if (text.empty() || !dropThousandsCommas(text)) {
        return std::nullopt;
    }
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars does not take a leading '+', so it is stepped over here; a lone "+" then fails in
    // from_chars.
    if (*first == '+') {
        ++first;
    }
    // from_chars reads "inf", "nan" and hex digits too; a cell of those is not a number here.
    for (const char* c = first; c != last; ++c) {
        const bool allowed = (*c >= '0' && *c <= '9') || *c == '.' || *c == '-' || *c == '+' ||
                             *c == 'e' || *c == 'E';
        if (!allowed) {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // The whole text must be consumed, and a value out of double range ("1e400") gives an error or
    // a non-finite result, both refused.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string fileNumber(double value) {
    // Negative zero also compares equal to 0 and is written as "0".
    if (value == 0) {
        return "0";  // never "-0"
    }
    char buffer[400];
    // Fixed notation with no precision gives the shortest text that reads back as the same value,
    // e.g. 2.5 as "2.5"; 400 characters hold the longest fixed form of any double.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace rostrix

namespace rostrix {

std::optional<double> parseFileNumber(const std::string& line) {
    const std::string text = trimWhitespace(line);
    // Rejects any line holding a comma, a dollar sign or either listed byte, so text that
    // parseCellNumber would strip or regroup is refused; an empty line is no number.
    if (text.empty() || text.find_first_of("$,\xE2\xC2") != std::string::npos) {
        return std::nullopt;
    }
    return parseCellNumber(text);
}

}  // namespace rostrix
