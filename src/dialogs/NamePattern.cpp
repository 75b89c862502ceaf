/*
 * Each function restores namePosition <= patternLength by moving the value the user did not set:
 * position 4 with length 3 becomes length 4 after a position change, or position 3 after a length
 * change.
 */
#include "NamePattern.h"

namespace rostrix {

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
