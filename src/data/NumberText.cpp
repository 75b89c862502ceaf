/*
 * Reads numbers typed into spreadsheet cells, which may carry a sign, currency signs or codes,
 * digit grouping and a chosen decimal character, and writes and reads the plain numbers of the
 * store's files. readCellNumber turns special spaces into spaces, strips sign and currency, then
 * takes one of three paths: exponent form, a single decimal separator, or a grouped integer. Each
 * path builds plain text for from_chars. When the decimal character was only guessed and the text
 * could equally be a thousands group, the result holds both readings as Ambiguous.
 */
#include "data/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "data/TextUtil.h"

namespace rostrix {

namespace {

// At the back, "5 US$" must lose "US$" whole; checking "$" first would leave "5 US", which reads
// as no number.
const char* const kCurrencies[] = {"US$",      "CA$", "C$",  "$",  "\xE2\x82\xAC",
                                   "\xC2\xA3", "CAD", "USD", "EUR"};

bool isGroupingChar(char c) {
    return c == ',' || c == '.' || c == '\'' || c == ' ';
}

// No-break and narrow no-break spaces (and a thin space) group digits like a space.
std::string withPlainSpaces(const std::string& cell) {
    std::string text;
    text.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        // Each listed sequence becomes one space, and the index skips its remaining bytes.
        if (cell.compare(i, 2, "\xC2\xA0") == 0) {
            text += ' ';
            i += 1;
        } else if (cell.compare(i, 3, "\xE2\x80\xAF") == 0 ||
                   cell.compare(i, 3, "\xE2\x80\x89") == 0) {
            text += ' ';
            i += 2;
        } else {
            text += cell[i];
        }
    }
    return text;
}

// Takes off a sign and currency signs or codes at either end; false when a sign comes twice.
bool stripSignAndCurrency(std::string& text, bool& negative) {
    bool signSeen = false;
    // Passes repeat until nothing changes, so sign and currency come off in any order: "-$5",
    // "$-5" and "5 EUR" all end as "5".
    for (bool changed = true; changed;) {
        changed = false;
        text = trimWhitespace(text);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            if (signSeen) {
                return false;
            }
            signSeen = true;
            negative = text.front() == '-';
            text.erase(0, 1);
            changed = true;
            continue;
        }
        for (const char* currency : kCurrencies) {
            const std::string sign(currency);
            // Strictly longer than the sign, so a cell holding only a currency sign is not emptied
            // here and fails as a number.
            if (text.size() > sign.size() && text.compare(0, sign.size(), sign) == 0) {
                text.erase(0, sign.size());
                changed = true;
                break;
            }
            if (text.size() > sign.size() &&
                text.compare(text.size() - sign.size(), sign.size(), sign) == 0) {
                text.erase(text.size() - sign.size());
                changed = true;
                break;
            }
        }
    }
    return !text.empty();
}

bool allDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digits of an integer part grouped by thousands with one kind of separator, or nothing
// when the groups are not 1-3 digits then threes.
std::optional<std::string> ungroup(const std::string& text) {
    std::optional<char> groupChar;
    std::string digits;
    size_t groupLength = 0;
    bool firstGroup = true;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
            ++groupLength;
            continue;
        }
        // A separator fails when it differs from the first one used, follows no digit, or closes a
        // group of the wrong size: the first group may hold 1 to 3 digits, later ones exactly 3.
        // "12,345,678" gives "12345678"; "1234,567" fails, and "1,23" fails at the end check.
        if (!isGroupingChar(c) || (groupChar && *groupChar != c) || groupLength == 0 ||
            (firstGroup ? groupLength > 3 : groupLength != 3)) {
            return std::nullopt;
        }
        groupChar = c;
        firstGroup = false;
        groupLength = 0;
    }
    if (digits.empty() || (!firstGroup && groupLength != 3)) {
        return std::nullopt;
    }
    return digits;
}

