#pragma once

#include <wx/string.h>

#include <string>

namespace rostrix {

// Pool files hold bytes: UTF-8 where possible, otherwise read as Latin-1 so that no name
// turns into an empty text.
wxString toWxString(const std::string& text);

std::string toStdString(const wxString& text);

// A fixed text of the window, through the translation lookup.
wxString translated(const std::string& text);

// `label` with its character at `index` underlined as the keyboard mnemonic (Alt+that key);
// any '&' already in the label shows as itself. An index past the end adds none.
wxString withMnemonic(const wxString& label, size_t index);

}  // namespace rostrix
