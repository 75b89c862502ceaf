#pragma once

#include <string>

namespace rostrix {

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

}  // namespace rostrix
