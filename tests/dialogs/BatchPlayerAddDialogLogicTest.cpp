/*
 * Tests the plain helpers behind the batch player add dialog: splitting pasted text, picking every
 * n-th line as a name, keeping name position and pattern length consistent, and reading a typed
 * spin number. Each test walks a table of labelled cases, so a failure names its case. The
 * extraction cases fix how tabs, carriage returns, empty lines and blank-only lines count, since
 * those rules decide which rows line up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/BatchPlayerAddDialogLogic.h"

namespace rostrix {

namespace {

using Lines = std::vector<std::string>;

// One splitNonEmpty case: the input text and the trimmed segments it should yield.
struct SplitCase {
    const char* label;
    std::string text;
    Lines expected;
};

TEST(SplitNonEmptyTest, DropsEmptySegmentsAndKeepsBlankOnes) {
    // Empty segments vanish, but a segment that trims to nothing stays as an empty string, so "A\n
    // \nB" gives three entries.
    const SplitCase cases[] = {
        {"empty text", "", {}},
        {"only delimiters", "\n\n\n", {}},
        {"no delimiter", "  Alice  ", {"Alice"}},
        {"delimiters around and between", "\n\nA\n\n\nB\n", {"A", "B"}},
        {"blank-only segment", "A\n   \nB", {"A", "", "B"}},
        {"inner blanks stay", " Alice  Smith \nBob", {"Alice  Smith", "Bob"}},
        {"tabs and CRs are trimmed", "\tA\r\nB\r", {"A", "B"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitNonEmpty(c.text, '\n'), c.expected) << c.label;
    }
}

TEST(SplitNonEmptyTest, CutsAtTheGivenDelimiterOnly) {
    // With ',' as the delimiter a line break is ordinary content and stays inside its segment;
    // only the outer blanks are trimmed.
    EXPECT_EQ(splitNonEmpty(",a b,,c\n d,", ','), (Lines{"a b", "c\n d"}));
}

struct ExtractCase {
    const char* label;
    std::string text;
    unsigned namePosition;
    unsigned patternLength;
    Lines expected;
};

TEST(ExtractNamesTest, TakesEveryPatternLengthLineFromTheNamePosition) {
    const std::string table = "Alice\tTOR\t5\nBob\tMTL\t7\n";
    const std::string sevenLines = "l1\nl2\nl3\nl4\nl5\nl6\nl7";
    // Empty lines are skipped before counting, while blank-only lines keep their place but never
    // become names. With length 2 and position 2 over A, blank, B, C, the picked lines are the
    // blank one and C, so only C is left. An empty tab cell is an empty line and shifts the later
    // cells. An incomplete last group still yields a name when it reaches the position: seven
    // lines at position 1 of 3 give l7.
    const ExtractCase cases[] = {
        {"every line a name", "A\nB\nC", 1, 1, {"A", "B", "C"}},
        {"tab cells become lines: names", table, 1, 3, {"Alice", "Bob"}},
        {"tab cells become lines: teams", table, 2, 3, {"TOR", "MTL"}},
        {"CR LF reads as LF", "Alice\r\nTOR\r\nBob\r\nMTL\r\n", 1, 2, {"Alice", "Bob"}},
        {"lone CRs are dropped", "Al\rice\nBob", 1, 1, {"Alice", "Bob"}},
        {"empty lines are not counted", "A\n\nB\n\n\nC", 1, 1, {"A", "B", "C"}},
        {"blank-only line is no name", "A\n   \nB", 1, 1, {"A", "B"}},
        {"blank-only line counts, length 2", "A\n   \nB", 1, 2, {"A", "B"}},
        {"blank-only line counts, position 2", "A\n   \nB\nC", 2, 2, {"C"}},
        {"blank cells give no names", "Alice\t \t5\nBob\t \t7", 2, 3, {}},
        {"empty cell shifts the rows", "Alice\t\t5\nBob\tMTL\t7", 1, 3, {"Alice", "MTL"}},
        {"lines are trimmed, inner blanks stay",
         "  Alice  Smith \t Bob ",
         1,
         1,
         {"Alice  Smith", "Bob"}},
        {"short last group, position 2", sevenLines, 2, 3, {"l2", "l5"}},
        {"short last group, position 1", sevenLines, 1, 3, {"l1", "l4", "l7"}},
        {"last position of the pattern", sevenLines, 3, 3, {"l3", "l6"}},
        {"fewer lines than the position", "A\nB", 3, 3, {}},
        {"empty text", "", 1, 1, {}},
        {"only tabs and line breaks", "\t\r\n\n\t", 1, 1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(extractNames(c.text, c.namePosition, c.patternLength), c.expected) << c.label;
    }
}

TEST(ExtractNamesTest, RefusesAPositionOutsideThePattern) {
    // Position 0 and a position beyond the pattern length both give an empty result rather than
    // any lines.
    EXPECT_TRUE(extractNames("A\nB", 0, 1).empty());
    EXPECT_TRUE(extractNames("A\nB", 2, 1).empty());
}

struct PatternCase {
    const char* label;
    NamePattern before;
    NamePattern expected;
};

TEST(BatchPlayerAddTest, NamePositionAboveTheLengthRaisesTheLength) {
    // afterNamePositionChanged raises the length to the position when the position exceeds it, so
    // the position stays within the pattern; other pairs are left alone.
    const PatternCase cases[] = {
        {"inside the pattern", {2, 3}, {2, 3}},
        {"equal", {3, 3}, {3, 3}},
        {"above", {5, 3}, {5, 5}},
        {"at the top of the range", {100, 1}, {100, 100}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(afterNamePositionChanged(c.before), c.expected) << c.label;
    }
}

TEST(BatchPlayerAddTest, LengthBelowTheNamePositionLowersThePosition) {
    // The counterpart for a changed length: a position above the new length is pulled down to it.
    const PatternCase cases[] = {
        {"inside the pattern", {2, 3}, {2, 3}},
        {"equal", {3, 3}, {3, 3}},
        {"below", {5, 2}, {2, 2}},
        {"down to one", {100, 1}, {1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(afterPatternLengthChanged(c.before), c.expected) << c.label;
    }
}

TEST(BatchPlayerAddTest, ATypedNumberCountsOnceItIsWithinTheSpinRange) {
    struct Case {
        const char* text;
        std::optional<int> number;
    };
    // Digits with surrounding blanks or leading zeros are read, but only values from 1 to 100
    // count. Signs, trailing text and empty input give no number.
    const Case cases[] = {
        {"1", 1},
        {"42", 42},
        {"100", 100},
        {" 7 ", 7},
        {"007", 7},
        {"", std::nullopt},
        {"0", std::nullopt},
        {"101", std::nullopt},
        {"-3", std::nullopt},
        {"3x", std::nullopt},
        {"1000", std::nullopt},
        {"+", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typedPatternNumber(c.text), c.number) << '"' << c.text << '"';
    }
}

}  // namespace

}  // namespace rostrix
