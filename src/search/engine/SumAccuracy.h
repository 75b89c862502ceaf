#pragma once

#include <vector>

namespace rostrix {

// How far a team sum of one kind of value (costs or points) may depend on the order in which
// its terms are added, so that sums taken in a convenient order can stand in for the
// search's own order.
struct SumAccuracy {
    // Every value finite and every team sum far from overflow; otherwise only the plain
    // engine's own order of addition can be trusted.
    bool usable = false;
    // Every value an integer and every partial sum of a team below 2^52 in magnitude: any
    // order of addition gives the same, exact sum.
    bool exact = false;
    // Upper bound on the sum of the magnitudes of a team's values.
    double largestTeamMagnitude = 0;
    // Number of values in a team.
    unsigned teamSize = 0;

    // A bound on the difference between any two orders of addition of one team sum, also
    // covering a comparison against a number of magnitude `otherMagnitude`; 0 when exact.
    double margin(double otherMagnitude) const;
};

// Looks at the values of the positions that have picks.
SumAccuracy analyseSums(const std::vector<unsigned>& picks,
                        const std::vector<std::vector<double>>& values);

}  // namespace rostrix
