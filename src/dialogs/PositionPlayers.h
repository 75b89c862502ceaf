#pragma once

#include <string>
#include <vector>

namespace rostrix {

// Decisions of the position players editor ("Update Player List").

// Removes the selected entries (indices past the end are ignored).
void removeEntries(std::vector<std::string>& names, const std::vector<int>& selected);

enum class NextStep { Finish, ShowNextPosition };

// What "Next" does while position `current` of `positionCount` is shown.
NextStep nextStep(unsigned current, unsigned positionCount);

// Whether position `current` is the last one, where "Next" reads "OK".
bool isLastPosition(unsigned current, unsigned positionCount);

}  // namespace rostrix
