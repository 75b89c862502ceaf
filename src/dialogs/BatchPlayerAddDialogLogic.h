#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rostrix {

// Decisions of the Batch Player Add dialog: picking player names out of pasted table text by a
// repeating line pattern.

// Cuts `text` at every `delimiter`, dropping empty segments between consecutive delimiters.
// Each remaining segment is trimmed and kept even when trimming leaves it empty.
std::vector<std::string> splitNonEmpty(const std::string& text, char delimiter);

// Tabs count as line breaks and CRs are dropped. Counting the non-empty lines from 1, returns
// lines namePosition, namePosition + patternLength, ... that exist. A line that is blank after
// trimming still counts, so that a blank table cell keeps the rows in step, but is no name.
// Expects 1 <= namePosition <= patternLength.
std::vector<std::string> extractNames(const std::string& text, unsigned namePosition,
                                      unsigned patternLength);

// The two spin values, kept so that 1 <= namePosition <= patternLength.
struct NamePattern {
    int namePosition = 1;
    int patternLength = 1;

    bool operator==(const NamePattern&) const = default;
};

// After the user set the name position: a longer pattern follows it.
NamePattern afterNamePositionChanged(NamePattern pattern);

// After the user set the pattern length: a smaller name position follows it.
NamePattern afterPatternLengthChanged(NamePattern pattern);

inline constexpr int kMaxPatternLength = 100;

// The number being typed into a spin control, while it is a whole number of the spin range
// (1 to kMaxPatternLength); none while the text is empty, partial or out of range.
std::optional<int> typedPatternNumber(const std::string& text);

}  // namespace rostrix
