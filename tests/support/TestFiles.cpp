/*
 * Implements the byte-exact file helpers with std::filesystem. Passing std::error_code makes
 * missing paths give empty results rather than exceptions. writeFile and makeHardLink report
 * failure through gtest assertions.
 */
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace rostrix {

namespace fs = std::filesystem;

void writeFile(const std::string& path, const std::string& content) {
    const fs::path parent = fs::path(path).parent_path();
    std::error_code ignored;
    if (!parent.empty()) {
        // The error is ignored here; if the folder could not be made, the open check below catches
        // it.
        fs::create_directories(parent, ignored);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // On failure ASSERT_TRUE returns from this void function, so nothing is written; the caller
    // itself keeps running.
    ASSERT_TRUE(out.is_open()) << "cannot write test file " << path;
    out << content;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::vector<std::string> directoryEntries(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing or unreadable directory sets ec and the loop runs zero times, giving an empty
    // list.
    for (const auto& entry : fs::directory_iterator(path, ec)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::string> folderSnapshot(const std::string& path) {
    std::map<std::string, std::string> snapshot;
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        return snapshot;
    }
    // The root entry marks that the folder exists, so an empty folder differs from a missing one.
    snapshot[""] = "<folder>";
    for (const auto& entry : fs::recursive_directory_iterator(path, ec)) {
        // Keys are relative to path, e.g. path/a/b.txt is stored as a/b.txt.
        const std::string below = fs::relative(entry.path(), path).string();
        snapshot[below] = entry.is_directory() ? "<folder>" : readFile(entry.path().string());
    }
    return snapshot;
}

void makeHardLink(const std::string& path, const std::string& linkPath) {
    std::error_code ec;
    fs::create_hard_link(path, linkPath, ec);
    ASSERT_FALSE(ec) << "cannot link " << path << ": " << ec.message();
}

}  // namespace rostrix
