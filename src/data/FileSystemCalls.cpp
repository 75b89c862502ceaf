/*
 * Keeps one process-wide table of save calls, filled with the system's own functions.
 */
#include "data/FileSystemCalls.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace rostrix {

FileSystemCalls& fileSystemCalls() {
    static FileSystemCalls calls{::write, ::fsync, ::fchmod, std::rename};
    return calls;
}

}  // namespace rostrix
