/*
 * Orders roster lists by a chosen figure for a chosen week. sortPlayerLists writes the global
 * sortState and sorts each list with sortList. sortList computes every player's figure once,
 * stable-sorts indices, and then moves the players into that order. comparePlayers reads the same
 * global state for callers that sort by themselves. Text keys sort ascending. Numeric keys sort
 * descending, through numberLess, with equal players keeping their earlier order.
 */
#include "data/PlayerSorting.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace rostrix {

// Kept between sorts; a non-weighted sort leaves the weights of the last weighted one in place.
SortState sortState;

namespace {

// NaN sorts below every number and equal to another NaN, which keeps the order strict.
bool numberLess(double a, double b) {
    // numberLess(NaN, 1) is true, while (1, NaN) and (NaN, NaN) are false, so the order stays a
    // strict weak ordering.
    if (std::isnan(a)) {
        return !std::isnan(b);
    }
    if (std::isnan(b)) {
        return false;
    }
    return a < b;
}

double numericFigure(const Player& p, const SortState& state) {
    const int w = state.week;
    switch (state.key) {
        case SortKey::ByCost:
            return p.costInWeek(w);
        case SortKey::ByPoints:
            return p.pointsToDate(w);
        case SortKey::ByGames:
            return p.gamesToDate(w);
        case SortKey::ByPointsPerGame:
            return p.pointsPerGame(w);
        case SortKey::ByWeightedPointsPerGame:
            return p.weightedPointsPerGame(w, state.weights);
        case SortKey::ByGamesThisWeek:
            return p.gamesThisWeek(w);
        case SortKey::ByWeightedProjectedPoints:
            return p.weightedProjectedPoints(w, state.weights);
        case SortKey::ByWeightedRating:
            return p.weightedRating(w, state.weights);
        // Text keys never reach here; sortList and comparePlayers route them to textFigure.
        case SortKey::ByName:
        case SortKey::ByTeam:
            break;
    }
    return 0;
}

const std::string& textFigure(const Player& p, const SortState& state) {
    // For ByTeam, a week without player info compares by noTeam's name.
    return state.key == SortKey::ByName ? p.name : p.teamInWeek(state.week).name;
}

bool isTextKey(SortKey key) {
    return key == SortKey::ByName || key == SortKey::ByTeam;
}

// Sorts one list; each player's figure is evaluated once, and the order is exactly the one a
// stable sort with comparePlayers gives (after a reversal for the descending keys).
void sortList(std::vector<Player>& list, const SortState& state) {
    const size_t n = list.size();
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    // Reversing before the ascending stable sort and again after it gives descending order that
    // keeps ties in their first order. For A(5), B(5), C(7): the reversed order is C, B, A;
    // sorting gives B, A, C; reversing gives C, A, B.
    if (isDescendingKey(state.key)) {
        std::reverse(order.begin(), order.end());
    }
    if (isTextKey(state.key)) {
        // Pointers avoid copying the strings; they stay valid because the list is untouched until
        // the moves below.
        std::vector<const std::string*> texts(n);
        for (size_t i = 0; i < n; ++i) {
            texts[i] = &textFigure(list[i], state);
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return *texts[a] < *texts[b]; });
    } else {
        std::vector<double> values(n);
        for (size_t i = 0; i < n; ++i) {
            values[i] = numericFigure(list[i], state);
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return numberLess(values[a], values[b]); });
    }
    if (isDescendingKey(state.key)) {
        std::reverse(order.begin(), order.end());
    }
    // The players are moved, not copied, into their new order.
    std::vector<Player> sorted;
    sorted.reserve(n);
    for (size_t index : order) {
        sorted.push_back(std::move(list[index]));
    }
    list = std::move(sorted);
}

}  // namespace

bool comparePlayers(const Player& a, const Player& b) {
    // Unlike sortList, this recomputes both figures on every comparison.
    if (isTextKey(sortState.key)) {
        return textFigure(a, sortState) < textFigure(b, sortState);
    }
    return numberLess(numericFigure(a, sortState), numericFigure(b, sortState));
}

bool isWeightedKey(SortKey key) {
    return key == SortKey::ByWeightedPointsPerGame || key == SortKey::ByWeightedProjectedPoints ||
           key == SortKey::ByWeightedRating;
}

bool isDescendingKey(SortKey key) {
    return !isTextKey(key);
}

void sortPlayerLists(std::vector<std::vector<Player>>& lists, SortKey key, int week,
                     const WeekWeights& weights) {
    for (auto& list : lists) {
        // The state is written inside the loop, so with no lists it keeps its previous key and
        // week.
        sortState.key = key;
        sortState.week = week;
        if (isWeightedKey(key)) {
            sortState.weights = weights;
        }
        // Empty lists are skipped.
        if (!list.empty()) {
            sortList(list, sortState);
        }
    }
}

}  // namespace rostrix
