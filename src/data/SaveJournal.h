#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace rostrix {

// A save of several files renames each written temporary file over its target. Before the
// first rename the renames still to do are recorded in a journal in the save's folder, so that
// a save killed between two renames is completed by the next program that opens or writes the
// folder instead of leaving some files new and others old.
struct PendingRename {
    std::string from;
    std::string to;
};

// "<folder>/.rostrix-journal".
std::string saveJournalPath(const std::string& folder);

// Records the renames, flushed to disk. False with a message when it cannot be written.
bool writeSaveJournal(const std::string& folder, const std::vector<PendingRename>& renames,
                      std::string& errorMessage);
// Removes the journal once its renames are done.
void removeSaveJournal(const std::string& folder);

// Completes the renames of an interrupted save recorded in `folder`, says so in one line on
// `console` and removes the journal. True when no save is left unfinished; false with a message
// when a rename fails (the journal stays for the next attempt).
bool finishInterruptedSave(const std::string& folder, std::ostream& console,
                           std::string& errorMessage);

// Flushes a folder's entries (new names after renames) to disk.
void syncFolder(const std::string& folder);

}  // namespace rostrix
