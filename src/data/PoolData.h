#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/Player.h"
#include "data/SalaryCapType.h"
#include "data/Team.h"

namespace rostrix {

// The fields of the pool data store, copied member by member. The players of a copy still
// refer to the teams of the original; PlayerManager re-points them after copying.
struct PoolData {
    std::string dataDirectory;
    unsigned poolCount = 0;
    std::vector<std::string> poolNames;
    unsigned positionCount = 0;
    std::vector<std::string> singularNames;
    std::vector<std::string> pluralNames;
    std::vector<unsigned> picksPerPosition;
    std::vector<double> salaryCaps;
    SalaryCapType salaryCapType = SalaryCapType::Constant;
    std::vector<std::vector<Player>> positionPlayers;
    std::map<std::string, Team> teams;
};

}  // namespace rostrix
