#pragma once

namespace rostrix {

// Which dialog the user meets first, and whether the main window follows it.

enum class FirstDialog { LoadPool, CreatePool };

// Load Pool when the catalogue holds a pool, otherwise Create New Pool.
FirstDialog firstDialogFor(unsigned poolCount);

// Giving up in Load Pool (3) or closing Create New Pool without finishing (1) ends the
// program; every other result opens the main window.
bool opensMainWindow(FirstDialog dialog, int result);

}  // namespace rostrix
