/*
 * Picks player names out of pasted table text. extractNames turns tabs into line breaks and drops
 * CRs, splitNonEmpty cuts the result into trimmed lines, and every patternLength-th line from
 * namePosition is taken. The two after… functions keep a pattern with the position no greater than
 * the length.
 */
#include "BatchPlayerAdd.h"

#include "TextUtil.h"

namespace rostrix {

std::vector<std::string> splitNonEmpty(const std::string& text, char delimiter) {
    std::vector<std::string> segments;
    size_t start = 0;
    while (true) {
        // Skips runs of delimiters, so "a\n\n b" gives the segments "a" and "b".
        start = text.find_first_not_of(delimiter, start);
        if (start == std::string::npos) {
            return segments;
        }
        size_t end = text.find(delimiter, start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // A segment of only blanks trims to empty but is still kept.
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
    // A position of 0 or one past the pattern length yields no names.
    if (namePosition < 1 || patternLength < namePosition) {
        return names;
    }
    const std::vector<std::string> segments = splitNonEmpty(lines, '\n');
    // Position 2 with length 3 takes the segments at indices 1, 4, 7, …
    for (size_t index = namePosition - 1; index < segments.size(); index += patternLength) {
        // Blank segments are returned as names too.
        names.push_back(segments[index]);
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

}  // namespace rostrix
