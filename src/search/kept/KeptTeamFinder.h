#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "search/CancelFlag.h"
#include "search/engine/CapTest.h"
#include "search/engine/SearchProblem.h"
#include "search/engine/SumAccuracy.h"
#include "search/engine/TeamLayout.h"
#include "search/kept/KeptTeamList.h"
#include "search/kept/ParetoFrontier.h"
#include "search/kept/PriceBound.h"
#include "search/kept/TopTeams.h"

namespace rostrix {

// Finds the kept teams of a search: walks the enumeration in its own order and hands every
// team that could beat the threshold, in that order, to the same list rule as the plain
// engine. A sub-tree of the enumeration is skipped only when a bound shows that none of its
// teams within the cap has more points than the current threshold: then none enters, the
// threshold stays, and skipping it changes nothing. Teams whose points may tie with the
// threshold are settled, without visiting them, by a bound taken in the search's own order
// of addition, which rounding cannot put below any of their sums.
// When the best teams' totals are distinct and clearly above the next team's, the list ends
// with exactly them, best first, whatever came before: a walk that takes the most promising
// branches first and keeps only the best few finds them, and the walk in order is not needed.
class KeptTeamFinder {
public:
    KeptTeamFinder(const SearchProblem& problem, const CapTest& capTest,
                   const SumAccuracy& pointsAccuracy, std::size_t maxFrontierSize,
                   const CancelFlag* cancel = nullptr);

    // The kept teams; incomplete when cancelled() says so.
    [[nodiscard]] std::vector<KeptTeam> run();
    [[nodiscard]] bool cancelled() const { return stopped; }

private:
    // One position with picks, walked from its lowest chosen index to its highest. The
    // enumeration nests positions from the last (slowest) to the first (fastest).
    struct Level {
        std::size_t position = 0;
        unsigned candidates = 0;
        unsigned picks = 0;
        const double* costs = nullptr;
        const double* points = nullptr;
        const std::uint32_t* people = nullptr;  // with shared people only
        // rest[r][i]: the best points (or priced points) of r more index sets of this position from
        // candidates i onwards together with any team of the faster positions, by cost.
        std::vector<std::vector<ParetoFrontier>> rest;
        const ParetoFrontier* faster = nullptr;  // any team of the faster positions
        // The same with the price bound: pricedRest[r][i] the best priced values of r more
        // index sets from candidate i on plus the faster positions' best; pricedFaster theirs.
        std::vector<std::vector<double>> pricedRest;
        double pricedFaster = 0;
        // byKey[r]: the candidates by descending bound of taking them with r picks left,
        // without the room's share: the best-first walk stops at the first that cannot enter.
        std::vector<std::vector<std::pair<double, unsigned>>> byKey;
    };

    void buildBounds(std::size_t maxFrontierSize);
    void buildPriceBounds();
    // What the team so far with candidate a of the level taken next, and the best of the
    // picks after it within the room its cost leaves, can reach (within pointsMargin).
    double childBound(const Level& level, unsigned remaining, unsigned a, double cost,
                      double points) const;
    void descend(std::size_t level, unsigned remaining, unsigned start, double cost, double points);
    std::optional<std::vector<KeptTeam>> clearlyBestTeams();
    void descendBestFirst(std::size_t level, unsigned remaining, unsigned start, double cost,
                          double points, TopTeams& top);
    void scanLastTuples(std::size_t slot, double cost, double points, TopTeams& top);
    void buildLastTuples();
    void buildKeyOrders();
    bool checkCancel();
    void scanLastIndex(const Level& level, std::size_t slot, unsigned start, double cost,
                       double points);
    void offerCurrentTeam();
    double plainOrderBound(std::size_t position, std::size_t slot, unsigned next) const;

    const SearchProblem& problem;
    CapTest cap;
    double pointsMargin = 0;
    PriceBound price;
    // The cost tables hold priced points (see PriceBound::pointsFollowCost).
    bool pricedTables = false;
    KeptTeamList bestTeams;
    TeamLayout layout;
    std::vector<Level> levels;  // slowest first
    ParetoFrontier emptyTeam;
    std::vector<ParetoFrontier> fasterTeams;  // one per level: all teams of the slower ones
    std::vector<unsigned> elements;
    // The best-first walk's children of each depth (a slot of the team), with their bounds.
    std::vector<std::vector<std::pair<double, unsigned>>> childrenBySlot;
    // Every index set of the fastest level, by descending priced points (points when no price
    // helps): the walk takes the sets that can still enter first and stops at the first that
    // cannot. Empty when there would be too many of them.
    struct Tuples {
        std::vector<double> values;
        std::vector<double> costs;
        std::vector<unsigned> indices;  // picks per set
    } lastTuples;
    // pointsFrom[p][i]: the most points of the candidates of position p from i on.
    std::vector<std::vector<double>> pointsFrom;
    // With people listed at several positions: how often each is in the team being built, so
    // that no sub-tree holding one twice is entered (the bounds ignore people: still bounds).
    bool shared = false;
    std::vector<std::uint32_t> inTeam;
    const CancelFlag* cancelFlag;
    std::uint64_t untilCancelCheck = 1;
    bool stopped = false;
};

}  // namespace rostrix
