#pragma once

#include <string>

namespace rostrix {

// Help text with every line longer than `width` broken at blanks; a continuation starts under
// the line's description (after the option's name and two blanks) or under its first word.
std::string wrapHelpText(const std::string& text, size_t width = 80);

}  // namespace rostrix
