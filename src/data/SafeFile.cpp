#include "data/SafeFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "data/TemporaryFile.h"

namespace rostrix {

bool replaceFiles(const std::vector<FileContent>& files, std::string& errorMessage) {
    std::vector<std::unique_ptr<TemporaryFile>> written;
    for (const FileContent& file : files) {
        written.push_back(std::make_unique<TemporaryFile>(file.path));
        if (!written.back()->write(file.content, errorMessage)) {
            return false;  // the temporary files written so far are removed
        }
    }
    for (auto& file : written) {
        if (!file->commit(errorMessage)) {
            return false;
        }
    }
    return true;
}

bool writeFileReplacing(const std::string& path, const std::string& content,
                        std::string& errorMessage) {
    return replaceFiles({FileContent{path, content}}, errorMessage);
}

bool makeDirectory(const std::string& path) {
    bool created = false;
    std::string ignored;
    return makeDirectory(path, created, ignored);
}

bool makeDirectory(const std::string& path, bool& created, std::string& errorMessage) {
    created = false;
    if (::mkdir(path.c_str(), 0777) == 0) {
        created = true;
        return true;
    }
    int error = errno;
    if (error == EEXIST) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            return true;
        }
        error = ENOTDIR;
    }
    errorMessage = "Couldn't create the folder " + path + ": " + std::strerror(error);
    return false;
}

}  // namespace rostrix
