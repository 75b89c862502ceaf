#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace rostrix {

// Text conventions shared by every pool file reader and writer.

// Reads up to the next LF (dropped) and removes one trailing CR.
// Returns false when no more characters could be read.
bool readLine(std::istream& in, std::string& line);

// Repeatedly strips trailing then leading blanks, tabs, CRs and LFs until nothing changes.
std::string trimWhitespace(const std::string& text);
// The same trimming as a view into `text`, without a copy.
std::string_view trimmedView(std::string_view text);

// True when the text holds a NUL or another control character (below 32, or 127) other than
// the tab, which no name that becomes part of a path may hold.
bool holdsControlCharacter(std::string_view text);

// Lower-cases A to Z; every other byte stays.
std::string toLowerCase(const std::string& text);

// Reads a leading unsigned decimal integer (leading blanks skipped, no sign).
// Leaves `value` unchanged and returns false when the text does not begin with one.
bool readUnsigned(std::string_view text, unsigned& value);

// Reads a leading decimal floating-point number (optional sign, fraction and exponent).
// Leaves `value` unchanged and returns false when the text does not begin with one.
bool readDouble(std::string_view text, double& value);

// A double as a default-configured output stream writes it ("3.45e+06", "123.5").
std::string formatDouble(double value);

// The text followed by CR LF, as every line the program writes ends.
std::string fileLine(const std::string& text);

}  // namespace rostrix
