#pragma once

#include <string>

namespace rostrix {

// The new content of one file, written to a temporary file beside it and renamed over it only
// by commit(), so that a save of several files can write all of them before replacing any.
// A target that is a symbolic link is written through the link: the temporary file lies beside
// the link's final target and replaces that file, so the link stays. The new file keeps the
// old file's permission bits; a new file gets 0666 under the umask. Temporary files are named
// "<target>.rostrix-tmp.<process id>.<suffix>", so that those left behind by a save that was
// killed are recognised and removed by the next save into their folder. A link whose file does
// not exist (or, in a pool folder, whose file lies outside that folder) is not written through:
// the save fails instead, so that a pool folder can never make a save write elsewhere.
class TemporaryFile {
public:
    // `confined`: the target lies in a pool folder, and a link out of that folder is refused.
    explicit TemporaryFile(std::string target, bool confined = false);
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
    // Removes every temporary file in `folder` whose process has ended.
    static void removeStaleTemporaries(const std::string& folder);

    // The written temporary file and the file it replaces (links followed).
    const std::string& temporary() const { return temporaryPath; }
    const std::string& replaced() const { return realTarget; }
    // From now on the temporary file stays even when the commit fails or this object goes:
    // a journal names it, and the next open completes the rename.
    void keep() { kept = true; }

private:
    void discard();

    std::string target;      // as the caller named it, for messages
    std::string realTarget;  // the file that is replaced, symbolic links followed
    std::string temporaryPath;
    bool confined;
    bool kept = false;
};

}  // namespace rostrix
