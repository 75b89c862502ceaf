/*
 * Sets and reads the accessible name of a control through ATK under GTK, first stepping from a
 * scrolled window to the widget inside it; on other toolkits both functions do nothing and the
 * name read is empty.
 */
#include "ui/ScreenReaderName.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace rostrix {

#ifdef __WXGTK__
namespace {

// The widget a screen reader reads: a list's own view, inside its scrolled frame.
AtkObject* readWidget(wxWindow& control) {
    GtkWidget* widget = control.GetHandle();
    if (widget == nullptr) {
        return nullptr;
    }
    // Without a scrolled frame, or with an empty one, the control's own widget is named.
    if (GTK_IS_SCROLLED_WINDOW(widget)) {
        if (GtkWidget* inside = gtk_bin_get_child(GTK_BIN(widget))) {
            widget = inside;
        }
    }
    return gtk_widget_get_accessible(widget);
}

}  // namespace

void setScreenReaderName(wxWindow& control, const wxString& name) {
    if (AtkObject* read = readWidget(control)) {
        atk_object_set_name(read, name.utf8_str());
    }
}

wxString screenReaderName(wxWindow& control) {
    AtkObject* read = readWidget(control);
    const char* name = read != nullptr ? atk_object_get_name(read) : nullptr;
    return name != nullptr ? wxString::FromUTF8(name) : wxString();
}
#else
void setScreenReaderName(wxWindow&, const wxString&) {}

wxString screenReaderName(wxWindow&) {
    return {};
}
#endif

}  // namespace rostrix
