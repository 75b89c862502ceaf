#pragma once

#include <string>
#include <vector>

#include "SalaryCapType.h"

namespace rostrix {

// What the Create New Pool dialog gathers before it hands the pool to the data store.

// One row of the positions list, as its three cells show it.
struct PositionRow {
    std::string singular;
    std::string plural;
    std::string picks;
};

// An entry may be added to the list when both names are non-empty (as typed) and the number
// to pick is not 0. Everything else is judged by createPool.
bool isValidPositionEntry(const std::string& singular, const std::string& plural, int picks);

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

}  // namespace rostrix
