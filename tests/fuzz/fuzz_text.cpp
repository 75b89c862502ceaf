// The text routines against the plain rules they implement: trimming by repeated passes, lines
// of a text in memory read as from a stream, and number reading that never reads past the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "data/TextLines.h"
#include "data/TextUtil.h"

namespace {

// Trimming exactly as described: pass after pass, each of the four characters stripped at the
// end and then at the start, until a pass changes nothing.
std::string trimByPasses(std::string text) {
    size_t before = 0;
    do {
        before = text.size();
        for (char c : {' ', '\t', '\r', '\n'}) {
            while (!text.empty() && text.back() == c) {
                text.pop_back();
            }
            while (!text.empty() && text.front() == c) {
                text.erase(0, 1);
            }
        }
    } while (text.size() != before);
    return text;
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (size < 4096) {
        check(rostrix::trimWhitespace(text) == trimByPasses(text));
    }
    check(rostrix::trimmedView(text) == rostrix::trimWhitespace(text));

    std::istringstream stream(text);
    rostrix::TextLines lines(text);
    std::string streamLine;
    std::string_view memoryLine;
    for (;;) {
        const bool fromStream = rostrix::readLine(stream, streamLine);
        const bool fromMemory = lines.next(memoryLine);
        check(fromStream == fromMemory);
        if (!fromStream) {
            break;
        }
        check(streamLine == memoryLine);
        unsigned count = 7;
        double value = 7;
        if (!rostrix::readUnsigned(memoryLine, count)) {
            check(count == 7);
        }
        if (!rostrix::readDouble(memoryLine, value)) {
            check(value == 7);
        }
    }
    return 0;
}
