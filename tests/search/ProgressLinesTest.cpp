#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <random>
#include <sstream>

#include "ProgressLines.h"

namespace rostrix {

namespace {

std::string printfScientific2(std::uint64_t value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2e", static_cast<double>(value));
    return text;
}

TEST(ProgressLinesTest, NumbersAreWrittenAsTheStreamWritesThem) {
    std::vector<std::uint64_t> values = {0,       1,       9,       10,      99,
                                         100,     999,     1000,    1005,    1015,
                                         1225000, 1235000, 9995000, 9985000, 99950000000};
    for (std::uint64_t line = 1; line <= 5000; ++line) {
        values.push_back(line * progressInterval);
    }
    std::mt19937_64 rng(3);
    for (int i = 0; i < 2000; ++i) {
        values.push_back(std::uniform_int_distribution<std::uint64_t>(1, 1ULL << 53)(rng) /
                         progressInterval * progressInterval);
    }
    for (const std::uint64_t value : values) {
        std::string text;
        appendScientific2(text, value);
        std::ostringstream stream;
        stream << std::scientific << std::setprecision(2) << static_cast<double>(value);
        ASSERT_EQ(text, stream.str()) << value;
        ASSERT_EQ(text, printfScientific2(value)) << value;
    }
}

TEST(ProgressLinesTest, OneLineAtEveryMultipleOfTheIntervalAndTheNotationLeftInForce) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(0);
    writeProgressLines(out, 1499999, 1499999);
    EXPECT_EQ(out.str(), "5.00e+05/1.50e+06\n1.00e+06/1.50e+06\n");
    EXPECT_EQ(out.flags() & std::ios_base::floatfield, std::ios_base::scientific);
    EXPECT_EQ(out.precision(), 2);

    std::ostringstream quiet;
    quiet << std::fixed << std::setprecision(0);
    writeProgressLines(quiet, 499999, 499999);
    EXPECT_EQ(quiet.str(), "");
    EXPECT_EQ(quiet.flags() & std::ios_base::floatfield, std::ios_base::fixed);
    EXPECT_EQ(quiet.precision(), 0);
}

TEST(ProgressLinesTest, ManyLinesComeOutWhole) {
    std::ostringstream out;
    writeProgressLines(out, 104432328000, 104432328000.0);
    const std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 208864);
    EXPECT_EQ(text.substr(0, 18), "5.00e+05/1.04e+11\n");
    EXPECT_EQ(text.substr(text.size() - 18), "1.04e+11/1.04e+11\n");
}

}  // namespace

}  // namespace rostrix
