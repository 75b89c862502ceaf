#include "app/WeeklyInputCommand.h"

#include "dialogs/DialogResults.h"
#include "dialogs/WeeklyInputDialog.h"
#include "gui/MainFrame.h"

namespace rostrix {

bool inputWeekFromWindow(MainFrame& frame, unsigned week) {
    // Created without a parent and destroyed by its caller, as every dialog of the program.
    WeeklyInputDialog dialog(frame.pool(), week, frame.pool().storeConsole());
    return dialog.ShowModal() == dialogresult::kWeekWritten;
}

}  // namespace rostrix
