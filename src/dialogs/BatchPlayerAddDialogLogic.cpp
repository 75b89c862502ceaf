/*
 * The wxWidgets-free decisions behind the Batch Player Add dialog: cutting pasted text into
 * trimmed lines, picking every patternLength-th line from namePosition as a name, keeping the two
 * spin values ordered, and parsing a number while it is typed into a spin.
 */
#include "dialogs/BatchPlayerAddDialogLogic.h"

#include <cctype>

#include "data/TextUtil.h"

namespace rostrix {

std::vector<std::string> splitNonEmpty(const std::string& text, char delimiter) {
    std::vector<std::string> segments;
    size_t start = 0;
    while (true) {
        // Runs of delimiters are skipped, so no empty segment comes from consecutive line breaks.
        start = text.find_first_not_of(delimiter, start);
        if (start == std::string::npos) {
            return segments;
        }
        size_t end = text.find(delimiter, start);
        if (end == std::string::npos) {
            end = text.size();
        }
        segments.push_back(trimWhitespace(text.substr(start, end - start)));
        start = end;
    }
}

std::vector<std::string> extractNames(const std::string& text, unsigned namePosition,
                                      unsigned patternLength) {
    std::string lines;
    lines.reserve(text.size());
    for (char c : text) {
        if (c == '\t') {
            lines += '\n';
        } else if (c != '\r') {
            lines += c;
        }
    }
    std::vector<std::string> names;
    // Out-of-order or zero input yields an empty list rather than indexing from a wrapped
    // position.
    if (namePosition < 1 || patternLength < namePosition) {
        return names;
    }
    const std::vector<std::string> segments = splitNonEmpty(lines, '\n');
    for (size_t index = namePosition - 1; index < segments.size(); index += patternLength) {
        // A blank segment still occupies its index but is not returned. With position 1 and length
        // 1, "Ann\n \nBob" gives segments "Ann", "" and "Bob", and names Ann and Bob.
        if (!segments[index].empty()) {
            names.push_back(segments[index]);
        }
    }
    return names;
}

NamePattern afterNamePositionChanged(NamePattern pattern) {
    if (pattern.namePosition > pattern.patternLength) {
        pattern.patternLength = pattern.namePosition;
    }
    return pattern;
}

NamePattern afterPatternLengthChanged(NamePattern pattern) {
    if (pattern.namePosition > pattern.patternLength) {
        pattern.namePosition = pattern.patternLength;
    }
    return pattern;
}

std::optional<int> typedPatternNumber(const std::string& text) {
    const std::string digits = trimWhitespace(text);
    // More than 3 digits can never fall within 1 to 100. The limit also keeps the running value
    // far from int overflow.
    if (digits.empty() || digits.size() > 3) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : digits) {
        // The cast to unsigned char keeps std::isdigit defined for bytes above 127.
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    // "0" and "150" give none, while "007" gives 7.
    if (value < 1 || value > kMaxPatternLength) {
        return std::nullopt;
    }
    return value;
}

}  // namespace rostrix
