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

// "a, b or c": the words a value may take, as messages and help texts list them.
inline std::string orList(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
    }
    return text;
}

// " (close: a, b)" after a name that matched nothing, or nothing when there is no suggestion.
inline std::string closeNamesNote(const std::vector<std::string>& suggestions) {
    return suggestions.empty() ? std::string() : " (close: " + commaList(suggestions) + ")";
}

}  // namespace rostrix
