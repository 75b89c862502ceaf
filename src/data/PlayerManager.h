#pragma once

#include <map>
#include <string>
#include <vector>

#include "Player.h"
#include "SalaryCapType.h"
#include "SortOperations.h"
#include "Team.h"

namespace rostrix {

// The pool data store: the catalogue, the chosen pool's settings, rosters, teams and weeks.
// Every path is relative to the working directory: "./data/pools.dat" and "./data/<pool>/...".
class PlayerManager : public SortOperations<PlayerManager> {
public:
    // Reads the catalogue.
    PlayerManager();
    // Copies every field; the copy's players refer to the copy's own teams.
    PlayerManager(const PlayerManager& other);
    PlayerManager& operator=(const PlayerManager& other);

    unsigned getPoolCount() const { return static_cast<unsigned>(poolNames.size()); }
    std::vector<std::string> getPoolNames() const { return poolNames; }
    std::string getSingularName(unsigned position) const;
    std::string getPluralName(unsigned position) const;
    Player getPlayer(unsigned position, unsigned index) const;
    unsigned getWeekCount() const;

    // Catalogue and creation.
    void getPools(std::vector<std::string>& names, unsigned& count);
    bool createPool(const std::string& name, std::vector<std::string>& singular,
                    std::vector<std::string>& plural, const std::vector<unsigned>& picks,
                    int capType, std::string& errorMessage);

    // Settings and caps.
    void loadPoolSeasonInfo(unsigned poolIndex);
    void loadSalaryCapInfo();

    // Rosters. `errorMessage` names the file that could not be written.
    bool savePositionPlayers(const std::vector<std::vector<std::string>>& rosters);
    bool savePositionPlayers(const std::vector<std::vector<std::string>>& rosters,
                             std::string& errorMessage);
    void loadPlayers();

    // Weekly files.
    void loadTeams();
    void loadPlayerInfo(unsigned position);
    void loadAllPlayerInfo();
    void loadPlayerStats(unsigned position);
    void loadAllPlayerStats();

    std::vector<std::vector<Player>>& sortableLists() { return positionPlayers; }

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
