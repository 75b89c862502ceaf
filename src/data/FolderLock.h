#pragma once

#include <string>

namespace rostrix {

// The advisory lock (flock) of one folder of the store, held by whoever writes into it, so that
// two programs saving the same pool never interleave their files and each decides what exists
// under the lock. Taking the lock of a folder this process holds already succeeds at once.
class FolderLock {
public:
    // How long a second writer waits before it gives up.
    static constexpr int kWaitMilliseconds = 3000;

    explicit FolderLock(std::string folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock, waiting while another program holds it. False with a message naming the
    // folder when the wait runs out or the folder cannot be opened. A folder that does not
    // exist holds nothing to protect: true, and the write into it reports the fault.
    bool acquire(std::string& errorMessage);

private:
    std::string folder;
    bool held = false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
};

}  // namespace rostrix
