#include "PoolFiles.h"

#include <sys/stat.h>

namespace rostrix {

namespace poolfiles {

bool openRegularFile(const std::string& path, std::ifstream& in) {
    struct stat info {};
    if (path.find('\0') != std::string::npos || ::stat(path.c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode)) {
        return false;
    }
    in.open(path, std::ios::binary);
    return in.is_open();
}

}  // namespace poolfiles

}  // namespace rostrix
