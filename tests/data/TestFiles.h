#pragma once

#include <string>
#include <vector>

// Byte-exact file helpers for the pool file tests (no text-mode translation).
void writeTextFile(const std::string& path, const std::string& content);
std::string readTextFile(const std::string& path);
bool fileExists(const std::string& path);
// Names of the entries of a directory, sorted.
std::vector<std::string> directoryEntries(const std::string& path);
// Gives `path` a second name, so that a later in-place rewrite would show through it.
void makeHardLink(const std::string& path, const std::string& linkPath);
