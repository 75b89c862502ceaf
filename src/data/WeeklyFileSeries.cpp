/*
 * Walks a pool's numbered weekly files in order, with `number` holding how many have been given so
 * far. next() reads the following file whole. filesAhead() only probes which files exist.
 * endLine() words the stop message. All three name file number + 1 as the next file.
 */
#include "data/WeeklyFileSeries.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "data/PoolFiles.h"

namespace rostrix {

WeeklyFileSeries::WeeklyFileSeries(std::string folder, const char* fileStem)
    : directory(std::move(folder)), stem(fileStem) {}

bool WeeklyFileSeries::next(std::string& content) {
    // The cap is checked before opening, so a series never reads past kMaxWeeklyFiles files.
    if (number >= kMaxWeeklyFiles) {
        return false;
    }
    std::ifstream in;
    if (!poolfiles::openRegularFile(poolfiles::weekly(directory, stem, number + 1), in)) {
        return false;
    }
    // Advances only after a successful open, so after a failure endLine still names the missing
    // file.
    ++number;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // When the size cannot be found by seeking, the stream is cleared and read to its end instead.
    if (size < 0 || !in) {
        in.clear();
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    }
    content.resize(static_cast<size_t>(size));
    in.read(content.data(), size);
    // Shrinks the string to the bytes actually read, in case fewer came than the size reported.
    content.resize(static_cast<size_t>(in.gcount()));
    return true;
}

unsigned WeeklyFileSeries::filesAhead() const {
    unsigned ahead = 0;
    while (number + ahead < kMaxWeeklyFiles &&
           poolfiles::isRegularFile(poolfiles::weekly(directory, stem, number + ahead + 1))) {
        ++ahead;
    }
    return ahead;
}

std::string WeeklyFileSeries::endLine(const std::string& complaint) const {
    const std::string path = poolfiles::weekly(directory, stem, number + 1);
    if (number < kMaxWeeklyFiles) {
        return complaint + path + "\n";
    }
    // Past the cap, only the operation before ": " is kept. For example, "loadTeams: Couldn't open
    // " becomes "loadTeams".
    const std::string operation = complaint.substr(0, complaint.find(": "));
    return operation + ": Stopped before " + path + ": a pool has at most " +
           std::to_string(kMaxWeeklyFiles) + " weeks\n";
}

}  // namespace rostrix
