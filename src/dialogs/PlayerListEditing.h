#pragma once

#include <string>
#include <vector>

// Decisions of the position players editor.

// The selected indices in the order to remove them: highest first, each once, so that the
// indices still to come stay valid.
std::vector<unsigned> removalOrder(std::vector<unsigned> selected);

// Removes the selected entries (indices past the end are ignored).
void removeEntries(std::vector<std::string>& names, const std::vector<unsigned>& selected);

enum class NextStep { Finish, ShowNextPosition };

// What "Next" does while position `current` of `positionCount` is shown.
NextStep nextStep(unsigned current, unsigned positionCount);

// Whether position `current` is the last one, where "Next" reads "OK".
bool isLastPosition(unsigned current, unsigned positionCount);
