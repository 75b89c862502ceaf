#pragma once

#include <fstream>
#include <iostream>
#include <string>

namespace rostrix {

// Where the files of the catalogue and of one pool live, relative to the working directory.
namespace poolfiles {

inline const std::string kDataFolder = "./data";
inline const std::string kCatalogue = "./data/pools.dat";

// A count read from a file is trusted only up to this many entries, so that a damaged count
// cannot make a reader allocate without end.
inline constexpr unsigned kMaxFileCount = 100000;

inline std::string weekly(const std::string& directory, const char* stem, unsigned number) {
    return directory + "/" + stem + std::to_string(number) + ".txt";
}

inline std::string roster(const std::string& directory, const std::string& pluralName) {
    return directory + "/pl-pos-" + pluralName + ".txt";
}

// Reads the weekly files <stem>1.txt, <stem>2.txt, ... of a pool in order, handing each open
// file to `readWeek`. The run ends at the first file that cannot be opened, which is reported
// as `complaint` followed by its path: part of every normal load.
template <class ReadWeek>
void readWeeklyFiles(const std::string& directory, const char* stem, const char* complaint,
                     ReadWeek readWeek) {
    for (unsigned number = 1;; ++number) {
        const std::string path = weekly(directory, stem, number);
        std::ifstream in(path);
        if (!in) {
            std::cout << complaint << path << "\n";
            return;
        }
        readWeek(in);
    }
}

}  // namespace poolfiles

}  // namespace rostrix
