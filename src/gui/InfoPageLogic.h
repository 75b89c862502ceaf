#pragma once

#include <string>

namespace rostrix {

// The fixed texts of the About and Weekly Input tabs.

// The About tab: paragraphs joined by blank lines, no line break after the last.
std::string aboutText();
std::string weeklyInputNote();

}  // namespace rostrix
