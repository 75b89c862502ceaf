#include "ListedWeeks.h"

#include <fstream>

#include "PoolFiles.h"
#include "TextUtil.h"

namespace rostrix {

namespace {

// Both series hold triples whose first line is the name; a last triple that lacks one of its
// value lines is not read by the loaders, so it lists nobody here either.
bool tripleFileListsName(std::istream& in, const std::string& name) {
    std::string nameLine;
    std::string valueLine;
    while (readLine(in, nameLine)) {
        if (!readLine(in, valueLine) || !readLine(in, valueLine)) {
            return false;
        }
        if (trimWhitespace(nameLine) == name) {
            return true;
        }
    }
    return false;
}

std::vector<bool> weeksListing(const std::string& directory, const char* stem,
                               const std::string& name, unsigned weeks) {
    std::vector<bool> listed(weeks, true);
    for (unsigned week = 0; week < weeks; ++week) {
        std::ifstream in(poolfiles::weekly(directory, stem, week + 1));
        if (in) {
            listed[week] = tripleFileListsName(in, name);
        }
    }
    return listed;
}

}  // namespace

ListedWeeks listedWeeks(const std::string& directory, const std::string& name, unsigned infoWeeks,
                        unsigned statsWeeks) {
    return ListedWeeks{weeksListing(directory, "pl-info", name, infoWeeks),
                       weeksListing(directory, "pl-stats", name, statsWeeks)};
}

}  // namespace rostrix
