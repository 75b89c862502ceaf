/*
 * Decides which start-up dialog appears and whether its result leads on to the main window.
 */
#include "app/StartupChoice.h"

#include "dialogs/DialogResults.h"

namespace rostrix {

FirstDialog firstDialogFor(unsigned poolCount) {
    return poolCount > 0 ? FirstDialog::LoadPool : FirstDialog::CreatePool;
}

bool opensMainWindow(FirstDialog dialog, int result) {
    switch (dialog) {
        case FirstDialog::LoadPool:
            return result != dialogresult::kLoadCancelled;
        case FirstDialog::CreatePool:
            return result != dialogresult::kCreateCancelled;
    }
    // Reached only for a value outside the two named dialogs, which then opens the window.
    return true;
}

}  // namespace rostrix
