/*
 * Implements TemporaryFile. write() first checks the target: it refuses links that dangle, lead
 * out of a confined folder, or end at a non-regular file. It then sweeps stale temporaries beside
 * the real target and creates a uniquely named file with O_EXCL. It fills that file, copies the
 * old mode, fsyncs and closes it. commit() renames the file over the real target. discard()
 * unlinks it, and the destructor calls discard() unless keep() was called. The realTarget resolved
 * at construction is the path both write and commit use.
 */
#include "data/TemporaryFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "data/FileSystemCalls.h"

namespace rostrix {

namespace {

// Linux gives up on a chain of more symbolic links than this.
constexpr int kMaxLinkHops = 40;
// Only name clashes are retried, and each attempt changes the suffix.
constexpr int kMaxNameAttempts = 100;

std::string failure(const std::string& path, int error) {
    return "Couldn't write file " + path + ": " + std::strerror(error);
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links ends at (the path itself when it is no link, or when the
// chain is broken off; opening or renaming then reports the fault).
std::string followLinks(std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        // The room beyond st_size lets a link that grew since lstat still fit. A result that fills
        // the whole buffer may be truncated, so the chain is abandoned there.
        std::string link(static_cast<size_t>(info.st_size) + 256, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<size_t>(length) >= link.size()) {
            return path;
        }
        link.resize(static_cast<size_t>(length));
        // A relative link is resolved against the folder holding the link itself. For example,
        // "data/pool/a" pointing to "../b" gives "data/pool/../b".
        path = link.front() == '/' ? link : folderOf(path) + "/" + link;
    }
    // After kMaxLinkHops hops the path reached so far is returned, still a link. write's checks
    // then refuse it.
    return path;
}

bool isDigits(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool isAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A temporary file of this store, of any target, whose process is gone.
bool isStaleTemporary(const std::string& entry) {
    // The marker is ".rostrix-tmp." with no file name before it. It must follow a non-empty target
    // name, which is why at == 0 is rejected.
    const std::string marker = TemporaryFile::namePrefix("");
    const size_t at = entry.find(marker);
    if (at == std::string::npos || at == 0) {
        return false;
    }
    const std::string rest = entry.substr(at + marker.size());
    // Example: "session.txt.rostrix-tmp.4211.987" gives pid "4211". Allowing at most nine digits
    // keeps stol and pid_t within range.
    const std::string pid = rest.substr(0, rest.find('.'));
    if (!isDigits(pid) || pid.size() > 9) {
        return false;
    }
    const pid_t owner = static_cast<pid_t>(std::stol(pid));
    // This process's own temporaries are never stale. Another process's are stale only when kill
    // with signal 0 fails with ESRCH, so one owned by another user, which fails with EPERM, is
    // kept.
    return owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH;
}

// Earlier versions named them "<file>.tmp-XXXXXX" (mkstemp) without a process id; those are
// stale whenever seen.
bool isLegacyTemporary(const std::string& entry, const std::string& fileName) {
    const std::string legacy = fileName + ".tmp-";
    // Six trailing characters, as mkstemp's XXXXXX template fills in.
    if (entry.size() != legacy.size() + 6 || entry.compare(0, legacy.size(), legacy) != 0) {
        return false;
    }
    for (size_t i = legacy.size(); i < entry.size(); ++i) {
        if (!isAlphanumeric(entry[i])) {
            return false;
        }
    }
    return true;
}

// An unreadable folder is skipped quietly. Stale temporaries of any target are removed, but legacy
// names only for fileName, and an empty fileName skips the legacy check.
void removeTemporaries(const std::string& folder, const std::string& fileName) {
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (isStaleTemporary(name) || (!fileName.empty() && isLegacyTemporary(name, fileName))) {
            ::unlink((folder + "/" + name).c_str());
        }
    }
    ::closedir(directory);
}

// Whether `inner` is `outer` or lies below it (both resolved by the system).
bool liesWithin(const std::string& inner, const std::string& outer) {
    char* innerReal = ::realpath(inner.c_str(), nullptr);
    char* outerReal = ::realpath(outer.c_str(), nullptr);
    bool within = false;
    if (innerReal != nullptr && outerReal != nullptr) {
        const std::string in = innerReal;
        std::string out = outerReal;
        // Compares with a trailing slash so "/a/bc" is not taken to lie within "/a/b". The root
        // "/" already ends in one.
        within = in == out || in.compare(0, (out == "/" ? out : out + "/").size(),
                                         out == "/" ? out : out + "/") == 0;
    }
    std::free(innerReal);
    std::free(outerReal);
    return within;
}

// Why the file at the end of the target's links must not be written, or "" when it may be.
std::string linkFault(const std::string& target, const std::string& realTarget, bool confined) {
    struct stat info {};
    // Only a target that is itself a link is checked here. A plain file or a missing name is
    // handled by write.
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return "";
    }
    struct stat end {};
    // stat follows the whole chain, so a dangling link or a link loop fails here.
    if (::stat(target.c_str(), &end) != 0) {
        return "it is a symbolic link to a file that does not exist";
    }
    // The folders are compared after realpath, so links and ".." in either folder path are
    // resolved before the test.
    if (confined && !liesWithin(folderOf(realTarget), folderOf(target))) {
        return "it is a symbolic link that leads out of its folder";
    }
    if (!S_ISREG(end.st_mode)) {
        return "it is a symbolic link to something that is not a regular file";
    }
    return "";
}

// An open file descriptor, closed when it goes out of scope unless closed before.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd; }
    // Closes now; false with errno set when the close reports an error.
    bool close() {
        // fd is set to -1 first, so the destructor never closes it a second time, even when this
        // close fails.
        const int closing = std::exchange(fd, -1);
        return ::close(closing) == 0;
    }

private:
    int fd;
};

bool writeAll(int fd, const std::string& content) {
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n =
            fileSystemCalls().write(fd, content.data() + written, content.size() - written);
        // EINTR retries the same write. Any other error leaves errno set for the caller's message.
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write of zero bytes would loop forever, so it is turned into an EIO failure.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

std::string uniqueSuffix(int attempt) {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    static unsigned counter = 0;
    // Combines nanoseconds, a per-process counter and the attempt number. With the process id also
    // in the name, a clash with an existing file is unlikely, and O_EXCL catches any that remains.
    return std::to_string(now.tv_nsec) + std::to_string(++counter) + std::to_string(attempt);
}

}  // namespace

// Links are resolved once, here. Both write and commit use this path, so a link changed afterwards
// is not followed again.
TemporaryFile::TemporaryFile(std::string targetPath, bool confinedToFolder)
    : target(std::move(targetPath)), realTarget(followLinks(target)), confined(confinedToFolder) {}

TemporaryFile::~TemporaryFile() {
    if (!kept) {
        discard();
    }
}

void TemporaryFile::removeStaleTemporaries(const std::string& folder) {
    removeTemporaries(folder, "");
}

std::string TemporaryFile::namePrefix(const std::string& fileName) {
    return fileName + ".rostrix-tmp.";
}

bool TemporaryFile::write(const std::string& content, std::string& errorMessage) {
    // Drops the temporary of any earlier write, so a second write does not leave an extra file
    // behind.
    discard();
    const std::string folder = folderOf(realTarget);
    const std::string fileName = fileNameOf(realTarget);
    const std::string fault = linkFault(target, realTarget, confined);
    if (!fault.empty()) {
        errorMessage = "Couldn't write file " + target + ": " + fault;
        return false;
    }
    struct stat present {};
    // A real target that exists but is a folder, a device or anything else not regular is refused.
    // A target that does not exist yet is allowed.
    if (::lstat(realTarget.c_str(), &present) == 0 && !S_ISREG(present.st_mode)) {
        errorMessage = "Couldn't write file " + target + ": it is not a regular file";
        return false;
    }
    // Sweeps stale temporaries beside the real target before adding a new one.
    removeTemporaries(folder, fileName);

    struct stat old {};
    // The mode is copied only from an existing regular file. A new file keeps the mode given by
    // open and the umask.
    const bool keepMode = ::stat(realTarget.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    int fd = -1;
    std::string path;
    for (int attempt = 0; fd < 0 && attempt < kMaxNameAttempts; ++attempt) {
        path = folder + "/" + namePrefix(fileName) + std::to_string(::getpid()) + "." +
               uniqueSuffix(attempt);
        // Created under the umask, as any new file of the user's.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only EEXIST, a name clash, leads to trying another name. Any other error stops the loop
        // with that errno.
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        errorMessage = failure(target, errno);
        return false;
    }
    // Recorded before writing, so every later failure path, and the destructor, can unlink the
    // file.
    temporaryPath = path;
    Descriptor file(fd);
    bool ok = writeAll(file.get(), content);
    // The replaced file's permission bits, so that a save never widens (or narrows) access.
    ok = ok && (!keepMode || fileSystemCalls().fchmod(file.get(), old.st_mode & 07777) == 0);
    ok = ok && fileSystemCalls().fsync(file.get()) == 0;
    // close is checked because it can report an error of its own after the data was written.
    ok = ok && file.close();
    // The message is built from errno before discard runs.
    if (!ok) {
        errorMessage = failure(target, errno);
        discard();
        return false;
    }
    return true;
}

bool TemporaryFile::commit(std::string& errorMessage) {
    // Without a successful write there is nothing to rename, and EBADF supplies the message text.
    if (temporaryPath.empty()) {
        errorMessage = failure(target, EBADF);
        return false;
    }
    // rename replaces realTarget in one step, so readers see either the old file or the whole new
    // one.
    if (fileSystemCalls().rename(temporaryPath.c_str(), realTarget.c_str()) != 0) {
        errorMessage = failure(target, errno);
        // A kept temporary stays in place for the journal to finish the rename later.
        if (!kept) {
            discard();
        }
        return false;
    }
    // Cleared so the destructor's discard does not unlink that name again.
    temporaryPath.clear();
    return true;
}

void TemporaryFile::discard() {
    if (!temporaryPath.empty()) {
        // errno is saved across unlink, so a caller that reads it after a failure still sees the
        // original cause.
        const int error = errno;
        ::unlink(temporaryPath.c_str());
        errno = error;
        temporaryPath.clear();
    }
}

}  // namespace rostrix
