/*
 * Keeps a test inside its own empty folder: the constructor records the current path, makes a
 * unique folder under the system temporary directory and moves into it, and the destructor moves
 * back and deletes that folder with its contents. The three file helpers take paths relative to
 * the current directory, so they act inside that folder while a WorkDirectory lives.
 */
#include "WorkDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

WorkDirectory::WorkDirectory() : previousDirectory(fs::current_path().string()) {
    std::string pattern = (fs::temp_directory_path() / "rostrix-dialogs-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer; on
    // failure directory stays empty and the working directory is left unchanged.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder";
        return;
    }
    directory = pattern;
    fs::current_path(directory);
}

WorkDirectory::~WorkDirectory() {
    fs::current_path(previousDirectory);
    if (!directory.empty()) {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(directory, ignored);
    }
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& content) {
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        fs::create_directories(parent);
    }
    std::ofstream out(path, std::ios::binary);
    out << content;
}

bool fileExists(const std::string& path) {
    return fs::exists(path);
}
