#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace rostrix {

// One file of a save and its whole new content.
struct FileContent {
    std::string path;
    std::string content;
};

// Where a save keeps its lock and journal: the pool's folder (by default the folder of the first
// file).
struct SaveContext {
    std::string folder;
    // The files lie in a pool folder: a link among them that leads out of it is refused.
    bool confined = false;
};

// Replaces every file of `files`, or none: each content is written to a temporary file beside
// its target and flushed to disk, and only when all were written are they renamed over their
// targets (see TemporaryFile for links, permissions and leftovers). The save holds the lock of
// its folder (FolderLock) throughout; it first completes an interrupted save of that folder
// (telling `console` in one line), removes the temporary files left there by ended processes,
// and records the renames of several files in a journal (SaveJournal) before the first. On
// failure returns false and sets `errorMessage` to a text that names the file and gives the
// system's reason.
bool replaceFiles(const std::vector<FileContent>& files, const SaveContext& context,
                  std::ostream& console, std::string& errorMessage);
// The same, for a caller without a console.
bool replaceFiles(const std::vector<FileContent>& files, std::string& errorMessage);

// Replaces one file in the same way.
bool writeFileReplacing(const std::string& path, const std::string& content,
                        std::string& errorMessage);

// Creates one directory; true when it exists afterwards.
bool makeDirectory(const std::string& path);
// The same; on failure `errorMessage` names the folder and gives the system's reason.
// `created` tells whether this call made the folder.
bool makeDirectory(const std::string& path, bool& created, std::string& errorMessage);

}  // namespace rostrix
