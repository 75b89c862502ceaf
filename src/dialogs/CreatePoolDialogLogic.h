#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/PlayerManager.h"
#include "data/SalaryCapType.h"

namespace rostrix {

// Decisions of the Create New Pool dialog: what it gathers before it hands the pool to the
// data store, and the steps after createPool has accepted the pool.

// One row of the positions list, as its three cells show it.
struct PositionRow {
    std::string singular;
    std::string plural;
    std::string picks;
};

// An entry may be added to the list when both names are non-empty (as typed) and the number
// to pick is not 0. Everything else is judged by createPool.
bool isValidPositionEntry(const std::string& singular, const std::string& plural, int picks);

// What Create says before anything is written when the positions list holds `rowCount` rows:
// the entry fields may be fine while nothing was added to the list yet. Empty when it may go on.
std::string positionListFault(size_t rowCount);

// The radio box choices in order: always the same, can change, no cap.
SalaryCapType salaryCapTypeForChoice(int choice);

struct PoolDefinition {
    std::string name;
    std::vector<std::string> singularNames;
    std::vector<std::string> pluralNames;
    std::vector<unsigned> picks;
    SalaryCapType capType = SalaryCapType::Constant;

    bool operator==(const PoolDefinition&) const = default;
};

// The list rows from the top, the "Number of Players" cell read as a decimal number
// (0 when it holds none).
PoolDefinition poolDefinition(const std::string& name, const std::vector<PositionRow>& rows,
                              int capChoice);

// A copy of `store` that has read no pool's settings yet. The new pool's settings and rosters
// are loaded into this copy, so that the shared store is left as before: when the creation is
// cancelled, a pool chosen afterwards in Load Pool still reads its own settings.
PlayerManager storeForNewPool(const PlayerManager& store);

enum class CreationOutcome {
    EditorCancelled,    // the pool stays without rosters; the dialog closes as cancelled
    RostersNotWritten,  // a roster file could not be written; the dialog stays open
    Finished,           // the closing message, then the process ends
};

// `saved` is the result of savePositionPlayers. Rosters that were not written (a file that
// could not be written, or a position without players, for which savePositionPlayers writes
// nothing) are never reported as a made pool.
CreationOutcome creationOutcome(int editorResult, bool saved);

// When a pool made by this dialog could not get its rosters written, pressing Create again with
// the same entries goes on with that pool: it is already in the catalogue, and creating it a
// second time would only be refused as a taken name.
bool poolAlreadyCreated(const std::optional<PoolDefinition>& createdHere,
                        const PoolDefinition& wanted);

}  // namespace rostrix