std::optional<double> fromDecimalText(const std::string& text) {
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // The whole text must be consumed and the value finite, so trailing characters or an
    // out-of-range exponent give nothing.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

NumberRules numberRulesFor(char fieldSeparator, std::optional<char> decimal) {
    NumberRules rules;
    rules.decimalGiven = decimal.has_value();
    // With no decimal given, a semicolon field separator implies a decimal comma and any other a
    // point; decimalGiven records that this was a guess.
    rules.decimal = decimal.value_or(fieldSeparator == ';' ? ',' : '.');
    return rules;
}

CellNumber readCellNumber(const std::string& cell, const NumberRules& rules) {
    CellNumber result;
    std::string text = withPlainSpaces(cell);
    bool negative = false;
    if (!stripSignAndCurrency(text, negative)) {
        return result;
    }
    std::string plain;  // digits, one '.' and an exponent, for from_chars
    std::optional<std::string> other;
    const size_t exponent = text.find_first_of("eE");
    const size_t decimalAt = text.rfind(rules.decimal);
    // The decimal character must occur exactly once with no grouping character after it: with a
    // decimal comma, "1.234,5" qualifies and reads 1234.5, while "1,234,567" does not and is read
    // as a grouped integer.
    const bool oneDecimal = decimalAt != std::string::npos &&
                            text.find(rules.decimal) == decimalAt &&
                            text.find_first_of(",.' ", decimalAt + 1) == std::string::npos;
    if (exponent != std::string::npos) {
        // 1e3 or 1.5e3: no grouping.
        plain = text;
        // A decimal comma becomes a point; this form allows no grouping, so the whole part,
        // fraction and exponent must be bare digits, and "1e3" counts as having fraction "0".
        if (oneDecimal) {
            plain[decimalAt] = '.';
        }
        const std::string mantissa = plain.substr(0, exponent);
        const std::string power = plain.substr(exponent + 1);
        const std::string powerDigits =
            !power.empty() && (power[0] == '-' || power[0] == '+') ? power.substr(1) : power;
        const size_t point = mantissa.find('.');
        const std::string whole = mantissa.substr(0, point);
        const std::string fraction =
            point == std::string::npos ? std::string("0") : mantissa.substr(point + 1);
        if (!allDigits(whole) || !allDigits(fraction) || !allDigits(powerDigits)) {
            return result;
        }
    } else if (oneDecimal) {
        const std::string fraction = text.substr(decimalAt + 1);
        const std::optional<std::string> whole = ungroup(text.substr(0, decimalAt));
        if (!whole || !allDigits(fraction)) {
            return result;
        }
        plain = *whole + "." + fraction;
        // "1,650" with a decimal comma: the comma could as well group thousands.
        const std::string integerText = text.substr(0, decimalAt);
        // Example with a guessed decimal comma: "1,650" reads 1.65, and because "1" has 1 to 3
        // digits and is not "0" and the fraction has three digits, 1650 is kept as the other
        // reading; "0,650" stays a plain Number.
        if (!rules.decimalGiven && fraction.size() == 3 && allDigits(integerText) &&
            integerText.size() <= 3 && integerText != "0") {
            other = integerText + fraction;
        }
    } else {
        const std::optional<std::string> whole = ungroup(text);
        if (!whole) {
            return result;
        }
        plain = *whole;
    }
    const std::optional<double> value = fromDecimalText(plain);
    if (!value) {
        return result;
    }
    result.value = negative ? -*value : *value;
    result.status = CellNumberStatus::Number;
    if (other) {
        const double otherValue = fromDecimalText(*other).value_or(0);
        // The sign applies to both readings: "-1,650" gives -1.65 or -1650.
        result.otherValue = negative ? -otherValue : otherValue;
        result.status = CellNumberStatus::Ambiguous;
    }
    return result;
}

std::optional<double> parseCellNumber(const std::string& cell) {
    const CellNumber read = readCellNumber(cell, NumberRules{'.', true});
    // Anything but a plain Number, an Ambiguous read included, gives nothing.
    if (read.status != CellNumberStatus::Number) {
        return std::nullopt;
    }
    return read.value;
}

std::string fileNumber(double value) {
    if (value == 0) {
        return "0";  // never "-0"
    }
    // 400 bytes is room for any finite double in fixed notation, whose integer part has at most
    // 309 digits; to_chars without a precision writes the shortest digits that read back to the
    // same value.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace rostrix

namespace rostrix {

std::optional<double> parseFileNumber(const std::string& line) {
    const std::string text = trimWhitespace(line);
    // A comma, "$" or either listed byte is refused, so the grouped and currency forms
    // parseCellNumber accepts are not read from files.
    if (text.empty() || text.find_first_of("$,\xE2\xC2") != std::string::npos) {
        return std::nullopt;
    }
    return parseCellNumber(text);
}

}  // namespace rostrix
