#pragma once

#include <cstddef>
#include <vector>

namespace rostrix {

// The few teams of highest totals seen so far, best first, each as its flat array of candidate
// indices: what a walk that does not follow the enumeration's order can keep.
class TopTeams {
public:
    TopTeams(std::size_t capacity, std::size_t teamSize);

    // The total a team must beat to enter: -infinity until the list is full.
    double floor() const { return currentFloor; }
    bool full() const { return count == capacity; }
    std::size_t size() const { return count; }
    double total(std::size_t rank) const { return totals[rank]; }
    const unsigned* elements(std::size_t rank) const { return &indices[rank * teamSize]; }

    // Takes the team when its total beats the floor; the lowest one drops off a full list.
    void offer(double teamTotal, const unsigned* teamElements);

    // Whether the first `leading` totals are strictly decreasing and the last of them is more
    // than `gap` above the next one.
    bool leadsClearly(std::size_t leading, double gap) const;

private:
    std::size_t capacity;
    std::size_t teamSize;
    std::size_t count = 0;
    double currentFloor;
    std::vector<double> totals;
    std::vector<unsigned> indices;
};

}  // namespace rostrix
