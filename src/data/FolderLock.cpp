/*
 * Takes an exclusive flock on a folder and shares it among the FolderLock objects of this process.
 * The process-wide map is keyed by the folder's device and inode, so two paths to one folder share
 * one entry. Each acquire that succeeds on an existing folder adds to that entry's count, and the
 * last destructor unlocks and closes the single descriptor.
 */
#include "data/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <thread>
#include <utility>

namespace rostrix {

namespace {

constexpr int kPollMilliseconds = 20;

struct HeldFolder {
    // The one descriptor that carries the flock; count is how many FolderLock objects hold it.
    int fd = -1;
    unsigned count = 0;
};

// flock belongs to an open file: a second open in this process would wait for itself, so the
// folders this process holds are counted here.
std::map<std::pair<unsigned long long, unsigned long long>, HeldFolder>& heldFolders() {
    static std::map<std::pair<unsigned long long, unsigned long long>, HeldFolder> held;
    return held;
}

}  // namespace

FolderLock::FolderLock(std::string lockedFolder) : folder(std::move(lockedFolder)) {}

FolderLock::~FolderLock() {
    // A lock never taken, or one whose folder did not exist, leaves the map untouched.
    if (!held) {
        return;
    }
    auto& map = heldFolders();
    const auto found = map.find({device, inode});
    if (found != map.end() && --found->second.count == 0) {
        ::flock(found->second.fd, LOCK_UN);
        ::close(found->second.fd);
        map.erase(found);
    }
}

bool FolderLock::acquire(std::string& errorMessage) {
    if (held) {
        return true;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return true;  // nothing can be written there; the write itself says why
    }
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        errorMessage = "Couldn't open the folder " + folder + ": " + std::strerror(errno);
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    device = info.st_dev;
    inode = info.st_ino;
    auto& map = heldFolders();
    const auto found = map.find({device, inode});
    // Held here already: the new descriptor is closed and only the count grows.
    if (found != map.end()) {
        ::close(fd);
        ++found->second.count;
        held = true;
        return true;
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMilliseconds);
    // Non-blocking tries every 20 ms until 3000 ms have passed; an interrupted try is retried, and
    // any other error fails at once.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if ((error != EWOULDBLOCK && error != EINTR) ||
            std::chrono::steady_clock::now() >= deadline) {
            // Only a wait that ran out on EWOULDBLOCK gives the busy message; other errors name
            // the system error.
            const bool busy = error == EWOULDBLOCK;
            ::close(fd);
            errorMessage = busy
                               ? folder +
                                     " is being written by another program; nothing was "
                                     "written. Try again when it has finished."
                               : "Couldn't lock the folder " + folder + ": " + std::strerror(error);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
    }
    map[{device, inode}] = HeldFolder{fd, 1};
    held = true;
    return true;
}

}  // namespace rostrix
