#pragma once

#include <fstream>
#include <string>

namespace rostrix {

// Where the files of the catalogue and of one pool live, relative to the working directory.
namespace poolfiles {

inline const std::string kDataFolder = "./data";
inline const std::string kCatalogue = "./data/pools.dat";

inline std::string weekly(const std::string& directory, const char* stem, unsigned number) {
    return directory + "/" + stem + std::to_string(number) + ".txt";
}

inline std::string roster(const std::string& directory, const std::string& pluralName) {
    return directory + "/pl-pos-" + pluralName + ".txt";
}

// Opens `path` for reading only when it names a regular file: a folder, a device or a pipe
// (or a path cut short by a NUL) counts as a file that cannot be opened.
bool openRegularFile(const std::string& path, std::ifstream& in);
// Whether `path` names a regular file (following symbolic links).
bool isRegularFile(const std::string& path);

}  // namespace poolfiles

}  // namespace rostrix
