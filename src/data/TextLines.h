#pragma once

#include <string_view>

namespace rostrix {

// The lines of a text held in memory, read as readLine reads a stream: split at LF, one
// trailing CR removed, a last line without a line break still a line.
class TextLines {
public:
    explicit TextLines(std::string_view content) : text(content) {}

    // The next line; false when the text has no more characters.
    bool next(std::string_view& line) {
        if (position >= text.size()) {
            return false;
        }
        const size_t end = text.find('\n', position);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        line = text.substr(position, stop - position);
        position = end == std::string_view::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        return true;
    }

private:
    std::string_view text;
    size_t position = 0;
};

}  // namespace rostrix
