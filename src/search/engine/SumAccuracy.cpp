#include "search/engine/SumAccuracy.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace rostrix {

namespace {

constexpr double exactLimit = 4503599627370496.0;  // 2^52
const double usableLimit = std::ldexp(1.0, 1000);

}  // namespace

double SumAccuracy::margin(double otherMagnitude) const {
    if (exact) {
        return 0;
    }
    // Each order's rounding error stays below (terms - 1) * 2^-53 times the sum of magnitudes;
    // a generous factor also covers the subtractions and the final comparison.
    return 16.0 * (teamSize + 4.0) * std::ldexp(largestTeamMagnitude + otherMagnitude, -53);
}

SumAccuracy analyseSums(const std::vector<unsigned>& picks,
                        const std::vector<std::vector<double>>& values) {
    SumAccuracy accuracy;
    bool integral = true;
    double magnitude = 0;
    for (std::size_t p = 0; p < picks.size(); ++p) {
        if (picks[p] == 0) {
            continue;
        }
        std::vector<double> magnitudes;
        for (const double value : values[p]) {
            if (!std::isfinite(value) || std::fabs(value) >= usableLimit) {
                return accuracy;
            }
            integral = integral && value == std::trunc(value);
            magnitudes.push_back(std::fabs(value));
        }
        const std::size_t k = std::min<std::size_t>(picks[p], magnitudes.size());
        std::partial_sort(magnitudes.begin(), magnitudes.begin() + static_cast<long>(k),
                          magnitudes.end(), std::greater<double>());
        for (std::size_t i = 0; i < k; ++i) {
            magnitude += magnitudes[i];
        }
        accuracy.teamSize += picks[p];
    }
    // Rounded upwards a little: the bound itself is a sum of doubles.
    accuracy.largestTeamMagnitude = magnitude * (1 + std::ldexp(1.0, -40));
    accuracy.usable = accuracy.largestTeamMagnitude < usableLimit;
    accuracy.exact = integral && accuracy.largestTeamMagnitude < exactLimit;
    return accuracy;
}

}  // namespace rostrix
