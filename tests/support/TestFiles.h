#pragma once

#include <map>
#include <string>
#include <vector>

namespace rostrix {

// Byte-exact file helpers for tests (no text-mode translation).

// Creates the parent folders and writes `content` as it is; a file that cannot be written
// fails the test.
void writeFile(const std::string& path, const std::string& content);

// The whole content of a file, bytes as they are; empty when it cannot be read.
std::string readFile(const std::string& path);

bool fileExists(const std::string& path);

// Names of the entries of a directory, sorted.
std::vector<std::string> directoryEntries(const std::string& path);

// Every entry under `path`, by its path below it: a file's bytes, "<folder>" for a folder.
// Empty when `path` does not exist; {"": "<folder>"} for an empty folder.
std::map<std::string, std::string> folderSnapshot(const std::string& path);

// Gives `path` a second name, so that a later in-place rewrite would show through it.
void makeHardLink(const std::string& path, const std::string& linkPath);

}  // namespace rostrix
