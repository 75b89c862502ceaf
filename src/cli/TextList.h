#pragma once

#include <string>
#include <vector>

namespace rostrix {

// "a, b, c": names and headers as messages list them.
inline std::string commaList(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

// " (close: a, b)" after a name that matched nothing, or nothing when there is no suggestion.
inline std::string closeNamesNote(const std::vector<std::string>& suggestions) {
    return suggestions.empty() ? std::string() : " (close: " + commaList(suggestions) + ")";
}

}  // namespace rostrix
