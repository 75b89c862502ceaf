/*
 * Builds CSV records field by field, quoting a field only when its content requires it.
 */
#include "data/CsvText.h"

namespace rostrix {

namespace {

std::string csvField(const std::string& field, char separator) {
    const bool needsQuotes =
        field.find_first_of(std::string("\"\r\n") + separator) != std::string::npos ||
        (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!needsQuotes) {
        return field;
    }
    std::string quoted = "\"";
    // Quotes inside are doubled: the field say "hi" is written as "say ""hi""" with the outer
    // quotes added.
    for (char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

}  // namespace

std::string csvRecord(const std::vector<std::string>& fields, char separator) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += separator;
        }
        line += csvField(fields[i], separator);
    }
    // Every record ends with CR LF, even one with no fields.
    return line + "\r\n";
}

}  // namespace rostrix
