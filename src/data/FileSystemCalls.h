#pragma once

#include <sys/types.h>

namespace rostrix {

// The system calls through which a save writes and replaces files. Tests replace an entry to
// make one of them fail; every entry starts as the system's own call.
struct FileSystemCalls {
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*fchmod)(int fd, mode_t mode);
    int (*rename)(const char* from, const char* to);
};

// The calls in force.
FileSystemCalls& fileSystemCalls();

}  // namespace rostrix
