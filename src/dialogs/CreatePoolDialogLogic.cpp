/*
 * Plain helpers that the Create New Pool dialog calls at each step. They check an entry and the
 * list before Create, and turn the list rows and the radio choice into a PoolDefinition. They also
 * give the new pool a store copy cleared of position data, and turn the editor's result and the
 * roster save into an outcome.
 */
#include "dialogs/CreatePoolDialogLogic.h"

#include "data/TextUtil.h"
#include "dialogs/DialogResults.h"

namespace rostrix {

bool isValidPositionEntry(const std::string& singular, const std::string& plural, int picks) {
    return !singular.empty() && !plural.empty() && picks != 0;
}

std::string positionListFault(size_t rowCount) {
    if (rowCount > 0) {
        return "";
    }
    return "Add at least one position before pressing Create.\nType its names and the number "
           "to pick, then press Add to put it in the list.";
}

// Choice 1 gives Weekly and 2 gives None; 0 and any other value, such as -1, fall to Constant.
SalaryCapType salaryCapTypeForChoice(int choice) {
    switch (choice) {
        case 1:
            return SalaryCapType::Weekly;
        case 2:
            return SalaryCapType::None;
        default:
            return SalaryCapType::Constant;
    }
}

PoolDefinition poolDefinition(const std::string& name, const std::vector<PositionRow>& rows,
                              int capChoice) {
    PoolDefinition pool;
    pool.name = name;
    for (const PositionRow& row : rows) {
        pool.singularNames.push_back(row.singular);
        pool.pluralNames.push_back(row.plural);
        // picks is reset to 0 for each row, so one row's number never carries into the next. Each
        // row pushes one entry into all three vectors, so rows with "2" and "" give picks {2, 0}.
        unsigned picks = 0;
        readUnsigned(row.picks, picks);
        pool.picks.push_back(picks);
    }
    pool.capType = salaryCapTypeForChoice(capChoice);
    return pool;
}

// Only the five position fields are cleared; every other field is kept as copied.
PlayerManager storeForNewPool(const PlayerManager& store) {
    PlayerManager copy = store;
    copy.positionCount = 0;
    copy.singularNames.clear();
    copy.pluralNames.clear();
    copy.picksPerPosition.clear();
    copy.positionPlayers.clear();
    return copy;
}

// The cancel check comes first, so a cancelled editor wins whatever `saved` holds. Any other
// editor result then depends only on `saved`.
CreationOutcome creationOutcome(int editorResult, bool saved) {
    if (editorResult == dialogresult::kEditorCancelled) {
        return CreationOutcome::EditorCancelled;
    }
    return saved ? CreationOutcome::Finished : CreationOutcome::RostersNotWritten;
}

// The defaulted == compares every field, so one changed name, pick count or cap choice counts as a
// new pool. An empty optional never matches.
bool poolAlreadyCreated(const std::optional<PoolDefinition>& createdHere,
                        const PoolDefinition& wanted) {
    return createdHere.has_value() && *createdHere == wanted;
}

}  // namespace rostrix
