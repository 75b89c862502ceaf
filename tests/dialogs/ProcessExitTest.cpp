/*
 * Tests the exit hook: exitProcess flushes std::cout before calling the function set with
 * setExitFunction, and setting a function returns the one it replaces, so a test can put that one
 * back.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <vector>

#include "dialogs/ProcessExit.h"

namespace rostrix {

namespace {

// Remembers whether the console was flushed.
class FlushRecorder : public std::stringbuf {
public:
    bool flushed = false;

protected:
    // A flush of the stream calls sync, so this flag shows that cout was flushed.
    int sync() override {
        flushed = true;
        return std::stringbuf::sync();
    }
};

TEST(ProcessExitTest, FlushesTheConsoleThenCallsTheExitFunction) {
    FlushRecorder console;
    std::streambuf* previousConsole = std::cout.rdbuf(&console);
    std::vector<int> statuses;
    bool flushedBeforeExit = false;
    const ExitFunction previous = setExitFunction([&](int status) {
        // Records whether the flush had already happened when the exit function ran.
        flushedBeforeExit = console.flushed;
        statuses.push_back(status);
    });

    std::cout << "last line\n";
    exitProcess(0);

    // The exit function and cout's buffer are restored before the checks run.
    setExitFunction(previous);
    std::cout.rdbuf(previousConsole);
    EXPECT_EQ(statuses, std::vector<int>{0});
    EXPECT_TRUE(flushedBeforeExit);
    EXPECT_EQ(console.str(), "last line\n");
}

TEST(ProcessExitTest, ReplacingTheFunctionReturnsTheOneInPlace) {
    int calls = 0;
    const ExitFunction original = setExitFunction([&](int) { ++calls; });
    ASSERT_TRUE(original);
    // Putting the original back returns the counting lambda, and calling it once shows it is that
    // lambda.
    const ExitFunction recorder = setExitFunction(original);
    recorder(3);
    EXPECT_EQ(calls, 1);
}

}  // namespace

}  // namespace rostrix
