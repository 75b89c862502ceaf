#include "import/PatternDistance.h"

#include "import/NameFolding.h"

namespace rostrix {

PatternDistance::PatternDistance(std::string text)
    : pattern(std::move(text)), bitParallel(!pattern.empty() && pattern.size() <= 64) {
    if (bitParallel) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            positions[static_cast<unsigned char>(pattern[i])] |= uint64_t{1} << i;
        }
    }
}

size_t PatternDistance::within(std::string_view other, size_t limit) const {
    const size_t m = pattern.size();
    const size_t n = other.size();
    // Each insertion or deletion mends one byte of a length difference.
    if ((m > n ? m - n : n - m) > limit) {
        return limit + 1;
    }
    if (!bitParallel) {
        return m == 0 ? n : editDistance(pattern, std::string(other));
    }
    // The table's last row, kept as vertical differences between its cells (Hyyrö's form of
    // Myers' method): positive and negative steps as bit vectors; `score` is its cell at the
    // pattern's end, which after the last byte of `other` is the distance.
    const uint64_t last = uint64_t{1} << (m - 1);
    uint64_t plus = ~uint64_t{0};
    uint64_t minus = 0;
    size_t score = m;
    for (size_t j = 0; j < n; ++j) {
        const uint64_t equal = positions[static_cast<unsigned char>(other[j])];
        const uint64_t xv = equal | minus;
        const uint64_t xh = (((equal & plus) + plus) ^ plus) | equal;
        uint64_t stepUp = minus | ~(xh | plus);
        uint64_t stepDown = plus & xh;
        if ((stepUp & last) != 0) {
            ++score;
        } else if ((stepDown & last) != 0) {
            --score;
        }
        // The top row grows by one a column: a step up enters at the bottom.
        stepUp = (stepUp << 1) | 1;
        stepDown <<= 1;
        plus = stepDown | ~(xv | stepUp);
        minus = stepUp & xv;
        // The rest of `other` can lower the score by at most one a byte.
        const size_t rest = n - j - 1;
        if (score > limit + rest) {
            return limit + 1;
        }
    }
    return score;
}

}  // namespace rostrix
