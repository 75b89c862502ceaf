/*
 * Stages every file under a suffixed name beside its target, then renames the staged copies over
 * the targets. A failed write removes the copies staged before it, and a failed rename removes
 * that file's staged copy and every one after it; both return false with the message.
 */
#include "FileBatch.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "SafeFile.h"

namespace rostrix {

namespace {

// The staged copy sits in the target's own folder, under the target's name plus a suffix.
std::string stagedPath(const std::string& path) {
    return path + ".rostrix-new";
}

void removeStaged(const std::vector<PlannedFile>& files, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        std::remove(stagedPath(files[i].path).c_str());
    }
}

}  // namespace

bool writeFilesTogether(const std::vector<PlannedFile>& files, std::string& errorMessage) {
    for (size_t i = 0; i < files.size(); ++i) {
        if (!writeFileReplacing(stagedPath(files[i].path), files[i].content, errorMessage)) {
            removeStaged(files, i);
            return false;
        }
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (std::rename(stagedPath(files[i].path).c_str(), files[i].path.c_str()) != 0) {
            errorMessage = "Couldn't write file " + files[i].path + ": " + std::strerror(errno);
            for (size_t j = i; j < files.size(); ++j) {
                std::remove(stagedPath(files[j].path).c_str());
            }
            return false;
        }
    }
    return true;
}

}  // namespace rostrix
