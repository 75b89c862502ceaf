#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PlayerManager.h"
#include "PoolDefinition.h"

namespace rostrix {

// The steps of Create New Pool after createPool has accepted the pool.

// A copy of `store` that has read no pool's settings yet. The new pool's settings and rosters
// are loaded into this copy, so that the shared store is left as before: when the creation is
// cancelled, a pool chosen afterwards in Load Pool still reads its own settings.
PlayerManager storeForNewPool(const PlayerManager& store);

enum class CreationOutcome {
    EditorCancelled,    // the pool stays without rosters; the dialog closes as cancelled
    RostersNotWritten,  // a roster file could not be written; the dialog stays open
    Finished,           // the closing message, then the process ends
};

// `saved` is the result of savePositionPlayers, which writes nothing (and is no failure) when
// a position has no players.
CreationOutcome creationOutcome(int editorResult,
                                const std::vector<std::vector<std::string>>& rosters, bool saved);

// When a pool made by this dialog could not get its rosters written, pressing Create again with
// the same entries goes on with that pool: it is already in the catalogue, and creating it a
// second time would only be refused as a taken name.
bool poolAlreadyCreated(const std::optional<PoolDefinition>& createdHere,
                        const PoolDefinition& wanted);

}  // namespace rostrix
