#pragma once

#include <istream>
#include <string>

namespace rostrix {

// Text conventions shared by every pool file reader and writer.

// Reads up to the next LF (dropped) and removes one trailing CR.
// Returns false when no more characters could be read.
bool readLine(std::istream& in, std::string& line);

// Repeatedly strips trailing then leading blanks, tabs, CRs and LFs until nothing changes.
std::string trimWhitespace(const std::string& text);

// Lower-cases A to Z; every other byte stays.
std::string toLowerCase(const std::string& text);

// Reads a leading unsigned decimal integer (leading blanks skipped, no sign).
// Leaves `value` unchanged and returns false when the text does not begin with one.
bool readUnsigned(const std::string& text, unsigned& value);

// Reads a leading decimal floating-point number (optional sign, fraction and exponent).
// Leaves `value` unchanged and returns false when the text does not begin with one.
bool readDouble(const std::string& text, double& value);

// A double as a default-configured output stream writes it ("3.45e+06", "123.5").
std::string formatDouble(double value);

// The text followed by CR LF, as every line the program writes ends.
std::string fileLine(const std::string& text);

}  // namespace rostrix
