#include "search/engine/PossibleTeamCount.h"

#include <algorithm>
#include <limits>

namespace rostrix {

bool exactBinomial(std::size_t n, std::size_t k, std::uint64_t& result) {
    if (k > n) {
        result = 0;
        return true;
    }
    const std::size_t r = std::min(k, n - k);
    // After step i the value is C(n - r + i, i), which grows with i: once it overflows the
    // final value does too.
    unsigned __int128 value = 1;
    for (std::size_t i = 1; i <= r; ++i) {
        value = value * (n - r + i) / i;
        if (value > std::numeric_limits<std::uint64_t>::max()) {
            return false;
        }
    }
    result = static_cast<std::uint64_t>(value);
    return true;
}

double binomialAsDouble(std::size_t n, std::size_t k) {
    std::uint64_t exact = 0;
    if (exactBinomial(n, k, exact)) {
        return static_cast<double>(exact);
    }
    const std::size_t r = std::min(k, n - k);
    long double value = 1;
    for (std::size_t i = 1; i <= r; ++i) {
        value = value * static_cast<long double>(n - r + i) / static_cast<long double>(i);
    }
    return static_cast<double>(value);
}

double possibleTeamCount(const std::vector<unsigned>& picks,
                         const std::vector<std::size_t>& counts) {
    double teams = 1;
    for (std::size_t p = 0; p < picks.size(); ++p) {
        if (counts[p] < picks[p]) {
            return 0;
        }
        teams *= binomialAsDouble(counts[p], picks[p]);
    }
    return teams;
}

bool exactWideBinomial(std::size_t n, std::size_t k, ExactCount& result) {
    if (k > n) {
        result = 0;
        return true;
    }
    const std::size_t r = std::min(k, n - k);
    // value * m / i is a whole number; split value = q * i + rest so that no step needs more
    // than 128 bits unless the result itself does.
    ExactCount value = 1;
    for (std::size_t i = 1; i <= r; ++i) {
        const ExactCount m = n - r + i;
        const ExactCount q = value / i;
        const ExactCount rest = value % i;
        ExactCount high = 0;
        if (__builtin_mul_overflow(q, m, &high)) {
            return false;
        }
        const ExactCount low = rest * m / i;  // rest < i, both small
        if (__builtin_add_overflow(high, low, &value)) {
            return false;
        }
    }
    result = value;
    return true;
}

bool exactTeamCount(const std::vector<unsigned>& picks, const std::vector<std::size_t>& counts,
                    ExactCount& result) {
    ExactCount teams = 1;
    for (std::size_t p = 0; p < picks.size(); ++p) {
        if (counts[p] < picks[p]) {
            result = 0;
            return true;
        }
        ExactCount combos = 0;
        if (!exactWideBinomial(counts[p], picks[p], combos) ||
            __builtin_mul_overflow(teams, combos, &teams)) {
            return false;
        }
    }
    result = teams;
    return true;
}

}  // namespace rostrix
