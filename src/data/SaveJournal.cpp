/*
 * Makes a save of several files recoverable. Before any rename runs, a journal listing the
 * temporary-to-target renames is written whole into the folder, and it is removed once they are
 * done. finishInterruptedSave finds a leftover journal, takes the folder lock, replays the renames
 * still pending and then removes the journal. The journal is a header line, one tab-separated
 * from/to line per rename, and an end line. readJournal accepts a journal only when that end line
 * is present. syncFolder flushes the folder after each step, so the names on disk change in the
 * same order as the steps.
 */
#include "data/SaveJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "data/FileSystemCalls.h"
#include "data/FolderLock.h"
#include "data/TemporaryFile.h"

namespace rostrix {

namespace {

// The header must match exactly, so no other file under the journal's name is read as a journal.
// The end line marks a complete journal: a file cut short before it is rejected.
const char kJournalHeader[] = "rostrix save journal 1";
const char kJournalEnd[] = "end";

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Examples: "a/b.txt" gives "a", "/b.txt" gives "/", and a bare "b.txt" gives ".".
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Uses lstat rather than stat, so a symbolic link counts as present even when what it points to is
// gone.
bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The renames of a journal; false when it is not a whole journal.
bool readJournal(const std::string& path, std::vector<PendingRename>& renames) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line != kJournalHeader) {
        return false;
    }
    while (std::getline(in, line)) {
        if (line == kJournalEnd) {
            return true;
        }
        // A line without a tab has no from/to split, and it makes the whole journal unreadable.
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            return false;
        }
        renames.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    // Reaching the end of the file without the end line means the journal was cut short.
    return false;
}

}  // namespace

std::string saveJournalPath(const std::string& folder) {
    return folder + "/.rostrix-journal";
}

bool writeSaveJournal(const std::string& folder, const std::vector<PendingRename>& renames,
                      std::string& errorMessage) {
    std::string text = std::string(kJournalHeader) + "\n";
    for (const PendingRename& rename : renames) {
        // Tab and line break are the journal's separators. A path holding either would be read
        // back as different renames, so the save is refused before anything is written.
        for (const std::string* path : {&rename.from, &rename.to}) {
            if (path->find_first_of("\t\n") != std::string::npos) {
                errorMessage =
                    "Couldn't write file " + rename.to + ": its path holds a tab or a line break";
                return false;
            }
        }
        text += rename.from + "\t" + rename.to + "\n";
    }
    text += std::string(kJournalEnd) + "\n";
    // The journal is written through TemporaryFile, so it appears under its name only when
    // complete and flushed.
    TemporaryFile journal(saveJournalPath(folder));
    if (!journal.write(text, errorMessage) || !journal.commit(errorMessage)) {
        return false;
    }
    // Flushes the folder so the journal's name is on disk before the caller starts renaming.
    syncFolder(folder);
    return true;
}

// A failed unlink, such as when no journal exists, is ignored. The folder sync makes the removal
// durable.
void removeSaveJournal(const std::string& folder) {
    ::unlink(saveJournalPath(folder).c_str());
    syncFolder(folder);
}

bool finishInterruptedSave(const std::string& folder, std::ostream& console,
                           std::string& errorMessage) {
    const std::string path = saveJournalPath(folder);
    // Checked first without the lock, so the usual case of no journal costs no locking.
    if (!exists(path)) {
        return true;
    }
    // A journal of a save still running belongs to its writer, which holds the lock.
    FolderLock lock(folder);
    if (!lock.acquire(errorMessage)) {
        return false;
    }
    // Checked again under the lock, because the save that wrote the journal may have finished and
    // removed it while this call waited.
    if (!exists(path)) {
        return true;
    }
    std::vector<PendingRename> renames;
    if (!readJournal(path, renames)) {
        // Written whole or not at all; a damaged one holds nothing that can be completed.
        ::unlink(path.c_str());
        console << "Rolled back an interrupted save in " << folder
                << ": its journal was incomplete\n";
        return true;
    }
    std::string names;
    for (const PendingRename& rename : renames) {
        // Collects the target file names for the report, e.g. "salarycap.txt, session.txt".
        names += (names.empty() ? "" : ", ") + fileNameOf(rename.to);
        // A temporary file that is gone was renamed before the interruption.
        if (exists(rename.from) &&
            fileSystemCalls().rename(rename.from.c_str(), rename.to.c_str()) != 0) {
            // The journal stays in place here, so the next call retries. Renames that were already
            // done are skipped then, because their temporary files are gone.
            errorMessage = "Couldn't complete an interrupted save in " + folder + ": " + rename.to +
                           ": " + std::strerror(errno);
            console << errorMessage << "\n";
            return false;
        }
    }
    // Every target folder is synced before the journal is removed, so the journal never disappears
    // while a completed rename might still be lost.
    for (const PendingRename& rename : renames) {
        syncFolder(folderOf(rename.to));
    }
    removeSaveJournal(folder);
    console << "Completed an interrupted save in " << folder << ": " << names << "\n";
    return true;
}

// O_DIRECTORY makes the open fail for a path that is not a folder. Failures to open or flush are
// not reported, so the call is best effort.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fileSystemCalls().fsync(fd);
        ::close(fd);
    }
}

}  // namespace rostrix
