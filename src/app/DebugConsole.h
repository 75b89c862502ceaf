#pragma once

#include <iostream>
#include <streambuf>

namespace rostrix {

// The program's debug console: its standard output. The terminal that started the program
// serves as the console. Until the console is opened, standard output is held back, so that
// what the program prints while it is being constructed (such as a missing catalogue) is not
// seen, as it would not be before a console window exists.
class DebugConsole {
public:
    DebugConsole();
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    // From here on every line shows at once, also through a pipe.
    void open();

private:
    // Swallows everything written to it.
    class Discard : public std::streambuf {
    protected:
        int overflow(int c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    };

    Discard discard;
    std::streambuf* terminal = nullptr;
};

}  // namespace rostrix
