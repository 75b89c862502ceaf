#include <wx/app.h>

#include "PoolApp.h"

wxIMPLEMENT_APP(rostrix::PoolApp);
