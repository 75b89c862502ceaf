/*
 * Records, before a pool is created, the catalogue's bytes, the regular files of the pool's
 * folder, whether the data and pool folders existed, and the store's pool names and directory.
 * undo later compares the disk with that record and puts it back. It restores the store first,
 * then the pool folder's files, then the catalogue, then the data folder. It keeps the first
 * failure as its message and carries on past it.
 */
#include "data/PoolCreationUndo.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "data/PlayerManager.h"
#include "data/PoolFiles.h"
#include "data/SafeFile.h"

namespace rostrix {

namespace {

// lstat does not follow a link, so a link to a folder does not count as one.
bool isFolder(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// nullopt when the path is missing or not a regular file, which compares unequal to any recorded
// bytes.
std::optional<std::string> fileBytes(const std::string& path) {
    std::ifstream in;
    if (!poolfiles::openRegularFile(path, in)) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

// Reads errno, so it must directly follow the failing call; only the first fault is kept.
void noteFault(std::string& errorMessage, const std::string& path) {
    if (errorMessage.empty()) {
        errorMessage = "Could not restore " + path + ": " + std::strerror(errno);
    }
}

}  // namespace

PoolCreationUndo::PoolCreationUndo(const PlayerManager& store, const std::string& name)
    : poolFolder(poolfiles::kDataFolder + "/" + name),
      dataFolderExisted(isFolder(poolfiles::kDataFolder)),
      catalogue(fileBytes(poolfiles::kCatalogue)),
      poolNames(store.poolNames),
      dataDirectory(store.dataDirectory) {
    // A name that is not a plain folder name makes no folder: createPool refuses it.
    poolFolderExisted = name.empty() || isFolder(poolFolder);
    if (poolFolderExisted && !name.empty()) {
        for (const std::string& entry : folderEntries(poolFolder)) {
            // Only regular files are recorded: a subfolder fails fileBytes and is then left alone
            // by undo.
            if (auto bytes = fileBytes(poolFolder + "/" + entry)) {
                poolFiles[entry] = *bytes;
            }
        }
    }
}

bool PoolCreationUndo::undo(PlayerManager& store, std::string& errorMessage) const {
    errorMessage.clear();
    store.poolNames = poolNames;
    store.dataDirectory = dataDirectory;

    // The last test keeps the data folder itself, which an empty name turns the pool folder path
    // into, from being handled as the pool's folder.
    if (!poolFolder.empty() && isFolder(poolFolder) && poolFolder != poolfiles::kDataFolder + "/") {
        for (const std::string& entry : folderEntries(poolFolder)) {
            const std::string path = poolFolder + "/" + entry;
            const auto before = poolFiles.find(entry);
            if (before == poolFiles.end()) {
                // Only files this creation wrote are taken away; a folder is left alone.
                if (poolfiles::isRegularFile(path) && ::unlink(path.c_str()) != 0) {
                    noteFault(errorMessage, path);
                }
            } else if (fileBytes(path) != before->second) {
                std::string fault;
                if (!writeFileReplacing(path, before->second, fault) && errorMessage.empty()) {
                    errorMessage = fault;
                }
            }
        }
        // Only a folder the creation made is removed, and rmdir leaves it in place if anything is
        // still in it.
        if (!poolFolderExisted && ::rmdir(poolFolder.c_str()) != 0) {
            noteFault(errorMessage, poolFolder);
        }
    }

    // A catalogue that did not exist before is deleted rather than emptied.
    if (catalogue.has_value()) {
        if (fileBytes(poolfiles::kCatalogue) != catalogue) {
            std::string fault;
            if (!writeFileReplacing(poolfiles::kCatalogue, *catalogue, fault) &&
                errorMessage.empty()) {
                errorMessage = fault;
            }
        }
    } else if (poolfiles::isRegularFile(poolfiles::kCatalogue) &&
               ::unlink(poolfiles::kCatalogue.c_str()) != 0) {
        noteFault(errorMessage, poolfiles::kCatalogue);
    }

    if (!dataFolderExisted && isFolder(poolfiles::kDataFolder) &&
        ::rmdir(poolfiles::kDataFolder.c_str()) != 0) {
        noteFault(errorMessage, poolfiles::kDataFolder);
    }
    return errorMessage.empty();
}

}  // namespace rostrix
