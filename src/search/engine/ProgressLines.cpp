/*
 * Spaces progress lines by a power-of-ten multiple of kProgressInterval and writes them one at a
 * time or in batches, each as the tried count followed by the "/possible" tail built once here.
 */
#include "search/engine/ProgressLines.h"

#include <cassert>
#include <iomanip>

namespace rostrix {

ExactCount progressIntervalFor(ExactCount possibleTeams) {
    ExactCount interval = kProgressInterval;
    // Example: 10^12 teams give 2,000,000 lines at 500000, above the limit, so the interval
    // becomes 5,000,000 and the lines exactly 200000.
    while (possibleTeams / interval > kMostProgressLines) {
        interval *= 10;
    }
    return interval;
}

ProgressLines::ProgressLines(std::ostream& stream, ExactCount possibleTeams)
    : out(stream), step(progressIntervalFor(possibleTeams)), tail("/") {
    appendScientific(tail, possibleTeams, 2);
    tail += '\n';
}

void ProgressLines::writeLineAt(ExactCount tried) {
    assert(tried % step == 0);
    std::string line;
    appendScientific(line, tried, 2);
    line += tail;
    out << line << std::scientific << std::setprecision(2);
}

void ProgressLines::writeLinesUpTo(ExactCount tried) {
    writeLinesBetween(0, tried);
}

void ProgressLines::writeLinesBetween(ExactCount from, ExactCount tried) {
    const ExactCount lines = tried / step;
    // Only multiples above from and up to tried are written: from 1,000,000 to 2,400,000 at 500000
    // that is 1,500,000 and 2,000,000; with none, the stream is left untouched.
    if (lines <= from / step) {
        return;
    }
    constexpr std::size_t kChunkSize = std::size_t{1} << 16;
    std::string chunk;
    chunk.reserve(kChunkSize + 64);
    for (ExactCount line = from / step + 1; line <= lines; ++line) {
        appendScientific(chunk, line * step, 2);
        chunk += tail;
        if (chunk.size() >= kChunkSize) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            chunk.clear();
        }
    }
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    out << std::scientific << std::setprecision(2);
}

}  // namespace rostrix
