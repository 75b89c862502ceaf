#pragma once

#include <string>
#include <vector>

#include "data/PlayerManager.h"

namespace rostrix {

// Decisions of the Load Pool dialog.

inline const std::string kCreateNewPoolEntry = "<create new pool...>";

// The pool names in catalogue order, then the creation entry.
std::vector<std::string> poolListEntries(const std::vector<std::string>& poolNames);

// The button reads "Create" while the creation entry is shown, "Load" otherwise.
std::string loadButtonLabel(const std::string& shownEntry);

enum class LoadAction { LoadPool, CreatePool, Nothing };

// What the Load button does with list entry `selection` (-1: none) of a catalogue of
// `poolCount` pools.
LoadAction loadAction(int selection, unsigned poolCount);

// Whether the Load Pool dialog stays open after Create New Pool ended with `createResult`.
bool returnsToPoolList(int createResult);

// Whether the pool whose settings `store` has read was left unfinished by an older version: its
// positions are set but not one of them has a roster file yet.
bool isUnfinishedPool(const PlayerManager& store);

// The question that offers to list an unfinished pool's players.
std::string unfinishedPoolQuestion(const std::string& poolName);

}  // namespace rostrix
