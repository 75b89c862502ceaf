#pragma once

#include <string>

namespace rostrix {

// The fixed texts of the main window's information tabs.

// The About tab: paragraphs joined by blank lines, no line break after the last.
std::string aboutText();
std::string poolSettingsNote();
std::string weeklyInputNote();
std::string weightingsHelpText();

}  // namespace rostrix
