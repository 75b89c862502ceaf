#pragma once

#include <string>
#include <vector>

namespace rostrix {

// Picking player names out of pasted table text by a repeating line pattern.

// Cuts `text` at every `delimiter`, dropping empty segments between consecutive delimiters.
// Each remaining segment is trimmed and kept even when trimming leaves it empty.
std::vector<std::string> splitNonEmpty(const std::string& text, char delimiter);

// Tabs count as line breaks and CRs are dropped. Counting the non-empty lines from 1, returns
// lines namePosition, namePosition + patternLength, ... that exist.
// Expects 1 <= namePosition <= patternLength.
std::vector<std::string> extractNames(const std::string& text, unsigned namePosition,
                                      unsigned patternLength);

}  // namespace rostrix
