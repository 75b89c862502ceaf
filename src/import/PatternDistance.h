#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rostrix {

// The edit distance (editDistance) from one text to many others, as a close-name search needs
// it: the text is prepared once, and each comparison gives up as soon as the distance is known
// to exceed a limit. Texts of up to 64 bytes are compared 64 positions at a time (Myers' bit-
// vector method); longer ones by the plain table.
class PatternDistance {
public:
    explicit PatternDistance(std::string pattern);

    // The distance to `other` when it is at most `limit`, else some number above `limit`.
    size_t within(std::string_view other, size_t limit) const;

    const std::string& text() const { return pattern; }

private:
    std::string pattern;
    bool bitParallel;
    std::array<uint64_t, 256> positions{};  // bit i set where pattern[i] is that byte
};

}  // namespace rostrix
