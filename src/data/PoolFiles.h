#pragma once

#include <string>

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

}  // namespace poolfiles
