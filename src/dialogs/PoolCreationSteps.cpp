/*
 * Helpers for Create New Pool once the pool is accepted: a cleared store copy for the new pool,
 * the editor's outcome, and whether a retry reuses the pool already made.
 */
#include "PoolCreationSteps.h"

#include <algorithm>

#include "DialogResults.h"

namespace rostrix {

PlayerManager storeForNewPool(const PlayerManager& store) {
    PlayerManager copy = store;
    // Only positionCount and the per-position lists are reset; every other member keeps the copied
    // value.
    copy.positionCount = 0;
    copy.singularNames.clear();
    copy.pluralNames.clear();
    copy.picksPerPosition.clear();
    copy.positionPlayers.clear();
    return copy;
}

CreationOutcome creationOutcome(int editorResult,
                                const std::vector<std::vector<std::string>>& rosters, bool saved) {
    if (editorResult == dialogresult::kEditorCancelled) {
        return CreationOutcome::EditorCancelled;
    }
    // True only with at least one position and a non-empty list for each; only then can a false
    // `saved` give RostersNotWritten, and every other case that was not cancelled is Finished.
    const bool everyPositionListed =
        !rosters.empty() && std::none_of(rosters.begin(), rosters.end(),
                                         [](const auto& names) { return names.empty(); });
    if (everyPositionListed && !saved) {
        return CreationOutcome::RostersNotWritten;
    }
    return CreationOutcome::Finished;
}

bool poolAlreadyCreated(const std::optional<PoolDefinition>& createdHere,
                        const PoolDefinition& wanted) {
    return createdHere.has_value() && *createdHere == wanted;
}

}  // namespace rostrix
