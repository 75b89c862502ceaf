/*
 * Checks how progress through a search is written. Counts go out in scientific notation with the
 * stream's own rounding, even past the range a double holds exactly. ProgressLines writes one
 * reached/total line at each multiple of an interval, and that interval grows by powers of ten to
 * bound the number of lines. WorkProgress turns reported fractions of the work into those lines.
 * The helpers build reference text and exact counts from decimal strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <random>
#include <sstream>

#include "search/CancelFlag.h"
#include "search/ExactCount.h"
#include "search/engine/ProgressLines.h"
#include "search/engine/WorkProgress.h"

namespace rostrix {

namespace {

// The C library's %.2e text of the value taken as a double, a second reference beside the
// stream's.
std::string printfScientific2(std::uint64_t value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2e", static_cast<double>(value));
    return text;
}

// Reads decimal digits into an exact count one digit at a time; nothing is checked, so only digits
// may be passed.
ExactCount parseCount(const std::string& digits) {
    ExactCount value = 0;
    for (const char digit : digits) {
        value = value * 10 + static_cast<unsigned>(digit - '0');
    }
    return value;
}

std::string scientific(ExactCount value, int precision) {
    std::string text;
    appendScientific(text, value, precision);
    return text;
}

TEST(ProgressLinesTest, NumbersAreWrittenAsTheStreamWritesThem) {
    // The hand-picked values include ones whose first dropped digit is a 5, so the rounding of
    // ties is compared too.
    std::vector<std::uint64_t> values = {0,       1,       9,       10,      99,
                                         100,     999,     1000,    1005,    1015,
                                         1225000, 1235000, 9995000, 9985000, 99950000000};
    for (std::uint64_t line = 1; line <= 5000; ++line) {
        values.push_back(line * kProgressInterval);
    }
    std::mt19937_64 rng(3);
    for (int i = 0; i < 2000; ++i) {
        // Random multiples of the interval no larger than 2^53, so each converts to a double
        // without loss and the stream's text is a correct reference.
        values.push_back(std::uniform_int_distribution<std::uint64_t>(1, 1ULL << 53)(rng) /
                         kProgressInterval * kProgressInterval);
    }
    for (const std::uint64_t value : values) {
        const std::string text = scientific(value, 2);
        std::ostringstream stream;
        stream << std::scientific << std::setprecision(2) << static_cast<double>(value);
        ASSERT_EQ(text, stream.str()) << value;
        ASSERT_EQ(text, printfScientific2(value)) << value;
    }
}

// Beyond 2^53 the exact value is rounded, not the double nearest to it.
TEST(ProgressLinesTest, CountsBeyondDoublesAreRoundedFromTheirExactValue) {
    struct Case {
        const char* digits;
        int precision;
        const char* expected;
    };
    const Case cases[] = {
        {"9007199254740993", 2, "9.01e+15"},
        {"2345000000000000000001", 2, "2.35e+21"},  // above the tie
        {"2345000000000000000000", 2, "2.34e+21"},  // an exact tie goes to the even digit
        {"2355000000000000000000", 2, "2.36e+21"},
        {"999500000000000000000000", 2, "1.00e+24"},
        {"340282366920938463463374607431768211455", 2, "3.40e+38"},
        {"113760320917184000", 0, "1e+17"},
        {"113760320917184000", 5, "1.13760e+17"},
    };
    for (const Case& c : cases) {
        // Each string also reads back unchanged through decimalText, so a failure points at the
        // rounding rather than at the parse.
        EXPECT_EQ(scientific(parseCount(c.digits), c.precision), c.expected) << c.digits;
        EXPECT_EQ(decimalText(parseCount(c.digits)), c.digits);
    }
}

TEST(ProgressLinesTest, CountsAreWrittenInTheNotationInForce) {
    const ExactCount beyond = parseCount("2460991416623906250000");
    std::ostringstream fixed;
    fixed << std::fixed << std::setprecision(0);
    writeCount(fixed, beyond);
    fixed << " ";
    writeCount(fixed, 4096);
    // Fixed notation with precision 0 gives every digit of the count, whether small or past 64
    // bits.
    EXPECT_EQ(fixed.str(), "2460991416623906250000 4096");

    std::ostringstream sci;
    sci << std::scientific << std::setprecision(2);
    writeCount(sci, beyond);
    sci << " ";
    writeCount(sci, 4096);
    // Scientific notation rounds both counts to three significant digits, so 4096 becomes
    // 4.10e+03.
    EXPECT_EQ(sci.str(), "2.46e+21 4.10e+03");
}

// Every 500000 teams while that gives at most 200000 lines (10^11 teams), then every
// 500000 x 10^j teams with the smallest j that keeps the lines at or below 200000.
TEST(ProgressLinesTest, IntervalGrowsByPowersOfTenAbove200000Lines) {
    struct Case {
        const char* possibleTeams;
        const char* interval;
    };
    const Case cases[] = {
        {"0", "500000"},
        {"499999", "500000"},
        {"100000000000", "500000"},  // exactly 200000 lines
        {"100000499999", "500000"},  // 200000 lines and a remainder
        {"100000500000", "5000000"},
        {"1000000000000", "5000000"},
        {"1000004999999", "5000000"},
        {"1000005000000", "50000000"},
        {"113826696984000", "5000000000"},  // every demo player a candidate
        {"1000000000000000000000", "5000000000000000"},
        {"340282366920938463463374607431768211455", "5000000000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        const ExactCount possible = parseCount(c.possibleTeams);
        const ExactCount interval = progressIntervalFor(possible);
        EXPECT_EQ(decimalText(interval), c.interval) << c.possibleTeams;
        // Whatever the count, the number of whole intervals in it stays within kMostProgressLines.
        EXPECT_LE(possible / interval, ExactCount{kMostProgressLines}) << c.possibleTeams;
    }
}

TEST(ProgressLinesTest, OneLineAtEveryMultipleOfTheIntervalAndTheNotationLeftInForce) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(0);
    // With interval 500000 and 1499999 teams, lines come only at 500000 and 1000000, since 1500000
    // is never reached.
    ProgressLines(out, 1499999).writeLinesUpTo(1499999);
    EXPECT_EQ(out.str(), "5.00e+05/1.50e+06\n1.00e+06/1.50e+06\n");
    // Writing a line leaves the stream in scientific notation with precision 2 instead of its
    // earlier fixed notation.
    EXPECT_EQ(out.flags() & std::ios_base::floatfield, std::ios_base::scientific);
    EXPECT_EQ(out.precision(), 2);

    std::ostringstream quiet;
    quiet << std::fixed << std::setprecision(0);
    ProgressLines(quiet, 499999).writeLinesUpTo(499999);
    // Fewer teams than one interval write nothing and leave the stream's notation and precision
    // untouched.
    EXPECT_EQ(quiet.str(), "");
    EXPECT_EQ(quiet.flags() & std::ios_base::floatfield, std::ios_base::fixed);
    EXPECT_EQ(quiet.precision(), 0);
}

TEST(ProgressLinesTest, ManyLinesComeOutWholeAndThinnedAbove1e11) {
    std::ostringstream out;
    // Above 10^11 the interval is 5000000: 104432328000 / 5000000 gives 20886 whole lines, the
    // first at 5.00e+06.
    ProgressLines(out, 104432328000).writeLinesUpTo(104432328000);
    std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20886);
    EXPECT_EQ(text.substr(0, 18), "5.00e+06/1.04e+11\n");
    EXPECT_EQ(text.substr(text.size() - 18), "1.04e+11/1.04e+11\n");

    std::ostringstream full;
    // Exactly 10^11 teams keeps the 500000 interval and gives the full 200000 lines.
    ProgressLines(full, 100000000000).writeLinesUpTo(100000000000);
    text = full.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 200000);
    EXPECT_EQ(text.substr(0, 18), "5.00e+05/1.00e+11\n");
    EXPECT_EQ(text.substr(18, 18), "1.00e+06/1.00e+11\n");

    const ExactCount season = parseCount("2460991416623906250000");
    std::ostringstream large;
    // Here the interval is 5 x 10^16, the smallest that keeps the lines at or below 200000, which
    // gives 49219 whole lines.
    ProgressLines(large, season).writeLinesUpTo(season);
    text = large.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 49219);
    EXPECT_EQ(text.substr(0, 18), "5.00e+16/2.46e+21\n");
    EXPECT_EQ(text.substr(text.size() - 18), "2.46e+21/2.46e+21\n");
}

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Lines come as the teams are accounted for: after each report, the lines of the whole
// multiples of the interval reached so far, never one back, the last ones at the finish, and
// none once a cancel was requested.
TEST(ProgressLinesTest, WorkProgressWritesTheLinesOfTheTeamsAccountedFor) {
    struct Step {
        double fraction;
        std::size_t lines;  // written so far
    };
    struct Case {
        ExactCount teams;
        std::vector<Step> steps;
        std::size_t finished;
    };
    // With 5000000 teams, 0.35 reaches 1750000 and 3 lines, and going back to 0.2 writes nothing.
    // With 5200000 teams, a fraction of 2.0 stops at the 10 lines of the total. 400000 teams never
    // reach a line.
    const Case cases[] = {
        {5000000, {{0.0, 0}, {0.1, 1}, {0.35, 3}, {0.2, 3}, {0.99, 9}, {1.0, 10}}, 10},
        {5200000, {{0.5, 5}, {2.0, 10}}, 10},
        {400000, {{0.5, 0}, {1.0, 0}}, 0},
        {ExactCount{1000000000000}, {{0.5, 100000}, {0.75, 150000}}, 200000},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        ProgressLines lines(out, c.teams);
        WorkProgress progress(lines, c.teams, nullptr);
        for (const Step& step : c.steps) {
            progress.reach(step.fraction);
            EXPECT_EQ(lineCount(out.str()), step.lines)
                << decimalText(c.teams) << " at " << step.fraction;
        }
        // finish writes the lines still missing up to the total.
        progress.finish();
        EXPECT_EQ(lineCount(out.str()), c.finished) << decimalText(c.teams);
        std::ostringstream whole;
        ProgressLines(whole, c.teams).writeLinesUpTo(c.teams);
        // Reporting in steps must give the same text as writing every line at once.
        EXPECT_EQ(out.str(), whole.str());
    }

    std::ostringstream out;
    CancelFlag cancel;
    ProgressLines lines(out, 5000000);
    WorkProgress progress(lines, 5000000, &cancel);
    progress.reach(0.3);
    // After 0.3 of 5000000 teams three lines are out; once the cancel is requested, neither the
    // later report nor finish adds a line.
    cancel.request();
    progress.reach(0.6);
    progress.finish();
    EXPECT_EQ(lineCount(out.str()), 3u);
}

}  // namespace

}  // namespace rostrix
