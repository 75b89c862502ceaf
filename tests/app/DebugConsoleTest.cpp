#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "Console.h"
#include "PlayerManager.h"

namespace {

// Stands in for the terminal: std::cout writes into `text` while it lives.
class TerminalCapture {
public:
    TerminalCapture() : previous(std::cout.rdbuf(text.rdbuf())) {}
    ~TerminalCapture() { std::cout.rdbuf(previous); }
    std::string str() const { return text.str(); }

private:
    std::ostringstream text;
    std::streambuf* previous;
};

}  // namespace

TEST(DebugConsoleTest, HoldsBackWhatIsPrintedBeforeItOpens) {
    TerminalCapture terminal;
    {
        DebugConsole console;
        // Constructed in a folder without ./data/pools.dat, the catalogue reader complains.
        PlayerManager manager;
        std::cout << "early line\n";
        console.open();
        std::cout << "\nDebug Console\n\n";
        std::cout << "later line\n";
    }
    EXPECT_EQ(terminal.str(), "\nDebug Console\n\nlater line\n");
}

TEST(DebugConsoleTest, GivesTheTerminalBackWhenNeverOpened) {
    TerminalCapture terminal;
    {
        DebugConsole console;
        std::cout << "held back\n";
    }
    std::cout << "after\n";
    EXPECT_EQ(terminal.str(), "after\n");
}
