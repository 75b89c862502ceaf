#pragma once

// Makes the program's standard output visible as its debug console. The terminal that started
// the program serves as the console; output is line-buffered so every diagnostic line shows at
// once, also through a pipe.
void openDebugConsole();
