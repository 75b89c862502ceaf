#pragma once

namespace rostrix {

// The two spin values of Batch Player Add, kept so that 1 <= namePosition <= patternLength.
struct NamePattern {
    int namePosition = 1;
    int patternLength = 1;

    bool operator==(const NamePattern&) const = default;
};

// After the user set the name position: a longer pattern follows it.
NamePattern afterNamePositionChanged(NamePattern pattern);

// After the user set the pattern length: a smaller name position follows it.
NamePattern afterPatternLengthChanged(NamePattern pattern);

}  // namespace rostrix
