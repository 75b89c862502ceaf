/*
 * Names PoolApp as the wxWidgets application class, supplying the program's entry point.
 */
#include <wx/app.h>

#include "app/PoolApp.h"

wxIMPLEMENT_APP(rostrix::PoolApp);
