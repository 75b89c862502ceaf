#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "data/Player.h"
#include "data/PoolData.h"
#include "data/SalaryCapType.h"
#include "data/SortOperations.h"
#include "data/Team.h"

namespace rostrix {

// The pool data store: the catalogue, the chosen pool's settings, rosters, teams and weeks.
// Every path is relative to the working directory: "./data/pools.dat" and "./data/<pool>/...".
class PlayerManager : public SortOperations<PlayerManager>, public PoolData {
public:
    // Reads the catalogue. What the store has to say about the files it reads (files it cannot
    // open, entries it skips) goes to `storeConsole`, which must outlive the store and its copies.
    explicit PlayerManager(std::ostream& storeConsole);
    // Copies every field; the copy's players refer to the copy's own teams.
    PlayerManager(const PlayerManager& other);
    PlayerManager& operator=(const PlayerManager& other);
    // Moving keeps the team records in place, so the players' references stay right.
    PlayerManager(PlayerManager&& other) = default;
    PlayerManager& operator=(PlayerManager&& other) = default;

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

    // Reads the rest of the chosen pool, as the main window does once the settings are read:
    // the salary caps (unless the pool has none), team games, rosters, player team and cost,
    // then the statistics.
    void loadChosenPool();
    // Reads the chosen pool's caps, rosters and weekly files again, as after new weeks were
    // written. The team records stay in place (their games are read anew), so that copies of
    // players made before still refer to live teams.
    void reloadChosenPool();

    std::vector<std::vector<Player>>& sortableLists() { return positionPlayers; }

    // Where the store reports on the files it reads; what else a pool's load reports goes there
    // too.
    std::ostream& storeConsole() const { return *console; }

private:
    std::ostream* console;

    // Points the players, copied from `original`, at this manager's own team records.
    void pointPlayersAtOwnTeams(const PlayerManager& original);
};

}  // namespace rostrix
