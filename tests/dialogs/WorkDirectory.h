#pragma once

#include <string>

// Makes a fresh empty temporary folder the working directory while it lives, since pools are
// read from and written to ./data/. Restores the previous directory and removes the folder.
class WorkDirectory {
public:
    WorkDirectory();
    ~WorkDirectory();
    WorkDirectory(const WorkDirectory&) = delete;
    WorkDirectory& operator=(const WorkDirectory&) = delete;

private:
    std::string previousDirectory;
    std::string directory;
};

// The whole content of a file, bytes as they are; empty when it cannot be read.
std::string readFile(const std::string& path);

// Creates the parent folders and writes `content` as it is.
void writeFile(const std::string& path, const std::string& content);

bool fileExists(const std::string& path);
