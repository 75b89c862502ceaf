/*
 * Turns the Create New Pool entries into a PoolDefinition: the rows keep their order, and the
 * radio box choice becomes a cap type.
 */
#include "PoolDefinition.h"

#include "TextUtil.h"

namespace rostrix {

bool isValidPositionEntry(const std::string& singular, const std::string& plural, int picks) {
    return !singular.empty() && !plural.empty() && picks != 0;
}

// Choice 0 and any value outside 1 and 2 give Constant; for example -1 gives Constant.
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
        // picks is 0 beforehand, so a cell holding no number leaves 0 in the pool.
        unsigned picks = 0;
        readUnsigned(row.picks, picks);
        pool.picks.push_back(picks);
    }
    pool.capType = salaryCapTypeForChoice(capChoice);
    return pool;
}

}  // namespace rostrix
