/*
 * Opens a path only after stat shows a regular file, and refuses any path holding a NUL, which the
 * C call would read cut short.
 */
#include "data/PoolFiles.h"

#include <sys/stat.h>

namespace rostrix {

namespace poolfiles {

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return path.find('\0') == std::string::npos && ::stat(path.c_str(), &info) == 0 &&
           S_ISREG(info.st_mode);
}

bool openRegularFile(const std::string& path, std::ifstream& in) {
    if (!isRegularFile(path)) {
        return false;
    }
    in.open(path, std::ios::binary);
    return in.is_open();
}

}  // namespace poolfiles

}  // namespace rostrix
