// Source files in the encodings spreadsheets save, and numbers as each locale writes them.
#include <gtest/gtest.h>

#include "data/NumberText.h"
#include "import/CsvTable.h"
#include "import/SourceText.h"

namespace rostrix {

namespace {

// "Player\tTeam\r\nSt\u00fctzle\tOTT\r\n" in UTF-16, with the byte order mark.
std::string utf16(bool littleEndian) {
    // The text is held as UTF-16 code units, so each unit can be split into exactly two bytes
    // below.
    const std::u16string text = u"Player\tTeam\r\nSt\u00fctzle\tOTT\r\n";
    // The mark's byte order matches the order in which every code unit's bytes are appended after
    // it.
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t unit : text) {
        // For the unit 0x00FC, low is 0xFC and high is 0x00, so little-endian appends FC 00 and
        // big-endian appends 00 FC.
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// Every case must decode to the same UTF-8 text. The cases differ in the encoding reported and in
// whether a note explains a guess.
TEST(SourceText, EncodingsFoundByByteOrderMarkOrValidity) {
    const std::string expected = "Player\tTeam\r\nSt\xC3\xBCtzle\tOTT\r\n";
    const struct {
        const char* what;
        std::string bytes;
        std::string encoding;  // named by the user
        std::string found;
        bool noted;
    } cases[] = {
        {"UTF-8", expected, "", "UTF-8", false},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + expected, "", "UTF-8", false},
        {"UTF-16 LE", utf16(true), "", "UTF-16LE", false},
        {"UTF-16 BE", utf16(false), "", "UTF-16BE", false},
        {"Windows-1252", "Player\tTeam\r\nSt\xFCtzle\tOTT\r\n", "", "windows-1252", true},
        {"named", "Player\tTeam\r\nSt\xFCtzle\tOTT\r\n", "ISO-8859-1", "ISO-8859-1", false},
    };
    // The failure output carries `c.what`, so a failing row names its case.
    for (const auto& c : cases) {
        SourceText source;
        std::string message;
        ASSERT_TRUE(decodeSourceText(c.bytes, "in.csv", c.encoding, source, message)) << c.what;
        EXPECT_EQ(source.text, expected) << c.what;
        EXPECT_EQ(source.encoding, c.found) << c.what;
        // Only the windows-1252 row guesses without a mark or a named encoding, and only it
        // expects a note. The same bytes, named as ISO-8859-1, expect none.
        EXPECT_EQ(source.note.empty(), !c.noted) << c.what;
    }
    SourceText source;
    std::string message;
    EXPECT_FALSE(decodeSourceText("x", "in.csv", "no-such-encoding", source, message));
    EXPECT_EQ(message, "--encoding no-such-encoding: no such encoding");
    // A UTF-16 file cut in the middle of a character is not read as something else.
    EXPECT_FALSE(decodeSourceText(utf16(true) + "A", "in.csv", "", source, message));
    // The mark already chose UTF-16LE, and the trailing byte leaves half a code unit. Decoding
    // must fail and name that encoding rather than fall back to a single-byte reading.
    EXPECT_NE(message.find("in.csv: the text is not valid UTF-16LE"), std::string::npos);
}

// In the first two rows the separator is taken from lines where the candidate appears. The second
// row's first line holds no tab, yet tab still wins.
TEST(SourceText, SeparatorFoundAndFieldsPastTheLimitRefused) {
    EXPECT_EQ(detectSeparator("Joueur;\xC3\x89quipe;Points\nA;B;3,5\n"), ';');
    EXPECT_EQ(detectSeparator("Heading line\nPlayer\tTeam\tPTS\n"), '\t');
    // The only semicolon sits inside a quoted field, so it does not count and comma wins.
    EXPECT_EQ(detectSeparator("Name,Team,Cost\n\"A; B\",X,1\n"), ',');
    // A single column offers no separator, and the result falls back to comma.
    EXPECT_EQ(detectSeparator("Name\n"), ',');

    CsvTable table;
    std::string message;
    const std::string longField(kMaxCsvFieldLength + 1, 'x');
    // Only the third line is over the limit, and the message names that line.
    EXPECT_FALSE(parseCsvText("Name\nA\n" + longField + "\n", "big.csv", ',', table, message));
    EXPECT_EQ(message, "big.csv line 3: the line is longer than 1 MiB");
    std::string quoted = "Name\n\"";
    for (size_t i = 0; i < 3; ++i) {
        quoted += std::string(kMaxCsvFieldLength / 2, 'y') + "\n";
    }
    EXPECT_FALSE(parseCsvText(quoted + "\"\n", "big.csv", ',', table, message));
    EXPECT_EQ(message, "big.csv line 2: a field is longer than 1 MiB");
}

TEST(LocaleNumber, EachLocalesCellsUnderItsRule) {
    const std::string nbsp = "\xC2\xA0";
    const std::string narrow = "\xE2\x80\xAF";
    const auto N = CellNumberStatus::Number;
    const auto X = CellNumberStatus::NotNumber;
    const auto A = CellNumberStatus::Ambiguous;
    const struct {
        std::string cell;
        char fieldSeparator;
        // Left empty, the decimal mark follows from the field separator: ';' reads "3,5" as 3.5,
        // while ',' reads "3.5" as 3.5 and refuses "12,5".
        std::optional<char> decimal;
        CellNumberStatus status;
        double value;
    } cases[] = {
        {"$1,650,000", ',', {}, N, 1650000},
        {"1 650 000 $", ';', {}, N, 1650000},
        {"1" + nbsp + "650" + nbsp + "000" + nbsp + "$", ';', {}, N, 1650000},
        {"1" + narrow + "650" + narrow + "000 $", ';', {}, N, 1650000},
        {"1.650.000,00 \xE2\x82\xAC", ';', {}, N, 1650000},
        {"1'650'000 CAD", ',', {}, N, 1650000},
        {"CAD 950000", ',', {}, N, 950000},
        {"3,5", ';', {}, N, 3.5},
        {"-2,25", ';', {}, N, -2.25},
        {"3.5", ',', {}, N, 3.5},
        {"12,5", ',', {}, X, 0},  // a decimal comma where the rule says '.'
        {"12,5", ',', ',', N, 12.5},
        {"1,650", ';', {}, A, 1.65},   // 1.65 or 1650
        {"1.650", ',', {}, A, 1.65},   // 1.65 or 1650
        {"1,650", ';', '.', N, 1650},  // the user said which
        {"1.650", ',', '.', N, 1.65},
        {"0,125", ';', {}, N, 0.125},
        {"1,650.5", ',', {}, N, 1650.5},
        {"1.650,5", ',', {}, X, 0},
        {"1,65,000", ',', {}, X, 0},
        {"1 650,000", ',', {}, X, 0},  // two kinds of grouping
        {"--5", ',', {}, X, 0},
        {"$", ',', {}, X, 0},
    };
    for (const auto& c : cases) {
        const CellNumber read = readCellNumber(c.cell, numberRulesFor(c.fieldSeparator, c.decimal));
        EXPECT_EQ(read.status, c.status) << "'" << c.cell << "'";
        // An Ambiguous cell still carries a value, its decimal reading; only NotNumber cells skip
        // the value check.
        if (c.status != X) {
            EXPECT_EQ(read.value, c.value) << "'" << c.cell << "'";
        }
    }
    // For "1,650" under ';', the value is 1.65 and the other reading, with the comma grouping
    // thousands, is 1650.
    EXPECT_EQ(readCellNumber("1,650", numberRulesFor(';', {})).otherValue, 1650);
}

}  // namespace

}  // namespace rostrix
