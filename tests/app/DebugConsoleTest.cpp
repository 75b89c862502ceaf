/*
 * Checks that the debug console captures standard output from its construction, discarding what
 * was printed before open and giving the terminal back when it is destroyed unopened.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "ConsoleCapture.h"
#include "app/DebugConsole.h"
#include "data/PlayerManager.h"

namespace rostrix {

TEST(DebugConsoleTest, HoldsBackWhatIsPrintedBeforeItOpens) {
    ConsoleCapture terminal;
    {
        DebugConsole console;
        // Constructed in a folder without ./data/pools.dat, the catalogue reader complains.
        PlayerManager manager{std::cout};
        std::cout << "early line\n";
        console.open();
        std::cout << "\nDebug Console\n\n";
        std::cout << "later line\n";
    }
    // Neither the reader's complaint nor the early line reaches the terminal.
    EXPECT_EQ(terminal.text(), "\nDebug Console\n\nlater line\n");
}

TEST(DebugConsoleTest, GivesTheTerminalBackWhenNeverOpened) {
    ConsoleCapture terminal;
    {
        DebugConsole console;
        std::cout << "held back\n";
    }
    std::cout << "after\n";
    EXPECT_EQ(terminal.text(), "after\n");
}

}  // namespace rostrix
