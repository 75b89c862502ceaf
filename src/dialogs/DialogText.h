#pragma once

#include <wx/string.h>

#include <string>

// Names and messages travel between the data store and the controls as UTF-8; bytes that are
// not UTF-8 (a hand-edited catalogue) are shown as Latin-1 rather than as an empty text.
inline wxString toWx(const std::string& text) {
    wxString converted = wxString::FromUTF8(text.data(), text.size());
    if (converted.empty() && !text.empty()) {
        converted = wxString(text.data(), wxConvISO8859_1, text.size());
    }
    return converted;
}

inline std::string toStd(const wxString& text) {
    return text.utf8_string();
}
