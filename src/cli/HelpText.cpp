/*
 * Wraps help text line by line to a width, giving each broken line a hanging indent under its
 * description column or its first word.
 */
#include "cli/HelpText.h"

namespace rostrix {

namespace {

// Where a continuation of `line` starts: its description column, else its first word.
size_t continuationIndent(const std::string& line) {
    const size_t firstWord = line.find_first_not_of(' ');
    if (firstWord == std::string::npos) {
        return 0;
    }
    const size_t gap = line.find("  ", firstWord);
    if (gap != std::string::npos) {
        const size_t description = line.find_first_not_of(' ', gap);
        // A description column counts only when it starts before half the line's length plus 20;
        // in "  --pool TEXT  the pool's name" it starts at index 15.
        if (description != std::string::npos && description < line.size() / 2 + 20) {
            return description;
        }
    }
    return firstWord;
}

void appendWrapped(const std::string& line, size_t width, std::string& result) {
    const size_t indent = continuationIndent(line);
    std::string rest = line;
    while (rest.size() > width) {
        // Break at the last blank within the width; if there is none past the indent, break at the
        // first blank after it, and a word with no blank after it is left long.
        size_t cut = rest.rfind(' ', width);
        if (cut == std::string::npos || cut <= indent) {
            cut = rest.find(' ', width);
            if (cut == std::string::npos) {
                break;
            }
        }
        size_t end = cut;
        while (end > 0 && rest[end - 1] == ' ') {
            --end;
        }
        result += rest.substr(0, end) + "\n";
        const size_t next = rest.find_first_not_of(' ', cut);
        rest = std::string(indent, ' ') + (next == std::string::npos ? "" : rest.substr(next));
    }
    result += rest;
}

}  // namespace

std::string wrapHelpText(const std::string& text, size_t width) {
    std::string result;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool lineEnd = end != std::string::npos;
        end = lineEnd ? end : text.size();
        appendWrapped(text.substr(start, end - start), width, result);
        if (lineEnd) {
            result += '\n';
        }
        // A final line without a newline gets none added.
        start = end + 1;
    }
    return result;
}

}  // namespace rostrix
