/*
 * Implements the all-or-nothing save. Under the folder lock, each file's content goes to a
 * TemporaryFile, and a journal records the renames when more than one file is saved. The
 * temporaries are then committed over their targets in order, the folders holding them are synced,
 * and the journal is removed. makeDirectory reports whether it made the folder, so callers can
 * take back only what they made.
 */
#include "data/SafeFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>

#include "data/FolderLock.h"
#include "data/SaveJournal.h"
#include "data/TemporaryFile.h"

namespace rostrix {

namespace {

// The folder part of a path: a.txt gives ., /x gives /, and ./data/pools.dat gives ./data.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool replaceFiles(const std::vector<FileContent>& files, std::string& errorMessage) {
    // Console messages go into a stream that is then dropped.
    std::ostringstream unheard;
    return replaceFiles(files, SaveContext{}, unheard, errorMessage);
}

bool replaceFiles(const std::vector<FileContent>& files, const SaveContext& context,
                  std::ostream& console, std::string& errorMessage) {
    if (files.empty()) {
        return true;
    }
    // The lock and journal sit in this one folder even when the files lie in several.
    const std::string folder =
        context.folder.empty() ? folderOf(files.front().path) : context.folder;
    FolderLock lock(folder);
    // An interrupted earlier save of this folder is completed before this save's files are
    // written.
    if (!lock.acquire(errorMessage) || !finishInterruptedSave(folder, console, errorMessage)) {
        return false;
    }
    std::set<std::string> folders{folder};
    for (const FileContent& file : files) {
        folders.insert(folderOf(file.path));
    }
    for (const std::string& each : folders) {
        TemporaryFile::removeStaleTemporaries(each);
    }

    std::vector<std::unique_ptr<TemporaryFile>> written;
    for (const FileContent& file : files) {
        written.push_back(std::make_unique<TemporaryFile>(file.path, context.confined));
        if (!written.back()->write(file.content, errorMessage)) {
            return false;  // the temporary files written so far are removed
        }
    }
    // From the journal on, the save is completed by whoever opens the folder next, should this
    // process end between two renames.
    const bool journaled = written.size() > 1;
    if (journaled) {
        std::vector<PendingRename> renames;
        for (const auto& file : written) {
            renames.push_back({file->temporary(), file->replaced()});
        }
        if (!writeSaveJournal(folder, renames, errorMessage)) {
            return false;
        }
        for (auto& file : written) {
            file->keep();
        }
    }
    for (size_t i = 0; i < written.size(); ++i) {
        if (!written[i]->commit(errorMessage)) {
            // A failure after the first rename keeps the journal, so the save is completed later
            // rather than undone.
            if (journaled && i == 0) {
                // Nothing was replaced yet: the save is undone rather than completed later.
                removeSaveJournal(folder);
                for (auto& file : written) {
                    ::unlink(file->temporary().c_str());
                }
            }
            return false;
        }
    }
    std::set<std::string> replacedFolders;
    for (const auto& file : written) {
        replacedFolders.insert(folderOf(file->replaced()));
    }
    for (const std::string& each : replacedFolders) {
        // Each folder is synced once, after all renames, however many files it holds.
        syncFolder(each);
    }
    if (journaled) {
        removeSaveJournal(folder);
    }
    return true;
}

bool writeFileReplacing(const std::string& path, const std::string& content,
                        std::string& errorMessage) {
    return replaceFiles({FileContent{path, content}}, errorMessage);
}

bool makeDirectory(const std::string& path) {
    bool created = false;
    std::string ignored;
    return makeDirectory(path, created, ignored);
}

bool makeDirectory(const std::string& path, bool& created, std::string& errorMessage) {
    created = false;
    // The mode is further narrowed by the process umask.
    if (::mkdir(path.c_str(), 0777) == 0) {
        created = true;
        return true;
    }
    // EEXIST for a path that is no folder is reported as ENOTDIR; stat follows a link, so a link
    // to a folder counts as existing.
    int error = errno;
    if (error == EEXIST) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            return true;
        }
        error = ENOTDIR;
    }
    errorMessage = "Couldn't create the folder " + path + ": " + std::strerror(error);
    return false;
}

}  // namespace rostrix
