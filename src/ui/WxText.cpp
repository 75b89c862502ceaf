/*
 * Converts between byte strings and wx text, falling back to Latin-1 for bytes that are not valid
 * UTF-8, and marks a label's mnemonic character.
 */
#include "ui/WxText.h"

#include <wx/intl.h>

namespace rostrix {

wxString toWxString(const std::string& text) {
    wxString converted = wxString::FromUTF8(text.data(), text.size());
    if (converted.empty() && !text.empty()) {
        converted = wxString(text.data(), wxConvISO8859_1, text.size());
    }
    return converted;
}

std::string toStdString(const wxString& text) {
    return text.utf8_string();
}

wxString translated(const std::string& text) {
    return wxGetTranslation(toWxString(text));
}

wxString withMnemonic(const wxString& label, size_t index) {
    wxString marked;
    for (size_t i = 0; i < label.length(); ++i) {
        if (i == index) {
            marked += '&';
        }
        // A literal ampersand is doubled, since a single one would mark the next character:
        // withMnemonic("R&D", 0) gives "&R&&D".
        if (label[i] == '&') {
            marked += '&';
        }
        marked += label[i];
    }
    return marked;
}

}  // namespace rostrix
