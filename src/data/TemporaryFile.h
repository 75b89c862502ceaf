#pragma once

#include <string>

namespace rostrix {

// The new content of one file, written to a temporary file beside it and renamed over it only
// by commit(), so that a save of several files can write all of them before replacing any.
// A target that is a symbolic link is written through the link: the temporary file lies beside
// the link's final target and replaces that file, so the link stays. The new file keeps the
// old file's permission bits; a new file gets 0666 under the umask. Temporary files are named
// "<target>.rostrix-tmp.<process id>.<suffix>", so that those left behind by a save that was
// killed are recognised and removed when the same target is saved again.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string target);
    // Removes the temporary file unless it was committed.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Writes and flushes `content` to disk. On failure nothing is left behind and
    // `errorMessage` names the target and gives the system's reason.
    bool write(const std::string& content, std::string& errorMessage);
    // Renames the written file over the target.
    bool commit(std::string& errorMessage);

    // The prefix of the names of this store's temporary files of a target's file name.
    static std::string namePrefix(const std::string& fileName);

private:
    void discard();

    std::string target;      // as the caller named it, for messages
    std::string realTarget;  // the file that is replaced, symbolic links followed
    std::string temporaryPath;
};

}  // namespace rostrix
