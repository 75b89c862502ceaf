#include "StartupSequence.h"

// The pool dialogs are not part of the program yet: start-up ends after the console text.
void runStartupSequence(wxApp&, PlayerManager&) {}
