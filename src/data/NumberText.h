#pragma once

#include <optional>
#include <string>

namespace rostrix {

// How the numbers of one table are written: spreadsheets in locales with a decimal comma save
// CSV with ';' between fields, so the decimal separator follows the field separator unless the
// user names it.
struct NumberRules {
    char decimal = '.';
    bool decimalGiven = false;  // named by the user: a value it reads is never ambiguous
};
NumberRules numberRulesFor(char fieldSeparator, std::optional<char> decimal);

enum class CellNumberStatus { Number, NotNumber, Ambiguous };

struct CellNumber {
    CellNumberStatus status = CellNumberStatus::NotNumber;
    double value = 0;
    double otherValue = 0;  // for Ambiguous: the reading with the separator as thousands
};

// A number typed in a spreadsheet cell. Blanks around it, a sign, a currency sign or code
// before or after it ($, €, £, CAD, USD, EUR) and thousands grouped by one of , . ' space,
// U+00A0 or U+202F ("1 650 000 $", "1.650.000,00") are accepted; so is an exponent. The
// decimal separator is the rules'. A value with only one separator, the decimal one followed
// by three digits ("1,650" with a decimal comma) reads as well as a thousands group: it is
// Ambiguous unless the user named the decimal separator. Infinity, NaN and hex are not numbers.
CellNumber readCellNumber(const std::string& cell, const NumberRules& rules);

// readCellNumber with '.' as the decimal separator, named (so never ambiguous).
std::optional<double> parseCellNumber(const std::string& cell);

// The shortest decimal text without exponent that reads back as the same double
// ("1650000", "3.5", "-2"), as the pool files hold their numbers.
std::string fileNumber(double value);

}  // namespace rostrix

namespace rostrix {

// A value line of a pool file as it should be: a decimal number and nothing else.
std::optional<double> parseFileNumber(const std::string& line);

}  // namespace rostrix
