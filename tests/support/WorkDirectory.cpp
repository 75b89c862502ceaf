/*
 * Creates a uniquely named folder under the system temp directory with mkdtemp and makes it the
 * working directory. On destruction it switches back to the previous directory before deleting the
 * folder.
 */
#include "WorkDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace rostrix {

namespace fs = std::filesystem;

WorkDirectory::WorkDirectory() : previousDirectory(fs::current_path().string()) {
    std::string pattern = (fs::temp_directory_path() / "rostrix-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, hence the mutable string; on failure directory stays
    // empty and the working directory is left unchanged.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder";
        return;
    }
    directory = pattern;
    fs::current_path(directory);
}

WorkDirectory::~WorkDirectory() {
    fs::current_path(previousDirectory);
    // An empty directory means creation failed, so there is nothing to remove.
    if (!directory.empty()) {
        std::error_code ignored;
        fs::remove_all(directory, ignored);
    }
}

}  // namespace rostrix
