#pragma once

#include <string>

namespace rostrix {

// Replaces `path` with `content` by writing a temporary file beside it and renaming it over
// the target, so that a crash or a full disk never leaves a half-written file behind.
// On failure returns false and sets `errorMessage` to a text that names the file.
bool writeFileReplacing(const std::string& path, const std::string& content,
                        std::string& errorMessage);

// Creates one directory; true when it exists afterwards.
bool makeDirectory(const std::string& path);

}  // namespace rostrix
