#pragma once

#include <string>
#include <vector>

namespace rostrix {

// Decisions of the position players editor ("Update Player List").

// Removes the selected entries (indices past the end are ignored).
void removeEntries(std::vector<std::string>& names, const std::vector<int>& selected);

enum class NextStep { Finish, ShowNextPosition, RefuseEmptyPosition };

// What "Next" (or "OK" on the last position) does while position `current` of `positionCount`
// is shown. A position is never left without players: no roster could be written for it.
NextStep nextStep(unsigned current, unsigned positionCount, bool listIsEmpty);

// The "Invalid Input" text for a position left without players.
std::string emptyPositionMessage(const std::string& pluralName);

// Whether Batch Player Add, ended with `batchResult` and having found `names`, replaces the
// position's list: only its OK does, and never with nothing.
bool batchReplacesList(int batchResult, const std::vector<std::string>& names);

// The name "Add Player" (or Enter in the name box) puts into the list: the typed text without
// its surrounding blanks.
std::string playerNameToAdd(const std::string& typed);

// Why `typed` cannot be added to a position that already lists `listed`: empty once trimmed,
// or already in the list (a roster names each player once). Empty when it can be added.
std::string playerNameFault(const std::string& typed, const std::vector<std::string>& listed);

// Whether position `current` is the last one, where "Next" reads "OK".
bool isLastPosition(unsigned current, unsigned positionCount);

}  // namespace rostrix
